/*
 * Checks how fog, ice, blockers, stone, spiny bubbles and vortexes react to a chain popping beside
 * them, to a shot touching them and to their own activation. The first group of tests calls the
 * mechanic manager directly, so one reaction can be seen without the rest of a turn. The second
 * group lands real shots and steps frames until the pop wave ends, which also brings in matching,
 * locks and the order of reactions. A cell holds a list of layers with the cover first and the
 * bubble under it second, so many checks compare that list before and after.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/LevelHud.h"
#include "bubble/mechanics/Covers.h"
#include "bubble/mechanics/MechanicBase.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/TestLogics.h"
#include "engine/audio/AudioSource.h"
#include "support/FieldTest.h"

namespace {

using Bubble::Mechanics::Base::IMechanic;
using Bubble::Mechanics::Base::Mechanic;
using Bubble::Mechanics::Base::MechanicPtr;
using Bubble::Mechanics::Logic::MechanicBase;
using Sound = TestSupport::PlayedSound;

class Covers : public TestSupport::FieldTest {
protected:
    Bubble::MechanicManager& MM() { return *field->MM; }
    // Makes the logic by its registered name; it becomes a layer when AddCell puts it on a cell.
    static std::shared_ptr<IMechanic> Kind(const std::string& name) { return MechanicBase::Create(name); }
    static std::shared_ptr<IMechanic> Red() { return MechanicBase::Create("RegularBubbles", {{"color", 1}}); }
    // Three red bubbles at (4, 2) to (4, 4).
    std::vector<FieldItem*> RedChain() {
        // Three is enough for neighbours to react; a chain of two leaves fog and ice alone.
        std::vector<FieldItem*> chain;
        for (int row = 2; row <= 4; ++row) chain.push_back(AddBubble(4, row, 1).get());
        return chain;
    }
    // Pops the chain: its neighbours react, then its layers are activated.
    void Pop(const std::vector<FieldItem*>& chain) {
        // The layers are collected as owning pointers before the neighbours react, so the second
        // call works on the layers that were in front when the pop began.
        std::vector<MechanicPtr> layers;
        for (FieldItem* cell : chain) layers.push_back(cell->Mechanics().front());
        // The returned list is not needed here; the call is made for its effect on the neighbours.
        MM().GetActivatableChainNeighbors(chain, chain.front()->CurrentMech());
        MM().ActivateItemNeighbors(layers);
    }
};

// One row per kind, stating the expected answer to each of the three stages of the test below.
struct KindCase {
    const char* kind;
    // True when a popped chain of three in the next cells destroys it.
    bool goesNextToAChain;
    // True when a touching shot puts its layer into the manager's touchChainMech list, to be
    // activated later.
    bool joinsTheTouchWave;
    // True when touching it activates the shot instead.
    bool popsTheShot;
    // An empty name means that the destruction must be silent.
    Sound sound;  // of its destruction
};

TEST_F(Covers, EachKindAnswersTheChainTheTouchAndItsDestructionByItsRole) {
    const std::vector<KindCase> cases = {
        {"FogBubble", true, true, false, {}},
        {"Ice", true, false, false, {"Ice", 2.0f}},
        {"RandomBlocker", false, true, false, {"BottleBreak", 1.5f}},
        {"StoneBubble", false, false, false, {"Stone", 2.0f}},
        {"SpinyBubble", false, false, true, {"SpinyBubble", 2.0f}},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        // All kinds use the same cells, and touchChainMech keeps its entries between calls, so the
        // field, the list and the level state are cleared before the next kind.
        field->DestroyAllItems();
        MM().touchChainMech.clear();
        field->ResetLevelState();

        // Next to a popped chain of three.
        const auto chain = RedChain();
        const FieldItemPtr near = AddCell(3, 3, {Kind(c.kind)});
        ASSERT_TRUE(near->CurrentMech()->LogicAs<MechanicBase>()->graphics) << "shown from its Init";
        Pop(chain);
        EXPECT_EQ(near->IsDestroyed(), c.goesNextToAChain);
        // A destroyed cell must also be gone from the grid, not just marked as destroyed.
        EXPECT_EQ(field->GetItemByIds(3, 3) == nullptr, c.goesNextToAChain);

        // Touched by the landing shot.
        const FieldItemPtr touched = AddCell(6, 5, {Kind(c.kind)});
        // The owning pointer keeps the layer valid after its cell has been destroyed.
        const MechanicPtr layer = touched->CurrentMech()->shared_from_this();
        const MechanicPtr shot = AddBubble(6, 4, 2)->CurrentMech()->shared_from_this();
        MM().ActivateTouchItems(*shot->Item());
        // Compares the whole list, so a kind that joins must be its one entry, with no duplicate.
        EXPECT_EQ(MM().touchChainMech == std::vector<MechanicPtr>{layer}, c.joinsTheTouchWave);
        EXPECT_EQ(shot->IsActivated, c.popsTheShot);
        EXPECT_FALSE(layer->IsActivated) << "the touch itself leaves the kind in place";

        // Its own activation (the touch wave's, or an area effect's) destroys it with its sound.
        Engine::AudioSource::ClearPlayed();
        // Activated directly, standing in for the wave, so even stone, which neither a chain nor a
        // touch removes, is shown to be destructible.
        layer->Activate();
        EXPECT_TRUE(touched->IsDestroyed());
        if (c.sound.name.empty())
            EXPECT_TRUE(TestSupport::LevelSounds().empty());
        else
            EXPECT_EQ(TestSupport::LevelSounds(), std::vector<Sound>{c.sound});
    }
}

TEST_F(Covers, NoBubbleMatchesTheKindsButEveryLineBlastDoes) {
    const auto red = AddBubble(5, 5, 1)->CurrentMech()->shared_from_this();
    const auto blast =
        AddCell(5, 6, {TestLogics::Make("HorizontalLineBlast")})->CurrentMech()->shared_from_this();
    for (const char* kind : {"FogBubble", "Ice", "RandomBlocker", "StoneBubble", "SpinyBubble"}) {
        SCOPED_TRACE(kind);
        const FieldItemPtr cell = AddCell(4, 5, {Kind(kind)});
        EXPECT_FALSE(cell->CurrentMech()->CompareMechanics(red.get()));
        EXPECT_TRUE(cell->CurrentMech()->CompareMechanics(blast.get()));
        // Frees (4, 5) for the next kind.
        cell->DestroyImmidiate(false);
    }
}

TEST_F(Covers, IceLocksTheBubbleUnderItUntilANeighbouringPopTakesIt) {
    const auto chain = RedChain();
    const FieldItemPtr covered = AddCell(3, 3, {Kind("Ice"), Red()});
    // Brings the lock flags up to date with the layers just placed, before they are read below.
    field->UpdateLocks();
    // Index 0 is the ice, index 1 the bubble. Holding the pointer lets the later checks prove that
    // the same bubble survives, not a new one.
    const MechanicPtr bubble = covered->Mechanics()[1];
    const Mechanic* red = chain.front()->CurrentMech();

    // Locked: it takes no part in a red chain.
    EXPECT_TRUE(bubble->IsLocked);
    EXPECT_TRUE(covered->GetCompatibleMechanics(red).empty());

    // The pop costs the cell one layer: {ice, bubble} becomes {bubble}, and the bubble is unlocked
    // without another UpdateLocks call here.
    Pop(chain);
    ASSERT_FALSE(covered->IsDestroyed());
    EXPECT_EQ(covered->Mechanics(), std::vector<MechanicPtr>{bubble});
    EXPECT_FALSE(bubble->IsLocked);
    const FieldItemPtr next = AddBubble(3, 4, 1);
    EXPECT_EQ(covered->GetCompatibleMechanics(next->CurrentMech()), std::vector<MechanicPtr>{bubble});
}

TEST_F(Covers, AChainOfTwoLeavesFogAndIceInPlace) {
    const FieldItemPtr a = AddBubble(4, 2, 1);
    const FieldItemPtr b = AddBubble(4, 3, 1);
    const FieldItemPtr fog = AddCell(3, 2, {Kind("FogBubble")});
    const FieldItemPtr ice = AddCell(3, 3, {Kind("Ice"), Red()});
    // The same neighbours would react to three bubbles; with two the call returns nothing and
    // removes no layer.
    EXPECT_TRUE(MM().GetActivatableChainNeighbors({a.get(), b.get()}, a->CurrentMech()).empty());
    EXPECT_EQ(fog->Mechanics().size(), 1u);
    EXPECT_EQ(ice->Mechanics().size(), 2u);
}

TEST_F(Covers, ChainsRunThroughAFoggedBubbleOfTheirColour) {
    // Fog differs from ice here: the bubble under it can still be matched, even after the locks
    // are updated.
    const FieldItemPtr fogged = AddCell(4, 4, {Kind("FogBubble"), Red()});
    field->UpdateLocks();
    const FieldItemPtr red = AddBubble(4, 5, 1);
    const FieldItemPtr blue = AddBubble(4, 3, 3);
    // The bubble under the fog matches a red activator; a red bubble matches the fog-topped cell's colour.
    EXPECT_EQ(fogged->GetCompatibleMechanics(red->CurrentMech()),
              std::vector<MechanicPtr>{fogged->Mechanics()[1]});
    // The other direction: with the fog on top as the activator, the colour compared is that of
    // the bubble beneath it, so red (1) matches and blue (3) does not.
    EXPECT_EQ(red->GetCompatibleMechanics(fogged->CurrentMech()), red->Mechanics());
    EXPECT_TRUE(blue->GetCompatibleMechanics(fogged->CurrentMech()).empty());
}

TEST_F(Covers, TwoSpinyNeighboursPopTheShotOnceAndStay) {
    const FieldItemPtr left = AddCell(4, 3, {Kind("SpinyBubble")});
    const FieldItemPtr right = AddCell(4, 5, {Kind("SpinyBubble")});
    const FieldItemPtr shot = AddBubble(4, 4, 2);
    // The count is static, so it is zeroed to measure this touch alone.
    FieldController::DestroyBubblesCount = 0;
    MM().ActivateTouchItems(*shot);
    EXPECT_TRUE(shot->IsDestroyed());
    // Both spiny bubbles touch the shot, yet it is counted once, not twice.
    EXPECT_EQ(FieldController::DestroyBubblesCount, 1);
    EXPECT_EQ(left->Mechanics().size(), 1u);
    EXPECT_EQ(right->Mechanics().size(), 1u);
}

// Shots landing on the field: the pop wave runs its chain, the reactions around it and the touched layers.
class CoversInPlay : public Covers {
protected:
    // Lands a shot of the colour at (line, row) and steps until its wave is over.
    FieldItemPtr Land(int line, int row, int color) {
        const FieldItemPtr shot =
            Shot(line, row, MechanicBase::Create("RegularBubbles", {{"color", color}, {"group", -1}}));
        field->ApplyNewItem(shot);
        // The limit of 300 steps stops a wave that never ends from hanging the test. A fatal
        // assertion cannot be used in a function that returns a value, so a timeout is recorded
        // and the test goes on.
        EXPECT_TRUE(TestSupport::StepUntil([this] { return !field->waveFlag(); }, 300));
        return shot;
    }
    // Gives null both for a missing cell and for a cell without layers, so callers can compare the
    // result directly.
    MechanicPtr Top(int line, int row) const {
        FieldItem* cell = field->GetItemByIds(line, row);
        return cell && cell->CurrentMech() ? cell->CurrentMech()->shared_from_this() : nullptr;
    }
};

TEST_F(CoversInPlay, IceOverABubbleGoesWithTheChainNextToItAndTheNextChainTakesTheBubble) {
    AddBubble(4, 2, 1);
    AddBubble(4, 3, 1);
    // In the would-be chain's reach (next to (4, 3) and (4, 4)) but locked: it stays out of the chain.
    AddCell(3, 3, {Kind("Ice"), Red()});
    // Holds the iced cell from above, so that it does not fall when the chain beside it pops.
    HangColumn(3, 2, 5);
    field->UpdateLocks();
    const MechanicPtr bubble = field->GetItemByIds(3, 3)->Mechanics()[1];

    Land(4, 4, 1);
    EXPECT_EQ(field->GetItemByIds(4, 2), nullptr);
    EXPECT_EQ(Top(3, 3), bubble) << "the ice went, the bubble under it stayed";
    EXPECT_FALSE(bubble->IsLocked);

    AddBubble(3, 4, 1);
    // The uncovered bubble at (3, 3), the one at (3, 4) and this shot make three reds. Without the
    // uncovered bubble there would be two and nothing would pop.
    Land(3, 5, 1);
    EXPECT_EQ(field->GetItemByIds(3, 3), nullptr);
}

TEST_F(CoversInPlay, AFoggedBubbleOfTheShotsColourPopsWithTheChainAndTakesItsFogAlong) {
    AddBubble(4, 2, 3);
    const FieldItemPtr fogged = AddCell(
        4, 3, {Kind("FogBubble"), MechanicBase::Create("RegularBubbles", {{"color", 3}, {"group", -1}})});
    const FieldItemPtr otherColour = AddCell(3, 3, {Kind("FogBubble"), Red()});
    // The chain is (4, 2), the fogged (4, 3) and the shot at (4, 4), all of colour 3, so it
    // reaches three only if the fogged bubble counts.
    Land(4, 4, 3);
    EXPECT_TRUE(fogged->IsDestroyed());
    EXPECT_EQ(field->GetItemByIds(4, 2), nullptr);
    // The fog next to the chain went too; its red bubble stays, uncovered.
    EXPECT_FALSE(otherColour->IsDestroyed());
    EXPECT_EQ(otherColour->Mechanics().size(), 1u);
}

TEST_F(CoversInPlay, AShotThatFormsNoChainTakesTouchedFogAndBlockersButNeverStone) {
    const FieldItemPtr fog = AddCell(3, 4, {Kind("FogBubble")});
    const FieldItemPtr blocker = AddCell(4, 5, {Kind("RandomBlocker")});
    const FieldItemPtr stone = AddCell(4, 3, {Kind("StoneBubble")});
    HangColumn(3, 3, 5);
    // No neighbour has colour 2, so no chain forms and what goes is taken by the touch alone.
    const FieldItemPtr shot = Land(4, 4, 2);
    EXPECT_TRUE(fog->IsDestroyed());
    EXPECT_TRUE(blocker->IsDestroyed());
    EXPECT_TRUE(TestSupport::Heard({"BottleBreak", 1.5f}));
    EXPECT_FALSE(stone->IsDestroyed());
    EXPECT_FALSE(shot->IsDestroyed());

    // A chain next to the stone leaves it too.
    AddBubble(5, 3, 2);
    // The earlier shot at (4, 4), the bubble at (5, 3) and this shot make three of colour 2, with
    // the stone right beside (4, 4).
    Land(5, 4, 2);
    // Proves that the chain did pop, without which the stone's survival would show nothing.
    EXPECT_EQ(field->GetItemByIds(4, 4), nullptr);
    EXPECT_FALSE(stone->IsDestroyed());
}

TEST_F(CoversInPlay, AShotLandingNextToSpinyBubblesPopsOnceAndTheyStay) {
    HUDController& hud = *HUDController::Instance();
    // The totem is added before CountWithTotem, as the count is read from what the wave feeds to
    // it.
    LevelHud::AddTotem(hud, hud.transform());
    CountWithTotem();
    const FieldItemPtr left = AddCell(4, 3, {Kind("SpinyBubble")});
    const FieldItemPtr right = AddCell(4, 5, {Kind("SpinyBubble")});
    const FieldItemPtr shot = Land(4, 4, 2);
    EXPECT_TRUE(shot->IsDestroyed());
    // The turn's count as the wave hands it to the totem; the end of the turn zeroes it as the frame ends.
    EXPECT_EQ(TotemFed(), 1);
    EXPECT_FALSE(left->IsDestroyed());
    EXPECT_FALSE(right->IsDestroyed());
}

TEST_F(CoversInPlay, AShotTouchingOneOfTwoVortexesPopsBothInItsWave) {
    HangColumn(8, 3, 5);
    // Touches (4, 8), where the shot lands. The vortex at (4, 6) touches this one but not the
    // shot, and the one at (4, 4) is cut off by the empty (4, 5).
    const FieldItemPtr touched = AddCell(4, 7, {Kind("VortexBubble")});
    const FieldItemPtr beside = AddCell(4, 6, {Kind("VortexBubble")});
    const FieldItemPtr apart = AddCell(4, 4, {Kind("VortexBubble")});
    Land(4, 8, 2);
    EXPECT_TRUE(touched->IsDestroyed());
    EXPECT_TRUE(beside->IsDestroyed()) << "through the touch wave, after the first";
    EXPECT_FALSE(apart->IsDestroyed());
}

}  // namespace
