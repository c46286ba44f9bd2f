/*
 * Puts a spear on a test field, makes it turn or go off, and reads the outcome from the grid, the
 * playing effects, the sounds and the destroy counter. Turning is driven by OnFieldMoveComplete,
 * striking by activating the spear's layer or by a shot landing next to it. Directions run
 * clockwise from 0, up, to 7, up-left. The looped tests reuse one field, so whatever a case counts
 * has to be cleared before the next one. The subscriber count of OnFieldMoveComplete tells whether
 * a spear can still turn.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/mechanics/LineBlast.h"
#include "bubble/mechanics/MagicSpears.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "bubble/mechanics/RingBlast.h"
#include "bubble/mechanics/StrikeTest.h"
#include "bubble/mechanics/TestLogics.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "support/FieldTest.h"

namespace {

using Bubble::EffectsEnum;
using Bubble::Mechanics::Base::IMechanic;
using Bubble::Mechanics::Base::MechanicPtr;
using Bubble::Mechanics::Logic::BombBubble;
using Bubble::Mechanics::Logic::HorizontalLineBlast;
using Bubble::Mechanics::Logic::LightMagicalBubble;
using Bubble::Mechanics::Logic::MagicSpears;
using Bubble::Mechanics::Logic::MechanicBase;
using Bubble::Mechanics::Logic::RegularBubbles;
using TestLogics::Journal;
using TestSupport::Playing;

class MagicSpearsTest : public StrikeTest {
protected:
    // Playing and EffectAngle look for this effect, so it has to be registered for the strike
    // tests to find anything.
    void BeforeField() override { TestSupport::RegisterEffects({EffectsEnum::MagicSpear_Destroy}); }
    void SetUp() override {
        StrikeTest::SetUp();
        // The counter is static and outlives a test, so a leftover value would spoil the exact
        // counts checked below.
        FieldController::DestroyBubblesCount = 0;
    }

    // Builds a spear from a list of direction numbers. The flags start out false, so a direction
    // that is not listed is not allowed; the numbers index the flags directly and must stay within
    // 0 to 7.
    static std::shared_ptr<MagicSpears> Spear(int index, int rotation, const std::vector<int>& allowed) {
        MagicSpears::Positions positions{};
        for (const int direction : allowed) positions[static_cast<size_t>(direction)] = true;
        return std::make_shared<MagicSpears>(index, rotation, positions);
    }
    // For tests in which no move is raised: rotation and allowed directions play no part there,
    // just the direction the spear starts with.
    static std::shared_ptr<MagicSpears> Spear(int index) { return Spear(index, 0, {0, 1, 2, 3, 4, 5, 6, 7}); }
    // The rotation of the spear effect playing now; the spear effects played so far must be one.
    static float EffectAngle() {
        for (auto* copy : Engine::FindObjectsOfType<Bubble::PoolableObject>())
            if (copy->isActivated && copy->prefabName == "MagicSpear_Destroy")
                return copy->transform().eulerAngles().z;
        // None of the expected angles is negative, so a missing effect fails the comparison
        // instead of passing as a real angle.
        return -1;
    }
};

TEST_F(MagicSpearsTest, TurnsAfterEveryMoveToItsNextAllowedDirectionShownAnew) {
    struct Case {
        const char* name;
        // The direction before the first move; turns lists the direction expected after each move
        // in order.
        int index;
        int rotation;
        std::vector<int> allowed;
        std::vector<int> turns;
    };
    // With allowed directions the spear walks round the circle to the next allowed one: from 2
    // anticlockwise with {1, 6} it reaches 1, then passes 0 and 7 to 6, then comes back to 1. With
    // none allowed it moves two directions at a time: 3, 5, 7, then 9 wraps to 1 clockwise, and 3,
    // 1, then -1 wraps to 7, then 5 anticlockwise.
    const std::vector<Case> cases = {
        {"clockwise past the last direction", 7, 1, {0, 3}, {0, 3, 0}},
        {"anticlockwise past the first", 2, 0, {1, 6}, {1, 6, 1}},
        {"one allowed direction", 5, -1, {5}, {5, 5, 5}},
        {"none allowed, clockwise", 3, 1, {}, {5, 7, 1}},
        {"none allowed, anticlockwise", 3, 0, {}, {1, 7, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The errors are counted per case, so those of the last case must go first.
        log->Clear();
        auto spear = Spear(c.index, c.rotation, c.allowed);
        const FieldItemPtr cell = AddCell(2, 4, {spear});
        ASSERT_TRUE(spear->graphics);
        for (const int expected : c.turns) {
            // Taken before the move, so that it refers to the old graphics object. It has to read
            // as empty afterwards while the spear's own reference is filled again.
            const Engine::Ref<Engine::GameObject> before = spear->graphics;
            field->OnFieldMoveComplete.Raise();
            TestSupport::Step();
            EXPECT_EQ(spear->Index(), expected);
            EXPECT_EQ(spear->GetPrefabName(), "MechPrefabs/MagicSpears_" + std::to_string(expected));
            EXPECT_TRUE(spear->graphics);
            EXPECT_FALSE(before) << "the graphics are made anew on every move";
        }
        // A spear without an allowed direction logs one error per move, three here; the other
        // cases must log none.
        const size_t complaints = c.allowed.empty() ? c.turns.size() : 0;
        EXPECT_EQ(log->Count(Engine::LogType::Error), complaints);
        if (complaints) {
            // The message names the cell by line and row, the (2, 4) used above.
            EXPECT_TRUE(log->Contains("Check positions in LevelEditor ---> 2 4"));
        }
        // Removing the cell must also end the spear's subscription; otherwise the old spear would
        // turn along with the next case's spear and add to its log.
        cell->DestroyImmidiate(true);
        EXPECT_EQ(field->OnFieldMoveComplete.Count(), 0u);
    }
}

TEST_F(MagicSpearsTest, StrikesTheRunOfItsDirectionWithTheEffectTurnedAlongIt) {
    // The spear at (4, 4) on an even line; one bubble on each of the eight runs where no other run passes.
    struct Case {
        // The spear's direction, the one bubble that this direction must take, and the rotation
        // expected of the effect.
        int index;
        ItemPosition struck;
        float angle;
    };
    const std::vector<Case> cases = {{0, {2, 4}, 90},  {1, {2, 5}, 60},  {2, {4, 6}, 0},   {3, {6, 5}, 300},
                                     {4, {6, 4}, 270}, {5, {6, 3}, 235}, {6, {4, 2}, 180}, {7, {2, 3}, 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        ClearGrid();
        // A spear effect still active from the last case would raise the Playing count to 2, and
        // EffectAngle could return its angle.
        TestSupport::Step(1.1f);  // the last effect ends
        // The bubbles of all eight cases are placed each time, so a strike in a wrong direction
        // shows as a wrong cell emptied.
        for (const Case& other : cases) AddBubble(other.struck.line, other.struck.row, 1);
        const FieldItemPtr spear = AddCell(4, 4, {Spear(c.index)});
        // Sounds and counter are cleared after the setup, which leaves just what the activation
        // itself adds.
        Engine::AudioSource::ClearPlayed();
        FieldController::DestroyBubblesCount = 0;

        spear->CurrentMech()->Activate();
        // Exactly one of the eight cells may be empty: the one whose direction equals the spear's.
        for (const Case& other : cases)
            EXPECT_EQ(field->GetItemByIds(other.struck.line, other.struck.row) == nullptr,
                      other.index == c.index)
                << other.index;
        EXPECT_TRUE(spear->IsDestroyed());
        EXPECT_EQ(Playing(EffectsEnum::MagicSpear_Destroy), 1);
        EXPECT_FLOAT_EQ(EffectAngle(), c.angle);
        EXPECT_EQ(Sounds("MagicSpearsFly"), 1);
        EXPECT_EQ(FieldController::DestroyBubblesCount, 2);  // the spear and the bubble
    }
}

TEST_F(MagicSpearsTest, ASpearWithNothingToStrikeStillFliesAndGoes) {
    // Up from the ceiling line, right from the last slot of a line, and a direction the spear does not have.
    struct Case {
        int index;
        int row;
        float angle;
    };
    for (const Case c : {Case{0, 3, 90}, Case{2, 10, 0}, Case{9, 3, 0}}) {
        SCOPED_TRACE(c.index);
        ClearGrid();
        TestSupport::Step(1.1f);
        Engine::AudioSource::ClearPlayed();
        // A bystander on the line below the spear. It must survive, which shows that a spear
        // without a target does not strike elsewhere.
        AddBubble(1, 3, 2);
        auto spear = Spear(c.index);
        const FieldItemPtr cell = AddCell(0, c.row, {spear});
        spear->mech()->Activate();
        EXPECT_TRUE(cell->IsDestroyed());
        EXPECT_EQ(Playing(EffectsEnum::MagicSpear_Destroy), 1);
        EXPECT_FLOAT_EQ(EffectAngle(), c.angle);
        EXPECT_EQ(Sounds("MagicSpearsFly"), 1);
        // Its own destruction, where it had a template to show.
        EXPECT_EQ(Sounds("RegularBubble"), c.index < MagicSpears::kDirections ? 1 : 0);
        EXPECT_NE(field->GetItemByIds(1, 3), nullptr);
    }
}

// What a spear pointing up does to the cell above it, by the kinds of its layers.
TEST_F(MagicSpearsTest, EachKindInTheRunIsStruckByTheSpearsRule) {
    // The layers of the struck cell, the kinds left in it afterwards, and the calls its layers
    // recorded meanwhile. A protected cell must keep its layers and record nothing.
    struct Case {
        const char* name;
        std::vector<const char*> layers;  // top first; "OpenOrc" is an open orc
        std::vector<std::string> after;
        Journal journal;
        bool protectedCell = false;
    };
    using V = std::vector<std::string>;
    // A cover such as the stone or the crow takes the strike alone and the bubble below stays. An
    // orc goes together with the layer under it, and the turtle there is activated. Under an open
    // orc the light bubble is activated and the orc stays, whereas a line blast in its place goes
    // without being activated, and the orc with it.
    const std::vector<Case> cases = {
        {"regular bubble", {"RegularBubbles"}, {}, {"RegularBubbles activated"}},
        {"protected bubble", {"RegularBubbles"}, V{"RegularBubbles"}, {}, true},
        {"stone over a bubble", {"StoneBubble", "RegularBubbles"}, V{"RegularBubbles"}, {}},
        {"unknown cover", {"Crow", "RegularBubbles"}, V{"RegularBubbles"}, {}},
        {"lone ice", {"Ice"}, {}, {}},
        {"normalizer", {"Normalizer"}, V{"Normalizer"}, {}},
        {"group of spirits", {"GroupOfSpirits"}, {}, {"GroupOfSpirits colour 5", "GroupOfSpirits activated"}},
        {"orc over a turtle", {"OrcBubble", "Turtles"}, {}, {"Turtles activated"}},
        {"open orc over a light bubble",
         {"OpenOrc", "LightMagicalBubble"},
         V{"OrcBubble"},
         {"LightMagicalBubble activated"}},
        {"open orc over a line blast", {"OpenOrc", "VerticalLineBlast"}, {}, {}},
        {"closed orc over a group of spirits", {"OrcBubble", "GroupOfSpirits"}, {}, {}},
        {"snake", {"SnakeBubble"}, {}, {"SnakeBubble unhooked"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The struck cell at (0, 4), the spear below it pointing up. The most frequent colour in view is the
        // 5 of the bubbles at (1, 8) and (1, 9), off the run.
        std::vector<std::shared_ptr<IMechanic>> layers;
        // Rec makes layers that write what happens to them into the journal; its second argument,
        // true, gives the open orc.
        for (const char* kind : c.layers)
            layers.push_back(std::string(kind) == "OpenOrc" ? Rec("OrcBubble", true) : Rec(kind));
        // Clearing isCanBlow is what protects the cell.
        AddCell(0, 4, layers)->isCanBlow = !c.protectedCell;
        AddBubble(1, 8, 5);
        AddBubble(1, 9, 5);
        const FieldItemPtr spear = AddCell(1, 4, {Spear(0)});
        // Placing the layers may already have written entries; from here on the journal holds the
        // strike alone.
        journal.clear();
        spear->CurrentMech()->Activate();

        EXPECT_EQ(Stack(0, 4), c.after);
        EXPECT_EQ(journal, c.journal);
        EXPECT_TRUE(spear->IsDestroyed());
        // A struck normalizer stays in its cell, and the cell is put on the field's list instead;
        // no other kind may add to that list.
        EXPECT_EQ(field->normBubbles.size(), std::string(c.name) == "normalizer" ? 1u : 0u);
        // The list holds shared pointers to cells, so an entry left here would outlive ClearGrid
        // and be counted in the following cases.
        field->normBubbles.clear();
        ClearGrid();
    }
}

TEST_F(MagicSpearsTest, ASpearInTheRunGoesOffInTheDirectionItPointsAtWhenStruck) {
    // The first spear at (4, 4) points up through (3, 4) and (2, 4) to (0, 4); the second, at (2, 4), turned
    // right after a move, strikes (2, 6) and (2, 7) and leaves (2, 2) and (1, 4).
    auto first = Spear(0, 1, {0});
    // It starts at 1 with 2 as its one allowed direction, so a single move brings it to 2. The
    // first spear has just 0 allowed and stays pointing up through the same move.
    auto second = Spear(1, 1, {2});
    const FieldItemPtr firstCell = AddCell(4, 4, {first});
    const FieldItemPtr secondCell = AddCell(2, 4, {second});
    const FieldItemPtr below = AddBubble(3, 4, 1);
    // There is no bubble at (2, 5), so reaching (2, 6) and (2, 7) also shows that a gap does not
    // end the run.
    const FieldItemPtr right = AddBubble(2, 6, 2);
    const FieldItemPtr farRight = AddBubble(2, 7, 2);
    const FieldItemPtr left = AddBubble(2, 2, 2);
    field->OnFieldMoveComplete.Raise();
    ASSERT_EQ(second->Index(), 2);
    // Both spears must be subscribed now, or the count of 0 at the end would prove nothing.
    ASSERT_EQ(field->OnFieldMoveComplete.Count(), 2u);

    // Only the first spear is activated by hand; the second goes off because it lies in the first
    // one's run.
    first->mech()->Activate();
    EXPECT_TRUE(firstCell->IsDestroyed());
    EXPECT_TRUE(secondCell->IsDestroyed());
    EXPECT_TRUE(below->IsDestroyed());
    EXPECT_TRUE(right->IsDestroyed());
    EXPECT_TRUE(farRight->IsDestroyed());
    EXPECT_FALSE(left->IsDestroyed());
    EXPECT_EQ(Sounds("MagicSpearsFly"), 2);
    EXPECT_EQ(Playing(EffectsEnum::MagicSpear_Destroy), 2);
    // Two spears, the bubble between them and the two on the right; the bubble on the left is not
    // counted.
    EXPECT_EQ(FieldController::DestroyBubblesCount, 5);
    EXPECT_EQ(field->OnFieldMoveComplete.Count(), 0u) << "neither spear turns any more";
}

TEST_F(MagicSpearsTest, AStruckOrRemovedSpearStopsTurning) {
    // The spear at (2, 3); a striking kind goes off next to it at (2, 2).
    const auto strikeWith = [this](std::shared_ptr<IMechanic> striker) {
        // The cell passed in is not used: the striker gets a cell of its own and reaches the spear
        // by going off. It is captured by value, which keeps the shared layer alive until its case
        // runs.
        return [this, striker](FieldItem&) { AddCell(2, 2, {striker})->CurrentMech()->Activate(); };
    };
    struct Case {
        const char* name;
        std::function<void(FieldItem&)> end;
    };
    const std::vector<Case> cases = {
        {"line blast", strikeWith(std::make_shared<HorizontalLineBlast>())},
        {"bomb", strikeWith(std::make_shared<BombBubble>())},
        {"light-magic bubble", strikeWith(std::make_shared<LightMagicalBubble>())},
        {"removed with its cell", [](FieldItem& cell) { cell.DestroyImmidiate(false); }},
        {"fallen",
         [](FieldItem& cell) {
             // The flag goes up before the layers are destroyed, so that the destruction runs as
             // that of a fallen cell.
             cell.isFromFall = true;
             cell.DestroyMechanics();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FieldItemPtr cell = AddCell(2, 3, {Spear(0, 1, {4})});
        // Exactly one subscriber also proves that the case before it left none behind.
        ASSERT_EQ(field->OnFieldMoveComplete.Count(), 1u);
        c.end(*cell);
        EXPECT_TRUE(cell->IsDestroyed());
        EXPECT_EQ(field->OnFieldMoveComplete.Count(), 0u);
        ClearGrid();
    }
}

TEST_F(MagicSpearsTest, InARealTurnItTurnsAfterAMoveAndTheShotsTouchSetsItOff) {
    field->Target = TargetHandler::Create(*field, {"DestroyAllBubbles"});
    field->Target->Init([this] { field->MoveField(); });
    int moves = 0;
    // Counts finished moves next to the spear's own subscription, which gives the wait below
    // something to watch.
    field->OnFieldMoveComplete.Subscribe([&] { ++moves; });
    // The spear at (1, 4) points up-right, then turns to point right at the bubbles of line 1. Line 0 holds
    // them all; a red pair at its end.
    auto spear = Spear(1, 1, {1, 2});
    AddCell(1, 4, {spear});
    for (const int row : {6, 8}) AddBubble(1, row, 4);
    for (int row = 0; row <= 8; ++row) AddBubble(0, row, 3);
    AddBubble(0, 9, 1);
    AddBubble(0, 10, 1);
    field->MM->InitColorizable();

    // A red shot completes the pair away from the spear: the move's end turns it.
    field->ApplyNewItem(Shot(1, 9, std::make_shared<RegularBubbles>(1, -1)));
    StepToEnd({});
    // The move's end comes some steps after the shot is dealt with, so the test waits for it, with
    // a limit of 600 so that a move that does not come fails the test instead of hanging it.
    ASSERT_TRUE(TestSupport::StepUntil([&] { return moves == 1; }, 600));
    EXPECT_EQ(field->GetItemByIds(0, 9), nullptr);
    EXPECT_EQ(spear->Index(), 2);

    // A blue shot landing next to it sets it off: its line goes.
    field->ApplyNewItem(Shot(2, 4, std::make_shared<RegularBubbles>(2, -1)));
    StepToEnd({});
    EXPECT_EQ(field->GetItemByIds(1, 4), nullptr);
    EXPECT_EQ(field->GetItemByIds(1, 6), nullptr);
    EXPECT_EQ(field->GetItemByIds(1, 8), nullptr);
    EXPECT_EQ(Sounds("MagicSpearsFly"), 1);
}

TEST_F(MagicSpearsTest, TheLevelFileGivesItsDirectionTurnAndAllowedDirections) {
    // The place of a value in the array is the direction it allows, so this text allows 0, 3 and
    // 6.
    const auto made = MechanicBase::Create(
        "MagicSpears",
        *Engine::ParseJson(
            R"({"index": 6, "rotation": 1, "positions": [true, false, false, true, false, false, true, false]})"));
    // A borrowed pointer: made owns the mechanic and must outlive its use. The cast also checks
    // that the name led to the right type.
    const auto* spear = dynamic_cast<MagicSpears*>(made.get());
    ASSERT_NE(spear, nullptr);
    EXPECT_EQ(spear->Index(), 6);
    EXPECT_EQ(spear->rotation, 1);
    EXPECT_EQ(spear->positions,
              (MagicSpears::Positions{true, false, false, true, false, false, true, false}));
    const auto bare = MechanicBase::Create("MagicSpears");
    const auto* plain = dynamic_cast<MagicSpears*>(bare.get());
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->positions, MagicSpears::Positions{}) << "no data: no allowed direction";
}

}  // namespace
