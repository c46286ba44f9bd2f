/*
 * Checks the axe bubble in three stages: which cells it picks, how its thrown arrows fly and land,
 * and what a landing does to a cell. Target choice is read from SearchTargets without a throw; the
 * flight runs from Activate through timed steps, with field->ActivatedCS counting the axes still
 * out; landings are also exercised alone through StrikeByAxe. The fixture's helpers build cells
 * from real axes and stones or from recording layers that write to the shared journal. Priority
 * and goal decide the candidates and scripted random draws pick among them, so each test sets
 * these up before it activates the axe.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/mechanics/Covers.h"
#include "bubble/mechanics/MagicAxes.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/PlainKinds.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "bubble/mechanics/StrikeTest.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "support/ScriptedRandom.h"

namespace {

using Bubble::Mechanics::Logic::MagicAxes;
using Bubble::Mechanics::Logic::RegularBubbles;
using Bubble::Mechanics::Logic::StrikeByAxe;
using TestSupport::DrawOf;
using TestSupport::Step;
using V = std::vector<std::string>;
using Positions = std::vector<ItemPosition>;

class MagicAxesTest : public StrikeTest {
protected:
    void BeforeField() override { TestSupport::RegisterEffects({Bubble::EffectsEnum::MagicAxesDestr}); }
    void SetUp() override {
        StrikeTest::SetUp();
        TestSupport::ScriptedRandom::Install({});  // every draw takes the first candidate
    }

    // An axe bubble; doomed (as in a popping chain) its own cell is no target of its axes.
    FieldItemPtr AddAxe(int line, int row, bool doomed = false) {
        // The axe is a real MagicAxes, not a recording layer, so activating it runs the actual
        // search and throw.
        const FieldItemPtr cell = AddCell(line, row, {std::make_shared<MagicAxes>()});
        cell->waitForDestroy = doomed;
        return cell;
    }
    FieldItemPtr AddStone(int line, int row) {
        return AddCell(line, row, {std::make_shared<Bubble::Mechanics::Logic::StoneBubble>()});
    }
    FieldItemPtr AddStack(int line, int row, const V& kinds) {
        std::vector<std::shared_ptr<Bubble::Mechanics::Base::IMechanic>> layers;
        for (const std::string& kind : kinds) layers.push_back(Rec(kind));
        return AddCell(line, row, layers);
    }
    // The axe must be the cell's current layer. Under a cover it has to be reached through
    // Mechanics() instead, as the ice test does.
    static MagicAxes& Axe(const FieldItemPtr& cell) { return *cell->CurrentMech()->LogicAs<MagicAxes>(); }
    void SetPriority(const std::string& key) {
        // A fresh manager drops the priority of the previous case, so the key added here is the
        // only one set. Whatever the old manager held goes with it, so tests call this before they
        // place cells.
        field->MM = std::make_unique<Bubble::MechanicManager>(*field);
        field->MM->AddPriority("MagicAxes", {{key, 100}});
    }
    void SetGoal(const std::string& goal) {
        field->Target = TargetHandler::Create(*field, {goal});
        // A failed ASSERT_TRUE leaves only this helper, not the test that called it.
        ASSERT_TRUE(field->Target);
    }
    // The cells of the list that are gone.
    Positions Gone(const Positions& watched) const {
        // The result keeps the order of the watched list and names a cell once however many axes
        // hit it. Expected lists must therefore follow the watched order.
        Positions gone;
        for (const ItemPosition at : watched)
            if (!field->GetItemByIds(at.line, at.row)) gone.push_back(at);
        return gone;
    }
};

TEST_F(MagicAxesTest, EachPriorityKeySearchesInItsOrderAndSkipsBanditsExtraMovesAndDoomedCells) {
    // The throwing axe at (0, 0) is doomed. Bubbles at (0, 4), (0, 7), (0, 10); stones (blockers) at (0, 3),
    // (0, 6), (0, 9); other axes at (0, 5), (0, 8), (1, 0). Never chosen: the bandit at (0, 1), the extra
    // moves at (0, 2) and the doomed bubble at (1, 1).
    const Positions every{{0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}, {0, 9}, {0, 10}, {1, 0}};
    const Positions bubbles{{0, 4}, {0, 7}, {0, 10}};
    const Positions stones{{0, 3}, {0, 6}, {0, 9}};
    const Positions axes{{0, 5}, {0, 8}, {1, 0}};
    struct Case {
        const char* key;
        const char* goal;
        Positions found;
    };
    const std::vector<Case> cases = {
        {"random", "DestroyAllBubbles", every},
        {"target", "DestroyAllBubbles", bubbles},
        {"blocker", "DestroyAllBubbles", stones},
        {"axe", "DestroyAllBubbles", axes},
        {"anything", "DestroyAllBubbles", every},
        {"target", "Turtles", every},  // no turtle in view
        {"target", "Kite", every},
        {"target", "Bandit", every},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.goal);
        SetPriority(c.key);
        SetGoal(c.goal);
        // Being doomed keeps (0, 0) out of the expected lists, even under the "axe" key, where it
        // would otherwise qualify by kind.
        const FieldItemPtr own = AddAxe(0, 0, true);
        AddStack(0, 1, {"BanditBubbles"});
        AddStack(0, 2, {"PlusMoves"});
        for (const ItemPosition at : stones) AddStone(at.line, at.row);
        for (const ItemPosition at : bubbles) AddBubble(at.line, at.row, 1);
        for (const ItemPosition at : axes) AddAxe(at.line, at.row);
        AddBubble(1, 1, 2)->waitForDestroy = true;
        // The comparison is sensitive to order: line by line, then by row, so (1, 0) comes last.
        // The cells were added as stones, bubbles and axes, which shows that the order comes from
        // the grid and not from insertion.
        EXPECT_EQ(Axe(own).SearchTargets(), c.found);
        ClearGrid();
    }
}

TEST_F(MagicAxesTest, BlockersFirstThenTheGoalThenAnyCell) {
    // Without a blocker in view "blocker" takes the goal's bubbles; without those either, any cell.
    SetPriority("blocker");
    SetGoal("DestroyAllBubbles");
    const FieldItemPtr own = AddAxe(0, 0, true);
    AddBubble(0, 4, 1);
    // The snake counts neither as a blocker nor as one of the goal's bubbles. Were it a blocker,
    // the first search would return (0, 6) instead of (0, 4).
    AddStack(0, 6, {"SnakeBubble"});
    EXPECT_EQ(Axe(own).SearchTargets(), (Positions{{0, 4}}));
    field->GetItemByIds(0, 4)->DestroyImmidiate(false);
    EXPECT_EQ(Axe(own).SearchTargets(), (Positions{{0, 6}}));
}

TEST_F(MagicAxesTest, ThreeAxesFlyToThreeDifferentCellsOrToRandomCellsInView) {
    // Priority "axe": with three other axes the three go to three of them (the draws take the last, then
    // the first of those left); with one or two the axes go to cells drawn among every cell in view but the
    // doomed one, the extra moves at (0, 2) and the bandit at (0, 1) among them, one of them twice.
    struct Case {
        int others;
        std::vector<double> draws;
        Positions struck;
    };
    // After the leading 0.5 the draws pick targets. With three other axes, index 2 of 3 is (0, 9),
    // then the first of the two left is (0, 5), then (0, 7) remains. With two others the four
    // cells are (0, 1), (0, 2), (0, 5) and (0, 7), and indices 0, 1, 1 hit (0, 2) twice. With one
    // other, indices 1, 1, 0 of three cells give (0, 2), (0, 2), (0, 1).
    const std::vector<Case> cases = {
        {3, {0.5, DrawOf(2, 3), 0, 0}, {{0, 5}, {0, 7}, {0, 9}}},
        {2, {0.5, DrawOf(0, 4), DrawOf(1, 4), DrawOf(1, 4)}, {{0, 1}, {0, 2}}},
        {1, {0.5, DrawOf(1, 3), DrawOf(1, 3), DrawOf(0, 3)}, {{0, 1}, {0, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.others);
        SetPriority("axe");
        const FieldItemPtr own = AddAxe(0, 0, true);
        AddStack(0, 1, {"BanditBubbles"});
        AddStack(0, 2, {"PlusMoves"});
        Positions watched{{0, 1}, {0, 2}};
        for (int other = 0; other < c.others; ++other) {
            const ItemPosition at{0, 5 + 2 * other};
            AddAxe(at.line, at.row);
            watched.push_back(at);
        }
        Engine::AudioSource::ClearPlayed();
        // Installed once the grid is built, so that placing cells cannot use up a value meant for
        // the throw.
        auto draws = TestSupport::ScriptedRandom::Install({});
        for (const double draw : c.draws) draws->Push(draw);
        own->CurrentMech()->Activate();
        EXPECT_TRUE(own->IsDestroyed());
        EXPECT_EQ(field->ActivatedCS, 3);
        EXPECT_TRUE(field->isCSActivated);
        EXPECT_FALSE(field->isFieldReady());
        EXPECT_EQ(Sounds("MW"), 1);
        EXPECT_EQ(TestSupport::Playing(Bubble::EffectsEnum::MagicAxesDestr), 3);
        // The steps bracket the landing: 0.335 s is just before it, 0.345 s just after, and at
        // 0.355 s the counter has dropped from 3 to 0. Cells thus vanish one step before the field
        // stops counting the axes, and merging the steps would hide that order.
        Step(0.335f);
        EXPECT_EQ(Gone(watched), Positions{}) << "no landing before 0.34 s";
        Step(0.01f);
        EXPECT_EQ(Gone(watched), c.struck);
        EXPECT_EQ(field->ActivatedCS, 3) << "the axes are still on their way";
        Step(0.01f);
        EXPECT_EQ(field->ActivatedCS, 0);
        EXPECT_EQ(Engine::GameObject::Find("WhirlArrow(Clone)"), nullptr)
            << "the arrows are back in the pool";
        Step(1.0f);  // the effects end too
        ClearGrid();
        // Lowered by hand so that the next case's check of the flag proves a new activation rather
        // than a leftover.
        field->isCSActivated = false;
    }
}

TEST_F(MagicAxesTest, ACoverOverTheAxeGoesFirstAndWithoutATargetNothingIsThrown) {
    SetPriority("target");
    SetGoal("Kite");
    // No kite is in view, so the search falls back to any cell. The bandit and the extra moves are
    // never chosen there and the axe's own cell is doomed, which leaves no target at all.
    const FieldItemPtr own =
        AddCell(0, 0, {std::make_shared<Bubble::Mechanics::Logic::Ice>(), std::make_shared<MagicAxes>()});
    own->waitForDestroy = true;
    AddStack(0, 1, {"BanditBubbles"});
    AddStack(0, 2, {"PlusMoves"});
    // The counter is static and carries over between tests, so only its growth is compared.
    const int counted = FieldController::DestroyBubblesCount;
    // Layers are listed from the top, so index 1 is the axe beneath the ice. Two layers go but the
    // destroy count grows by one, and the sound plays although nothing is thrown.
    own->Mechanics()[1]->Activate();
    EXPECT_TRUE(own->IsDestroyed()) << "the ice, then the axe bubble";
    EXPECT_EQ(FieldController::DestroyBubblesCount, counted + 1);
    EXPECT_EQ(field->ActivatedCS, 0);
    EXPECT_EQ(Sounds("MW"), 1);
    EXPECT_EQ(TestSupport::Playing(Bubble::EffectsEnum::MagicAxesDestr), 0);
}

TEST_F(MagicAxesTest, ALandingWrecksTheCellByItsTopLayer) {
    struct Case {
        const char* name;
        V stack;
        V journal;
        V after;
    };
    // The top layer decides how deep the strike goes. An orc, fog or ice takes the bubble beneath
    // along, while the kettle loses only itself and leaves its bubble. The vine stays in place and
    // is merely crushed. Ice differs here from a line blast, which leaves the bubble under it
    // standing.
    const std::vector<Case> cases = {
        {"orc over extra moves", {"OrcBubble", "PlusMoves"}, {"PlusMoves unhooked"}, {}},  // once
        {"fog over extra moves", {"FogBubble", "PlusMoves"}, {"PlusMoves unhooked"}, {}},
        {"orc over a bubble", {"OrcBubble", "RegularBubbles"}, {}, {}},
        {"snake", {"SnakeBubble"}, {"SnakeBubble unhooked"}, {}},
        {"extra moves", {"PlusMoves"}, {"PlusMoves unhooked"}, {}},
        {"kettle: its layer only",
         {"KattleBubble", "RegularBubbles"},
         {"KattleBubble unhooked"},
         {"RegularBubbles"}},
        {"vine", {"VineBubble"}, {"VineBubble crushed -1"}, {"VineBubble"}},
        {"ice over a bubble", {"Ice", "RegularBubbles"}, {}, {}},
        {"light magic", {"LightMagicalBubble"}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        const FieldItemPtr cell = AddStack(0, 5, c.stack);
        // Called directly, without a throw, so the journal and the stack show the effect of a
        // single landing.
        StrikeByAxe(*cell);
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(Stack(0, 5), c.after);
        ClearGrid();
    }

    // An activated layer (a bubble queued in the pop wave) is left alone.
    const FieldItemPtr queued = AddBubble(0, 5, 1);
    queued->CurrentMech()->IsActivated = true;
    StrikeByAxe(*queued);
    EXPECT_EQ(Stack(0, 5), V{"RegularBubbles"});
}

TEST_F(MagicAxesTest, FogAndSproutsAroundTheLandingLoseTheirTopLayer) {
    const FieldItemPtr struck = AddBubble(0, 5, 1);
    AddStack(0, 4, {"FogBubble", "RegularBubbles"});
    AddStack(0, 6, {"SproutBubble", "RegularBubbles"});
    // This cell touches the struck one from the line below, yet its ice stays: the side effect
    // reaches fog and sprouts, not every cover. Those two lose one layer only, and their bubbles
    // remain.
    AddStack(1, 5, {"Ice", "RegularBubbles"});
    StrikeByAxe(*struck);
    EXPECT_EQ(Stack(0, 5), V{});
    EXPECT_EQ(Stack(0, 4), V{"RegularBubbles"});
    EXPECT_EQ(Stack(0, 6), V{"RegularBubbles"});
    EXPECT_EQ(Stack(1, 5), (V{"Ice", "RegularBubbles"}));
}

TEST_F(MagicAxesTest, ArrowsTurnToTheirTargetsALandingOnAVanishedCellDoesNothingAndTheFallCheckFollows) {
    // Random draws take the first of the cells left: (0, 4), (0, 5), (0, 6). (0, 5) vanishes during the
    // flight; the bubble at (1, 5), held by (0, 5) and (0, 6) only, falls at the settle step.
    SetPriority("random");
    const FieldItemPtr own = AddAxe(0, 0, true);
    // Each chosen cell leaves the candidates, so taking the first every time yields three
    // different cells. The bubble at (1, 5) would be fourth and is never drawn.
    for (const int row : {4, 5, 6}) AddBubble(0, row, 1);
    const FieldItemPtr hanging = AddBubble(1, 5, 2);
    own->CurrentMech()->Activate();
    ASSERT_EQ(field->ActivatedCS, 3);
    // Each arrow is turned from straight up towards its target, to the right on the same line.
    const Engine::GameObject* arrow = Engine::GameObject::Find("WhirlArrow(Clone)");
    ASSERT_NE(arrow, nullptr);
    // Adding 360 before fmod makes -90 and 270 degrees compare equal, since both fold to 270.
    EXPECT_NEAR(std::fmod(arrow->transform().eulerAngles().z + 360.0f, 360.0f), 270.0f, 0.01f);
    Step(0.2f);
    field->GetItemByIds(0, 5)->DestroyImmidiate(false);
    // This brings the flight to 0.345 s, past the landing. The axe sent to (0, 5) finds no cell
    // there, and the other two still strike theirs.
    Step(0.145f);
    EXPECT_EQ(Gone({{0, 4}, {0, 6}}), (Positions{{0, 4}, {0, 6}}));
    // Both of its supports are gone by now, yet it stays until the axes are settled, one step
    // later.
    EXPECT_FALSE(hanging->IsDestroyed());
    Step(0.01f);
    EXPECT_EQ(field->ActivatedCS, 0);
    const auto& falling = field->freeItems;
    // Either outcome proves the fall: the bubble may still be among the falling items or already
    // be destroyed.
    EXPECT_TRUE(std::find(falling.begin(), falling.end(), hanging) != falling.end() ||
                hanging->IsDestroyed());
}

}  // namespace
