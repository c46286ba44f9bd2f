/*
 * Drives turns of the field frame by frame and checks when each stage runs: the fall check, the
 * wait for flyers, a second fall check, the goal update, the scroll and the field becoming ready
 * again. DropCadr starts the end of a turn; with the goal of clearing the field, the goal's
 * callback calls MoveField, whose completion leads to readiness. Timeline supplies the clock
 * against which callbacks note their times. The restart tests load a level through the core, break
 * off a turn, scroll, shot or booster arrival midway, and expect nothing of it to reach the new
 * attempt.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "bubble/level/BanditController.h"
#include "bubble/level/BoosterBase.h"
#include "bubble/level/BoostersController.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/mechanics/Mechanic.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "engine/Input.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "support/FieldTest.h"
#include "support/StartedCoreFixture.h"

namespace {

using TestSupport::Step;

// Length of one frame in seconds. The timing checks allow 2 * kDt, since a change is noticed only
// on a frame boundary.
constexpr float kDt = 0.01f;

// Runs frames of kDt and keeps the time, so that callbacks can note when they ran.
class Timeline {
public:
    // Rounding matters: 0.3f / 0.01f may come out just under 30, and cutting it off would lose a
    // frame.
    void Run(float seconds) {
        for (int i = 0; i < std::lround(seconds / kDt); ++i) Frame();
    }
    // Frames until the condition holds; the seconds it took, or -1 after 20 s.
    float Until(const std::function<bool()>& condition) {
        // The condition is tested before each frame, so one that already holds gives 0 and runs no
        // frame. Callers check for a result of at least 0, which turns a timeout into a failure.
        const float start = now;
        for (int i = 0; i < 2000; ++i) {
            if (condition()) return now - start;
            Frame();
        }
        return -1;
    }
    void Frame() {
        // The clock moves after the step, so a callback that runs inside the frame notes the time
        // at which the frame began.
        Step(kDt);
        now += kDt;
    }

    float now = 0;
};

class FieldTurn : public TestSupport::FieldTest {
protected:
    // `lines` lines in all: a bubble of colour 1 or 2 at row 0 of each line but the last, which stays empty.
    void Lines(int lines) {
        for (int line = 0; line + 1 < lines; ++line) AddBubble(line, 0, 1 + line % 2);
        field->TryCreateNewFieldLine(lines - 1);
    }
    // A goal of clearing the field whose progress callback notes its time and moves the field.
    void Goal(const char* kind = "DestroyAllBubbles") {
        field->Target = TargetHandler::Create(*field, {kind});
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(field->Target);
        field->Target->Init([this] {
            times["goal"] = timeline.now;
            field->MoveField();
        });
        // Counts completed moves, so that a test can tell one completion from two.
        field->OnFieldMoveComplete.Subscribe([this] {
            times["moved"] = timeline.now;
            ++moves;
        });
    }
    void PlaceAt(float y) { field->TR().SetPosition({-5, y, 1}); }
    float Height() const { return field->TR().position().y; }

    Timeline timeline;
    // The latest time of each stage by name. Reading a missing name with [] would insert 0, so a
    // stage that must not have run is checked with contains.
    std::map<std::string, float> times;
    int moves = 0;
};

// The stages in order: fall check at the end of the frame, wait until ActivatedCS is 0, 0.1 s,
// goal, scroll, 0.1 s, ready.
TEST_F(FieldTurn, ATurnThatPopsNothingRunsEveryWaitInOrder) {
    Lines(3);
    field->TryCreateNewFieldLine(5);  // empty lines below the bubbles, trimmed by the fall check
    Goal();
    gun->SetStepsCount(5);
    PlaceAt(16);
    field->OpenPlay();
    // Counts the flyers in the air. The test sets it by hand and so decides when the last one
    // lands.
    field->ActivatedCS = 1;
    FieldController::DestroyBubblesCount = 4;

    field->DropCadr();
    EXPECT_FALSE(field->isFieldReady());
    EXPECT_EQ(field->LinesCount(), 6) << "the fall check waits for the end of the frame";
    timeline.Frame();
    EXPECT_EQ(field->LinesCount(), 3) << "trimmed to the last bubble, then one empty line";
    EXPECT_EQ(FieldController::DestroyBubblesCount, 0);

    timeline.Run(1);
    EXPECT_FALSE(times.contains("goal")) << "a flyer is still in the air";
    field->ActivatedCS = 0;
    const float landed = timeline.now;
    // From landing to ready takes about 0.1 + 0.2 + 0.1 = 0.4 s, the middle part being the scroll
    // from 16 to 15.
    ASSERT_GE(timeline.Until([&] { return field->isFieldReady(); }), 0);
    EXPECT_NEAR(times["goal"] - landed, 0.1f, 2 * kDt);
    EXPECT_NEAR(times["moved"] - times["goal"], 1.0f / 5, 2 * kDt) << "16 down to 15 at 5 per second";
    EXPECT_NEAR(timeline.now - times["moved"], 0.1f, 2 * kDt);
    EXPECT_FLOAT_EQ(Height(), 15);
    EXPECT_EQ(gun->avaliableColors, (std::vector<int>{1, 2}));
    // A further second shows that the turn does not complete a second time.
    timeline.Run(1);
    EXPECT_EQ(moves, 1);
    EXPECT_TRUE(field->isFieldUpdated);
}

TEST_F(FieldTurn, TheSecondFallCheckDropsWhatAFlyerCutOffBeforeTheGoalCounts) {
    // A column of three from the ceiling; the flyer strikes its middle while the turn waits for it.
    AddBubble(0, 0, 1);
    const FieldItemPtr middle = AddBubble(1, 0, 2);
    // This handle does not keep the cell going: it reads false once the cell has ended, which the
    // callback below tests before using it.
    const FieldItemRef lowest = AddBubble(2, 0, 1);
    Goal();
    gun->SetStepsCount(5);
    bool markedAtGoal = false;
    // The mark is sampled at the moment the goal counts. Looking after the turn would not show
    // whether the fall had started before or after the goal.
    field->Target->Init([&] {
        markedAtGoal = lowest && lowest->waitForDestroy;
        field->MoveField();
    });
    field->ActivatedCS = 1;
    field->DropCadr();
    timeline.Frame();
    // The first check has already run and found the column whole, so a later mark on the lowest
    // bubble must come from the second one.
    ASSERT_FALSE(lowest->waitForDestroy);

    // Without the middle bubble nothing joins (2, 0) to the ceiling.
    middle->DestroyImmidiate(false);
    field->ActivatedCS = 0;
    ASSERT_GE(timeline.Until([&] { return field->isFieldReady(); }), 0);
    EXPECT_TRUE(markedAtGoal) << "the second check started its fall before the goal counted";
}

// The second DropCadr comes while the first turn still waits for its flyer. If both waits lived
// on, each would go on to the goal and the move, and `moves` would reach 2.
TEST_F(FieldTurn, ANewEndOfTurnReplacesTheFlyersWait) {
    Lines(2);
    Goal();
    gun->SetStepsCount(5);
    field->ActivatedCS = 1;
    field->DropCadr();
    timeline.Frame();
    field->DropCadr();
    timeline.Frame();
    field->ActivatedCS = 0;
    timeline.Run(2);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(field->LinesCount(), 2) << "each end of turn keeps one empty line";
}

// One scroll from height 16: the number of lines including the empty one, whether a flyer was used
// in the turn, and the height at which the field must stop.
struct ScrollCase {
    int lines;
    bool afterFlyer;
    float target;
};
// The case as its test name shows it.
void PrintTo(const ScrollCase& c, std::ostream* os) {
    *os << c.lines << "_lines" << (c.afterFlyer ? "_afterAFlyer" : "");
}

class FieldScroll : public FieldTurn, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(FieldScroll, GoesToTheTargetAtFiveUnitsASecond) {
    const ScrollCase c = GetParam();
    Lines(c.lines);
    Goal();
    gun->SetStepsCount(5);
    PlaceAt(16);
    field->isCSActivated = c.afterFlyer;
    // ScrollTarget takes the flyer flag as an argument, while MoveField goes by isCSActivated, so
    // the same value is given to both.
    EXPECT_FLOAT_EQ(field->ScrollTarget(c.afterFlyer), c.target);

    field->MoveField();
    EXPECT_FALSE(field->isFieldUpdated);
    const float seconds = timeline.Until([&] { return moves == 1; });
    // MoveField is called directly, with no turn waits before it, so the time is distance over
    // speed: to 23.375 it is 7.375 / 5 = 1.475 s.
    EXPECT_NEAR(seconds, std::abs(c.target - 16) / 5, 2 * kDt);
    EXPECT_FLOAT_EQ(Height(), c.target);
    EXPECT_FALSE(field->isCSActivated) << "the scroll uses the flyer's extra line up";
    EXPECT_TRUE(field->isFieldUpdated);
}

// Without a flyer, 5 and 11 lines both rest at 15. From 12 lines on each line adds 0.875: 20 lines
// give 16.375 + 8 * 0.875 = 23.375. After a flyer one more line counts, so 12 lines stop where 13
// would, at 17.25, while 10 lines stop no lower than 11 do, at 16.375.
INSTANTIATE_TEST_SUITE_P(Targets, FieldScroll,
                         ::testing::Values(ScrollCase{5, false, 15}, ScrollCase{11, false, 15},
                                           ScrollCase{12, false, 16.375f}, ScrollCase{20, false, 23.375f},
                                           ScrollCase{10, true, 16.375f}, ScrollCase{11, true, 16.375f},
                                           ScrollCase{12, true, 17.25f}));

TEST_F(FieldTurn, AMoveThatDoesNotScrollCompletesInsideTheGoalUpdateBeforeTheOutOfMovesCheck) {
    Lines(3);
    Goal();
    gun->SetStepsCount(0);
    PlaceAt(18);
    field->isFieldUpdated = false;
    std::vector<std::string> order;
    field->OnFieldMoveComplete.Subscribe([&] { order.push_back("moved"); });
    gun->OnOutOfSteps.Subscribe([&] { order.push_back("out of moves"); });

    // No frame runs between this call and the check of the order. The goal's callback calls
    // MoveField, which completes on the spot, and the out-of-moves event follows before the call
    // returns.
    field->Target->UpdateTargetProgress();
    EXPECT_EQ(order, (std::vector<std::string>{"moved", "out of moves"}));
    EXPECT_TRUE(field->isFieldUpdated);
    EXPECT_FLOAT_EQ(Height(), 18);
    timeline.Run(0.5f);
    EXPECT_TRUE(session->isOutOfMoves);
    EXPECT_FALSE(field->isFieldReady()) << "the out-of-moves flow began after the move had completed";
}

TEST_F(FieldTurn, TheLastMoveHidesTheLoadedShot) {
    Lines(2);
    for (int steps : {1, 0}) {
        gun->SetStepsCount(steps);
        gun->shotBubble->SetActive(true);
        // Turned away from 0 first, so that the check after MoveComplete proves a reset.
        for (auto& image : gun->HandImages()) image->transform().SetLocalEulerAngles({0, 0, 30});
        field->EffectRuns();

        field->MoveComplete();
        EXPECT_EQ(gun->shotBubble->activeSelf(), steps > 0);
        for (auto& image : gun->HandImages()) EXPECT_FLOAT_EQ(image->transform().localEulerAngles().z, 0);
        EXPECT_FALSE(field->isFieldReady());
        // Eleven frames, just past the 0.1 s between the end of the move and readiness.
        timeline.Run(0.11f);
        EXPECT_TRUE(field->isFieldReady()) << steps << " moves left";
    }
}

TEST_F(FieldTurn, ReadinessStaysOffWhileOutOfMovesPausedChargingOrTheGoalIsReached) {
    Lines(2);
    gun->SetStepsCount(3);
    // Each entry is a name for the failure message and the action that keeps the field from
    // becoming ready.
    const std::vector<std::pair<const char*, std::function<void()>>> holds{
        {"out of moves", [&] { field->Hold("out of moves"); }},
        {"paused", [&] { session->PauseSession(false); }},
        {"charging", [&] { field->Hold("totem"); }},
        {"goal complete", [&] { field->EndPlay(); }}};
    for (const auto& [name, hold] : holds) {
        // Brings the field back to a playable state, so that a hold of the previous round does not
        // explain the result of this one.
        field->ResetLevelState();
        field->OpenPlay();
        hold();
        field->MoveComplete();
        EXPECT_FALSE(field->isFieldReady()) << name;
        timeline.Run(0.5f);
        EXPECT_FALSE(field->isFieldReady()) << name;
        // Settled must be true for the first three reasons and false once the goal is reached: a
        // held turn has finished its stages, an ended play has not. The name is made a std::string
        // because comparing char pointers would compare addresses.
        EXPECT_TRUE(field->Turn().Settled() != (std::string(name) == "goal complete")) << name;
    }
    session->ContinueSession();
    EXPECT_FALSE(field->isFieldReady()) << "a reached goal stays so until the next start";
}

// Each hold is taken and given back by its reason: the field plays once the last one is gone, and the log
// says who holds the turn.
TEST_F(FieldTurn, TheTurnIsReadyOnceNoReasonHoldsItAndTheLogNamesTheHolders) {
    field->OpenPlay();
    // Capturing starts after OpenPlay, so the expected list holds just the lines for holds and
    // releases.
    const Engine::LogCapture lines;
    field->Hold("pause");
    field->Hold("totem");
    // A reason is held once however often it is taken: Holders lists "pause" a single time, and
    // one Release gives it back.
    field->Hold("pause");
    EXPECT_EQ(field->Turn().Holders(), "\"pause\", \"totem\"");
    EXPECT_EQ(field->TurnPhase(), TurnState::Phase::Paused);
    field->Release("pause");
    EXPECT_FALSE(field->isFieldReady()) << "the totem still holds it";
    // Releasing a reason that no longer holds the turn changes nothing and logs nothing.
    field->Release("pause");
    field->Release("totem");
    EXPECT_TRUE(field->isFieldReady());
    gun->isAIMing = true;
    EXPECT_EQ(field->TurnPhase(), TurnState::Phase::Aiming);
    // Six calls give four lines, because the repeated hold and the repeated release are silent.
    // Starting to aim adds no line either.
    EXPECT_EQ(lines.Messages(),
              (std::vector<std::string>{"[x] FieldController >> the turn is held by \"pause\" (paused)",
                                        "[x] FieldController >> the turn is held by \"totem\" (paused)",
                                        "[x] FieldController >> \"pause\" releases the turn (paused); still "
                                        "held by \"totem\"",
                                        "[x] FieldController >> \"totem\" releases the turn (ready)"}));
}

TEST_F(FieldTurn, TheGoalOfClearingTheFieldMovesFirstAndIsReachedWhenNoBubbleIsLeft) {
    Lines(2);
    Goal();
    gun->SetStepsCount(0);
    field->isFieldUpdated = false;
    std::vector<std::string> order;
    field->OnFieldMoveComplete.Subscribe([&] { order.push_back("moved"); });
    field->Target->targetLogic->OnTargetReached.Subscribe([&] { order.push_back("reached"); });
    gun->OnOutOfSteps.Subscribe([&] { order.push_back("out of moves"); });

    // The bubble at (0, 0) is still there, so the goal is not reached, and with 0 moves left the
    // out-of-moves event follows.
    field->Target->UpdateTargetProgress();
    EXPECT_EQ(order, (std::vector<std::string>{"moved", "out of moves"}));

    order.clear();
    field->GetItemByIds(0, 0)->waitForDestroy = true;  // the last bubble is falling
    field->isFieldUpdated = false;
    // A bubble marked waitForDestroy no longer counts for the goal. With 0 moves left as before,
    // "reached" now takes the place of "out of moves".
    field->Target->UpdateTargetProgress();
    EXPECT_EQ(order, (std::vector<std::string>{"moved", "reached"}));
    EXPECT_TRUE(gun->isCompleteTarget);
    EXPECT_FALSE(session->isOutOfMoves) << "a reached goal is not out of moves";
    timeline.Run(0.5f);
    EXPECT_FALSE(field->isFieldReady());
}

// With this goal the scroll comes before the goal update, the reverse of clearing the field. The
// order is trimming to two lines, the flyers' wait, the new empty line, the scroll, then the
// update.
TEST_F(FieldTurn, AKiteTurnScrollsBeforeTheGoalUpdates) {
    Lines(3);
    Goal("Kite");
    gun->SetStepsCount(5);
    PlaceAt(16);
    field->isCSActivated = true;
    field->DropCadr();
    timeline.Frame();
    EXPECT_EQ(field->LinesCount(), 2) << "the kite's turn appends its line after the flyers wait";
    // OnLinesCount belongs to the kite's own type, so the cast is needed to subscribe to it, and
    // it also proves which logic was created.
    auto* kite = dynamic_cast<Bubble::Target::KiteTarget*>(field->Target->targetLogic.get());
    ASSERT_NE(kite, nullptr);
    bool updated = false;
    kite->OnLinesCount.Subscribe([&](int) { updated = true; });
    timeline.Run(0.11f);
    EXPECT_EQ(field->LinesCount(), 3);
    EXPECT_FALSE(updated);
    const float seconds = timeline.Until([&] { return updated; });
    EXPECT_NEAR(seconds, 0.375f / 5, 2 * kDt) << "16 up to 16.375: one line more after a flyer";
    EXPECT_FLOAT_EQ(Height(), 16.375f);
    EXPECT_FALSE(field->isCSActivated);
    EXPECT_EQ(moves, 0) << "the kite moves the field once it has moved itself";
}

struct InitialCase {
    bool fromRetry;
    bool skipped;
};
// The case as its test name shows it.
void PrintTo(const InitialCase& c, std::ostream* os) {
    *os << (c.fromRetry ? "retry" : "first") << (c.skipped ? "_skipped" : "");
}

class InitialScroll : public FieldTurn, public ::testing::WithParamInterface<InitialCase> {
protected:
    // Down and up are injected in separate frames, so each is seen by a frame of its own.
    void Press() {
        Engine::Input::InjectPointerDown({200, 200});
        timeline.Frame();
        Engine::Input::InjectPointerUp({200, 200});
        timeline.Frame();
    }
};

TEST_P(InitialScroll, TakesItsTimeOrHalfASecondOnceSkipped) {
    const InitialCase c = GetParam();
    Lines(12);
    PlaceAt(16);
    field->isFromRetry = c.fromRetry;
    // As a first start does, the level run's task panel gets the field after the scroll.
    if (!c.fromRetry) field->Hold("task panel");
    int completions = 0;
    field->InitialMove([&] { ++completions; });
    EXPECT_FALSE(field->isFieldUpdated);

    float seconds = 0;
    if (c.skipped) {
        // The full scroll would take 1.05 s, so at 0.3 s the press lands in the middle of it. It
        // marks the field updated at once, but the completion follows half a second later.
        timeline.Run(0.3f);
        Engine::Input::InjectPointerDown({200, 200});
        timeline.Frame();
        EXPECT_TRUE(field->isClicked);
        EXPECT_TRUE(field->isFieldUpdated);
        seconds = timeline.Until([&] { return completions > 0; });
        EXPECT_NEAR(seconds, 0.5f, 2 * kDt);
        Engine::Input::InjectPointerUp({200, 200});
        timeline.Frame();
    } else {
        seconds = timeline.Until([&] { return field->isFieldUpdated; });
        // The time depends on the number of lines, not on the distance from 16 to 16.375: 12 lines
        // of 0.875 at 10 per second give 1.05 s.
        EXPECT_NEAR(seconds, 0.875f * 12 / 10, 2 * kDt);
    }
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(Height(), 16.375f);
    // On a first start the "task panel" hold is still in place, so the field is not ready although
    // the scroll has ended. A retry has no such hold.
    EXPECT_EQ(field->isFieldReady(), c.fromRetry);

    // Moved off its resting height, so that a scroll started again by the press would show in the
    // height.
    PlaceAt(17);
    Press();
    timeline.Run(1);
    EXPECT_EQ(completions, 1) << "a second press does nothing";
    EXPECT_FLOAT_EQ(Height(), 17);
}

INSTANTIATE_TEST_SUITE_P(Starts, InitialScroll,
                         ::testing::Values(InitialCase{false, false}, InitialCase{false, true},
                                           InitialCase{true, false}, InitialCase{true, true}));

// A level run through Core: main level 1, four lines of bubbles (five with the empty one).
class FieldRestart : public StartedCoreFixture {
protected:
    std::map<std::string, std::string> MoreSettingsAssets() const override {
        std::string field = "[";
        for (int line = 0; line < 4; ++line) {
            if (line) field += ", ";
            field += R"({"line": )" + std::to_string(line) + R"(, "items": [)";
            for (int row = 0; row < 3; ++row)
                field += std::string(row ? ", " : "") + R"({"row": )" + std::to_string(row) +
                         R"(, "mechanics": [{"id": "RegularBubbles", "data": {"color": )" +
                         std::to_string(1 + (line + row) % 3) + R"(, "group": -1}}]})";
            field += "]}";
        }
        field += "]";
        const std::string level =
            R"({"levelSettings": {"allowedColors": [1, 2, 3], "stepsCount": 10}, "target": {"id":
            "DestroyAllBubbles"}, "mechanicsSettings": [], "field": )" +
            field + "}";
        // The level is a string inside the asset's JSON, so DumpJson has to escape the quotes
        // within it.
        return {{"Assets/SettingsBundles/MainLevelTasks/1.asset",
                 Engine::DumpJson(Engine::Json{{"$type", "LevelTaskObject"}, {"levelData", level}})}};
    }

    void SetUp() override {
        // The core has to be started before the scene is built and the level loaded.
        StartedCoreFixture::SetUp();
        scene = TestSupport::BuildFieldScene();
        field = scene.field;
        field->Init(0, 1, {}, false, AdvancedType::Default, 1);
        ASSERT_EQ(field->loadResult, LevelLoadResult::Loaded);
        ASSERT_GE(timeline.Until([&] { return field->isFieldUpdated; }), 0);
        // The first start leaves the field held for the task panel. Releasing it gives each test a
        // playable field.
        field->Release("task panel");
    }
    void Retry() {
        field->Restart({}, true);
        EXPECT_FLOAT_EQ(field->TR().position().y, 16);
        // Subscribed after the restart, so `moves` counts what completes from here on.
        field->OnFieldMoveComplete.Subscribe([this] { ++moves; });
    }
    // The retry's initial scroll runs alone: from 16 to 15, the field ready at its end and not before.
    void ExpectAFreshStart() {
        EXPECT_FALSE(field->isFieldReady());
        const float seconds = timeline.Until([&] { return field->isFieldReady(); });
        // Five lines, the empty one included: 0.875 * 5 / 10 = 0.4375 s.
        EXPECT_NEAR(seconds, 0.875f * 5 / 10, 2 * kDt);
        EXPECT_FLOAT_EQ(field->TR().position().y, 15);
        // Three seconds leave time for a leftover wait, scroll or wave of the old turn to show
        // itself.
        timeline.Run(3);
        EXPECT_EQ(moves, 0) << "nothing of the old turn completes";
        EXPECT_FLOAT_EQ(field->TR().position().y, 15);
    }
    // A turn of the new attempt runs to its end.
    void ExpectATurn() {
        // Until tests its condition before the first frame, so this relies on DropCadr turning
        // readiness off at once.
        field->DropCadr();
        EXPECT_GE(timeline.Until([&] { return field->isFieldReady(); }), 0);
        EXPECT_EQ(moves, 1);
    }

    // A fired cell of colour 1.
    FieldItemPtr NewShot() const {
        // The cell has no place on the field yet; it gets one when a test applies or shoots it.
        FieldItemPtr shot = field->CreateEmptyFieldItem(Engine::Instantiate(field->itemPrefab));
        shot->AddMechanic(Bubble::Mechanics::Base::Mechanic::Create(
            shot, std::make_shared<Bubble::Mechanics::Logic::RegularBubbles>(1, -1)));
        return shot;
    }

    TestSupport::FieldScene scene;
    FieldController* field = nullptr;
    Timeline timeline;
    int moves = 0;
};

TEST_F(FieldRestart, InTheMiddleOfTheScroll) {
    field->TR().SetPosition({-5, 25, 1});
    field->isCSActivated = true;  // the old scroll heads for 16.375, the new attempt rests at 15
    field->DropCadr();
    // After the 0.1 s wait the scroll from 25 to 16.375 needs about 1.7 s at 5 per second, so half
    // a second ends in the middle of it.
    timeline.Run(0.5f);
    ASSERT_LT(field->TR().position().y, 25) << "scrolling";
    Retry();
    ExpectAFreshStart();
    ExpectATurn();
}

TEST_F(FieldRestart, WhileFlyersAreInTheAir) {
    // Nothing brings these two flyers down, so the old turn is still waiting at the restart. Were
    // the count kept, the new turn would wait for them as well.
    field->ActivatedCS = 2;
    field->isCSActivated = true;
    field->DropCadr();
    timeline.Run(0.5f);
    Retry();
    EXPECT_EQ(field->ActivatedCS, 0);
    EXPECT_FALSE(field->isCSActivated);
    ExpectAFreshStart();
    ExpectATurn();
}

TEST_F(FieldRestart, InTheMiddleOfTheWave) {
    // Colour 1 below (3, 0), which hangs from (2, 1) of the same colour: a chain of three.
    FieldItemPtr shot = NewShot();
    shot->SetPosition(ItemPosition{4, 0});
    field->ApplyNewItem(shot);
    ASSERT_TRUE(field->waveFlag());
    ASSERT_EQ(field->chain.size(), 3u);
    // These lists and flags are filled by hand, so that the checks after the restart show each one
    // being cleared.
    field->MM->touchChainMech.push_back(shot->Mechanics().front());
    field->normBubbles.push_back(field->GetItemPtr(1, 0));
    field->isBoosterActive = true;
    field->isShowAnim = true;
    timeline.Run(0.05f);

    Retry();
    EXPECT_FALSE(field->waveFlag());
    EXPECT_TRUE(field->chain.empty());
    EXPECT_TRUE(field->MM->touchChainMech.empty());
    EXPECT_TRUE(field->normBubbles.empty());
    EXPECT_FALSE(field->isBoosterActive);
    EXPECT_FALSE(field->isShowAnim) << "the new attempt's first large chain cheers";
    ExpectAFreshStart();
    EXPECT_NE(field->GetItemByIds(3, 0), nullptr) << "the old wave pops nothing of the new field";
    EXPECT_NE(field->GetItemByIds(2, 1), nullptr);
    EXPECT_EQ(field->GetItemByIds(4, 0), nullptr);
    ExpectATurn();
}

TEST_F(FieldRestart, InTheMiddleOfTheFall) {
    // Line 3 hangs from line 2 alone: without it, line 3 falls in the turn's fall check.
    for (int row = 0; row < 3; ++row) field->GetItemByIds(2, row)->DestroyImmidiate(false);
    std::vector<Engine::Ref<Engine::GameObject>> falling;
    // References to the game objects, not the cells. They read false once the objects are
    // destroyed, even though the new attempt has cells at the same places.
    for (int row = 0; row < 3; ++row) falling.emplace_back(field->GetItemByIds(3, row)->TR());
    const float startY = falling[0]->transform().position().y;
    field->DropCadr();
    timeline.Run(0.3f);
    ASSERT_TRUE(falling[0]);
    ASSERT_LT(falling[0]->transform().position().y, startY - 0.1f) << "falling";

    Retry();
    // One frame passes before the objects are checked, so a destroy carried out within the frame
    // counts too.
    Step();
    for (const auto& object : falling) EXPECT_FALSE(object) << "a cell still falling goes with its attempt";
    EXPECT_TRUE(field->freeItems.empty());
    ExpectAFreshStart();
    for (int line = 0; line < 4; ++line)
        for (int row = 0; row < 3; ++row) {
            const FieldItem* cell = field->GetItemByIds(line, row);
            ASSERT_NE(cell, nullptr) << line << ", " << row;
            EXPECT_FALSE(cell->waitForDestroy);
        }
    ExpectATurn();
}

TEST_F(FieldRestart, WhileAShotFlies) {
    FieldItemPtr shot = NewShot();
    field->ShootFieldItem(shot, {4, 0});
    timeline.Run(0.1f);
    const Engine::Ref<Engine::GameObject> flying = shot->TR();
    // Confirms that the shot is still under way; otherwise the check after the restart would prove
    // nothing.
    ASSERT_TRUE(flying);
    Retry();
    Step();
    EXPECT_FALSE(flying);
    ExpectAFreshStart();
    EXPECT_EQ(field->GetItemByIds(4, 0), nullptr) << "the shot never lands in the new attempt";
    ExpectATurn();
}

TEST_F(FieldRestart, DuringABoosterArrival) {
    GunController* gun = scene.gun;
    // A copy taken before the arrival starts, so that a change in the order of the hand's images
    // shows up in the comparison below.
    const auto images = gun->HandImages();
    BoostersController boosters(*field);
    gun->isBeBooster = gun->isCharge = true;
    gun->AddBoosterToVisible(boosters.InitBooster(BoosterType::NorvanesPower), false, false);
    gun->AddBoosterAfterPurchase(boosters.InitBooster(BoosterType::NorvanesPower));
    timeline.Run(0.1f);
    ASSERT_TRUE(gun->shotTotem->activeSelf());

    Retry();
    // Read after the restart but before the seconds that ExpectAFreshStart runs, in which a
    // surviving arrival would move the image.
    const Engine::Vector3 front = images[0]->transform().position();
    ExpectAFreshStart();
    EXPECT_EQ(gun->HandImages(), images) << "the old arrival turns nothing of the new hand";
    EXPECT_EQ(images[0]->transform().position(), front);
    EXPECT_FALSE(gun->shotTotem->activeSelf());
    EXPECT_FALSE(gun->BoosterInHand());
    ExpectATurn();
}

TEST_F(FieldRestart, EachStartCanBeSkippedOnce) {
    // Two rounds are needed: the second press works only if the restart has cleared the first
    // one's isClicked and made the scroll skippable again.
    for (int start = 0; start < 2; ++start) {
        Retry();
        timeline.Frame();
        Engine::Input::InjectPointerDown({200, 200});
        timeline.Frame();
        EXPECT_TRUE(field->isClicked) << "start " << start;
        EXPECT_GE(timeline.Until([&] { return field->isFieldReady(); }), 0);
        // Lets go of the pointer, so that the next round begins with a new press and not a held
        // one.
        Engine::Input::InjectPointerUp({200, 200});
        timeline.Frame();
    }
}

}  // namespace
