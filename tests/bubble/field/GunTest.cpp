/*
 * Builds small fields by hand and checks which colours they report, how those colours fill the
 * gun's bag and hand, and what a shot costs in moves. Colours run from the field through
 * GetUpdatedColors into avaliableColors, from there into shootQueue, and one draw at a time into
 * VisibleElements, whose front is the bubble fired next. Most gun tests call StartLevel first and
 * then overwrite the hand or the bag, so that the next draw is known. A second fixture at the end
 * checks the start and end quantities the field reports for three kinds of level goal.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "bubble/level/BanditController.h"
#include "bubble/level/BoosterBase.h"
#include "bubble/level/BoostersController.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/mechanics/BanditBubbles.h"
#include "bubble/mechanics/DoubleBubble.h"
#include "bubble/mechanics/GroupOfSpirits.h"
#include "bubble/mechanics/MechanicBase.h"
#include "bubble/mechanics/OrcBubble.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "bubble/mechanics/TestLogics.h"
#include "support/FieldTest.h"
#include "support/ScriptedRandom.h"

namespace {

using Bubble::Mechanics::Logic::RegularBubbles;
using TestSupport::DrawOf;
using TestSupport::ScriptedRandom;

class Gun : public TestSupport::FieldTest {
protected:
    // A field of one bubble per colour on line 0 and a level with these settings; the gun set up for it.
    void StartLevel(std::vector<int> colors, int steps = 20, std::vector<int> queue = {},
                    int difficulty = 1) {
        for (size_t i = 0; i < colors.size(); ++i) AddBubble(0, static_cast<int>(i), colors[i]);
        field->LevelSettings.allowedColors = colors;
        field->LevelSettings.stepsCount = steps;
        field->LevelSettings.gunQueue = std::move(queue);
        field->gunDifficulty = difficulty;
        gun->Init(*field);
    }
    static int ColorOf(const GunController::Shootable& item) { return item->CurrentColor(); }
    std::vector<int> Hand() const {
        std::vector<int> colors;
        for (const auto& item : gun->VisibleElements) colors.push_back(ColorOf(item));
        return colors;
    }
    void RemoveColor(int color) {
        for (int row = 0; row < 11; ++row)
            if (FieldItem* item = field->GetItemByIds(0, row);
                item && item->CurrentMech() &&
                item->CurrentMech()->LogicAs<RegularBubbles>()->Color() == color)
                item->DestroyImmidiate(false);
    }
};

TEST_F(Gun, ColoursOnTheFieldSkipCoveredAndDoomedCells) {
    // The stale 9 shows that the list is overwritten and not appended to: an empty field leaves it
    // empty.
    std::vector<int> colors{9};
    EXPECT_TRUE(field->GetUpdatedColors(colors));
    EXPECT_TRUE(colors.empty());

    AddBubble(0, 0, 3);
    // Ice lets the colour beneath it count and FogBubble does not, so 5 is listed and 2 is
    // missing. The 4 below is missing too, because its bubble is already waiting to be destroyed.
    AddCell(0, 1, {TestLogics::Make("Ice"), std::make_shared<RegularBubbles>(5, -1)});
    AddCell(0, 2, {TestLogics::Make("FogBubble"), std::make_shared<RegularBubbles>(2, -1)});
    AddBubble(0, 3, 3);
    AddBubble(1, 0, 4)->waitForDestroy = true;
    AddBubble(1, 1, 1);
    AddBubble(1, 2, 70);
    AddBubble(1, 3, 3);
    AddBubble(1, 4, 70);
    field->GetUpdatedColors(colors);
    EXPECT_EQ(colors, (std::vector<int>{3, 5, 1, 70})) << "each once, however large";

    // A bubble's new colour counts from then on, and one that lost its colour layer no longer counts.
    field->GetItemByIds(0, 3)->CurrentMech()->LogicAs<RegularBubbles>()->Color(6);
    field->GetItemByIds(0, 0)->CurrentMech()->LogicAs<RegularBubbles>()->Color(2);
    field->GetItemByIds(1, 1)->DeleteAndChange(
        Bubble::Mechanics::Base::Mechanic::Create(field->GetItemPtr(1, 1), TestLogics::Make("StoneBubble")));
    field->GetUpdatedColors(colors);
    EXPECT_EQ(colors, (std::vector<int>{2, 5, 6, 70, 3}));
}

TEST_F(Gun, ColoursOnTheFieldFollowEachKindOnTopOrUnderACover) {
    using namespace Bubble::Mechanics::Logic;
    using Layers = std::vector<std::shared_ptr<Bubble::Mechanics::Base::IMechanic>>;
    // The group gets a real colour, so the empty results expected below come from its kind and not
    // from a colour left at zero.
    const auto group = [](int color) {
        auto spirits = std::make_shared<GroupOfSpirits>();
        spirits->color = color;
        return spirits;
    };
    // The layers come from a function, so a case builds its own mechanics when it runs and shares
    // none with another. The first layer of the list is the cover, the last lies at the bottom.
    struct Case {
        const char* name;
        std::function<Layers()> layers;
        std::vector<int> colors;
    };
    // A two-colour bubble lists both colours in the order they were given, unsorted: (5, 1) gives
    // 5, 1. A bubble of colour 0 adds nothing.
    const Case cases[] = {
        {"two-colour", [] { return Layers{std::make_shared<DoubleBubble>(1, 4, -1)}; }, {1, 4}},
        {"two-colour under ice",
         [] {
             return Layers{TestLogics::Make("Ice"), std::make_shared<DoubleBubble>(2, 3, -1)};
         },
         {2, 3}},
        {"two-colour under an orc",
         [] {
             return Layers{std::make_shared<OrcBubble>(false), std::make_shared<DoubleBubble>(5, 1, -1)};
         },
         {5, 1}},
        {"bubble under an orc",
         [] {
             return Layers{std::make_shared<OrcBubble>(true), std::make_shared<RegularBubbles>(2, -1)};
         },
         {2}},
        {"bandit", [] { return Layers{std::make_shared<BanditBubbles>(4, -1)}; }, {4}},
        {"group of spirits", [group] { return Layers{group(3)}; }, {}},
        {"group of spirits under ice",
         [group] {
             return Layers{TestLogics::Make("Ice"), group(3)};
         },
         {}},
        {"colourless bubble under ice",
         [] {
             return Layers{TestLogics::Make("Ice"), std::make_shared<RegularBubbles>(0, -1)};
         },
         {}},
        {"ice alone", [] { return Layers{TestLogics::Make("Ice")}; }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share slot (0, 0), so the previous one has to be gone before the next cell is
        // added.
        field->DestroyAllItems();
        AddCell(0, 0, c.layers());
        std::vector<int> colors;
        field->GetUpdatedColors(colors);
        EXPECT_EQ(colors, c.colors);
    }
}

TEST_F(Gun, ColoursOfManyLinesKeepTheOrderFirstMet) {
    using Bubble::Mechanics::Logic::DoubleBubble;
    for (int line = 0; line < 6; ++line)
        for (int row = 0; row < SlotCount(line); ++row) AddBubble(line, row, 1);
    // Sets the colour on the bubble itself and tells the field nothing, so the next
    // GetUpdatedColors has to notice the change unaided.
    const auto recolor = [this](int line, int row, int color) {
        field->GetItemByIds(line, row)->CurrentMech()->LogicAs<RegularBubbles>()->Color(color);
    };
    const auto colorsNow = [this] {
        std::vector<int> colors;
        field->GetUpdatedColors(colors);
        return colors;
    };
    recolor(5, 9, 2);
    recolor(3, 2, 3);
    field->GetItemByIds(3, 2)->waitForDestroy = true;
    recolor(4, 0, 3);
    EXPECT_EQ(colorsNow(), (std::vector<int>{1, 3, 2})) << "a doomed bubble shows none";

    // A colour change counts in the line it happens in, and so does the change back.
    recolor(2, 4, 4);
    EXPECT_EQ(colorsNow(), (std::vector<int>{1, 4, 3, 2}));
    recolor(2, 4, 1);
    EXPECT_EQ(colorsNow(), (std::vector<int>{1, 3, 2}));

    // A bubble leaving takes its colour; a cell of layers shows its own; a moved bubble counts where it lies.
    field->GetItemByIds(4, 0)->DestroyImmidiate(false);
    // Colour 3 disappears although the bubble at (3, 2) still has it, because that one is waiting
    // to be destroyed.
    EXPECT_EQ(colorsNow(), (std::vector<int>{1, 2}));
    field->GetItemByIds(0, 10)->DestroyImmidiate(false);
    AddCell(0, 10, {std::make_shared<DoubleBubble>(6, 7, -1)});
    EXPECT_EQ(colorsNow(), (std::vector<int>{1, 6, 7, 2}));
    recolor(3, 0, 5);
    EXPECT_EQ(colorsNow(), (std::vector<int>{1, 6, 7, 5, 2}));
    field->GetItemByIds(1, 0)->DestroyImmidiate(false);
    field->ChangeFieldItemPosition(field->GetItemPtr(5, 9), 1, 0, false);
    EXPECT_EQ(colorsNow(), (std::vector<int>{1, 6, 7, 2, 5}));
    field->GetItemByIds(0, 10)->DestroyImmidiate(false);
    EXPECT_EQ(colorsNow(), (std::vector<int>{1, 2, 5}));

    // Lines trimmed and made again count only their new cells.
    for (int line = 3; line < 6; ++line)
        for (int row = 0; row < SlotCount(line); ++row)
            if (FieldItem* cell = field->GetItemByIds(line, row)) cell->waitForDestroy = true;
    field->RemoveAllNullItems();
    EXPECT_EQ(field->LinesCount(), 3);
    AddBubble(4, 3, 8);
    EXPECT_EQ(colorsNow(), (std::vector<int>{1, 2, 8}));
}

TEST_F(Gun, TheBagHoldsWholeBalancedCycles) {
    struct Case {
        int colors, difficulty;
        size_t size;
    };
    // A cycle holds every colour as often as the difficulty says, and the bag is the smallest
    // number of whole cycles reaching 1000. Six colours at difficulty 2 make cycles of 12: 83 of
    // them give 996, so 84 are needed, which is 1008.
    for (const Case c : {Case{1, 1, 1000}, Case{3, 1, 1002}, Case{6, 1, 1002}, Case{3, 2, 1002},
                         Case{6, 2, 1008}, Case{5, 2, 1000}}) {
        SCOPED_TRACE(testing::Message() << c.colors << " colours at difficulty " << c.difficulty);
        gun->shootQueue.clear();
        gun->VisibleElements.clear();
        field->DestroyAllItems();
        std::vector<int> colors;
        for (int i = 1; i <= c.colors; ++i) {
            colors.push_back(i);
            AddBubble(0, i, i);
        }
        // Init is not called here, so the colours, the difficulty and the field pointer are set by
        // hand before InitShootQueue uses them. The same colours lie on the field, as draws into
        // the hand drop those that have left it.
        gun->avaliableColors = colors;
        field->gunDifficulty = c.difficulty;
        gun->FC = field;
        gun->InitShootQueue();
        // Two bubbles went into the hand.
        ASSERT_EQ(gun->shootQueue.size() + gun->VisibleElements.size(), c.size);
        const size_t cycle = static_cast<size_t>(c.colors * c.difficulty);
        // The hand took the bag's first two; check every whole cycle after them.
        for (size_t start = cycle * ((2 + cycle - 1) / cycle); start + cycle <= c.size; start += cycle) {
            std::map<int, int> counts;
            for (size_t i = start; i < start + cycle; ++i) ++counts[ColorOf(gun->shootQueue[i - 2])];
            for (int color : colors) ASSERT_EQ(counts[color], c.difficulty) << "cycle at " << start;
        }
    }
}

TEST_F(Gun, ALevelWithoutColoursOrDifficultyStillStarts) {
    // Neither colours nor bubbles are given, so there is nothing to fill the bag with. Init has to
    // return with an empty queue and a log entry.
    field->LevelSettings.stepsCount = 5;
    field->gunDifficulty = 0;
    gun->Init(*field);
    EXPECT_TRUE(gun->shootQueue.empty());
    EXPECT_TRUE(log->ContainsSubstring("The level allows no colour"));

    // Difficulty 0 would make a cycle of no bubbles, yet the bag still reaches 1000, the size that
    // 500 cycles of one bubble per colour give.
    StartLevel({2, 4}, 5, {}, 0);
    EXPECT_EQ(gun->shootQueue.size() + gun->VisibleElements.size(), 1000u);
}

TEST_F(Gun, TheStartQueueDropsColoursThatLeftTheField) {
    StartLevel({2, 5, 3}, 20, {2, 2, 5});
    // The first hand used two of the three queued bubbles, so the 5 is still waiting when its
    // colour is removed.
    EXPECT_EQ(Hand(), (std::vector<int>{2, 2}));
    RemoveColor(5);
    // Read before the draw, which takes this bubble out of the bag. The waiting 5 is dropped, and
    // the bag supplies the third bubble in the same call.
    const int firstOfBag = ColorOf(gun->shootQueue.front());
    gun->GetItemToVisible();
    EXPECT_EQ(Hand(), (std::vector<int>{2, 2, firstOfBag}));
    EXPECT_TRUE(gun->startShootQueue.empty());
}

TEST_F(Gun, AThirdRepeatIsReplacedByAnotherColour) {
    StartLevel({1, 2});
    // Init has already dealt a hand, so the hand, the count and the bag are reset to let the
    // repeats start from nothing.
    gun->VisibleElements.clear();
    gun->items.clear();
    gun->resetCount = 0;
    gun->shootQueue.clear();
    for (int color : {1, 1, 1, 1, 2, 1})
        gun->shootQueue.push_back(std::make_shared<RegularBubbles>(color, -1));
    // The first 1 is no repeat, the second and third are repeats one and two. The fourth would be
    // the third repeat, so a 2 takes its place and the count returns to 0.
    for (int i = 0; i < 4; ++i) gun->GetItemToVisible();
    EXPECT_EQ(Hand(), (std::vector<int>{1, 1, 1, 2}));
    EXPECT_EQ(gun->resetCount, 0);
    gun->GetItemToVisible();
    EXPECT_EQ(gun->resetCount, 0);  // the colour changed from the replacement: no repeat counted
}

TEST_F(Gun, AHandBubbleWhoseColourLeftTakesAnyColourOfTheBag) {
    StartLevel({1, 2, 3}, 20, {1, 1});
    RemoveColor(1);
    gun->shootQueue.clear();
    for (int color : {2, 3}) gun->shootQueue.push_back(std::make_shared<RegularBubbles>(color, -1));
    // The last bag entry can be drawn too.
    ScriptedRandom::Install({DrawOf(1, 2), DrawOf(1, 2)});
    gun->GetItemToVisible();
    EXPECT_EQ(Hand(), (std::vector<int>{3, 3, 2}));

    // Replaced at the refresh after a shot by a colour over the whole available range.
    StartLevel({1, 2, 3}, 20, {1, 1});
    gun->OnShootableSpritesChange.Subscribe([](const GunController::Hand&) {});
    RemoveColor(1);
    // Has to follow the removal: the available colours become 2 and 3, and the scripted index 1 of
    // 2 then means 3 for both hand bubbles.
    field->GetUpdatedColors(gun->avaliableColors);
    ScriptedRandom::Install({DrawOf(1, 2), DrawOf(1, 2)});
    gun->UpdateCurrentUISprite(true);
    EXPECT_EQ(Hand(), (std::vector<int>{3, 3}));
}

TEST_F(Gun, TheHandDrawnAfterAShotTakesOnlyColoursLeftOnTheField) {
    StartLevel({1, 2, 3}, 20);
    gun->OnShootableSpritesChange.Subscribe([](const GunController::Hand&) {});
    RemoveColor(1);
    gun->VisibleElements = {std::make_shared<RegularBubbles>(2, -1), std::make_shared<RegularBubbles>(3, -1)};
    gun->shootQueue.clear();
    for (int color : {1, 1, 2}) gun->shootQueue.push_back(std::make_shared<RegularBubbles>(color, -1));
    // The 2 in front is fired and the 3 moves up. The two 1s at the front of the bag are passed
    // over because no such bubble is left on the field, so the 2 behind them joins the hand.
    gun->NextBubble();
    EXPECT_EQ(Hand(), (std::vector<int>{3, 2}));
    EXPECT_EQ(gun->avaliableColors, (std::vector<int>{2, 3}));
}

TEST_F(Gun, AHudBoosterShotSpendsNoMoveTheLastMoveCutsTheHand) {
    StartLevel({1, 2}, 3);
    gun->OnShootableSpritesChange.Subscribe([](const GunController::Hand&) {});
    BoostersController boosters(*field);
    // Stands in front of the two dealt bubbles, so the first NextBubble removes the booster,
    // leaves both bubbles and keeps the moves at 3.
    gun->VisibleElements.insert(gun->VisibleElements.begin(),
                                boosters.InitBooster(BoosterType::NorvanesBolt));
    gun->NextBubble();
    EXPECT_EQ(gun->StepsCount(), 3);
    EXPECT_EQ(gun->VisibleElements.size(), 2u);
    EXPECT_EQ(TestSupport::LevelSounds().back().name, "Barrel");

    gun->NextBubble();
    EXPECT_EQ(gun->StepsCount(), 2);
    EXPECT_EQ(gun->VisibleElements.size(), 2u);
    TestSupport::Step(0.1f, 4);
    gun->NextBubble();
    EXPECT_EQ(gun->StepsCount(), 1);
    // With one move left a second bubble could not be fired, so the hand is cut to one and the
    // second image is hidden.
    EXPECT_EQ(gun->VisibleElements.size(), 1u);
    EXPECT_FALSE(gun->HandImages()[1]->activeSelf());

    // Firing the last move with a totem booster behind it gives the move back for the booster.
    gun->VisibleElements.push_back(boosters.InitBooster(BoosterType::NorvanesPower));
    gun->NextBubble();
    // The shot takes the count from 1 to 0 and the booster behind it raises it to 1 again. Without
    // that the booster would be in the hand with no move to fire it.
    EXPECT_EQ(gun->StepsCount(), 1);
    ASSERT_EQ(gun->VisibleElements.size(), 1u);
    EXPECT_TRUE(gun->VisibleElements.front()->isBooster());
}

TEST_F(Gun, MovesAtZeroHideTheFrontWhileTheLevelListens) {
    StartLevel({1, 2}, 1);
    std::vector<int> raised;
    // Subscribed after StartLevel, so what Init raises is not recorded.
    gun->OnStepsCountChanged.Subscribe([&](int value) { raised.push_back(value); });
    gun->OnOutOfSteps.Subscribe([] {});
    gun->SetStepsCount(-2);
    // Listeners receive the value as it was passed, -2, while the gun's own count stops at 0.
    EXPECT_EQ(raised, (std::vector<int>{-2}));
    EXPECT_EQ(gun->StepsCount(), 0);
    EXPECT_FALSE(gun->HandImages()[0]->activeSelf());
}

TEST_F(Gun, AHandRunDryWithMovesLeftRefillsFromTheLevelColours) {
    // Only a stone is left: no colour on the field, so the bag and the hand empty out.
    StartLevel({1, 2}, 3);
    gun->OnShootableSpritesChange.Subscribe([](const GunController::Hand&) {});
    RemoveColor(1);
    RemoveColor(2);
    AddCell(0, 5, {Bubble::Mechanics::Logic::MechanicBase::Create("StoneBubble")});
    // Two shots use up the two dealt bubbles and nothing on the field can replace them. One of the
    // three moves remains, so the hand is refilled from the level's allowed colours.
    gun->NextBubble();
    gun->NextBubble();
    EXPECT_EQ(gun->StepsCount(), 1);
    ASSERT_EQ(gun->VisibleElements.size(), 1u) << "the last move still has a bubble to fire";
    const int color = ColorOf(gun->VisibleElements.front());
    EXPECT_TRUE(color == 1 || color == 2) << color;
    EXPECT_TRUE(gun->HandImages()[0]->activeSelf());

    // The last move fired leaves the hand empty.
    gun->NextBubble();
    // No refill follows at zero moves, unlike after the second shot.
    EXPECT_EQ(gun->StepsCount(), 0);
    EXPECT_TRUE(gun->VisibleElements.empty());
}

TEST_F(Gun, ASwapTurnsTheHandAndWaitsForItsAnimation) {
    StartLevel({1, 2, 3}, 20, {1, 2});
    field->OpenPlay();
    // The hand is turned at once and only the readiness waits for the animation, so the order can
    // be checked before time passes.
    gun->SwitchBubble();
    EXPECT_EQ(Hand(), (std::vector<int>{2, 1}));
    EXPECT_FALSE(field->isFieldReady());
    gun->SwitchBubble();  // refused while the first swap resolves
    EXPECT_EQ(Hand(), (std::vector<int>{2, 1}));
    TestSupport::Step(0.35f);
    EXPECT_TRUE(field->isFieldReady());
    EXPECT_EQ(TestSupport::LevelSounds().back().name, "Switch");
}

}  // namespace

namespace {

class GoalQuantities : public TestSupport::FieldTest {};

TEST_F(GoalQuantities, AClearedFieldCountsTheBubblesGone) {
    EXPECT_EQ(field->GetQuantityForGoal_Start(), 0);  // no goal yet
    for (int line = 0; line < 4; ++line)
        for (int row = 0; row < SlotCount(line); ++row) AddBubble(line, row, 1);
    field->Target = TargetHandler::Create(*field, {"DestroyAllBubbles"});
    const int start = field->GetQuantityForGoal_Start();
    EXPECT_EQ(start, 42);
    for (int row = 0; row < 10; ++row) field->GetItemByIds(3, row)->DestroyImmidiate(false);
    // Without a game state the end is measured against 0; the level run stores the start there.
    EXPECT_EQ(field->GetQuantityForGoal_End(), 32);
}

TEST_F(GoalQuantities, BanditsCountThoseOnTheField) {
    field->BanditController = std::make_unique<BanditController>(*field);
    // The bandits go straight into the controller's list with no cells on the field, so that list
    // alone supplies the count.
    for (int id : {1, 2})
        field->BanditController->banditsOnField.push_back(
            std::make_shared<Bandit>(*field, BanditData{id, 0, 1, {0, id}}));
    field->Target = TargetHandler::Create(*field, {"Bandit"});
    EXPECT_EQ(field->GetQuantityForGoal_Start(), 2);
    field->BanditController->banditsOnField.pop_back();
    EXPECT_EQ(field->GetQuantityForGoal_End(), 1);
}

TEST_F(GoalQuantities, TurtlesCountThoseThatStartedAndThoseSaved) {
    AddCell(0, 0, {std::make_shared<TestLogics::Turtle>(1, 2)});
    AddCell(0, 1, {std::make_shared<TestLogics::Turtle>(2, 3)});
    // A mechanic of another kind, to show that it does not raise the start count above the two
    // turtles.
    AddCell(0, 2, {std::make_shared<TestLogics::Winged>()});
    field->Target = TargetHandler::Create(*field, {"Turtles"});
    field->Target->Init([] {});
    EXPECT_EQ(field->GetQuantityForGoal_Start(), 2);
    // Both turtles still lie in their cells, so the end quantity follows this counter and not the
    // field's contents.
    field->turtlesReached = 1;
    EXPECT_EQ(field->GetQuantityForGoal_End(), 1);
}

}  // namespace
