/*
 * Plays the appearance of single building parts and then drives real touches through a part on a
 * running island. The appearance tests call PlayAnimationRoutine on a bare building and follow
 * height, scale, alpha and the skeleton over small frames. In the touch tests Hold and Release
 * send the pointer events, and the time held in between decides the outcome: a tap runs the
 * building's action, and a long press freezes the camera, shows the arrow and at last opens the
 * customising window. Cut-scenes, the tutorial and the building's type can hold this back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/UIDailyBonusNewPopup.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "island/BuildingGameObject.h"
#include "island/BuildingInteract.h"
#include "island/CameraController.h"
#include "island/IslandLayout.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "island/UIBuildingIconsContainer.h"
#include "island/UICustomizeBuildingWindow.h"
#include "support/EngineTest.h"
#include "support/IslandFixture.h"
#include "tutorial/FUEManager.h"
#include "tutorial/FUESystem.h"

namespace {

constexpr float kFrame = 0.01f;

BuildingInteract* Part(BuildingGameObject* building, int skin, std::size_t i) {
    return building->_skinsList[static_cast<std::size_t>(skin)].data.iteractParts[i].Get();
}

using BuildingAppearanceTest = TestSupport::EngineTest;

// A part is raised by 0.8 and falls at 1.5 a second. After 60 steps, 0.6 s, the first has landed,
// while the delayed one has been falling for 0.1 s and stands near 0.8 - 0.15 = 0.65. Until its
// delay is over it stays at rest height.
TEST_F(BuildingAppearanceTest, AChainedPartWithoutDelayFallsInTheFrameItIsStartedAndOneWithADelayWaits) {
    BuildingGameObject* building = IslandLayout::AddBuilding(nullptr, "Tent", 1, 2);
    BuildingInteract* now = Part(building, 0, 0);
    BuildingInteract* later = Part(building, 0, 1);
    later->animationDelay = 0.5f;
    now->PlayAnimationRoutine();
    later->PlayAnimationRoutine();
    EXPECT_GT(now->transform().localPosition().y, 0.7f) << "raised and falling at once";
    EXPECT_EQ(later->transform().localPosition().y, 0);
    TestSupport::Step(kFrame, 60);
    EXPECT_EQ(now->transform().localPosition().y, 0) << "0.8 at 1.5 a second: about 0.53 s";
    EXPECT_GT(later->transform().localPosition().y, 0.5f) << "falling since 0.5 s";

    // Growing in, with particles and the sound of its kind at the end.
    BuildingInteract* grow = Part(IslandLayout::AddBuilding(nullptr, "Well", 1, 1), 0, 0);
    grow->isSlowScale = true;
    auto* particles = grow->gameObject().AddComponent<Engine::ParticleSystem>();
    grow->targetParticleSystem = particles;
    grow->clipType = AudioClipType::AppearObject;
    // Called before the routine, as the fade-in checked below works towards the alpha the sprites
    // had at rest.
    grow->CacheAlpha();
    grow->PlayAnimationRoutine();
    EXPECT_LT(grow->transform().localScale().x, 0.05f) << "from nothing";
    TestSupport::Step(kFrame, 10);
    const float growing = grow->transform().localScale().x;
    EXPECT_GT(growing, 0);
    EXPECT_LT(growing, 1);
    EXPECT_LT(grow->sprites.front()->color().a, 1);
    // The height is compared with exactly 0, so the part has to end on its rest position and not
    // just near it. The limit of 400 frames, 4 s, turns a fall that does not end into a failure.
    ASSERT_TRUE(
        TestSupport::StepUntil([grow] { return grow->transform().localPosition().y == 0; }, 400, kFrame));
    EXPECT_EQ(grow->transform().localScale(), (Engine::Vector3{1, 1, 1}));
    EXPECT_EQ(grow->sprites.front()->color().a, 1);
    EXPECT_TRUE(particles->isPlaying());
}

TEST_F(BuildingAppearanceTest, TheSkeletonPlaysOnlyForAPartThatIsNotAnimated) {
    Engine::SkeletonData::Register(Engine::SkeletonData::Parse(
        R"({"name": "tent", "animations": [{"name": "animation", "duration": 0.5}]})"));
    // isAnimated chooses between two appearances: true lets the part fall and leaves the rig
    // hidden, false shows the rig and plays its skeleton. One second of steps covers the 0.5 s
    // animation, after which both ways end with a hidden rig and an opaque part.
    for (const bool animated : {true, false}) {
        SCOPED_TRACE(animated);
        BuildingInteract* part = Part(IslandLayout::AddBuilding(nullptr, "Tent", 1, 1), 0, 0);
        Engine::GameObject* rig = Engine::GameObject::Create("Rig", &part->transform());
        auto* skeleton = rig->AddComponent<Engine::SkeletonAnimation>();
        ASSERT_TRUE(skeleton->SetSkeletonData("tent"));
        skeleton->animationState().SetAnimation(0, "animation", false);
        rig->SetActive(false);
        part->skeleton = skeleton;
        part->isAnimated = animated;
        int reported = 0;
        part->OnCompleteAnimation = [&reported] { ++reported; };
        part->CacheAlpha();
        part->PlayAnimationRoutine();
        EXPECT_EQ(rig->activeSelf(), !animated);
        TestSupport::Step(kFrame, 100);
        EXPECT_FALSE(rig->activeSelf()) << "hidden again once played";
        EXPECT_EQ(part->sprites.front()->color().a, 1);
        EXPECT_EQ(reported, animated ? 1 : 0) << "only the falling appearance reports its end";
        if (!animated) {
            auto entry = skeleton->animationState().GetCurrent(0);
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->animationName(), "animation") << "set again for the next time";
        }
    }
}

// Touches on a customisable building of the shipped island: its one part, its HUD, camera and windows.
class BuildingTouchTest : public IslandFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(IslandFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        // The tests read a frozen camera as the effect of a press, so the island's own hold on it
        // has to be over first.
        ASSERT_TRUE(TestSupport::StepUntil([] { return !CameraController::Instance()->IsFreezed(); }));
        building = IslandLayout::AddBuilding(&Locations::Instance()->transform(), "L1_DailyBoard", 1, 1);
        // AddBuilding gives a progressable building, and a press on such a one does nothing. The
        // building's name matters as well, since it decides which action a tap runs.
        building->buildingType = BuildingGameObject::BuildingType::Customizable;
        part = Part(building, 0, 0);
        part->targetBuilding = building;
        TestSupport::Step();
    }

    // Presses with the pointer and steps 0.1 s frames while held; reports what held time each one showed.
    void Hold(float seconds, int pointerId = 0) {
        pointer.pointerId = pointerId;
        part->OnPointerDown(pointer);
        // The margin of 0.01 keeps rounding in the summed time from adding a frame: 0.2 s gives
        // two steps and 1.6 s gives sixteen.
        for (float held = 0; held < seconds - 0.01f; held += 0.1f) TestSupport::Step(0.1f);
    }
    // The click follows the release after a long hold too, so the part itself has to tell a tap
    // from a slow touch.
    void Release() {
        part->OnPointerUp(pointer);
        part->OnPointerClick(pointer);
    }
    // A cut-scene holds the runner: paused, so that its empty queue does not stop it.
    void CutScene(bool runs) {
        Locations::Instance()->LC->ActionManager()->Pause(runs);
        Locations::Instance()->LC->ActionManager()->IsRunning = runs;
    }
    bool Frozen() const { return CameraController::Instance()->IsFreezed(); }
    bool Arrow() const {
        return UIBuildingIconsContainer::Instance()->buildingArrowIcon->gameObject().activeSelf();
    }
    UICustomizeBuildingWindow* Window() const { return hud->GetWindow<UICustomizeBuildingWindow>(); }
    bool WindowOpen() const {
        using State = UIBaseWindow::WindowState;
        // A window that has just been told to open is still in its opening animation, and the
        // tests look in that same frame.
        return Window()->CurrentState == State::Open || Window()->CurrentState == State::OpenAnimation;
    }

    BuildingGameObject* building = nullptr;
    BuildingInteract* part = nullptr;
    Engine::PointerEventData pointer;
};

TEST_F(BuildingTouchTest, AHeldBuildingShowsTheArrowAfterAQuarterSecondAndOpensItsWindowAfter135) {
    int completed = 0;
    part->OnPressComplete.Subscribe([&completed] { ++completed; });
    Hold(0.2f);
    EXPECT_TRUE(Frozen()) << "the camera holds from the first report";
    EXPECT_FALSE(Arrow());
    TestSupport::Step(0.1f);
    EXPECT_TRUE(Arrow());
    EXPECT_EQ(UIBuildingIconsContainer::Instance()->buildingArrowIcon->_buidlingInteract.Get(), part);
    TestSupport::Step(0.1f, 10);
    EXPECT_TRUE(Arrow()) << "held 1.3 s";
    EXPECT_FALSE(WindowOpen());
    TestSupport::Step(0.1f);
    EXPECT_FALSE(Arrow());
    EXPECT_TRUE(WindowOpen()) << "held 1.4 s";
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(hud->IsCustimizeWindowOpen);
    TestSupport::Step(0.1f, 6);
    EXPECT_EQ(completed, 1) << "later reports are ignored while the window opens";
    EXPECT_TRUE(Frozen()) << "the press ended by itself at 2 s; the window keeps the camera";
    Release();
    EXPECT_TRUE(Frozen()) << "its end is reported again, and still the window is open";
    Window()->CloseWindow();
    EXPECT_FALSE(hud->IsCustimizeWindowOpen);
}

TEST_F(BuildingTouchTest, AReleaseAnotherPointerAProgressableBuildingACutSceneAndTheTutorialEachStopAPress) {
    // A release between 0.25 s and 1.35 s.
    Hold(0.6f);
    ASSERT_TRUE(Arrow());
    Release();
    EXPECT_FALSE(Arrow());
    EXPECT_FALSE(Frozen());
    // Two more seconds would carry a press that was still being timed well past 1.35 s, so a
    // closed window shows that the release ended it.
    TestSupport::Step(0.1f, 20);
    EXPECT_FALSE(WindowOpen());

    // A second finger: the camera holds, but there is no arrow and no window; its end lets the camera go.
    Hold(1.6f, 1);
    EXPECT_TRUE(Frozen());
    EXPECT_FALSE(Arrow());
    EXPECT_FALSE(WindowOpen());
    Release();
    EXPECT_FALSE(Frozen());

    // Holding for 1.6 s passes both limits, so neither the arrow nor the window is missing for
    // lack of time. Unlike a second finger, these cases leave the camera free as well.
    const auto nothing = [this](const char* why) {
        SCOPED_TRACE(why);
        Hold(1.6f);
        EXPECT_FALSE(Frozen());
        EXPECT_FALSE(Arrow());
        EXPECT_FALSE(WindowOpen());
        Release();
    };
    building->buildingType = BuildingGameObject::BuildingType::Progressable;
    nothing("progressable");
    // Each obstacle is taken away before the next is set, so that one cause at a time is tested.
    // The tutorial comes last because its flag is not reset here.
    building->buildingType = BuildingGameObject::BuildingType::Customizable;
    CutScene(true);
    nothing("cut-scene");
    CutScene(false);
    // The island's own step engine.
    FUE::FUESystem::FUEManager()->IsActive = true;
    nothing("tutorial");
}

TEST_F(BuildingTouchTest, ATapWobblesThePartAndRunsTheBuildingsActionUnlessACutSceneRuns) {
    const auto tap = [this] {
        part->OnPointerDown(pointer);
        TestSupport::Step(0.1f);
        Release();
    };
    auto* dailyBonus = hud->GetWindow<UIDailyBonusNewPopup>();
    ASSERT_NE(dailyBonus, nullptr);
    // The tutorial holds presses, not taps.
    FUE::FUESystem::FUEManager()->IsActive = true;
    tap();
    TestSupport::Step(0.1f);
    EXPECT_NE(part->transform().localScale(), (Engine::Vector3{1, 1, 1})) << "wobbling";
    EXPECT_NE(dailyBonus->CurrentState, UIBaseWindow::WindowState::Closed) << "the daily board's action";
    // Closed again, so that a later look at the window's state is not answered by this tap.
    dailyBonus->HideWindowImmediately();

    // A second tap completes the first wobble at once, at rest, then starts its own.
    part->OnPointerDown(pointer);
    // No step lies between the touch and these checks, so the reset to rest has to happen within
    // the tap. Otherwise the second wobble would start from a part already out of shape and could
    // leave it so.
    Release();
    EXPECT_EQ(part->transform().localScale(), (Engine::Vector3{1, 1, 1}));
    EXPECT_EQ(part->transform().localPosition(), (Engine::Vector3{}));
    TestSupport::Step(0.1f);
    EXPECT_NE(part->transform().localScale(), (Engine::Vector3{1, 1, 1}));
    // Together with the step before, 0.9 s have passed since the tap, by which time the wobble has
    // ended at exactly the rest scale.
    TestSupport::Step(0.1f, 8);
    EXPECT_EQ(part->transform().localScale(), (Engine::Vector3{1, 1, 1}));
    dailyBonus->HideWindowImmediately();

    // A slow touch is no click, and a cut-scene holds taps.
    part->OnPointerDown(pointer);
    // Two steps of 0.3 s make a touch of 0.6 s, against the 0.1 s of a tap.
    TestSupport::Step(0.3f, 2);
    Release();
    EXPECT_EQ(part->transform().localScale(), (Engine::Vector3{1, 1, 1}));
    CutScene(true);
    // The state is compared with the one before the tap instead of with a fixed value, as what
    // counts is that the tap changes nothing.
    const auto before = dailyBonus->CurrentState;
    tap();
    TestSupport::Step(0.1f);
    EXPECT_EQ(part->transform().localScale(), (Engine::Vector3{1, 1, 1}));
    EXPECT_EQ(dailyBonus->CurrentState, before);
    CutScene(false);
}

}  // namespace
