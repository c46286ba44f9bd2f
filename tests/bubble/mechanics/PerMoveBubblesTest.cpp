/*
 * Checks what bubbles do when a move ends: orcs open and close, extra-moves bubbles count down,
 * kettles switch their steam and snakes bite. Most tests raise field->OnFieldMoveComplete by hand,
 * where one raise is one finished move; the tests about real turns send a shot through
 * ApplyNewItem and step until it is over. Logics are held in local shared pointers so that their
 * fields can be read after the cell has changed. Cells placed by hand need UpdateLocks before the
 * locks of covered layers can be relied on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/mechanics/Covers.h"
#include "bubble/mechanics/KattleBubble.h"
#include "bubble/mechanics/MechanicBase.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/OrcBubble.h"
#include "bubble/mechanics/PlusMoves.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "bubble/mechanics/SnakeBubble.h"
#include "bubble/mechanics/TestLogics.h"
#include "engine/GameObject.h"
#include "support/FieldTest.h"
#include "support/ScriptedRandom.h"

namespace {

using Bubble::EffectsEnum;
using Bubble::Mechanics::Base::Mechanic;
using Bubble::Mechanics::Base::MechanicPtr;
using Bubble::Mechanics::Base::MechType;
using Bubble::Mechanics::Logic::FogBubble;
using Bubble::Mechanics::Logic::Ice;
using Bubble::Mechanics::Logic::KattleBubble;
using Bubble::Mechanics::Logic::MechanicBase;
using Bubble::Mechanics::Logic::OrcBubble;
using Bubble::Mechanics::Logic::PlusMoves;
using Bubble::Mechanics::Logic::RegularBubbles;
using Bubble::Mechanics::Logic::SnakeBubble;
using TestSupport::DrawOf;
using TestSupport::Playing;
using TestSupport::ScriptedRandom;

class PerMoveBubbles : public TestSupport::FieldTest {
protected:
    void BeforeField() override {
        TestSupport::RegisterEffects({EffectsEnum::PlusMoves_1_Destroy, EffectsEnum::PlusMoves_2_Destroy,
                                      EffectsEnum::PlusMoves_5_Destroy, EffectsEnum::MagicSpear_Destroy,
                                      EffectsEnum::Chest_Destroy});
    }
    // The base SetUp comes first because the next line already uses the field. The static pop
    // counter outlives a test, so it is cleared here. Some tests call SetUp again inside a loop to
    // start each case on a new field.
    void SetUp() override {
        FieldTest::SetUp();
        field->LevelSettings.allowedColors = {1, 2, 3, 4};
        FieldController::DestroyBubblesCount = 0;
    }
    // Thirteen lines: line 0 lies above the eleven in view.
    void ThirteenLines() {
        for (int line = 1; line < 13; ++line) AddBubble(line, 10, 1);
    }
    // A real turn: the goal's progress moves the field, as the level run's does.
    void WithGoal() {
        // The target has to exist before Init hands it the callback. Without that callback the
        // goal's progress would not move the field, and the turn would not reach its move-complete
        // event.
        field->Target = TargetHandler::Create(*field, {"DestroyAllBubbles"});
        field->Target->Init([this] { field->MoveField(); });
    }
    // A missing cell and a cell with too few layers both give MechType{}, so comparing with that
    // value means nothing is there.
    MechType KindAt(int line, int row, size_t layer = 0) {
        const FieldItem* cell = field->GetItemByIds(line, row);
        return cell && cell->Mechanics().size() > layer ? cell->Mechanics()[layer]->MechanicId() : MechType{};
    }
    static bool EnergyFlying() { return Engine::GameObject::Find("FlyEnergy(Clone)") != nullptr; }
};

TEST_F(PerMoveBubbles, AClosedOrcLocksTheBubbleUnderItAndEveryMoveInViewTurnsIt) {
    ThirteenLines();
    auto orc = std::make_shared<OrcBubble>(false);
    const FieldItemPtr cell = AddCell(6, 4, {orc, std::make_shared<RegularBubbles>(1, -1)});
    auto above = std::make_shared<OrcBubble>(false);
    AddCell(0, 4, {above});
    field->UpdateLocks();
    const MechanicPtr red = cell->Mechanics()[1];
    ASSERT_TRUE(orc->openedOrc && orc->closedOrc);

    struct Expected {
        bool open;
    };
    // Each pass checks first and raises afterwards, so the states seen are those before any move,
    // after one and after two. The third raise matters for the last check: after three turns an
    // orc in view would be open, so the one above being closed proves that it never turned.
    for (const Expected& step : {Expected{false}, Expected{true}, Expected{false}}) {
        EXPECT_EQ(orc->open, step.open);
        EXPECT_EQ(orc->mech()->IsLocked, !step.open);
        EXPECT_EQ(red->IsLocked, !step.open);
        EXPECT_EQ(orc->openedOrc->activeSelf(), step.open);
        EXPECT_EQ(orc->closedOrc->activeSelf(), !step.open);
        field->OnFieldMoveComplete.Raise();
    }
    EXPECT_FALSE(above->open) << "an orc above the lines in view never turns";
}

TEST_F(PerMoveBubbles, InARealTurnAClosedOrcKeepsItsBubbleAndAnOpenOneLetsItJoinTheChain) {
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "open" : "closed");
        // Builds a new field for the second case, so no cells, subscribers or counts remain from
        // the first.
        SetUp();
        WithGoal();
        // Red, red, the orc over red, then blue; a red shot lands under the first red.
        AddBubble(0, 0, 1);
        AddBubble(0, 1, 1);
        auto orc = std::make_shared<OrcBubble>(open);
        const FieldItemPtr orcCell = AddCell(0, 2, {orc, std::make_shared<RegularBubbles>(1, -1)});
        AddBubble(0, 3, 2);
        AddBubble(0, 4, 2);
        field->UpdateLocks();
        field->MM->InitColorizable();
        int raised = 0;
        field->OnFieldMoveComplete.Subscribe([&] { ++raised; });
        field->ApplyNewItem(Shot(1, 0, std::make_shared<RegularBubbles>(1, -1)));
        StepToEnd({});
        // The move can end later than the shot's own steps, so this waits for the event before
        // looking at what the orc did.
        ASSERT_TRUE(TestSupport::StepUntil([&] { return raised > 0; }, 600)) << "the move ended";

        if (!open) {
            ASSERT_EQ(orcCell->Mechanics().size(), 2u) << "the locked bubble stays under the orc";
            EXPECT_TRUE(orc->open) << "the move's end opened it";
            EXPECT_FALSE(orcCell->Mechanics()[1]->IsLocked);
        } else {
            EXPECT_EQ(KindAt(0, 2, 1), MechType{}) << "the bubble under the open orc popped with the chain";
        }
    }
}

// The neighbour call is made directly, without a chain. An orc that goes removes itself and is
// counted as one pop; it does not add itself to the list of joined layers, which stays empty in
// each case.
TEST_F(PerMoveBubbles, AnOpenOrcGoesWithANeighbouringPopOnlyWhenAloneInItsCell) {
    struct Case {
        bool open;
        bool overBubble;
        bool goes;
    };
    for (const Case c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        auto orc = std::make_shared<OrcBubble>(c.open);
        const FieldItemPtr cell = c.overBubble ? AddCell(2, 2, {orc, std::make_shared<RegularBubbles>(1, -1)})
                                               : AddCell(2, 2, {orc});
        // Holding the layer keeps its address valid, so the comparison with CurrentMech also works
        // after the orc has left, whether the cell is then empty or not.
        const MechanicPtr layer = cell->Mechanics()[0];
        FieldController::DestroyBubblesCount = 0;
        std::vector<MechanicPtr> joined;
        orc->OnNeighborActivated(nullptr, joined);
        EXPECT_EQ(cell->CurrentMech() != layer.get(), c.goes) << c.open << c.overBubble;
        EXPECT_EQ(FieldController::DestroyBubblesCount, c.goes ? 1 : 0);
        EXPECT_TRUE(joined.empty());
        if (c.goes) {
            EXPECT_TRUE(TestSupport::Heard({"Chest", 2.0f}));
        }
        // Empties the field so that the next case can use the slot (2, 2) again.
        field->DestroyAllItems();
    }
}

// The bubble grants its count plus one. Starting from 3 steps, counts 0, 4 and 7 give 4, 8 and 11.
// A count of 7 still grants its moves, but the effect for five is not played in place of one of
// its own.
TEST_F(PerMoveBubbles, AnExtraMovesBubblePoppedGivesItsCountPlusOneWithTheCountsEffect) {
    struct Case {
        int count;
        EffectsEnum effect;
        bool played;
    };
    for (const Case c :
         {Case{0, EffectsEnum::PlusMoves_1_Destroy, true}, Case{4, EffectsEnum::PlusMoves_5_Destroy, true},
          Case{7, EffectsEnum::PlusMoves_5_Destroy, false}}) {
        SCOPED_TRACE(c.count);
        SetUp();
        gun->SetStepsCount(3);
        auto plus = std::make_shared<PlusMoves>(c.count);
        const FieldItemPtr cell = AddCell(2, 2, {plus});
        plus->mech()->Activate();
        EXPECT_EQ(gun->StepsCount(), 3 + c.count + 1);
        EXPECT_EQ(Playing(c.effect), c.played ? 1 : 0);
        EXPECT_EQ(FieldController::DestroyBubblesCount, 1);
        EXPECT_TRUE(cell->IsDestroyed());
        EXPECT_TRUE(TestSupport::Heard({"PlusFly", 2.0f}));
        // The energy flies to the gun's box and goes when it gets there.
        ASSERT_TRUE(EnergyFlying());
        // Two steps bracket the flight: it is still under way after 0.45 s and over by 0.55 s.
        TestSupport::Step(0.45f);
        EXPECT_TRUE(EnergyFlying());
        TestSupport::Step(0.1f);
        EXPECT_FALSE(EnergyFlying());
    }
}

TEST_F(PerMoveBubbles, AnExtraMovesBubbleCountsDownAfterAMoveAndGrantsItsMovesWhenTheShotTouchesIt) {
    WithGoal();
    gun->SetStepsCount(5);
    auto plus = std::make_shared<PlusMoves>(1);
    AddCell(1, 3, {plus});
    AddBubble(0, 3, 2);
    AddBubble(0, 4, 2);
    ASSERT_EQ(plus->graphics->name(), "PlusMoves");

    // One move takes the count from 1 to 0. At zero the bubble still stands and can be popped;
    // only a further move would take it below zero.
    field->OnFieldMoveComplete.Raise();
    EXPECT_EQ(plus->movesCount, 0);
    // The count's template is shown anew.
    ASSERT_TRUE(plus->graphics);
    EXPECT_EQ(plus->GetPrefabName(), "MechPrefabs/PlusMoves_0");

    // A blue shot lands next to it: the touch pops it and the gun has one more move.
    field->MM->InitColorizable();
    // The shot's colour 3 matches nothing on the field, so no chain forms and only the touch can
    // pop the bubble: (2, 3) on an even line lies right below (1, 3). With its count at 0 it
    // grants one move, so 5 becomes 6.
    field->ApplyNewItem(Shot(2, 3, std::make_shared<RegularBubbles>(3, -1)));
    StepToEnd({});
    EXPECT_EQ(field->GetItemByIds(1, 3), nullptr);
    EXPECT_EQ(gun->StepsCount(), 6);
    EXPECT_EQ(Playing(EffectsEnum::PlusMoves_1_Destroy), 1);
}

TEST_F(PerMoveBubbles, AnExtraMovesBubbleBelowZeroTurnsIntoABubbleOfAnAllowedColourUnlessCoveredOrOutOfView) {
    ThirteenLines();
    auto above = std::make_shared<PlusMoves>(0);
    AddCell(0, 4, {above});
    auto plus = std::make_shared<PlusMoves>(0);
    const FieldItemPtr cell = AddCell(2, 2, {plus});
    auto iced = std::make_shared<PlusMoves>(0);
    const FieldItemPtr icedCell = AddCell(2, 5, {std::make_shared<Ice>(), iced});
    field->UpdateLocks();

    // Scripts a draw of 2 out of 4. Index 2 of the allowed colours {1, 2, 3, 4} is 3, the colour
    // expected below. One draw is enough, as only the uncovered bubble in view converts on this
    // move.
    ScriptedRandom::Install({DrawOf(2, 4)});
    field->OnFieldMoveComplete.Raise();
    ASSERT_EQ(cell->Mechanics().size(), 1u);
    const auto* bubble = cell->CurrentMech()->LogicAs<RegularBubbles>();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->Color(), 3);
    EXPECT_TRUE(bubble->graphics);
    // The old logic has given up its graphics, so the new bubble does not share the slot with a
    // leftover picture.
    EXPECT_FALSE(plus->graphics);

    // All three counters began at 0, where one counted move is enough to convert. After five moves
    // in total the other two are still at 0, so a covered or out-of-view bubble does not count at
    // all, rather than counting without converting.
    for (int move = 0; move < 4; ++move) field->OnFieldMoveComplete.Raise();
    EXPECT_EQ(iced->movesCount, 0) << "under an ice it keeps its count";
    EXPECT_EQ(above->movesCount, 0) << "out of view too";
    EXPECT_EQ(KindAt(2, 5, 1), MechType::PlusMoves);
}

// The first move takes the count from 0 to -1, but with no allowed colour there is nothing to turn
// into, so the bubble stays and the reason is logged. The second move leaves the count at -1
// instead of taking it to -2.
TEST_F(PerMoveBubbles, AnExtraMovesBubbleLeftWithNoColourToTakeStaysAndSaysWhy) {
    field->LevelSettings.allowedColors.clear();
    auto plus = std::make_shared<PlusMoves>(0);
    const FieldItemPtr cell = AddCell(2, 2, {plus});
    field->OnFieldMoveComplete.Raise();
    EXPECT_EQ(KindAt(2, 2), MechType::PlusMoves);
    EXPECT_TRUE(log->ContainsSubstring("allows no colour"));
    field->OnFieldMoveComplete.Raise();
    EXPECT_EQ(plus->movesCount, -1) << "it no longer counts";
}

// Unlike orcs, snakes and extra-moves bubbles, a kettle reacts to a move even above the lines in
// view. Its steam shows the active flag, except in a cell that waits to be destroyed.
TEST_F(PerMoveBubbles, AKettleTakesTheTemplateOfItsLineAndSwitchesItsSteamAfterEveryMove) {
    ThirteenLines();
    auto odd = std::make_shared<KattleBubble>(true);
    AddCell(3, 2, {odd});
    auto outOfView = std::make_shared<KattleBubble>(false);
    AddCell(0, 2, {outOfView});
    EXPECT_EQ(odd->GetPrefabName(), "MechPrefabs/KattleBubble_True");
    EXPECT_EQ(outOfView->GetPrefabName(), "MechPrefabs/KattleBubble_False");
    ASSERT_EQ(odd->steams.size(), 1u);
    ASSERT_EQ(outOfView->steams.size(), 1u);
    EXPECT_TRUE(odd->steams[0]->activeSelf());
    EXPECT_FALSE(outOfView->steams[0]->activeSelf());

    field->OnFieldMoveComplete.Raise();
    EXPECT_FALSE(odd->steams[0]->activeSelf());
    EXPECT_TRUE(outOfView->steams[0]->activeSelf()) << "it switches in view or not";

    // A cell about to go shows no steam; a destroyed kettle no longer follows the moves.
    odd->mech()->Item()->waitForDestroy = true;
    field->OnFieldMoveComplete.Raise();
    EXPECT_TRUE(odd->active);
    EXPECT_FALSE(odd->steams[0]->activeSelf());
    EXPECT_FALSE(outOfView->steams[0]->activeSelf());
    // The kettle's flag is false at this point. Had it still followed the event, the next raise
    // would have turned it true.
    outOfView->mech()->Destroy();
    field->OnFieldMoveComplete.Raise();
    EXPECT_FALSE(outOfView->active);
    // Its cell removed at once, the kettle leaves the event with it.
    ASSERT_EQ(field->OnFieldMoveComplete.Count(), 1u);
    // The count was 1 because the destroyed kettle had already left. Removing the cell directly,
    // without destroying the layer first, must also unsubscribe, or the event would keep a handler
    // for a kettle that is gone.
    odd->mech()->Item()->DestroyImmidiate(false);
    EXPECT_EQ(field->OnFieldMoveComplete.Count(), 0u);
}

// The constructor takes the timer, the direction and the number of cells to bite. With 2, 2, 2 the
// first move lowers the timer to 1 and the second triggers the bite to the right: the snake's own
// cell and rows 3 and 4 turn into blockers, and row 5 is out of reach.
TEST_F(PerMoveBubbles, ASnakeInViewBitesOnItsTimerAndOneOutOfViewNever) {
    ThirteenLines();
    auto snake = std::make_shared<SnakeBubble>(2, 2, 2);
    AddCell(5, 2, {snake});
    AddBubble(5, 3, 1);
    AddBubble(5, 4, 1);
    AddBubble(5, 5, 1);
    auto above = std::make_shared<SnakeBubble>(1, 2, 1);
    AddCell(0, 2, {above});

    field->OnFieldMoveComplete.Raise();
    EXPECT_EQ(KindAt(5, 2), MechType::SnakeBubble);
    EXPECT_EQ(snake->Timer(), 1);
    field->OnFieldMoveComplete.Raise();
    for (const int row : {2, 3, 4}) EXPECT_EQ(KindAt(5, row), MechType::RandomBlocker) << row;
    EXPECT_EQ(KindAt(5, 5), MechType::RegularBubbles) << "beyond its count";
    EXPECT_EQ(Playing(EffectsEnum::MagicSpear_Destroy), 1);
    // The whole bite adds one to the counter; the bitten bubbles are not counted on top.
    EXPECT_EQ(FieldController::DestroyBubblesCount, 1);
    EXPECT_EQ(KindAt(0, 2), MechType::SnakeBubble);
    // A timer of 1 would have run out on the first move, so its being unchanged after two shows
    // that the snake rests out of view.
    EXPECT_EQ(above->Timer(), 1);

    // Only blockers remain: more moves change nothing.
    field->OnFieldMoveComplete.Raise();
    EXPECT_EQ(Playing(EffectsEnum::MagicSpear_Destroy), 1);
}

// Direction 5 bites left. The first snake could bite three cells but stands at row 1, so the bite
// ends at the edge after row 0. A cover does not protect a bitten cell: ice and bubble together
// give way to one blocker.
TEST_F(PerMoveBubbles, ASnakeBitingLeftConvertsOnlyTheCellsItsCountReachesAndSparesTurtlesAndLoneFogs) {
    // From row 1 only one cell lies to its left.
    auto snake = std::make_shared<SnakeBubble>(1, 5, 3);
    AddCell(2, 1, {snake});
    const FieldItemPtr left =
        AddCell(2, 0, {std::make_shared<Ice>(), std::make_shared<RegularBubbles>(1, -1)});
    AddBubble(2, 2, 1);
    // A second snake biting left across a lone fog, an ice over red, a lone turtle and a bubble; the fog over
    // the bubble next to the bitten bubble goes.
    auto second = std::make_shared<SnakeBubble>(1, 5, 4);
    AddCell(4, 9, {second});
    AddCell(4, 8, {std::make_shared<FogBubble>()});
    AddCell(4, 7, {std::make_shared<Ice>(), std::make_shared<RegularBubbles>(1, -1)});
    AddCell(4, 6, {std::make_shared<TestLogics::Turtle>(0, 1)});
    AddBubble(4, 5, 2);
    AddBubble(4, 4, 2);
    AddCell(3, 5, {std::make_shared<FogBubble>(), std::make_shared<RegularBubbles>(3, -1)});
    field->UpdateLocks();

    field->OnFieldMoveComplete.Raise();
    EXPECT_EQ(KindAt(2, 1), MechType::RandomBlocker);
    ASSERT_EQ(left->Mechanics().size(), 1u) << "the ice went";
    EXPECT_EQ(KindAt(2, 0), MechType::RandomBlocker);
    EXPECT_EQ(KindAt(2, 2), MechType::RegularBubbles) << "behind the snake";

    EXPECT_EQ(KindAt(4, 8), MechType::FogBubble);
    EXPECT_EQ(KindAt(4, 7), MechType::RandomBlocker);
    EXPECT_EQ(field->GetItemByIds(4, 7)->Mechanics().size(), 1u);
    EXPECT_EQ(KindAt(4, 6), MechType::Turtles);
    EXPECT_EQ(KindAt(4, 5), MechType::RandomBlocker);
    EXPECT_EQ(KindAt(4, 4), MechType::RegularBubbles);
    EXPECT_EQ(KindAt(3, 5), MechType::RegularBubbles);
    // One effect for each of the two snakes, however many cells they bit.
    EXPECT_EQ(Playing(EffectsEnum::MagicSpear_Destroy), 2);
}

// The cells of a bite are handled in order, and an earlier one can remove a later one. Row 1 is
// bitten first and takes the fog at row 2 with it, so the bite has to cope with a cell that no
// longer exists and must not put a blocker into the empty slot.
TEST_F(PerMoveBubbles, ACellOfTheBiteThatTheClearedFogsTookIsNotBitten) {
    // The bite of the bubble clears the lone fog next to it, the bite's second cell.
    auto snake = std::make_shared<SnakeBubble>(1, 2, 2);
    AddCell(0, 0, {snake});
    AddBubble(0, 1, 1);
    AddCell(0, 2, {std::make_shared<FogBubble>()});
    for (int row = 0; row < 4; ++row) AddBubble(1, row, 2);
    field->UpdateLocks();

    field->OnFieldMoveComplete.Raise();
    EXPECT_EQ(KindAt(0, 0), MechType::RandomBlocker);
    EXPECT_EQ(KindAt(0, 1), MechType::RandomBlocker);
    EXPECT_EQ(KindAt(0, 2), MechType{}) << "the fog went and nothing took its slot";
    EXPECT_EQ(KindAt(1, 2), MechType::RegularBubbles);
}

// Direction 6 leads to no neighbour. The timer still runs out and the snake's own cell still
// turns, but both bubbles beside it stay and no bite effect is played.
TEST_F(PerMoveBubbles, ASnakeFacingNoDirectionBecomesABlockerAndBitesNothing) {
    auto snake = std::make_shared<SnakeBubble>(1, 6, 3);
    AddCell(2, 3, {snake});
    AddBubble(2, 2, 1);
    AddBubble(2, 4, 1);
    field->OnFieldMoveComplete.Raise();
    EXPECT_EQ(KindAt(2, 3), MechType::RandomBlocker);
    EXPECT_EQ(KindAt(2, 2), MechType::RegularBubbles);
    EXPECT_EQ(KindAt(2, 4), MechType::RegularBubbles);
    EXPECT_EQ(Playing(EffectsEnum::MagicSpear_Destroy), 0);
}

// Handlers run in the order in which the cells were added, so this order is part of the test. The
// snake at row 3 bites rows 2 and 1, whose handlers would come after its own. Calling them anyway
// would turn the kettle active and let the second snake, with its timer at 1, bite row 0.
TEST_F(PerMoveBubbles, AHandlerRemovedDuringTheMoveCompleteRaisingIsNotCalledLaterInIt) {
    // The kettle before the snake switches; the bitten kettle after it, removed by the bite, does not, and
    // neither does the bitten snake. A kettle added during the raising waits for the next one.
    auto before = std::make_shared<KattleBubble>(false);
    AddCell(2, 8, {before});
    auto snake = std::make_shared<SnakeBubble>(1, 5, 2);
    AddCell(2, 3, {snake});
    auto bitten = std::make_shared<KattleBubble>(false);
    AddCell(2, 2, {bitten});
    auto bittenSnake = std::make_shared<SnakeBubble>(1, 2, 3);
    AddCell(2, 1, {bittenSnake});
    AddBubble(2, 0, 1);
    std::shared_ptr<KattleBubble> added;
    // Subscribed last, so it runs after the bite. The check on added makes it place one kettle on
    // the first raise and nothing on the second, which is then free to show the new kettle
    // switching.
    field->OnFieldMoveComplete.Subscribe([&] {
        if (added) return;
        added = std::make_shared<KattleBubble>(false);
        AddCell(5, 5, {added});
    });

    field->OnFieldMoveComplete.Raise();
    EXPECT_TRUE(before->active);
    EXPECT_FALSE(bitten->active);
    EXPECT_EQ(bittenSnake->Timer(), 1);
    EXPECT_EQ(KindAt(2, 0), MechType::RegularBubbles) << "the bitten snake did not bite";
    ASSERT_TRUE(added);
    EXPECT_FALSE(added->active);
    field->OnFieldMoveComplete.Raise();
    EXPECT_TRUE(added->active);
}

TEST_F(PerMoveBubbles, TheLevelFileFillsEachKindsFields) {
    auto orc = MechanicBase::Create("OrcBubble", *Engine::ParseJson(R"({"open":true})"));
    auto plus = MechanicBase::Create("PlusMoves", *Engine::ParseJson(R"({"movesCount":4})"));
    auto kettle = MechanicBase::Create("KattleBubble", *Engine::ParseJson(R"({"active":true})"));
    auto snake = MechanicBase::Create("SnakeBubble",
                                      *Engine::ParseJson(R"({"timer":3,"direction":4,"bubblesCount":2})"));
    // Checked before the casts below, which dereference these pointers. A logic of the wrong class
    // would make the reference cast throw and so fail the test.
    ASSERT_TRUE(orc && plus && kettle && snake);
    EXPECT_TRUE(dynamic_cast<OrcBubble&>(*orc).open);
    EXPECT_EQ(dynamic_cast<PlusMoves&>(*plus).movesCount, 4);
    EXPECT_TRUE(dynamic_cast<KattleBubble&>(*kettle).active);
    // The snake's three values differ from one another, so fields filled from the wrong keys would
    // show up here.
    const auto& s = dynamic_cast<SnakeBubble&>(*snake);
    EXPECT_EQ(s.timer, 3);
    EXPECT_EQ(s.direction, 4);
    EXPECT_EQ(s.bubblesCount, 2);
}

}  // namespace
