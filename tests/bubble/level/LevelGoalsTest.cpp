/*
 * Creates level goals from an id string and checks what they report while the field changes under
 * them. A goal reaches the test through TargetHandler: Create picks its class, Init hands it the
 * progress callback, and UpdateTargetProgress or the field's GoalProgress event makes it look at
 * the field again. Its answers come back as events and as flags on the gun and the field, which
 * the fixture's counters and the tests read. The order matters: bubbles, turtles and bandits are
 * placed before Init, because the goals take their starting totals and the kite's line from what
 * is there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "bubble/level/BanditController.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "bubble/mechanics/TestLogics.h"
#include "support/FieldTest.h"

namespace {

using Bubble::Target::TargetType;
using TestSupport::Step;

// One step of simulated time; the waits of 600 steps below therefore give up after 10 seconds.
constexpr float kFrame = 1.0f / 60;

class LevelGoals : public TestSupport::FieldTest {
protected:
    // The goal of that id on the field, initialised with a progress callback that counts its calls; every
    // reach and out-of-steps report is noted.
    template <class Goal>
    Goal& Start(const std::string& id) {
        // The handler goes into the field before Init, as in play, so the goal and the field can
        // reach each other from the first callback on.
        field->Target = TargetHandler::Create(*field, {id});
        EXPECT_TRUE(field->Target);
        field->Target->Init([this] { ++progress; });
        field->Target->targetLogic->OnTargetReached.Subscribe([this] { ++reached; });
        // This listener sits on the gun, not on the goal, so it outlives a replaced goal. A test
        // calls Start once; a second call would add a second listener and count one report twice.
        gun->OnOutOfSteps.Subscribe([this] { ++outOfSteps; });
        auto* goal = dynamic_cast<Goal*>(field->Target->targetLogic.get());
        EXPECT_NE(goal, nullptr);
        return *goal;
    }

    int progress = 0;
    int reached = 0;
    int outOfSteps = 0;
};

struct IdCase {
    const char* id;
    // When false, Create has to give an empty handler, and the test reads neither type nor
    // className.
    bool made;
    TargetType type;
    const char* className;  // the goal object's class
};
// The case as its test name shows it.
void PrintTo(const IdCase& c, std::ostream* os) {
    *os << '"' << c.id << '"';
}

class GoalIds : public LevelGoals, public ::testing::WithParamInterface<IdCase> {};

TEST_P(GoalIds, AnIdNamesAKindByExactNameOrNumber) {
    const IdCase& c = GetParam();
    const auto handler = TargetHandler::Create(*field, {c.id});
    ASSERT_EQ(static_cast<bool>(handler), c.made);
    // An empty handler has no goal to look at, so the rejected ids end here.
    if (!c.made) return;
    EXPECT_EQ(handler->TargetType(), c.type);
    EXPECT_EQ(handler->target.id, c.id);
    const Bubble::Target::ITarget* goal = handler->targetLogic.get();
    // The class is found by trying the casts in turn, which catches a handler whose TargetType is
    // right but whose goal object is of another kind.
    const std::string made = dynamic_cast<const Bubble::Target::KiteTarget*>(goal)      ? "Kite"
                             : dynamic_cast<const Bubble::Target::TurtlesTarget*>(goal) ? "Turtles"
                             : dynamic_cast<const Bubble::Target::BanditTarget*>(goal)  ? "Bandit"
                             : dynamic_cast<const Bubble::Target::DestroyAllBubblesTarget*>(goal)
                                 ? "DestroyAllBubbles"
                                 : "?";
    EXPECT_EQ(made, c.className);
}

// A number stands for the enum value, so "2" and "Kite" both give the kite. The match is exact:
// "kite" fails by case and "2 " by its trailing space, while "4" and "-1" are numbers outside the
// kinds.
INSTANTIATE_TEST_SUITE_P(
    Ids, GoalIds,
    ::testing::Values(IdCase{"Kite", true, TargetType::Kite, "Kite"},
                      IdCase{"2", true, TargetType::Kite, "Kite"}, IdCase{"kite", false, {}, ""},
                      IdCase{"0", true, TargetType::DestroyAllBubbles, "DestroyAllBubbles"},
                      IdCase{"Turtles", true, TargetType::Turtles, "Turtles"},
                      IdCase{"3", true, TargetType::Bandit, "Bandit"}, IdCase{"4", false, {}, ""},
                      IdCase{"-1", false, {}, ""}, IdCase{"2 ", false, {}, ""}, IdCase{"", false, {}, ""},
                      IdCase{"Treasure", false, {}, ""}));

struct OutOfStepsCase {
    const char* name;
    // False leaves the field empty, which meets the goal at the first update.
    bool bubbleLeft;
    int steps;
    bool charging;
    bool boosterPending;
    // Whether the gun has no bubble left to show; it decides if a pending booster still counts as
    // a move.
    bool queueEmpty;
    bool raised;
    // The value of isBeBooster expected after the update, since the check may also clear it.
    bool boosterAfter;
};
// The case as its test name shows it.
void PrintTo(const OutOfStepsCase& c, std::ostream* os) {
    *os << c.name;
}

class OutOfSteps : public LevelGoals, public ::testing::WithParamInterface<OutOfStepsCase> {};

// The out-of-steps check runs after the goal's own update, so a met goal never reports it; a charging totem
// holds it too.
TEST_P(OutOfSteps, IsReportedOnlyForAnUnmetGoalWithNoMoveAndNoBoosterPending) {
    const OutOfStepsCase& c = GetParam();
    if (c.bubbleLeft) AddBubble(0, 0, 1);
    Start<Bubble::Target::DestroyAllBubblesTarget>("DestroyAllBubbles");
    gun->SetStepsCount(c.steps);
    gun->isCharge = c.charging;
    gun->isBeBooster = c.boosterPending;
    // The queue is set up by hand after SetStepsCount, so its content depends on the case alone
    // and not on the step count.
    gun->VisibleElements.clear();
    if (!c.queueEmpty)
        gun->VisibleElements.push_back(std::make_shared<Bubble::Mechanics::Logic::RegularBubbles>(1, -1));

    // One update does both jobs: the goal looks at the field, then the check for moves runs. In
    // LastMoveClearsTheField there are 0 steps and an empty queue, yet only the reached report
    // comes.
    field->Target->UpdateTargetProgress();
    EXPECT_EQ(outOfSteps, c.raised ? 1 : 0);
    EXPECT_EQ(gun->isBeBooster, c.boosterAfter);
    EXPECT_EQ(reached, c.bubbleLeft ? 0 : 1);
    EXPECT_EQ(gun->isCompleteTarget, !c.bubbleLeft);
}

// The last three cases differ in what holds the report back. With 0 steps, a charging totem is
// enough by itself, even with an empty queue. Without the totem, a pending booster holds it only
// while the queue has a bubble; in BoosterGoneWithTheQueue the flag is cleared and the report goes
// out.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutOfSteps,
    ::testing::Values(OutOfStepsCase{"LastMoveClearsTheField", false, 0, false, false, true, false, false},
                      OutOfStepsCase{"NoMoveLeft", true, 0, false, false, false, true, false},
                      OutOfStepsCase{"MovesLeft", true, 2, false, false, true, false, false},
                      OutOfStepsCase{"BoosterPending", true, 0, false, true, false, false, true},
                      OutOfStepsCase{"BoosterChargedByTheTotem", true, 0, true, true, true, false, true},
                      OutOfStepsCase{"TotemChargingNoBoosterYet", true, 0, true, false, true, false, false},
                      OutOfStepsCase{"BoosterGoneWithTheQueue", true, 0, false, true, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelGoals, ClearingTheFieldCountsTheLiveBubblesAfterTheFieldMoved) {
    AddBubble(0, 0, 1);
    AddBubble(0, 1, 1);
    field->Target = TargetHandler::Create(*field, {"DestroyAllBubbles"});
    auto& goal = dynamic_cast<Bubble::Target::DestroyAllBubblesTarget&>(*field->Target->targetLogic);
    // Counts and progress calls share one list, with -1 for a progress call, so the list also
    // shows their order.
    std::vector<int> left;
    goal.OnBubblesCountLeft.Subscribe([&](int count) { left.push_back(count); });
    field->Target->Init([&] { left.push_back(-1); });
    EXPECT_EQ(left, (std::vector<int>{2})) << "a listener at Init hears the start";

    // The bubble stays on the field but is marked for destruction, so the goal no longer counts
    // it: 2 becomes 1, and the progress call comes before the new count.
    field->GetItemByIds(0, 1)->waitForDestroy = true;
    field->Target->UpdateTargetProgress();
    EXPECT_EQ(left, (std::vector<int>{2, -1, 1}));
}

// The goal counts the moves the field reports settled while it lives; the goal of a retry takes over.
TEST_F(LevelGoals, OnlyTheLiveGoalCountsTheMovesTheFieldReports) {
    AddBubble(0, 0, 1);
    Start<Bubble::Target::DestroyAllBubblesTarget>("DestroyAllBubbles");
    field->Events.GoalProgress.Raise();
    EXPECT_EQ(progress, 1);
    // The new goal is made and initialised while the old one still belongs to the field, so for a
    // moment both exist. Replacing the handler ends the old one, whose callback must then stay
    // silent: progress remains 1 while retried goes to 1.
    auto retry = TargetHandler::Create(*field, {"DestroyAllBubbles"});
    int retried = 0;
    retry->Init([&] { ++retried; });
    field->Target = std::move(retry);
    field->Events.GoalProgress.Raise();
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(retried, 1);
    // With no goal left the event has to be harmless, so no subscription may survive its goal.
    field->Target.reset();
    field->Events.GoalProgress.Raise();
    EXPECT_EQ(retried, 1);
}

TEST_F(LevelGoals, TurtlesAreMetOnceEveryTurtleIsDownAndTheRestFalls) {
    AddCell(0, 0, {std::make_shared<TestLogics::Turtle>(1, 2)});
    AddCell(0, 1, {std::make_shared<TestLogics::Turtle>(2, 3)});
    AddBubble(0, 2, 1);
    auto& goal = Start<Bubble::Target::TurtlesTarget>("Turtles");
    // The total is counted from the two turtle cells at the start; the plain bubble adds nothing.
    EXPECT_EQ(goal.goalValue, 2);
    gun->SetStepsCount(5);

    // The goal reads the field's own counter. With 1 of 2 turtles down the update is progress
    // only; with 2 of 2 it reports the goal as met.
    field->turtlesReached = 1;
    field->Target->UpdateTargetProgress();
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(reached, 0);

    field->turtlesReached = 2;
    field->Target->UpdateTargetProgress();
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(gun->isCompleteTarget);
    // A met goal takes the field out of play while the remaining bubbles fall.
    EXPECT_FALSE(field->isFieldReady());
    EXPECT_TRUE(TestSupport::StepUntil([&] { return field->GetAllItems().empty(); }, 600, kFrame))
        << "the rest of the field falls";
}

TEST_F(LevelGoals, TurtlesWithoutTurtlesAreMetAtTheFirstUpdate) {
    AddBubble(0, 0, 1);
    auto& goal = Start<Bubble::Target::TurtlesTarget>("Turtles");
    EXPECT_EQ(goal.goalValue, 0);
    // With 0 moves the same update could also report running out, but a goal of 0 out of 0 is met
    // first and that report is held back.
    gun->SetStepsCount(0);
    field->Target->UpdateTargetProgress();
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(outOfSteps, 0);
}

TEST_F(LevelGoals, BanditsCountThoseBeatenAndAreMetWhenNoneIsLeft) {
    field->BanditController = std::make_unique<BanditController>(*field);
    // Three bandits are registered before the goal starts, because GoalValue is taken from their
    // number.
    for (int id : {1, 2, 3}) field->BanditController->SortBanditsPart({id, 0, 1, {0, id}});
    AddBubble(1, 0, 1);
    auto& goal = Start<Bubble::Target::BanditTarget>("Bandit");
    std::vector<int> counts;
    goal.OnBandtCounts.Subscribe([&](int count) { counts.push_back(count); });
    EXPECT_EQ(goal.GoalValue, 3);
    EXPECT_EQ(goal.ReachedValue, 0);
    gun->SetStepsCount(4);

    auto& onField = field->BanditController->banditsOnField;
    // The beaten bandits are the total less those still on the field: one left of three gives a
    // ReachedValue of 2, and none left gives 3. Listeners hear the number left, so they get 1 and
    // then 0.
    onField.resize(1);
    field->Target->UpdateTargetProgress();
    EXPECT_EQ(goal.ReachedValue, 2);
    EXPECT_EQ(reached, 0);

    onField.clear();
    field->Target->UpdateTargetProgress();
    EXPECT_EQ(goal.ReachedValue, 3);
    EXPECT_EQ(counts, (std::vector<int>{1, 0}));
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(gun->isCompleteTarget);
    EXPECT_TRUE(TestSupport::StepUntil([&] { return field->GetAllItems().empty(); }, 600, kFrame));
}

TEST_F(LevelGoals, TheKiteIsMetWhenItReportsLineZeroNotByTheUpdate) {
    for (int line = 0; line < 4; ++line) AddBubble(line, 0, 1);
    auto& goal = Start<Bubble::Target::KiteTarget>("Kite");
    ASSERT_TRUE(goal.kite && goal.kite->kiteImage);
    EXPECT_EQ(goal.kite->currPos, (ItemPosition{3, 5})) << "the last line, row 5";
    std::vector<int> lines;
    goal.OnLinesCount.Subscribe([&](int line) { lines.push_back(line); });
    gun->SetStepsCount(3);

    field->Target->UpdateTargetProgress();
    EXPECT_EQ(lines, (std::vector<int>{3})) << "the kite stays and reports its line";
    EXPECT_TRUE(field->isKiteMovementComplete);
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(reached, 0);

    goal.OnLinesCount.Raise(0);
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(gun->isCompleteTarget);
    EXPECT_FALSE(field->isFieldReady());

    // Destroy takes away what is drawn, while the goal still holds its kite object.
    goal.Destroy();
    EXPECT_FALSE(goal.kite->graphics);
}

TEST_F(LevelGoals, TheKiteFadesToHalfWhileTheGunAimsAtItsCell) {
    for (int line = 0; line < 3; ++line) AddBubble(line, 0, 1);
    auto& goal = Start<Bubble::Target::KiteTarget>("Kite");
    Engine::SpriteRenderer* sprite = goal.kite->kiteImage.Get();
    gun->isAIMing = true;
    gun->targetItemPos = ItemPosition{2, 4};
    // The colour is chosen in the frame update, so a step has to pass between changing the aim and
    // reading the sprite.
    Step(kFrame);
    EXPECT_EQ(sprite->color(), goal.norm) << "another cell";
    // Both conditions are needed for the fade: the gun aims and its target cell equals the kite's.
    // Ending the aim alone restores the normal colour.
    gun->targetItemPos = goal.kite->currPos;
    Step(kFrame);
    EXPECT_EQ(sprite->color(), goal.trans);
    gun->isAIMing = false;
    Step(kFrame);
    EXPECT_EQ(sprite->color(), goal.norm);
}

// The goal's counter of the log, for each kind.
TEST_F(LevelGoals, EachGoalShowsItsCounter) {
    for (int line = 0; line < 4; ++line) AddBubble(line, 0, 1);
    const std::pair<const char*, const char*> cases[] = {{"DestroyAllBubbles", "4 bubbles left"},
                                                         {"Turtles", "0 of 0 turtles"},
                                                         {"Kite", "kite on line 3"},
                                                         {"Bandit", "0 of 0 bandits beaten"}};
    for (const auto& [id, counter] : cases) {
        field->Target = TargetHandler::Create(*field, {id});
        field->Target->Init([] {});
        EXPECT_EQ(field->Target->Counter(), counter) << id;
        // The goal is taken down before the next one is made, so the kite's graphics are gone when
        // the bandit goal starts.
        field->Target->Destroy();
    }
}

}  // namespace
