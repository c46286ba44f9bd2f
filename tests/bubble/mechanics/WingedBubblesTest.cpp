/*
 * Takes winged bubbles through a field and pins down where they end up. A bubble that loses its
 * support picks a destination through the manager's priority table, is filed there in the grid at
 * once and plays its flight afterwards, or pops when it cannot go anywhere. The fixture files the
 * bubble in a cell and colours it, and scripted draws decide first the priority and then the
 * place, so a flight has one exact outcome. The later tests cover how a winged bubble matches a
 * mechanic that covers another one, and which colour an uncoloured cell receives.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/mechanics/DoubleBubble.h"
#include "bubble/mechanics/JellyfishBubble.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "bubble/mechanics/TestLogics.h"
#include "bubble/mechanics/WingedBubbles.h"
#include "engine/Json.h"
#include "engine/audio/AudioSource.h"
#include "support/FieldTest.h"
#include "support/ScriptedRandom.h"

namespace {

using Bubble::Mechanics::Base::MechType;
using Bubble::Mechanics::Logic::DoubleBubble;
using Bubble::Mechanics::Logic::JellyfishBubble;
using Bubble::Mechanics::Logic::MechanicBase;
using Bubble::Mechanics::Logic::RegularBubbles;
using Bubble::Mechanics::Logic::WingedBubbles;
using TestSupport::DrawOf;
using TestSupport::ScriptedRandom;

// Flight times below are counted in these steps: 92 of them are about 1.53 s, 30 are half a
// second.
constexpr float kFrame = 1.0f / 60;

class WingedBubblesTest : public TestSupport::FieldTest {
protected:
    // A winged bubble with its graphics, filed by the manager like one read from a level.
    std::shared_ptr<WingedBubbles> AddWinged(int line, int row, int color, int group = -1) {
        // The cast gives null if the factory builds another type, and the lines below use the
        // result unchecked.
        auto logic = std::dynamic_pointer_cast<WingedBubbles>(
            MechanicBase::Create("WingedBubbles", {{"color", color}, {"group", group}}));
        AddCell(line, row, {logic});
        // The colour is set once the bubble sits in its cell, because an uncoloured one takes the
        // colour the grid holds for that place.
        logic->SetColor();
        return logic;
    }
    // A jellyfish (a blocker) at (0, 0) with 2 free places; alone at (0, 3), colour 3, with 4; at (0, 6),
    // colour 2, and (0, 7), colour 1, with 3 each; and a column of colour 4 zigzagging down the right edge to
    // line 4, which keeps the lines down to 4 on the field, its cells with 1 or 3 free places.
    void Surroundings() {
        AddCell(0, 0, {std::make_shared<JellyfishBubble>(1, -1)});
        AddBubble(0, 3, 3);
        AddBubble(0, 6, 2);
        AddBubble(0, 7, 1);
        for (int line = 0; line <= 4; ++line) AddBubble(line, line % 2 == 0 ? 10 : 9, 4);
    }
};

// pick counts from 0, so 20 of 21 is the last candidate.
struct MoveCase {
    const char* name;
    Bubble::PriorityTable priorities;  // empty: the level gives none
    int priorityDraw;                  // 0 to 99
    int color;
    int pick, of;  // the candidate drawn, out of the candidates offered
    ItemPosition want;
};

TEST_F(WingedBubblesTest, AnUnsupportedWingedBubbleFliesByTheDrawnPriority) {
    // Candidates: same colour (0, 5), (1, 5), (1, 6); single (0, 2), (0, 4), (1, 2), (1, 3); blocker (0, 1),
    // (1, 0); any: all 21 around the bubbles and the column, (1, 6) twice as the neighbour of two bubbles,
    // (4, 9) last.
    const std::vector<MoveCase> cases = {
        {"same colour", {{"sameColor", 100}}, 0, 2, 0, 3, {0, 5}},
        {"same colour without that colour falls back to single", {{"sameColor", 100}}, 0, 5, 0, 4, {0, 2}},
        {"single", {{"single", 50}, {"group", 50}}, 30, 2, 0, 4, {0, 2}},
        {"group", {{"single", 50}, {"group", 50}}, 70, 2, 20, 21, {4, 9}},
        {"blocker", {{"blocker", 100}}, 0, 2, 1, 2, {1, 0}},
        {"no priorities: random", {}, 0, 2, 20, 21, {4, 9}},
        {"a draw past the weights: random", {{"single", 10}}, 60, 2, 20, 21, {4, 9}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        field->DestroyAllItems();
        // A new manager drops the priorities of the row before, which the row without priorities
        // depends on.
        field->MM = std::make_unique<Bubble::MechanicManager>(*field);
        Engine::AudioSource::ClearPlayed();
        if (!c.priorities.empty()) field->MM->AddPriority("WingedBubbles", c.priorities);
        Surroundings();
        const auto winged = AddWinged(4, 2, c.color);
        // Kept to recognise the cell later: the flight must move this very object, not put a new
        // one at the destination.
        const FieldItemPtr cell = field->GetItemPtr(4, 2);
        // The draws are used in this order, the priority before the place.
        ScriptedRandom::Install({DrawOf(c.priorityDraw, 100), DrawOf(c.pick, c.of)});

        // Nothing touches (4, 2), so this check finds the winged bubble without support.
        field->FreeItemsFall({});
        // The new place is taken before the flight has been played; isRelocete marks the cell as
        // still on its way.
        ASSERT_EQ(field->GetItemByIds(c.want.line, c.want.row), cell.get());
        EXPECT_EQ(field->GetItemByIds(4, 2), nullptr);
        EXPECT_FALSE(cell->waitForDestroy);
        EXPECT_TRUE(cell->isRelocete);
        EXPECT_EQ(Sounds("Winged"), 1);
        ASSERT_TRUE(winged->anim);
        EXPECT_TRUE(winged->anim->IsPlaying("WingsFly"));

        TestSupport::Step(kFrame, 92);
        EXPECT_FALSE(cell->isRelocete);
        EXPECT_TRUE(winged->anim->IsPlaying("WingsFromFly"));
        EXPECT_EQ(field->GetItemByIds(c.want.line, c.want.row), cell.get()) << "it stays put";
    }
}

TEST_F(WingedBubblesTest, PopsInsteadOfFlyingWhenNoPlaceIsLeft) {
    enum class Setting { Alone, OthersFalling, StillFlying };
    const std::vector<std::pair<const char*, Setting>> cases = {
        {"the last bubble of the field", Setting::Alone},
        {"every other bubble falls in the same check", Setting::OthersFalling},
        {"a second fall within the flight", Setting::StillFlying},
    };
    for (const auto& [name, setting] : cases) {
        SCOPED_TRACE(name);
        field->DestroyAllItems();
        field->MM = std::make_unique<Bubble::MechanicManager>(*field);
        field->MM->AddPriority("WingedBubbles", {{"blocker", 100}});
        Engine::AudioSource::ClearPlayed();
        AddWinged(4, 2, 2);
        FieldItemPtr cell = field->GetItemPtr(4, 2);
        // This bubble hangs from nothing either, so it cannot serve as a neighbour to fly to.
        if (setting == Setting::OthersFalling) AddBubble(4, 6, 1);
        if (setting == Setting::StillFlying) {
            Surroundings();
            // The second of the two places beside the jellyfish is (1, 0).
            ScriptedRandom::Install({DrawOf(0, 100), DrawOf(1, 2)});
            field->FreeItemsFall({});
            ASSERT_EQ(field->GetItemByIds(1, 0), cell.get()) << "flew under the jellyfish";
            TestSupport::Step(kFrame, 30);
            // With the jellyfish gone, (1, 0) has no support while the bubble is still in flight.
            // Places beside the other bubbles remain free, yet it has to pop.
            field->GetItemPtr(0, 0)->DestroyImmidiate(false);
        }
        // The counter is static and carries over between rows, so it is cleared right before the
        // check that is measured.
        FieldController::DestroyBubblesCount = 0;
        field->FreeItemsFall({});
        EXPECT_TRUE(cell->IsDestroyed());
        // The count is 1 even in the row where an ordinary bubble falls in the same check.
        EXPECT_EQ(FieldController::DestroyBubblesCount, 1);
        // The one sound in the last row belongs to the first flight; popping adds none.
        EXPECT_EQ(Sounds("Winged"), setting == Setting::StillFlying ? 1 : 0);
    }
}

TEST_F(WingedBubblesTest, UnderAnOrcOnlyAColourBubbleOfItsColourMatches) {
    const auto winged = AddWinged(0, 0, 2);
    // Files the orc first with the other mechanic beneath it and returns the orc, so CompareData
    // has to look past its argument to what shares the cell.
    const auto orcOver = [this](int row, std::shared_ptr<Bubble::Mechanics::Base::IMechanic> under) {
        auto orc = TestLogics::Make("OrcBubble");
        AddCell(2, row, {orc, std::move(under)});
        return orc;
    };
    const auto sameColour = orcOver(2, std::make_shared<RegularBubbles>(2, -1));
    const auto otherColour = orcOver(4, std::make_shared<RegularBubbles>(3, -1));
    // Both halves have the winged bubble's colour 2, so a refusal here comes from the type beneath
    // and not from the colour.
    const auto twoColour = orcOver(6, DoubleBubble::FromData({{"color1", 2}, {"color2", 2}}));
    const auto lone = TestLogics::Make("OrcBubble");
    AddCell(2, 8, {lone});
    EXPECT_TRUE(winged->CompareData(MechType::OrcBubble, sameColour.get()));
    EXPECT_FALSE(winged->CompareData(MechType::OrcBubble, otherColour.get()));
    EXPECT_FALSE(winged->CompareData(MechType::OrcBubble, twoColour.get()));
    EXPECT_FALSE(winged->CompareData(MechType::OrcBubble, lone.get()));
    EXPECT_TRUE(winged->CompareData(MechType::WingedBubbles, AddWinged(0, 4, 2).get()));
}

TEST_F(WingedBubblesTest, AnUncolouredCellTakesAColourTheGunStillDeals) {
    field->colors = ColorGrid(11, 3, 0);
    field->colors(5, 1) = 4;
    // With a single colour to deal, the draw below can only give 3.
    gun->avaliableColors = {3};
    EXPECT_EQ(AddWinged(1, 5, 0, 0)->color, 4) << "the generator's colour";
    // The colour 1 passed in is not kept: with group 0 and nothing in the grid at this place, the
    // gun's colours decide.
    const auto drawn = AddWinged(1, 2, 1, 0);
    EXPECT_EQ(drawn->color, 3);
    ASSERT_TRUE(drawn->graphics);
    EXPECT_EQ(drawn->graphics->name(), "WingedBubbles");
    EXPECT_EQ(AddWinged(1, 7, 5, -1)->color, 5) << "a negative group keeps its colour";
}

}  // namespace
