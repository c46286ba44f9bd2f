/*
 * Tests the spirits that fly out of a popped bubble or a group: a release picks a target, the
 * strike lands 0.34 s later, and the arrival follows shortly after. ActivatedCS counts the spirits
 * in flight and falls only on arrival, so the tests step to just before and just after each
 * deadline. Draws are scripted to take the first candidate, which lets the layout of the cells
 * decide the target. Recording layers write what happens to them into a shared journal, and Stack
 * lists the layers a cell still has.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/mechanics/CapturedSpirits.h"
#include "bubble/mechanics/Covers.h"
#include "bubble/mechanics/DoubleBubble.h"
#include "bubble/mechanics/GroupOfSpirits.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "bubble/mechanics/StrikeTest.h"
#include "support/ScriptedRandom.h"

namespace {

using Bubble::Mechanics::Base::MechType;
using Bubble::Mechanics::Logic::CapturedSpirits;
using Bubble::Mechanics::Logic::GroupOfSpirits;
using Bubble::Mechanics::Logic::RegularBubbles;
using TestSupport::DrawOf;
using TestSupport::Step;
using V = std::vector<std::string>;

constexpr float kFrame = 1.0f / 60;

class SpiritsTest : public StrikeTest {
protected:
    void BeforeField() override { TestSupport::RegisterEffects({Bubble::EffectsEnum::BubbleDestroy}); }
    void SetUp() override {
        // The base set-up runs first, so the scripted draws are in force once it has finished and
        // before a test adds its cells.
        StrikeTest::SetUp();
        TestSupport::ScriptedRandom::Install({});  // every draw takes the first candidate
    }

    // A spirit bubble of that colour; doomed (as in a popping chain) it is no target of its own spirit.
    FieldItemPtr AddSpirit(int line, int row, int color, bool doomed = true) {
        const FieldItemPtr cell = AddCell(line, row, {std::make_shared<CapturedSpirits>(color, -1)});
        cell->waitForDestroy = doomed;
        return cell;
    }
    // A layer of the kind; "OrcBubble+" is an open orc.
    std::shared_ptr<TestLogics::Recording> Layer(const std::string& kind) {
        return kind == "OrcBubble+" ? Rec("OrcBubble", true) : Rec(kind);
    }
    // The kinds are listed from the top layer down, so the first one is what the spirit meets.
    FieldItemPtr AddStack(int line, int row, const V& kinds) {
        std::vector<std::shared_ptr<Bubble::Mechanics::Base::IMechanic>> layers;
        for (const std::string& kind : kinds) layers.push_back(Layer(kind));
        return AddCell(line, row, layers);
    }
    // Activates the top layer, so the spirit or the group must not lie under a cover.
    static void Release(const FieldItemPtr& cell) { cell->CurrentMech()->Activate(); }
    bool Falling(const FieldItemPtr& cell) const {
        return std::find(field->freeItems.begin(), field->freeItems.end(), cell) != field->freeItems.end();
    }
};

// One target and what the strike must do to it: the lines its layers write, in order, the layers
// left, and whether the cell is marked for destruction.
struct StrikeCase {
    const char* name;
    V stack;
    V journal;
    V after;
    // Not the same as being emptied: the snake's cell loses its layer without a mark, while the
    // barrel's keeps its layer and has none either.
    bool marked;
};

TEST_F(SpiritsTest, ASpiritStrikesEachKindByItsRow) {
    // The colour 3 in the journal of the group of spirits is the colour of the spirit released
    // below, which the strike hands on to the group.
    const std::vector<StrikeCase> cases = {
        {"line blast", {"HorizontalLineBlast"}, {"HorizontalLineBlast activated"}, {}, true},
        {"normalizer", {"Normalizer"}, {"Normalizer activated"}, {}, true},
        {"soap", {"SoapBubble"}, {"SoapBubble activated"}, {}, true},
        {"extra moves", {"PlusMoves"}, {"PlusMoves unhooked", "PlusMoves activated"}, {}, true},
        {"group of spirits",
         {"GroupOfSpirits"},
         {"GroupOfSpirits colour 3", "GroupOfSpirits activated"},
         {},
         true},
        {"barrel", {"ExplosiveBarrel"}, {"ExplosiveBarrel changed"}, {"ExplosiveBarrel"}, false},
        {"blowball", {"BlowballBubble"}, {"BlowballBubble unhooked", "BlowballBubble activated"}, {}, false},
        {"snake", {"SnakeBubble"}, {"SnakeBubble unhooked"}, {}, false},
        {"gift", {"GiftBubble"}, {"GiftBubble activated"}, {}, false},
        {"kettle", {"KattleBubble"}, {}, {}, false},
        {"leaves over a bubble", {"Leaves", "RegularBubbles"}, {}, {"RegularBubbles"}, false},
        {"vine", {"VineBubble"}, {"VineBubble crushed -1"}, {"VineBubble"}, false},
        {"vortex outside a wave", {"VortexBubble"}, {"VortexBubble activated"}, {}, false},
        {"stone over a bubble", {"StoneBubble", "RegularBubbles"}, {}, {}, true},
        {"two-colour bubble", {"DoubleBubble"}, {}, {}, true},
        {"winged bubble", {"WingedBubbles"}, {}, {}, true},
        {"orc alone", {"OrcBubble"}, {}, {}, false},
        {"orc over a turtle", {"OrcBubble", "Turtles"}, {"Turtles activated"}, {}, false},
        {"open orc over light magic",
         {"OrcBubble+", "LightMagicalBubble"},
         {"LightMagicalBubble activated"},
         {"OrcBubble"},
         false},
        {"closed orc over light magic", {"OrcBubble", "LightMagicalBubble"}, {}, {}, false},
        {"orc over soap", {"OrcBubble", "SoapBubble"}, {"SoapBubble activated"}, {}, false},
        {"orc over a bomb", {"OrcBubble+", "BombBubble"}, {"BombBubble activated"}, {}, false},
        {"orc over a bubble", {"OrcBubble+", "RegularBubbles"}, {}, {}, false},
        {"lone turtle", {"Turtles"}, {"Turtles activated"}, {}, true},
        {"ice over a turtle", {"Ice", "Turtles"}, {}, {}, true},
    };
    for (const StrikeCase& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        field->ResetLevelState();
        const FieldItemPtr spirit = AddSpirit(0, 0, 3);
        // The only other cell in the field, and thus the only possible target, as the spirit's own
        // cell is doomed.
        const FieldItemPtr target = AddStack(0, 5, c.stack);
        Release(spirit);
        EXPECT_EQ(field->ActivatedCS, 1);
        EXPECT_TRUE(spirit->IsDestroyed());
        // The steps add up to 0.335, 0.345 and 0.355 s, which puts the strike between the first
        // two and the arrival between the last two.
        Step(0.335f);
        V before = c.stack;
        // The plus sign exists only in this table. Stack reports an open orc by its plain name, so
        // the expected stack is changed to match.
        if (!before.empty() && before.front() == "OrcBubble+") before.front() = "OrcBubble";
        EXPECT_EQ(Stack(0, 5), before) << "not struck before 0.34 s";
        Step(0.01f);
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(Stack(0, 5), c.after);
        EXPECT_EQ(target->waitForDestroy, c.marked);
        EXPECT_EQ(field->ActivatedCS, 1) << "the arrow is still on its way";
        Step(0.01f);
        EXPECT_EQ(field->ActivatedCS, 0);
        ClearGrid();
    }
}

TEST_F(SpiritsTest, AStruckBubbleVanishesAloneOrPopsWithItsChain) {
    // The spirit strikes the red bubble at (0, 5), the first candidate; with a red neighbour at (0, 6) the
    // chain pops.
    for (const bool chained : {false, true}) {
        SCOPED_TRACE(chained ? "chain" : "alone");
        const FieldItemPtr spirit = AddSpirit(0, 0, 3);
        AddBubble(0, 5, 2);
        AddBubble(0, 6, chained ? 2 : 4);
        field->MM->InitColorizable();  // the bubbles' graphics
        Release(spirit);
        // Counted after the release, so that only effects started by the strike are in the
        // difference: two for the chain, none for the bubble that vanishes alone.
        const int before = TestSupport::Playing(Bubble::EffectsEnum::BubbleDestroy);
        Step(0.345f);
        EXPECT_EQ(Stack(0, 5), V{});
        EXPECT_EQ(Stack(0, 6), chained ? V{} : V{"RegularBubbles"});
        EXPECT_EQ(TestSupport::Playing(Bubble::EffectsEnum::BubbleDestroy) - before, chained ? 2 : 0);
        // Brings the flight to 0.355 s, past the arrival, so that no spirit is still in the air
        // when the grid is cleared.
        Step(0.01f);
        ClearGrid();
    }
}

TEST_F(SpiritsTest, FogAroundTheStruckFogGoesWholeTheStruckCellKeepsItsBubble) {
    const FieldItemPtr spirit = AddSpirit(0, 0, 3);
    AddCell(
        0, 5,
        {std::make_shared<Bubble::Mechanics::Logic::FogBubble>(), std::make_shared<RegularBubbles>(1, -1)});
    // Marked, so that it is no candidate itself and can only be reached as a neighbour of the
    // struck fog. It loses its bubble along with the fog, while the struck cell loses the fog
    // alone.
    AddCell(
        0, 6,
        {std::make_shared<Bubble::Mechanics::Logic::FogBubble>(), std::make_shared<RegularBubbles>(2, -1)})
        ->waitForDestroy = true;
    AddStack(1, 5, {"Turtles"});  // next to both, and no fog
    Release(spirit);
    Step(0.345f);
    EXPECT_EQ(Stack(0, 5), V{"RegularBubbles"});
    EXPECT_EQ(Stack(0, 6), V{});
    EXPECT_EQ(Stack(1, 5), V{"Turtles"});
}

TEST_F(SpiritsTest, TheStrikeComesBeforeTheArrivalAndTheFallCheckAfterTheStrike) {
    // The spirit strikes (0, 5), the only hold of the bubble at (1, 5). In small frames the strike, the
    // landing and the fall follow in order; in one long frame the deadlines still run in that order, so the
    // fall check sees the struck cell gone.
    for (const bool oneFrame : {false, true}) {
        SCOPED_TRACE(oneFrame ? "one frame" : "small frames");
        const FieldItemPtr spirit = AddSpirit(0, 0, 3);
        const FieldItemPtr struck = AddBubble(0, 5, 1);
        const FieldItemPtr hanging = AddBubble(1, 5, 2);
        Release(spirit);
        if (!oneFrame) {
            Step(0.335f);
            EXPECT_FALSE(struck->IsDestroyed());
            Step(0.01f);
            EXPECT_TRUE(struck->IsDestroyed());
            EXPECT_EQ(field->ActivatedCS, 1);
            EXPECT_FALSE(Falling(hanging));
            Step(0.01f);
        } else {
            // One frame longer than the whole flight, so the strike, the arrival and the fall
            // check all come due in it together.
            Step(0.5f);
        }
        EXPECT_EQ(field->ActivatedCS, 0);
        // After the long frame the bubble may be on its way down or already gone; both show that
        // the fall check ran after the strike.
        EXPECT_TRUE(Falling(hanging) || hanging->IsDestroyed());
        // Two seconds of frames let the fall end before the grid is cleared for the next case.
        Step(kFrame, 120);
        ClearGrid();
    }
}

TEST_F(SpiritsTest, AStruckSpiritReleasesTheNextOneEachCountedWhileItFlies) {
    // The first spirit strikes the lone spirit at (0, 5), whose own spirit then strikes (0, 9).
    const FieldItemPtr first = AddSpirit(0, 0, 3);
    // Not doomed, so it can be struck, and it comes before (0, 9) among the candidates.
    AddSpirit(0, 5, 1, false);
    AddBubble(0, 9, 4);
    Release(first);
    Step(0.345f);
    EXPECT_EQ(Stack(0, 5), V{});
    // The first spirit has struck but not arrived, and the one it set free is already counted.
    EXPECT_EQ(field->ActivatedCS, 2);
    Step(0.01f);
    EXPECT_EQ(field->ActivatedCS, 1);
    EXPECT_EQ(Stack(0, 9), V{"RegularBubbles"});
    // The second spirit was released at the first one's strike. With the 0.01 s before, this makes
    // 0.34 s, the time of its own strike.
    Step(0.33f);
    EXPECT_EQ(Stack(0, 9), V{});
    Step(0.02f);
    EXPECT_EQ(field->ActivatedCS, 0);
    // One sound for each spirit released, the second coming from the struck bubble.
    EXPECT_EQ(Sounds("CS"), 2);
}

TEST_F(SpiritsTest, ThePriorityPicksTheStrategyAndBanditsAndDoomedCellsAreNeverStruck) {
    // In view after the released spirit: a bandit at (0, 2), a bubble at (0, 4), a stone (a blocker) at
    // (0, 6), another spirit at (0, 8) and a doomed bubble at (0, 10). Draws take the first candidate.
    struct Case {
        const char* key;
        MechType goal;
        ItemPosition struck;
    };
    const std::vector<Case> cases = {
        {"random", MechType::RegularBubbles, {0, 4}},
        {"target", MechType::RegularBubbles, {0, 4}},
        {"blocker", MechType::RegularBubbles, {0, 6}},
        {"spirit", MechType::RegularBubbles, {0, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A new manager for each case, so that the priority of the case before cannot be drawn.
        field->MM = std::make_unique<Bubble::MechanicManager>(*field);
        // With a single entry the draw can give only this strategy, which the check on Priority()
        // confirms before the release.
        field->MM->AddPriority("CapturedSpirits", {{c.key, 100}});
        const FieldItemPtr spirit = AddSpirit(0, 0, 3);
        AddStack(0, 2, {"BanditBubbles"});
        AddBubble(0, 4, 1);
        AddCell(0, 6, {std::make_shared<Bubble::Mechanics::Logic::StoneBubble>()});
        AddSpirit(0, 8, 5, false);
        AddBubble(0, 10, 2)->waitForDestroy = true;
        auto* logic = spirit->CurrentMech()->LogicAs<CapturedSpirits>();
        ASSERT_EQ(logic->Priority(), c.key);
        Release(spirit);
        Step(0.345f);
        // Exactly one of the three possible targets must be empty. In the last case the struck
        // spirit sends out another, but that one strikes only after this check.
        for (const ItemPosition at : {ItemPosition{0, 4}, {0, 6}, {0, 8}})
            EXPECT_EQ(Stack(at.line, at.row).empty(), at == c.struck) << at.row;
        EXPECT_EQ(Stack(0, 2), V{"BanditBubbles"});
        EXPECT_EQ(Stack(0, 10), V{"RegularBubbles"});
        // Lets the flights end before the grid is cleared, including the one started by a struck
        // spirit.
        Step(0.5f);
        ClearGrid();
    }
}

// The two cells in view are a bandit and a doomed bubble, neither of which may be struck. The
// spirit's own bubble still goes, but nothing is counted and no sound is played.
TEST_F(SpiritsTest, WithoutACandidateNoSpiritFlies) {
    const FieldItemPtr spirit = AddSpirit(0, 0, 3);
    AddStack(0, 2, {"BanditBubbles"});
    AddBubble(0, 4, 1)->waitForDestroy = true;
    Release(spirit);
    EXPECT_EQ(field->ActivatedCS, 0);
    EXPECT_TRUE(spirit->IsDestroyed());
    EXPECT_EQ(Sounds("CS"), 0);
}

TEST_F(SpiritsTest, ACopyingBubbleNeverTakesASpiritIntoItsChain) {
    const FieldItemPtr spirit = AddSpirit(0, 0, 3);
    auto* logic = spirit->CurrentMech()->LogicAs<CapturedSpirits>();
    // The same bubble of the spirit's colour is used for both comparisons, so the different
    // answers come from the kind passed in and not from the colour.
    auto regular = std::make_shared<RegularBubbles>(3, -1);
    EXPECT_TRUE(logic->CompareData(MechType::RegularBubbles, regular.get()));
    EXPECT_FALSE(logic->CompareData(MechType::DuplicateBubble, regular.get()));
}

TEST_F(SpiritsTest, AFlightEndedEarlyLeavesTheCountAndTheNextTurnFree) {
    // A flight stopped in its attempt leaves the count at once.
    const FieldItemPtr stopped = AddSpirit(0, 0, 3);
    AddBubble(0, 5, 1);
    // Keeps the logic alive after the release destroys its cell, because the routine to stop is
    // read from it.
    const auto held = stopped->CurrentMech()->LogicPtr();
    Release(stopped);
    ASSERT_EQ(field->ActivatedCS, 1);
    field->StopRoutine(dynamic_cast<CapturedSpirits&>(*held).fly);
    EXPECT_EQ(field->ActivatedCS, 0);
    Step(0.5f);
    ClearGrid();

    // A restart in the middle of a flight: the old strike and landing leave the new field alone and its
    // turn runs to the end.
    const FieldItemPtr spirit = AddSpirit(0, 0, 3);
    AddBubble(0, 5, 1);
    Release(spirit);
    // Stops well before the 0.34 s strike, so that strike and arrival are both still to come when
    // the field is cleared.
    Step(0.2f);
    field->ClearAll();
    EXPECT_EQ(field->ActivatedCS, 0);
    field->MM = std::make_unique<Bubble::MechanicManager>(*field);
    // Put in the slot the old spirit was flying to, where a strike that outlived the restart would
    // hit it.
    const FieldItemPtr fresh = AddBubble(0, 5, 2);
    AddBubble(0, 0, 1);
    field->Target = TargetHandler::Create(*field, {"DestroyAllBubbles"});
    ASSERT_TRUE(field->Target);
    field->Target->Init([this] { field->MoveField(); });
    int moves = 0;
    field->OnFieldMoveComplete.Subscribe([&] { ++moves; });
    gun->SetStepsCount(5);
    field->DropCadr();
    EXPECT_TRUE(TestSupport::StepUntil([&] { return field->isFieldReady(); }, 600));
    // One completion only: what is left of the old flight must neither end the new turn a second
    // time nor keep it from ending.
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(field->ActivatedCS, 0);
    EXPECT_EQ(Stack(0, 5), V{"RegularBubbles"});
    EXPECT_FALSE(fresh->IsDestroyed());
}

class GroupOfSpiritsTest : public SpiritsTest {
protected:
    // The group takes its colour from the field set here; with -1 it has none and sends out no
    // spirit.
    FieldItemPtr AddGroup(int line, int row, int color) {
        auto group = std::make_shared<GroupOfSpirits>();
        group->color = color;
        return AddCell(line, row, {group});
    }
    // Sets the colour on a recording layer, so that kinds other than plain bubbles can match a
    // group and still write to the journal.
    FieldItemPtr AddColoured(int line, int row, const std::string& kind, int color) {
        auto layer = Rec(kind);
        layer->color = color;
        return AddCell(line, row, {layer});
    }
};

TEST_F(GroupOfSpiritsTest, OneSpiritFliesToEveryBubbleOfItsColourInView) {
    // Colour 1 in view: five bubbles, a turtle and a bandit; a bubble of colour 2 and the group's own cell.
    const FieldItemPtr group = AddGroup(0, 0, 1);
    for (const int row : {2, 4, 6, 8, 10}) AddBubble(0, row, 1);
    AddColoured(1, 1, "Turtles", 1);
    AddColoured(1, 3, "BanditBubbles", 1);
    AddBubble(1, 5, 2);
    Release(group);
    EXPECT_TRUE(group->IsDestroyed());
    // Five bubbles and the turtle make six. The bandit has the right colour but is never a target,
    // and the bubble of colour 2 does not match.
    EXPECT_EQ(field->ActivatedCS, 6);
    EXPECT_EQ(Sounds("CS"), 6);
    EXPECT_EQ(Sounds("GroupOfSpirit"), 1);
    Step(0.345f);
    for (const int row : {2, 4, 6, 8, 10}) EXPECT_EQ(Stack(0, row), V{}) << row;
    EXPECT_EQ(journal, V{"Turtles activated"});
    EXPECT_EQ(Stack(1, 3), V{"BanditBubbles"});
    EXPECT_EQ(Stack(1, 5), V{"RegularBubbles"});
    // All six have struck but none has arrived, so the count has not moved yet.
    EXPECT_EQ(field->ActivatedCS, 6);
    Step(0.01f);
    EXPECT_EQ(field->ActivatedCS, 0);
}

TEST_F(GroupOfSpiritsTest, OrcsTwoColourBubblesCoversAndAGroupWithoutColour) {
    // A group of colour 4 under an ice cover at (0, 0). Targets: a two-colour bubble (2, 4) at (0, 3), an
    // open orc over a bubble of colour 4 at (0, 6) and a bubble of colour 4 at (0, 9) with ice beside it at
    // (0, 10). A closed orc over colour 4 at (1, 1) is no target.
    auto cover = std::make_shared<Bubble::Mechanics::Logic::Ice>();
    auto group = std::make_shared<GroupOfSpirits>();
    group->color = 4;
    const FieldItemPtr own = AddCell(0, 0, {cover, group});
    // The group's colour 4 is only the second of the two colours, which is enough to make the
    // bubble a target.
    AddCell(0, 3, {std::make_shared<Bubble::Mechanics::Logic::DoubleBubble>(2, 4, -1)});
    AddCell(0, 6, {Rec("OrcBubble", true), std::make_shared<RegularBubbles>(4, -1)});
    AddBubble(0, 9, 4);
    AddCell(0, 10,
            {std::make_shared<Bubble::Mechanics::Logic::Ice>(), std::make_shared<RegularBubbles>(1, -1)});
    AddCell(1, 1, {Rec("OrcBubble"), std::make_shared<RegularBubbles>(4, -1)});
    // Activated through its index, because the current layer of this cell is the ice on top and
    // not the group.
    own->Mechanics()[1]->Activate();
    EXPECT_EQ(Stack(0, 0), V{}) << "the cover went first, then the group";
    // The two-colour bubble, the open orc's cell and the bubble at (0, 9). The closed orc hides
    // its bubble of colour 4 from the group.
    EXPECT_EQ(field->ActivatedCS, 3);
    Step(0.345f);
    EXPECT_EQ(Stack(0, 6), V{}) << "the orc and the bubble under it";
    EXPECT_EQ(Stack(0, 9), V{});
    EXPECT_EQ(Stack(0, 10), V{"RegularBubbles"}) << "the ice beside the struck cell";
    EXPECT_EQ(Stack(1, 1), (V{"OrcBubble", "RegularBubbles"}));
    Step(0.5f);
    ClearGrid();

    // Without a colour no spirit flies.
    const FieldItemPtr plain = AddGroup(0, 0, -1);
    AddBubble(0, 4, 1);
    AddCell(0, 6, {std::make_shared<Bubble::Mechanics::Logic::DoubleBubble>(2, 4, -1)});
    Release(plain);
    EXPECT_EQ(field->ActivatedCS, 0);
    EXPECT_TRUE(plain->IsDestroyed());
}

}  // namespace
