/*
 * Checks a level session from start to loss and resumption by calling SessionAssistant and
 * stepping frames by hand. Nothing waits on real time: each delay is shown by stepping to just
 * short of it, then just past it. The fixtures share the field, gun, session and log that
 * FieldTest supplies, and the out-of-moves tests add a HUD on top. Those tests first build a goal
 * that has no moves left, then trigger the loss, and only then apply goods, free moves or a
 * continue.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "bubble/level/HUDController.h"
#include "bubble/level/LevelHud.h"
#include "bubble/level/SessionAssistant.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/level/TotemLogic.h"
#include "bubble/level/UIOutOfMovesWindow.h"
#include "economy/Goods.h"
#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/Templates.h"
#include "support/AnalyticsRecorder.h"
#include "support/FieldTest.h"
#include "support/Windows.h"

namespace {

using TestSupport::Step;

// Passed to Step with a frame count, so 30 frames are half a second and 60 are one second.
constexpr float kFrame = 1.0f / 60;

// Without a game state no level file is found, so a started session reports its level as not built.
class SessionStart : public TestSupport::FieldTest {
protected:
    // The failure message stands in for the start itself: it carries the level number, so two
    // pending starts can be told apart.
    bool Started(int level) const {
        return log->ContainsSubstring("level " + std::to_string(level) + " could not be built");
    }
};

TEST_F(SessionStart, ASecondInitBeforeTheFirstStartsReplacesIt) {
    // Level 5 waits 30 frames, then level 7 replaces it. After 50 more frames, 80 since the first
    // call, level 5 would have started had its wait survived. At 65 frames since the second call
    // level 7 has started, so the wait counts from the latest Init.
    session->Init(-1, 5, 1, false, false, AdvancedType::Default);
    Step(kFrame, 30);
    session->Init(-1, 7, 1, false, false, AdvancedType::Default);
    Step(kFrame, 50);
    EXPECT_FALSE(Started(7)) << "a second behind the curtain";
    Step(kFrame, 15);
    EXPECT_TRUE(Started(7));
    EXPECT_FALSE(Started(5));
    EXPECT_EQ(session->levelNumber, 7);
}

TEST_F(SessionStart, ADirectStartStartsAfterAFrameAndCannotBeFastCompleted) {
    TestSupport::AnalyticsRecorder analytics;
    // The fourth argument asks for the direct start, which skips the one-second wait but still
    // needs one frame: nothing is logged inside Init itself.
    session->Init(-1, 3, 1, true, false, AdvancedType::Default);
    EXPECT_FALSE(Started(3));
    Step(kFrame);
    EXPECT_TRUE(Started(3));
    // The level was not built, so completing it must leave the gun active and record no event.
    session->FastCompleteLevel();
    EXPECT_TRUE(gun->gameObject().activeSelf());
    EXPECT_TRUE(analytics.Events().empty());
}

struct ScreenCase {
    int width;
    bool narrow;
    // Width divided by the fixed height of 1000, as the log prints it: 510 gives "0.51".
    const char* coeff;
};
// The case as its test name shows it.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << "width_" << c.width;
}

class NarrowScreen : public TestSupport::FieldTest, public ::testing::WithParamInterface<ScreenCase> {};

// The rule sets the cameras and the decoration; the gun keeps its place.
TEST_P(NarrowScreen, SetsTheCamerasAndTheDecorationAtMost051Wide) {
    const ScreenCase& c = GetParam();
    Engine::Screen::SetResolution(c.width, 1000);
    session->mainCamera = Engine::GameObject::Create("MainCamera")->AddComponent<Engine::Camera>();
    session->UICamera = Engine::GameObject::Create("UICamera")->AddComponent<Engine::Camera>();
    // Both sizes start at 10 and the seaweeds at y -2, so the wide case can show that they were
    // left untouched.
    session->mainCamera->SetOrthographicSize(10);
    session->UICamera->SetOrthographicSize(10);
    session->frontSeaweeds = Engine::GameObject::Create("FrontSeaweeds");
    session->frontSeaweeds->transform().SetPosition({0, -2, 0});
    const Engine::Vector3 gunAt = gun->transform().position();
    Step(kFrame);
    EXPECT_TRUE(
        log->Contains("[x] SessionAssistant >> (" + std::to_string(c.width) + "x1000 => coeff = " + c.coeff));
    const float size = c.narrow ? SessionAssistant::kNarrowCameraSize : 10.0f;
    EXPECT_FLOAT_EQ(session->mainCamera->orthographicSize(), size);
    EXPECT_FLOAT_EQ(session->UICamera->orthographicSize(), size);
    EXPECT_FLOAT_EQ(session->frontSeaweeds->transform().position().y, c.narrow ? -1.72f : -2.0f);
    EXPECT_EQ(gun->transform().position(), gunAt);
}

// 510 sits exactly on the limit and still counts as narrow; 520 is just past it.
INSTANTIATE_TEST_SUITE_P(Widths, NarrowScreen,
                         ::testing::Values(ScreenCase{500, true, "0.5"}, ScreenCase{510, true, "0.51"},
                                           ScreenCase{520, false, "0.52"}));

// Case is ignored, and "townhall", "island9" and a missing id all end at background_start.
TEST(LevelBackground, IsChosenByTheLowerCasedChapterId) {
    EXPECT_EQ(SessionAssistant::BackgroundName("Port"), "background_port");
    EXPECT_EQ(SessionAssistant::BackgroundName("farm"), "background_farm");
    EXPECT_EQ(SessionAssistant::BackgroundName("MARKET"), "background_market");
    EXPECT_EQ(SessionAssistant::BackgroundName("townhall"), "background_start");
    EXPECT_EQ(SessionAssistant::BackgroundName("island9"), "background_start");
    EXPECT_EQ(SessionAssistant::BackgroundName(std::nullopt), "background_start");
}

// The level run with its HUD, a goal of clearing one bubble and the out-of-moves window's template.
class OutOfMovesFlow : public TestSupport::FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        hud = &LevelHud::Build(nullptr);
        // The window is registered as a template under the same name as its nameID; the lambda
        // dresses each root it is given.
        hud->popups.Add<UIOutOfMovesWindow>("UIOutOfMovesWindow",
                                            [](Engine::GameObject& root, UIOutOfMovesWindow& w) {
                                                TestSupport::DressWindow(root, w, false);
                                                w.nameID = "UIOutOfMovesWindow";
                                            });
        Step(kFrame);
    }
    // Leaves one bubble of colour 1 hanging with the goal unmet. Bubbles a test wants besides this
    // one are added before the call, so that they are on the field when the target is created.
    void StartGoal(const std::string& id) {
        AddBubble(0, 0, 1);
        field->LevelSettings.allowedColors = {1};
        field->LevelSettings.stepsCount = 10;
        gun->Init(*field);
        field->Target = TargetHandler::Create(*field, {id});
        field->Target->Init([] {});
        // Comes after the gun's Init, so that the ten moves in the settings do not count and the
        // gun has none left.
        gun->SetStepsCount(0);
        field->OpenPlay();
    }
    // The empty check comes first because front() on an empty vector is undefined; a window that
    // was never created counts as closed.
    bool WindowOpen() {
        const auto windows = hud->gameObject().GetComponentsInChildren<UIOutOfMovesWindow>(true);
        return !windows.empty() && windows.front()->IsWindowVisible();
    }

    HUDController* hud = nullptr;
};

TEST_F(OutOfMovesFlow, WaitsAFrameThenLosesAndOpensTheWindowASecondAfterTheLoseSound) {
    StartGoal("DestroyAllBubbles");
    field->Target->UpdateTargetProgress();
    EXPECT_FALSE(session->isOutOfMoves) << "nothing in the event's frame";
    EXPECT_EQ(Sounds("LevelLose"), 0);
    Step(kFrame);
    EXPECT_TRUE(session->isOutOfMoves);
    EXPECT_EQ(Sounds("LevelLose"), 1);
    EXPECT_FALSE(field->isFieldReady());
    EXPECT_FALSE(gun->gameObject().activeSelf());
    EXPECT_EQ(hud->Zodev->animationState().GetCurrent(0)->animationName(), "Sadness");
    // 55 frames after the sound are about 0.92 seconds and the window is still closed; six more
    // make 61, just over a second.
    Step(kFrame, 55);
    EXPECT_FALSE(WindowOpen());
    Step(kFrame, 6);
    EXPECT_TRUE(WindowOpen());
}

TEST_F(OutOfMovesFlow, OnABanditLevelTheBanditLaughs) {
    StartGoal("Bandit");
    session->OutOfMoves();
    Step(kFrame);
    EXPECT_EQ(hud->Bandit->animationState().GetCurrent(0)->animationName(), "Laugh");
}

TEST_F(OutOfMovesFlow, AMovingKiteDelaysTheWindowAndAWinMeanwhileEndsTheFlow) {
    for (int line = 1; line < 3; ++line) AddBubble(line, 0, 1);
    StartGoal("Kite");
    field->isKiteMovementComplete = false;
    session->OutOfMoves();
    Step(kFrame, 30);
    EXPECT_FALSE(session->isOutOfMoves) << "the kite still moves";
    field->isKiteMovementComplete = true;
    Step(kFrame, 3);
    EXPECT_TRUE(session->isOutOfMoves);

    // Clears the lost state, so the second OutOfMoves begins afresh and the final check of
    // isOutOfMoves means something.
    session->ContinueSession();
    field->isKiteMovementComplete = false;
    session->OutOfMoves();
    Step(kFrame, 10);
    // The win is set before the kite is released, so it is already there when the wait ends. The
    // 120 frames are two seconds, twice the window's delay, enough for a late window to show.
    gun->isCompleteTarget = true;
    field->isKiteMovementComplete = true;
    Step(kFrame, 120);
    EXPECT_FALSE(session->isOutOfMoves);
    EXPECT_FALSE(WindowOpen());
}

struct GoodsCase {
    const char* name;
    bool bundle;
    // Without a bundle this only picks the argument: negative passes plain Goods, zero passes
    // null.
    int moves;
    int norvanesPower;
    // Whether the gun is expected to be active again after the goods are applied.
    bool resumed;
    int boosters;
    bool noBoosterTemplate = false;
};
// The case as its test name shows it.
void PrintTo(const GoodsCase& c, std::ostream* os) {
    *os << c.name;
}

class ExtraGoods : public OutOfMovesFlow, public ::testing::WithParamInterface<GoodsCase> {};

TEST_P(ExtraGoods, AddTheBundlesMovesAndOneBoosterForAnyNorvanesPower) {
    const GoodsCase& c = GetParam();
    StartGoal("DestroyAllBubbles");
    field->Target->UpdateTargetProgress();
    Step(kFrame);
    ASSERT_TRUE(session->isOutOfMoves);
    // With the template gone the moves must still be added and the level resumed, only without a
    // booster.
    if (c.noBoosterTemplate) Engine::Templates::Unregister("MechPrefabs/NorvanesPower");
    ExtraBundle bundle;
    bundle.MovesCount = c.moves;
    bundle.NorvanesPower = c.norvanesPower;
    const Goods other;
    // "None" passes null, "OtherGoods" with -1 moves passes goods that are no bundle, and the rest
    // pass the bundle.
    session->ApplyGoods(c.bundle ? &bundle : c.moves < 0 ? &other : nullptr);
    Step(kFrame, 30);
    EXPECT_FALSE(field->isFieldUpdated) << "the next scroll is skipped";
    EXPECT_EQ(gun->StepsCount(), c.bundle ? c.moves : 0);
    EXPECT_EQ(gun->gameObject().activeSelf(), c.resumed);
    int boosters = 0;
    // Empty slots in the hand are skipped; each booster adds one.
    for (const auto& item : gun->VisibleElements) boosters += item && item->isBooster();
    EXPECT_EQ(boosters, c.boosters);
    EXPECT_EQ(hud->totem->isFormAdditionalSteps, c.boosters > 0);
    EXPECT_TRUE(session->isOutOfMoves) << "the window's close resumes the level";
}

// Three powers still give one booster, and powers with zero moves give none and leave the gun
// inactive.
INSTANTIATE_TEST_SUITE_P(Cases, ExtraGoods,
                         ::testing::Values(GoodsCase{"None", false, 0, 0, false, 0},
                                           GoodsCase{"OtherGoods", false, -1, 0, false, 0},
                                           GoodsCase{"MovesOnly", true, 5, 0, true, 0},
                                           GoodsCase{"ThreePowers", true, 5, 3, true, 1},
                                           GoodsCase{"PowersWithoutMoves", true, 0, 3, false, 0},
                                           GoodsCase{"NoBoosterTemplate", true, 5, 3, true, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OutOfMovesFlow, FreeMovesResumeTheLevelWithAFullHand) {
    StartGoal("DestroyAllBubbles");
    field->Target->UpdateTargetProgress();
    Step(kFrame);
    // Emptying the hand first proves that the two elements found at the end were put there by
    // AddMovesDirectly. Unlike ApplyGoods, that call also ends the out-of-moves state itself,
    // without a frame or a window closing.
    gun->VisibleElements.clear();
    session->AddMovesDirectly();
    EXPECT_EQ(gun->StepsCount(), SessionAssistant::kFreeMoves);
    EXPECT_FALSE(session->isOutOfMoves);
    EXPECT_TRUE(field->isFieldReady());
    EXPECT_TRUE(gun->gameObject().activeSelf());
    EXPECT_EQ(gun->VisibleElements.size(), 2u);
}

}  // namespace
