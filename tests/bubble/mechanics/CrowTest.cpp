/*
 * Sets crows off on a hand-built grid and checks the three results: the ring around the crow is
 * blasted, the bubble under it goes, and about a third of a second later a new crow sits on
 * another cell. The random draws are scripted, so a test names the new perch by its index among
 * the candidates in field order. Step moves time forward, which lets a test look at the field
 * before, during and after the flight; field->ActivatedCS reads 1 while the crow is in the air and
 * 0 once it is done. CrowInPlay runs the same behaviour through a real shot and a complete move.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/mechanics/Covers.h"
#include "bubble/mechanics/Crow.h"
#include "bubble/mechanics/LineBlast.h"
#include "bubble/mechanics/MagicSpears.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "bubble/mechanics/RingBlast.h"
#include "bubble/mechanics/StrikeTest.h"
#include "support/ScriptedRandom.h"

namespace {

using Bubble::Mechanics::Base::IMechanic;
using Bubble::Mechanics::Base::MechType;
using Bubble::Mechanics::Logic::Crow;
using Bubble::Mechanics::Logic::Ice;
using Bubble::Mechanics::Logic::RegularBubbles;
using TestSupport::DrawOf;
using TestSupport::Playing;
using TestSupport::ScriptedRandom;
using TestSupport::Step;
using V = std::vector<std::string>;

constexpr float kFrame = 1.0f / 60;

class CrowTest : public StrikeTest {
protected:
    void BeforeField() override {
        TestSupport::RegisterEffects(
            {Bubble::EffectsEnum::BubbleDestroy, Bubble::EffectsEnum::MagicAxesDestr});
    }
    // Tests that install no draws of their own keep this empty script, which is why the crows in
    // CrowInPlay fly to the first candidate.
    void SetUp() override {
        StrikeTest::SetUp();
        ScriptedRandom::Install({});  // every draw takes the first candidate
    }
    // A crow perched on the layer, the layer locked.
    std::shared_ptr<Crow> Perch(int line, int row, std::shared_ptr<IMechanic> under) {
        // Layers are listed from the top down, so the crow covers `under`. The caller keeps the
        // crow itself and can still read it after its layer has left the cell.
        auto crow = std::make_shared<Crow>();
        AddCell(line, row, {crow, std::move(under)})->SetLocks();
        return crow;
    }
    // Sets the crow off directly, without a shot or a move around it. The crow must still be on
    // its layer, since mech() is dereferenced.
    static void Shoo(const std::shared_ptr<Crow>& crow) { crow->mech()->Activate(); }
    // The addresses of the cells topped by a crow, in field order.
    std::vector<ItemPosition> Crows() const {
        // CurrentMech() is read without a null test, so this may run only when every cell in the
        // field still holds a layer.
        std::vector<ItemPosition> found;
        for (const FieldItem* cell : field->GetAllItems())
            if (cell->CurrentMech()->MechanicId() == MechType::Crow) found.push_back(cell->Address());
        return found;
    }
};

TEST_F(CrowTest, AShooedCrowBlastsItsRingLikeALightMagicBubbleSetsOffItsBubbleAndFliesToANewPerch) {
    // The crow at (2, 4) sits on a bubble. Its ring: a gift over a bubble at (2, 3), a turtle at (1, 4), an
    // ice over a bubble at (3, 4). Ring two: an ice over a bubble at (2, 2), beside the gift. Above: bubbles
    // at (0, 0) and (0, 1); below: one at (4, 0).
    const auto crow = Perch(2, 4, Rec("RegularBubbles"));
    const FieldItemPtr gift = AddCell(2, 3, {Rec("GiftBubble"), std::make_shared<RegularBubbles>(1, -1)});
    AddCell(1, 4, {Rec("Turtles")});
    AddCell(3, 4, {std::make_shared<Ice>(), std::make_shared<RegularBubbles>(2, -1)});
    AddCell(2, 2, {std::make_shared<Ice>(), std::make_shared<RegularBubbles>(3, -1)});
    AddBubble(0, 0, 1);
    AddBubble(0, 1, 1);
    AddBubble(4, 0, 1);
    // The counter belongs to the class, not to one field, so it is zeroed here to count this
    // activation alone.
    FieldController::DestroyBubblesCount = 0;
    // The perches on line 2 or above: (0, 0), (0, 1), (2, 2), (2, 3); the last is drawn.
    ScriptedRandom::Install({DrawOf(3, 4)});
    field->OpenPlay();
    Shoo(crow);

    // The ring went off first, then the bubble under the crow; the crow's layer left its cell.
    ASSERT_EQ(journal.size(), 3u);
    // The three entries come from the recording layers: the turtle, the gift and the crow's own
    // bubble. Only the last place is checked; the order of the two ring cells is left open.
    EXPECT_EQ(journal.back(), "RegularBubbles activated");
    EXPECT_EQ(Stack(2, 4), V{});
    EXPECT_EQ(Stack(1, 4), V{});
    EXPECT_EQ(Stack(2, 3), V{"RegularBubbles"});
    EXPECT_EQ(Stack(3, 4), V{"RegularBubbles"});
    // This cell touches the gift, not the crow. Its ice is gone because the effect reaches one
    // ring further around a gift, and giftsItems names the gift's cell that caused it.
    EXPECT_EQ(Stack(2, 2), V{"RegularBubbles"});
    ASSERT_EQ(crow->giftsItems.size(), 1u);
    EXPECT_EQ(crow->giftsItems[0].Get(), gift.get());
    EXPECT_EQ(FieldController::DestroyBubblesCount, 1);

    // In flight until 0.35 s; the new crow lands at 0.34 s.
    EXPECT_EQ(field->ActivatedCS, 1);
    EXPECT_FALSE(field->isFieldReady());
    EXPECT_EQ(Playing(Bubble::EffectsEnum::MagicAxesDestr), 1);
    // The steps bracket each event: at 0.335 s there is no crow yet, at 0.345 s it has landed
    // while the field is still held, and at 0.355 s the field is released.
    Step(0.335f);
    EXPECT_TRUE(Crows().empty());
    Step(0.01f);
    // Index 3 of (0, 0), (0, 1), (2, 2), (2, 3) is the former gift's cell. The bubbles at (3, 4)
    // and (4, 0) lie below the crow's line and are not counted.
    EXPECT_EQ(Crows(), std::vector<ItemPosition>{(ItemPosition{2, 3})});
    EXPECT_EQ(field->ActivatedCS, 1);
    Step(0.01f);
    EXPECT_EQ(field->ActivatedCS, 0);
    const auto* landed = field->GetItemByIds(2, 3)->CurrentMech()->LogicAs<Crow>();
    ASSERT_NE(landed, nullptr);
    // Landing creates another Crow object, so what the first one gathered in giftsItems does not
    // travel with it.
    EXPECT_NE(landed, crow.get());
    EXPECT_TRUE(landed->giftsItems.empty());
}

// One layout with a single scripted draw. An empty `perch` means that no crow is left at the end;
// perchGoesInFlight then tells a flight whose target vanished from a flight that never began.
struct PerchCase {
    const char* name;
    ItemPosition crow;
    std::vector<ItemPosition> others;  // bubbles
    std::vector<ItemPosition> doomed;  // bubbles marked for destruction
    double draw;
    std::optional<ItemPosition> perch;
    bool perchGoesInFlight = false;
};

TEST_F(CrowTest, TheNewPerchIsDrawnOnTheCrowsLineOrAboveElseAnywhereInView) {
    // Three candidates on the crow's line or above are enough to stay there: in the first case
    // these are (0, 0), (1, 0) and (2, 0), and index 2 gives (2, 0). In the third only (0, 0)
    // qualifies, so the choice widens to (0, 0), (3, 0) and (4, 0), and the same draw gives (4,
    // 0).
    const std::vector<PerchCase> cases = {
        {"three on its line and above",
         {2, 4},
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},
         {{1, 1}},
         DrawOf(2, 3),
         ItemPosition{2, 0}},
        {"along the ceiling", {0, 4}, {{0, 0}, {0, 1}, {0, 2}, {3, 0}}, {}, DrawOf(2, 3), ItemPosition{0, 2}},
        {"fewer than three: any cell in view",
         {0, 4},
         {{0, 0}, {3, 0}, {4, 0}},
         {{0, 1}},
         DrawOf(2, 3),
         ItemPosition{4, 0}},
        {"only doomed cells: no perch", {0, 4}, {}, {{0, 0}, {0, 1}, {0, 2}}, 0, std::nullopt},
        {"the perch gone during the flight",
         {2, 4},
         {{0, 0}, {1, 0}, {2, 0}},
         {},
         DrawOf(1, 3),
         std::nullopt,
         true},
    };
    for (const PerchCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto crow = Perch(c.crow.line, c.crow.row, std::make_shared<RegularBubbles>(1, -1));
        for (const ItemPosition at : c.others) AddBubble(at.line, at.row, 2);
        // The mark has to be set before the crow goes off, because the perch is chosen then.
        for (const ItemPosition at : c.doomed) AddBubble(at.line, at.row, 2)->waitForDestroy = true;
        ScriptedRandom::Install({c.draw});
        Shoo(crow);

        // The condition groups as (perch or perchGoesInFlight) ? 1 : 0, so the field is held
        // whenever a flight starts, even one that will find its target gone.
        EXPECT_EQ(field->ActivatedCS, c.perch || c.perchGoesInFlight ? 1 : 0);
        if (c.perchGoesInFlight) {
            // 0.2 s falls inside the 0.34 s flight, and (1, 0) is the drawn target, index 1 of
            // three. The hold must still be released afterwards.
            Step(0.2f);
            field->GetItemByIds(1, 0)->DestroyImmidiate(false);
        }
        Step(0.5f);
        EXPECT_EQ(Crows(), c.perch ? std::vector<ItemPosition>{*c.perch} : std::vector<ItemPosition>{});
        EXPECT_EQ(field->ActivatedCS, 0);
        ClearGrid();
    }
}

TEST_F(CrowTest, ANewPerchIsNeverACellToppedByACrow) {
    Perch(0, 0, std::make_shared<RegularBubbles>(2, -1));
    Perch(1, 0, std::make_shared<RegularBubbles>(2, -1));
    for (const ItemPosition at : {ItemPosition{0, 1}, ItemPosition{2, 0}, ItemPosition{2, 1}})
        AddBubble(at.line, at.row, 2);
    const auto crow = Perch(2, 4, std::make_shared<RegularBubbles>(1, -1));
    // With the two crows left out, the candidates are (0, 1), (2, 0) and (2, 1), and index 0 is
    // (0, 1). Had they been counted, index 0 would have been (0, 0).
    ScriptedRandom::Install({DrawOf(0, 3)});
    Shoo(crow);
    Step(0.5f);
    EXPECT_EQ(Crows(), (std::vector<ItemPosition>{{0, 0}, {0, 1}, {1, 0}}));
}

TEST_F(CrowTest, ACrowThatLandsOnABubbleLocksItUntilTheCrowLeaves) {
    // The crow flies from (1, 4) to the middle of three red bubbles on the ceiling.
    const auto crow = Perch(1, 4, std::make_shared<RegularBubbles>(2, -1));
    AddBubble(0, 0, 1);
    AddBubble(0, 1, 1);
    AddBubble(0, 2, 1);
    // The ring around (1, 4) does not reach the red bubbles, so all three survive as candidates
    // and index 1 is (0, 1).
    ScriptedRandom::Install({DrawOf(1, 3)});
    Shoo(crow);
    Step(0.5f);

    FieldItem* perch = field->GetItemByIds(0, 1);
    ASSERT_EQ(Stack(0, 1), (V{"Crow", "RegularBubbles"}));
    // Index 0 is the crow and index 1 the bubble. The bubble is kept in a variable because its
    // index changes once the crow is destroyed.
    const auto bubble = perch->Mechanics()[1];
    const auto* red = field->GetItemByIds(0, 0)->CurrentMech();
    EXPECT_TRUE(bubble->IsLocked);
    EXPECT_TRUE(perch->GetCompatibleMechanics(red).empty()) << "the locked bubble matches nothing";
    EXPECT_EQ(perch->GetActivatableByTouchMechanics(), std::vector{perch->Mechanics()[0]});

    perch->CurrentMech()->Destroy();
    EXPECT_FALSE(bubble->IsLocked);
    EXPECT_EQ(perch->GetCompatibleMechanics(red), std::vector{bubble});
}

// `blast` is a factory, so the blasting layer is built only when its case runs. `left` lists the
// crow's cell from the top down, and an empty list means that the bubble went with the crow.
struct BlastCase {
    const char* name;
    std::function<std::shared_ptr<IMechanic>()> blast;
    ItemPosition at;
    V left;  // at the crow's cell
};

TEST_F(CrowTest, AnotherKindsBlastDestroysACrowLikeAnyCoverWithoutAFlight) {
    using namespace Bubble::Mechanics::Logic;
    const std::vector<BlastCase> cases = {
        {"horizontal line blast",
         [] { return std::make_shared<HorizontalLineBlast>(); },
         {2, 0},
         V{"RegularBubbles"}},
        {"vertical line blast", [] { return std::make_shared<VerticalLineBlast>(); }, {3, 4}, {}},
        {"light-magic bubble", [] { return std::make_shared<LightMagicalBubble>(); }, {2, 3}, {}},
        {"bomb", [] { return std::make_shared<BombBubble>(); }, {2, 3}, {}},
        {"spear pointing up", [] { return std::make_shared<MagicSpears>(); }, {3, 4}, V{"RegularBubbles"}},
    };
    for (const BlastCase& c : cases) {
        SCOPED_TRACE(c.name);
        Perch(2, 4, std::make_shared<RegularBubbles>(1, -1));
        // These are three valid perches, so a flight would have somewhere to go; finding no crow
        // later shows that none took off.
        for (int row = 0; row < 3; ++row) AddBubble(0, row, 2);
        const FieldItemPtr blast = AddCell(c.at.line, c.at.row, {c.blast()});
        blast->CurrentMech()->Activate();

        EXPECT_EQ(Stack(2, 4), c.left);
        EXPECT_EQ(field->ActivatedCS, 0);
        Step(0.5f);
        EXPECT_TRUE(Crows().empty());
        ClearGrid();
    }
}

// Shots landing next to a crow, through the whole move.
class CrowInPlay : public CrowTest {
protected:
    void SetUp() override {
        CrowTest::SetUp();
        field->Target = TargetHandler::Create(*field, {"DestroyAllBubbles"});
        // Completed moves are counted, so a test can tell that one shot ended exactly one move.
        field->Target->Init([this] { field->MoveField(); });
        field->OnFieldMoveComplete.Subscribe([this] { ++moves; });
        gun->SetStepsCount(5);
    }
    // Line 0 full of yellow bubbles, a stone over the one at (0, 4) above the crow; line 1 of blue ones but
    // for the crow's cell (1, 4). A green shot lands at (2, 4), below the crow and (1, 3).
    void PlayNextToCrow(std::vector<std::shared_ptr<IMechanic>> crowCell) {
        // The colours 4, 3 and the shot's 5 all differ, so the shot forms no match and can set the
        // crow off only by touching it.
        for (int row = 0; row < 11; ++row)
            if (row != 4) AddBubble(0, row, 4);
        AddCell(0, 4,
                {std::make_shared<Bubble::Mechanics::Logic::StoneBubble>(),
                 std::make_shared<RegularBubbles>(4, -1)});
        for (int row = 0; row < 10; ++row)
            if (row != 4) AddBubble(1, row, 3);
        AddCell(1, 4, std::move(crowCell))->SetLocks();
        field->MM->InitColorizable();
        field->ApplyNewItem(Shot(2, 4, std::make_shared<RegularBubbles>(5, -1)));
        // A failed ASSERT returns from this helper only; the callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(TestSupport::StepUntil([this] { return field->isFieldReady(); }, 600, kFrame));
    }
    int moves = 0;
};

TEST_F(CrowInPlay, APerchedCrowTouchedByTheShotIsShooedAndTheMoveEndsAfterItLands) {
    const auto crow = std::make_shared<Crow>();
    ASSERT_NO_FATAL_FAILURE(PlayNextToCrow({crow, std::make_shared<RegularBubbles>(3, -1)}));

    // The ring around (1, 4) went off (the stone lost its layer), the shot with it; the first candidate,
    // (0, 0), is the new perch.
    EXPECT_EQ(Stack(1, 4), V{});
    EXPECT_EQ(Stack(0, 4), V{"RegularBubbles"});
    EXPECT_EQ(Stack(1, 3), V{});
    EXPECT_EQ(Stack(2, 4), V{});
    EXPECT_EQ(Crows(), std::vector<ItemPosition>{(ItemPosition{0, 0})});
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(field->ActivatedCS, 0);
}

TEST_F(CrowInPlay, ALoneCrowGoesOffInTheWaveAndStaysWhileANewOneFliesOff) {
    const auto crow = std::make_shared<Crow>();
    ASSERT_NO_FATAL_FAILURE(PlayNextToCrow({crow}));

    // Unlike a crow over a bubble, this one keeps its layer after going off, so Crows() finds it
    // at (1, 4) beside the new one at (0, 0).
    EXPECT_TRUE(crow->mech() && crow->mech()->IsActivated);
    EXPECT_EQ(Stack(0, 4), V{"RegularBubbles"});
    EXPECT_EQ(Stack(1, 3), V{});
    EXPECT_EQ(Crows(), (std::vector<ItemPosition>{{0, 0}, {1, 4}}));
    EXPECT_EQ(moves, 1);
}

}  // namespace
