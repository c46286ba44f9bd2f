/*
 * Drives the growing and spreading mechanics (flower and sprout, vine, blowball, soap, vortex) on
 * a small hex field and checks the cells left behind. A test lays out cells by (line, row), then
 * lands a shot and waits for its wave, raises the end-of-move event, or activates a mechanic
 * directly. A cell's mechanics form a stack with index 0 on top, so a cover sits at 0 and its
 * bubble at 1 until the cover goes. Flower growth is random, so those tests install scripted draws
 * before the move that uses them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/mechanics/FlowerBubble.h"
#include "bubble/mechanics/MechanicBase.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/SoapBubble.h"
#include "bubble/mechanics/TestLogics.h"
#include "bubble/mechanics/VineBubble.h"
#include "bubble/mechanics/VortexBubble.h"
#include "bubble/mechanics/VortexController.h"
#include "engine/audio/AudioSource.h"
#include "support/FieldTest.h"
#include "support/ScriptedRandom.h"

namespace {

using Bubble::Mechanics::Base::IMechanic;
using Bubble::Mechanics::Base::Mechanic;
using Bubble::Mechanics::Base::MechanicPtr;
using Bubble::Mechanics::Base::MechType;
using Bubble::Mechanics::Logic::FlowerBubble;
using Bubble::Mechanics::Logic::MechanicBase;
using Bubble::Mechanics::Logic::SproutBubble;
using Bubble::Mechanics::Logic::VineBubble;
using TestSupport::DrawOf;
using TestSupport::ScriptedRandom;

// Shared helpers for building mechanics by name and for moving the field through a turn. Landing a
// shot and ending a move are separate steps, so a test can look at the field between the wave and
// the per-move reactions.
class Growth : public TestSupport::FieldTest {
protected:
    static std::shared_ptr<IMechanic> Kind(const std::string& name, const Engine::Json& data = {}) {
        return MechanicBase::Create(name, data);
    }
    // Builds a plain bubble of a fixed colour; group -1 is passed along with it in each case.
    static std::shared_ptr<IMechanic> Colour(int color) {
        return MechanicBase::Create("RegularBubbles", {{"color", color}, {"group", -1}});
    }
    static std::shared_ptr<IMechanic> Sprout(int layers) {
        return Kind("SproutBubble", {{"layers", layers}});
    }
    // Lands a shot of the colour at (line, row) and steps until its wave is over.
    FieldItemPtr Land(int line, int row, int color) {
        // The shot is handed back even if the wave popped it, so a caller can still ask whether it
        // was destroyed. A wave that outlasts 300 steps fails the expectation but does not stop
        // the test.
        const FieldItemPtr shot = Shot(line, row, Colour(color));
        field->ApplyNewItem(shot);
        EXPECT_TRUE(TestSupport::StepUntil([this] { return !field->waveFlag(); }, 300));
        return shot;
    }
    // A missing cell and a cell with an empty stack both give the default MechType, so this cannot
    // tell the two apart.
    MechType TopKind(int line, int row) const {
        const FieldItem* cell = field->GetItemByIds(line, row);
        return cell && cell->CurrentMech() ? cell->CurrentMech()->MechanicId() : MechType{};
    }
    // The sprout on top of the cell, or null.
    SproutBubble* SproutAt(int line, int row) const {
        // The pointer is borrowed from the cell's top mechanic, so it must not be used after that
        // sprout is gone.
        const FieldItem* cell = field->GetItemByIds(line, row);
        return cell && cell->CurrentMech() ? cell->CurrentMech()->LogicAs<SproutBubble>() : nullptr;
    }
    // Raises the event directly, with no shot fired, so flowers grow and blow protection is lifted
    // within this call. The effects can be checked on the next line without stepping frames.
    void EndMove() { field->OnFieldMoveComplete.Raise(); }
};

// A flower on even line 4 at row 4: its six neighbours in the order of its table rows.
const std::vector<ItemPosition> kInner = {{5, 3}, {5, 4}, {4, 3}, {4, 5}, {3, 3}, {3, 4}};

TEST_F(Growth, AFlowerInViewSproutsANeighbourThenThickensThatSprout) {
    const FieldItemPtr flower = AddCell(4, 4, {Kind("FlowerBubble")});
    // Colours follow from the row: the bubble at (4, 5) gets 1 + 5 % 3 = 3, which is the colour
    // the sprout over it must take.
    for (const ItemPosition& at : kInner) AddBubble(at.line, at.row, 1 + at.row % 3);
    auto* logic = flower->CurrentMech()->LogicAs<FlowerBubble>();

    // Draw 3 of 6 picks index 3 of kInner, which is (4, 5).
    ScriptedRandom::Install({DrawOf(3, 6)});
    EndMove();
    const FieldItem* grown = field->GetItemByIds(4, 5);
    ASSERT_EQ(grown->Mechanics().size(), 2u);
    SproutBubble* sprout = SproutAt(4, 5);
    ASSERT_NE(sprout, nullptr);
    EXPECT_EQ(sprout->Layers(), 1);
    EXPECT_EQ(sprout->color, 3) << "the colour of the bubble it covers";
    EXPECT_EQ(sprout->flower.lock().get(), logic);
    ASSERT_EQ(logic->sprouts.size(), 1u);
    EXPECT_EQ(logic->sprouts[0].lock().get(), sprout);
    EXPECT_TRUE(grown->Mechanics()[1]->IsLocked) << "the bubble under the sprout";
    EXPECT_FALSE(grown->Mechanics()[0]->IsLocked) << "a grown sprout keeps its own flag clear";

    // The same slot is drawn again, so the flower thickens its existing sprout instead of adding
    // one: layers go from 1 to 2 and the flower's list stays at one entry.
    ScriptedRandom::Install({DrawOf(3, 6)});
    EndMove();
    EXPECT_EQ(sprout->Layers(), 2);
    EXPECT_EQ(logic->sprouts.size(), 1u);
    // The second layer also locks the sprout itself, while a one-layer sprout locks just the
    // bubble below it.
    EXPECT_TRUE(grown->Mechanics()[0]->IsLocked);
}

TEST_F(Growth, AFlowerWithNoInnerCandidateGrowsOnTheOuterRingAndThenNowhere) {
    // Inner row 0 holds a two-layer sprout, the other inner slots are empty; outer row 0 (6, 3) a bubble.
    const FieldItemPtr flower = AddCell(4, 4, {Kind("FlowerBubble")});
    // A two-layer sprout is full and so is no candidate. It was placed by the test and not grown
    // by the flower, which is why the flower's list holds one sprout at the end and not two.
    const FieldItemPtr thick = AddCell(5, 3, {Sprout(2), Colour(2)});
    const FieldItemPtr outer = AddBubble(6, 3, 1);
    // This bubble touches (6, 3) but lies outside both rings around the flower, so growth must not
    // creep on to it from the outer sprout.
    const FieldItemPtr beyond = AddBubble(7, 3, 1);
    field->UpdateLocks();

    ScriptedRandom::Install({});  // every draw picks row 0
    EndMove();
    ASSERT_NE(SproutAt(6, 3), nullptr);
    EXPECT_EQ(SproutAt(6, 3)->Layers(), 1);
    EndMove();
    EXPECT_EQ(SproutAt(6, 3)->Layers(), 2);
    // By the third move both sprouts have two layers and no candidate is left in either ring, so
    // the move changes nothing.
    EndMove();
    EXPECT_EQ(SproutAt(6, 3)->Layers(), 2);
    EXPECT_EQ(SproutAt(5, 3)->Layers(), 2);
    EXPECT_EQ(beyond->Mechanics().size(), 1u);
    EXPECT_EQ(flower->CurrentMech()->LogicAs<FlowerBubble>()->sprouts.size(), 1u);
}

TEST_F(Growth, AFlowerAboveTheVisibleLinesPulsesButNeverGrows) {
    const FieldItemPtr flower = AddCell(0, 4, {Kind("FlowerBubble")});
    const FieldItemPtr beside = AddBubble(0, 5, 1);
    AddBubble(FieldController::visibleLinesCount, 0, 2);  // the lowest of 12 lines
    Engine::Transform& t = flower->TR()->transform();

    EndMove();
    EXPECT_EQ(beside->Mechanics().size(), 1u);
    // Up to 1.1 in 0.2 s and back to 1 in 0.2 s.
    float peak = 0;
    // 30 frames at 1/60 s cover 0.5 s, longer than the 0.4 s pulse, so the scale has settled by
    // the end. The peak is sampled once a frame, hence the tolerance on 1.1.
    for (int frame = 0; frame < 30; ++frame) {
        TestSupport::Step(1.0f / 60);
        peak = std::max(peak, t.localScale().x);
    }
    EXPECT_NEAR(peak, 1.1f, 0.005f);
    EXPECT_FLOAT_EQ(t.localScale().x, 1.0f);
}

TEST_F(Growth, APoppedFlowerTakesAllItsSproutsAndFreesTheBubblesUnderThem) {
    HangColumn(4, 3, 5);
    const FieldItemPtr flower = AddCell(4, 4, {Kind("FlowerBubble")});
    const FieldItemPtr a = AddBubble(5, 4, 1);
    const FieldItemPtr b = AddBubble(4, 5, 1);
    // The draws give index 1, (5, 4), once and index 3, (4, 5), twice. That leaves one thin and
    // one thick sprout, so the pop has to remove both sorts.
    ScriptedRandom::Install({DrawOf(1, 6), DrawOf(3, 6), DrawOf(3, 6)});
    EndMove();
    EndMove();
    EndMove();
    ASSERT_EQ(SproutAt(5, 4)->Layers(), 1);
    ASSERT_EQ(SproutAt(4, 5)->Layers(), 2);
    // The bubbles are taken now because their index changes from 1 to 0 once the sprouts above
    // them are gone.
    const MechanicPtr bubbleA = a->Mechanics()[1];
    const MechanicPtr bubbleB = b->Mechanics()[1];

    // A shot touching the flower pops it.
    Land(4, 3, 2);
    EXPECT_TRUE(flower->IsDestroyed());
    EXPECT_EQ(a->Mechanics(), std::vector<MechanicPtr>{bubbleA});
    EXPECT_EQ(b->Mechanics(), std::vector<MechanicPtr>{bubbleB});
    EXPECT_FALSE(bubbleA->IsLocked);
    EXPECT_FALSE(bubbleB->IsLocked);
    // A bubble of the same colour next to (5, 4) shows that the freed one can be matched again,
    // not just that its lock flag is clear.
    const FieldItemPtr red = AddBubble(5, 5, 1);
    EXPECT_EQ(a->GetCompatibleMechanics(red->CurrentMech()), std::vector<MechanicPtr>{bubbleA});
}

TEST_F(Growth, ADestroyedFlowerStopsGrowingAndLeavesItsSprouts) {
    const FieldItemPtr flower = AddCell(4, 4, {Kind("FlowerBubble")});
    AddBubble(4, 5, 1);
    ScriptedRandom::Install({DrawOf(3, 6)});
    EndMove();
    ASSERT_NE(SproutAt(4, 5), nullptr);
    // The cell is cleared without the flower being activated. Its sprouts therefore stay, unlike
    // after a pop, and the next end of move must not thicken them.
    flower->DestroyMechanics();
    EXPECT_TRUE(flower->IsDestroyed());
    EndMove();
    ASSERT_NE(SproutAt(4, 5), nullptr);
    EXPECT_EQ(SproutAt(4, 5)->Layers(), 1);
}

TEST_F(Growth, ATwoLayerSproutLosesALayerToEachTouchingShot) {
    HangColumn(4, 3, 5);
    const FieldItemPtr covered = AddCell(4, 4, {Sprout(2), Colour(1)});
    field->UpdateLocks();
    const MechanicPtr bubble = covered->Mechanics()[1];
    ASSERT_TRUE(bubble->IsLocked);

    // A red shot beside it with one more red: the locked red takes no part, so nothing pops.
    AddBubble(4, 6, 1);
    Land(4, 5, 1);
    EXPECT_EQ(covered->CurrentMech()->LogicAs<SproutBubble>()->Layers(), 1);
    EXPECT_TRUE(bubble->IsLocked);
    EXPECT_NE(field->GetItemByIds(4, 6), nullptr);

    // (5, 4) lies directly below the sprout, so this second touch removes the last layer and
    // unlocks the bubble.
    Land(5, 4, 2);
    EXPECT_EQ(covered->Mechanics(), std::vector<MechanicPtr>{bubble});
    EXPECT_FALSE(bubble->IsLocked);
    EXPECT_TRUE(TestSupport::LevelSounds().empty()) << "a sprout goes silently";
}

TEST_F(Growth, ATwoLayerVineNextToAPoppedChainAndTouchedGoesInOneMoveWithTwoSounds) {
    HangColumn(4, 2, 5);
    const FieldItemPtr vine = AddCell(3, 4, {Kind("VineBubble", {{"layers", 2}})});
    AddBubble(4, 2, 1);
    AddBubble(4, 3, 1);
    Engine::AudioSource::ClearPlayed();
    // The shot completes the chain (4, 2), (4, 3), (4, 4), and (4, 4) is also a neighbour of the
    // vine at (3, 4). The touch takes one layer and the popping chain the other, with one sound
    // for each.
    Land(4, 4, 1);
    EXPECT_TRUE(vine->IsDestroyed());
    const auto& sounds = TestSupport::LevelSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), TestSupport::PlayedSound{"Vine_sfx", 2.0f}), 2);
}

TEST_F(Growth, AOneLayerVineGoesAtTheFirstTouchAndATwoLayerOneAtTheSecond) {
    for (const int layers : {1, 2}) {
        SCOPED_TRACE(layers);
        // Both rounds use the same cell, so the vine setup starts from an empty field each time.
        field->DestroyAllItems();
        const FieldItemPtr vine = AddCell(4, 4, {Kind("VineBubble", {{"layers", layers}})});
        auto* logic = vine->CurrentMech()->LogicAs<VineBubble>();
        const auto* graphics = logic->graphics.Get();
        ASSERT_NE(graphics, nullptr);
        EXPECT_EQ(graphics->transform().GetChild(1)->gameObject().activeSelf(), layers == 2)
            << "the outer layer shows on a two-layer vine";
        // The check before each touch proves that a two-layer vine survives the first one; the
        // check after the loop proves that the last touch finishes it.
        for (int touch = 1; touch <= layers; ++touch) {
            EXPECT_FALSE(vine->IsDestroyed());
            logic->TryCrush(-1);
        }
        EXPECT_TRUE(vine->IsDestroyed());
    }
}

// A blowball on the ceiling line at (0, 5): the shot lands under it at (1, 4), a bubble lies at (0, 4), (0,
// 6) and (1, 5) are free; a horizontal blast at (1, 3) is touched by the same shot, with a bubble further on.
TEST_F(Growth, ABlowballSoapsItsCellItsBubblesAndFreeSlotsAndABlastInThatMoveLeavesThem) {
    const FieldItemPtr blowball = AddCell(0, 5, {Kind("BlowballBubble")});
    AddBubble(0, 4, 1);
    AddBubble(0, 3, 1);
    AddCell(1, 3, {Kind("HorizontalLineBlast")});
    AddBubble(0, 8, 4);
    const FieldItemPtr struck = AddBubble(1, 8, 4);
    const FieldItemPtr shot = Land(1, 4, 2);

    const std::vector<ItemPosition> soaped = {{0, 5}, {0, 4}, {1, 4}, {0, 6}, {1, 5}};
    for (const ItemPosition& at : soaped) {
        SCOPED_TRACE(std::to_string(at.line) + "_" + std::to_string(at.row));
        EXPECT_EQ(TopKind(at.line, at.row), MechType::SoapBubble);
        EXPECT_FALSE(field->GetItemByIds(at.line, at.row)->isCanBlow);
    }
    EXPECT_EQ(field->GetItemByIds(1, 4), shot.get()) << "the shot's cell was soaped in place";
    EXPECT_TRUE(struck->IsDestroyed()) << "the blast went off in the same move";

    // After the move the soap may be blown again.
    EndMove();
    for (const ItemPosition& at : soaped) EXPECT_TRUE(field->GetItemByIds(at.line, at.row)->isCanBlow);
}

TEST_F(Growth, ABlowballPoppedByABlastLeavesTurtlesStripsCoversAndItsSoapIsProtectedForThatTurnOnly) {
    const FieldItemPtr blowball = AddCell(4, 4, {Kind("BlowballBubble")});
    const FieldItemPtr turtle = AddCell(4, 5, {TestLogics::Make("Turtles")});
    const FieldItemPtr iced = AddCell(4, 3, {Kind("Ice"), Colour(2)});
    field->UpdateLocks();
    field->TryCreateNewFieldLine(5);
    // A blast unhooks the blowball's per-move check before popping it.
    blowball->CurrentMech()->LogicAs<MechanicBase>()->UnhookFieldMove();
    blowball->CurrentMech()->Activate();
    EXPECT_EQ(TopKind(4, 4), MechType::SoapBubble);
    EXPECT_EQ(TopKind(4, 5), MechType::Turtles);
    EXPECT_TRUE(turtle->isCanBlow);
    // One mechanic is left: the ice is stripped and the bubble under it is replaced by soap, not
    // covered by it.
    ASSERT_EQ(iced->Mechanics().size(), 1u);
    EXPECT_EQ(TopKind(4, 3), MechType::SoapBubble);
    // The four free neighbours hold new soap cells.
    const std::vector<ItemPosition> soaped = {{4, 4}, {4, 3}, {3, 3}, {3, 4}, {5, 3}, {5, 4}};
    for (const ItemPosition& at : soaped) {
        EXPECT_EQ(TopKind(at.line, at.row), MechType::SoapBubble);
        EXPECT_FALSE(field->GetItemByIds(at.line, at.row)->isCanBlow);
    }
    EndMove();
    for (const ItemPosition& at : soaped) EXPECT_TRUE(field->GetItemByIds(at.line, at.row)->isCanBlow);
}

TEST_F(Growth, SoapMatchesOnlySoapThroughAFogOrAnOrc) {
    const FieldItemPtr soap = AddCell(4, 4, {Kind("SoapBubble")});
    const FieldItemPtr otherSoap = AddCell(6, 0, {Kind("SoapBubble")});
    const FieldItemPtr foggedSoap = AddCell(6, 2, {Kind("FogBubble"), Kind("SoapBubble")});
    const FieldItemPtr loneFog = AddCell(6, 4, {Kind("FogBubble")});
    const FieldItemPtr foggedRed = AddCell(6, 6, {Kind("FogBubble"), Colour(1)});
    const FieldItemPtr red = AddBubble(6, 8, 1);
    const FieldItemPtr blast = AddCell(7, 0, {Kind("HorizontalLineBlast")});
    // The cases refer to the cell pointers above and do not copy them. A fog is judged by what it
    // covers: over soap it matches, over a red bubble or over nothing it does not.
    const struct {
        const FieldItemPtr& activator;
        bool matches;
    } cases[] = {{otherSoap, true},  {foggedSoap, true}, {loneFog, false},
                 {foggedRed, false}, {red, false},       {blast, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.activator->ToString());
        EXPECT_EQ(soap->CurrentMech()->CompareMechanics(c.activator->CurrentMech()), c.matches);
    }
    EXPECT_FALSE(red->CurrentMech()->CompareMechanics(soap->CurrentMech())) << "nor a colour bubble soap";
}

TEST_F(Growth, ATouchedSoapPopsItsWholeGroupAndAFogOverOneGoesBeforeItsSoap) {
    HangColumn(3, 3, 5);
    const FieldItemPtr first = AddCell(4, 2, {Kind("SoapBubble")});
    const FieldItemPtr covered = AddCell(4, 3, {Kind("FogBubble"), Kind("SoapBubble")});
    const FieldItemPtr last = AddCell(4, 4, {Kind("SoapBubble")});
    // The free slot at (4, 5) separates this soap from the group, so it must survive.
    const FieldItemPtr apart = AddCell(4, 6, {Kind("SoapBubble")});
    std::vector<std::string> order;
    // The handlers write to the local order list by reference, so they show the sequence in which
    // the two mechanics of this one cell are destroyed.
    covered->Mechanics()[0]->OnDestroyed.Subscribe([&](Mechanic*) { order.push_back("fog"); });
    covered->Mechanics()[1]->OnDestroyed.Subscribe([&](Mechanic*) { order.push_back("soap"); });
    Engine::AudioSource::ClearPlayed();

    // The shot touches (4, 2) alone; the pop reaches (4, 4) through the fogged soap between them.
    // Three soaps give three sounds, and the fog adds none.
    Land(4, 1, 2);
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_TRUE(covered->IsDestroyed());
    EXPECT_TRUE(last->IsDestroyed());
    EXPECT_FALSE(apart->IsDestroyed());
    EXPECT_EQ(order, (std::vector<std::string>{"fog", "soap"}));
    const auto& sounds = TestSupport::LevelSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), TestSupport::PlayedSound{"Soap", 2.0f}), 3);
}

TEST_F(Growth, APoppedSoapStripsTheFogAndIceAroundItAndTheBubblesStay) {
    const FieldItemPtr soap = AddCell(4, 4, {Kind("SoapBubble")});
    const FieldItemPtr fogged = AddCell(4, 5, {Kind("FogBubble"), Colour(1)});
    const FieldItemPtr iced = AddCell(4, 3, {Kind("Ice"), Colour(3)});
    field->UpdateLocks();
    soap->CurrentMech()->Activate();
    EXPECT_TRUE(soap->IsDestroyed());
    ASSERT_EQ(fogged->Mechanics().size(), 1u);
    EXPECT_EQ(TopKind(4, 5), MechType::RegularBubbles);
    ASSERT_EQ(iced->Mechanics().size(), 1u);
    EXPECT_EQ(TopKind(4, 3), MechType::RegularBubbles);
    EXPECT_FALSE(iced->CurrentMech()->IsLocked);
}

// Turns on a level with a vortex registry.
class VortexInPlay : public Growth {
protected:
    void SetUp() override {
        // The base set-up has to run first, because the registry is built on the field it creates.
        Growth::SetUp();
        field->VortexController = std::make_unique<::VortexController>(*field);
    }
    // A vortex cell at (line, row), in the registry.
    FieldItemPtr AddVortex(int line, int row) {
        // The same object goes into the registry and into the cell, so popping the cell can take
        // its entry out. The cast is unchecked and relies on Create returning a VortexBubble for
        // this name.
        auto vortex = Kind("VortexBubble");
        field->VortexController->vortexes.push_back(
            std::static_pointer_cast<Bubble::Mechanics::Logic::VortexBubble>(vortex));
        return AddCell(line, row, {vortex});
    }
};

TEST_F(VortexInPlay, AGroupCutOffInOneTurnHangsOnItsVortexAndFallsInTheTurnTheVortexPops) {
    AddBubble(0, 4, 5);
    AddBubble(1, 4, 1);
    AddBubble(2, 4, 1);
    const FieldItemPtr held = AddBubble(3, 4, 3);
    const FieldItemPtr vortex = AddVortex(3, 5);

    // The red chain that held them pops: they stay.
    Land(2, 3, 1);
    TestSupport::Step(1.0f / 60, 5);
    EXPECT_EQ(field->GetItemByIds(2, 4), nullptr);
    EXPECT_FALSE(held->waitForDestroy);
    EXPECT_FALSE(vortex->waitForDestroy);

    // A shot touching the vortex pops it; what hung on it falls in that turn's fall check.
    const FieldItemPtr shot = Land(4, 5, 2);
    EXPECT_TRUE(vortex->IsDestroyed());
    EXPECT_TRUE(field->VortexController->vortexes.empty());
    // A few frames let the fall check run. It first marks the loose cells with waitForDestroy;
    // they are destroyed later, when their fall is over.
    TestSupport::Step(1.0f / 60, 5);
    EXPECT_TRUE(held->waitForDestroy);
    EXPECT_TRUE(shot->waitForDestroy);
    ASSERT_TRUE(TestSupport::StepUntil([&] { return held->IsDestroyed(); }, 600));
}

TEST_F(VortexInPlay, AVortexSkipsANeighbourThatTheVortexItSetOffTookAlong) {
    // Three vortices touching each other, outside a wave: the first sets off the second, which sets off the
    // third before the first reaches it. Only the grid holds the cells.
    std::vector<std::weak_ptr<FieldItem>> cells;
    // The returned pointers are stored as weak ones, so a cell can be freed while the first vortex
    // is still going through its neighbours.
    for (const auto& [line, row] : {std::pair{2, 3}, {2, 4}, {3, 3}}) cells.push_back(AddVortex(line, row));
    field->GetItemByIds(2, 3)->CurrentMech()->Activate();
    for (const auto& weak : cells) {
        const FieldItemPtr cell = weak.lock();
        // A cell already freed counts as gone, just like one that is destroyed or waiting to be.
        EXPECT_TRUE(!cell || cell->IsDestroyed() || cell->waitForDestroy);
    }
    EXPECT_TRUE(field->VortexController->vortexes.empty());
}

}  // namespace
