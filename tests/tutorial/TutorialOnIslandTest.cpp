#include <gtest/gtest.h>

#include "bubble/field/FieldController.h"
#include "bubble/level/SessionAssistant.h"
#include "core/GameController.h"
#include "engine/ui/Canvas.h"
#include "island/BuildingInteract.h"
#include "island/CameraController.h"
#include "island/CharacterInteract.h"
#include "support/IslandFixture.h"
#include "tutorial/FUESystem.h"
#include "tutorial/TutorialParts.h"

namespace {

constexpr float kStep = 1.0f / 30;

class TutorialOnIslandTest : public IslandFixture {
protected:
    static FUE::Core::FUEManager& Manager() { return *FUE::FUESystem::FUEManager(); }
    static Engine::Camera* CanvasCamera() {
        return Manager().gameObject().GetComponent<Engine::UI::Canvas>()->worldCamera();
    }
};

// The canvas draws through the island's interface camera on the island and through the level's main camera
// in the level loaded over it: the island, the first scene, keeps the canvas both use.
TEST_F(TutorialOnIslandTest, TheCanvasTakesTheCameraOfEachScene) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    const Engine::Ref<FUE::Core::FUEManager> island(&Manager());
    ASSERT_TRUE(hud->UICamera);
    EXPECT_EQ(CanvasCamera(), hud->UICamera.Get());
    progress->BubblesLevel = 4;
    core->GameController()->StartBubbleLevel();
    ASSERT_TRUE(TestSupport::StepUntil(
        [] { return FieldController::Instance() && FieldController::Instance()->isFieldReady(); }, 600,
        kStep));
    EXPECT_EQ(&Manager(), island.Get());
    ASSERT_TRUE(SessionAssistant::Instance()->mainCamera);
    EXPECT_EQ(CanvasCamera(), SessionAssistant::Instance()->mainCamera.Get());
}

// Asked twice within 2.5 s the siege tutorial waits for one check, which retries every 0.5 s while an
// island window is open and then starts it with the first callback. Once completed, a request ends at the
// first try with its callback. Its end saves the siege arrow's flag once, however often it ends.
TEST_F(TutorialOnIslandTest, TheSiegeTutorialWaitsUntilNoIslandWindowIsOpen) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    FUE::Core::FUEManager& manager = Manager();
    hud->ForceOpenJournal();
    ASSERT_TRUE(TestSupport::StepUntil([&] { return hud->IsHaveOpenedWindows(); }, 300, kStep));
    int first = 0;
    int second = 0;
    FUE::FUESystem::StartTutorial("tutorial_13", [&] { ++first; });
    TestSupport::Step(kStep, 30);
    FUE::FUESystem::StartTutorial("tutorial_13", [&] { ++second; });
    TestSupport::Step(kStep, 60);
    EXPECT_FALSE(manager.IsActive);
    hud->CloseAllOpenedWindow();
    ASSERT_TRUE(TestSupport::StepUntil([&] { return manager.IsActive; }, 60, kStep));
    EXPECT_EQ(manager.Key(), "tutorial_13");
    EXPECT_FALSE(manager.GetComponent<FUE::Tutorial13_FIX>()->Waiting());
    manager.NextStep();
    EXPECT_FALSE(manager.IsActive);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(progress->FueArrow_SiegeFue_Ended);

    // Every window closed: the first try, 2.5 s on, ends the completed tutorial's request.
    int completed = 0;
    FUE::FUESystem::StartTutorial("tutorial_13", [&] { ++completed; });
    TestSupport::Step(0.1f, 24);
    EXPECT_EQ(completed, 0);
    TestSupport::Step(0.1f, 2);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(manager.IsActive);

    progress->FueArrow_SiegeFue_Ended = false;
    int saves = 0;
    core->StorageController()->OnSaveAll.Subscribe([&] { ++saves; });
    manager._fueAnalytics->FUEWasEnded("tutorial_13");
    manager._fueAnalytics->FUEWasEnded("tutorial_13");
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(progress->FueArrow_SiegeFue_Ended);
}

// Locked on a building or a character, the island camera freezes and follows it, and its press (the
// building's press-complete, the character's click) advances the step; unlocked, it follows no more and a
// press is the object's own again.
TEST_F(TutorialOnIslandTest, TheCameraLocksOnABuildingOrACharacterAndLetsGo) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    auto* camera = Manager().gameObject().GetComponent<FUE::CameraControllerImpl>();
    ASSERT_TRUE(camera);
    int pressed = 0;
    camera->_onTargetClickerEvent.Subscribe([&] { ++pressed; });
    CameraController& island = *CameraController::Instance();
    auto* building = Engine::FindObjectOfType<BuildingInteract>();
    auto* character = Engine::FindObjectOfType<CharacterInteract>();
    ASSERT_TRUE(building && character);
    const std::function<void()> press[] = {[&] { building->OnPressComplete.Raise(); },
                                           [&] { character->OnCharacterClick.Raise(); }};
    Engine::Transform* targets[] = {&building->transform(), &character->transform()};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        Engine::Transform& target = *targets[i];
        island.SetIsFreezed(false);
        pressed = 0;
        camera->LockOnTarget(target);
        EXPECT_TRUE(island.IsFreezed());
        TestSupport::Step(kStep, 10);
        const Engine::Vector2 before = island.GetPosition();
        target.SetPosition(target.position() + Engine::Vector3{3, 2, 0});
        TestSupport::Step(kStep, 10);
        EXPECT_NE(island.GetPosition(), before);
        press[i]();
        EXPECT_EQ(pressed, 1);

        camera->UnlockTarget();
        EXPECT_TRUE(island.IsFreezed());
        const Engine::Vector2 released = island.GetPosition();
        target.SetPosition(target.position() - Engine::Vector3{3, 2, 0});
        TestSupport::Step(kStep, 10);
        EXPECT_EQ(island.GetPosition(), released);
        press[i]();
        EXPECT_EQ(pressed, 1);
    }
}

}  // namespace
