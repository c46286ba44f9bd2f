/*
 * Tests mechanics on a real field: layers that draw nothing, class names that yield no kind, the
 * registries filled while a level is read, leaves taken by passing objects, and vortexes that hold
 * or pop with their neighbours. Most tests build cells by hand, act on a layer, and then read the
 * cells, the sounds and the field's controllers. The vortex tests also share a registry, which
 * their fixture starts empty and their helper fills as it adds cells. Cases that reuse a slot rely
 * on it being free again, so those whose cells may survive clear the field first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/LevelScene.h"
#include "bubble/mechanics/GiftController.h"
#include "bubble/mechanics/Leaves.h"
#include "bubble/mechanics/MechanicBase.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "bubble/mechanics/TestLogics.h"
#include "bubble/mechanics/VortexBubble.h"
#include "bubble/mechanics/VortexController.h"
#include "engine/Templates.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "support/FieldTest.h"

namespace {

using Bubble::Mechanics::Base::Mechanic;
using Bubble::Mechanics::Base::MechanicPtr;
using Bubble::Mechanics::Base::MechType;
using Bubble::Mechanics::Logic::LeaveMech;
using Bubble::Mechanics::Logic::MechanicBase;
using Bubble::Mechanics::Logic::RegularBubbles;
using Sound = TestSupport::PlayedSound;

class PlainKinds : public TestSupport::FieldTest {
protected:
    // Goes from the top layer's logic to its graphics and then to the component, so the top layer
    // must be a MechanicBase. The result is null when that layer has no graphics.
    LeaveMech* LeafOf(const FieldItem& cell) {
        const auto* leaves = cell.CurrentMech()->LogicAs<MechanicBase>();
        return leaves->graphics ? leaves->graphics->GetComponent<LeaveMech>() : nullptr;
    }
};

TEST_F(PlainKinds, ShowNothingMatchOnlyTheAllMatchingActivatorsAndGoSilently) {
    // Each number is what MechanicId() must return for that class. The numbers have gaps (5, 16,
    // 18), so they are written out and do not follow from the position in the list.
    const std::vector<std::pair<const char*, int>> kinds = {
        {"CannonballBubble", 5}, {"ShinyShield", 16},  {"ColorBlastBubble", 18}, {"BrightBubble", 19},
        {"DolphinBubble", 20},   {"HiddenBubble", 32}, {"MysteryStone", 33},     {"Flower", 36},
        {"FluffyBubble", 41},    {"SeaWave", 43},      {"AggressiveStone", 44},  {"IvyBubble", 45},
        {"IvySprout", 46},       {"WhirlBubble", 49},  {"Bucket", 50},           {"TriangleBlast", 52}};
    // The activators in the two lists are passed to CompareMechanics and never activated, so those
    // made with a null cell are enough here.
    std::vector<MechanicPtr> matching, other;
    for (const char* kind :
         {"HorizontalLineBlast", "VerticalLineBlast", "LightMagicalBubble", "MagicSpears", "GroupOfSpirits"})
        matching.push_back(Mechanic::Create(nullptr, TestLogics::Make(kind)));
    for (const char* kind : {"BombBubble", "Turtles", "SoapBubble", "BanditBubbles"})
        other.push_back(Mechanic::Create(nullptr, TestLogics::Make(kind)));
    // The regular bubble sits in a real cell at (0, 0), away from (3, 3) where the kinds are
    // tried. shared_from_this() gives the list its own share in the layer.
    other.push_back(AddBubble(0, 0, 1)->CurrentMech()->shared_from_this());

    for (const auto& [name, value] : kinds) {
        SCOPED_TRACE(name);
        // The slot can be used again in each turn because activating the layer destroys the cell
        // of the turn before.
        const FieldItemPtr cell = AddCell(3, 3, {MechanicBase::Create(name, Engine::Json())});
        Mechanic& layer = *cell->CurrentMech();
        EXPECT_EQ(static_cast<int>(layer.MechanicId()), value);
        EXPECT_FALSE(layer.LogicAs<MechanicBase>()->graphics);
        for (const MechanicPtr& activator : matching) EXPECT_TRUE(layer.CompareMechanics(activator.get()));
        for (const MechanicPtr& activator : other) EXPECT_FALSE(layer.CompareMechanics(activator.get()));

        // Cleared right before the activation, so that a sound left from earlier work cannot fail
        // the silence check.
        Engine::AudioSource::ClearPlayed();
        layer.Activate();
        EXPECT_TRUE(cell->IsDestroyed());
        EXPECT_TRUE(TestSupport::LevelSounds().empty());
    }
}

// Creation has two stages. The logic object is made from its class name, but wrapping it in a
// Mechanic needs a kind; without one the result is null and the log names the class.
TEST_F(PlainKinds, ClassesWithoutAKindAreMadeButNeverBound) {
    for (const char* name : {"Bud", "CannonConfetti", "EelFish", "Shaman"}) {
        SCOPED_TRACE(name);
        auto logic = MechanicBase::Create(name);
        ASSERT_TRUE(logic);
        EXPECT_EQ(Mechanic::Create(nullptr, logic), nullptr);
        EXPECT_TRUE(log->Contains(std::string("The mechanic class '") + name + "' names no kind"));
    }
}

TEST_F(PlainKinds, TheLevelReaderFillsTheLevelsRegistries) {
    // Three vortexes are listed, one as a gift candidate and two in the field, so a registry of
    // exactly two shows that the gift's is left out. The fog in row 3 makes that vortex the second
    // layer of its cell, which tests that covered layers are registered too.
    const std::string text =
        R"({"levelSettings": {"stepsCount": 5, "allowedColors": [1, 2]}, "target": {"id": "DestroyAllBubbles"},
        "mechanicsSettings": [{"id": "GiftBubble", "data": {"setsData": [
            {"giftKey": "a", "mechanicsData": [{"id": "VortexBubble", "data": null}, {"id": "Ice"}]},
            {"giftKey": "a", "mechanicsData": [{"id": "StoneBubble"}]}]}}],
        "field": [{"line": 0, "items": [
            {"row": 0, "mechanics": [{"id": "VortexBubble"}]},
            {"row": 1, "mechanics": [{"id": "MysteryStone"}]},
            {"row": 2, "mechanics": [{"id": "Leaves"}]},
            {"row": 3, "mechanics": [{"id": "FogBubble"}, {"id": "VortexBubble"}]}]}]})";
    // A failed load must stop the test here, because the checks below index into what the load has
    // filled.
    ASSERT_EQ(field->LoadLevel(text, "fixture", {}), LevelLoadResult::Loaded);

    // Gift sets in file order, their candidates never bound; the first set of a key comes first.
    ASSERT_EQ(field->GiftController->gifts.size(), 2u);
    const auto& first = field->GiftController->gifts[0];
    EXPECT_EQ(first.giftKey, "a");
    ASSERT_EQ(first.mechanics.size(), 2u);
    EXPECT_EQ(first.mechanics[0]->ClassName(), "VortexBubble");
    // The cast to a reference throws when the candidate is no MechanicBase, so a wrong type cannot
    // pass as an unbound one.
    EXPECT_EQ(dynamic_cast<MechanicBase&>(*first.mechanics[0]).mech(), nullptr);
    EXPECT_EQ(field->GiftController->gifts[1].mechanics[0]->ClassName(), "StoneBubble");

    // The field's vortexes in file order, not the gift's.
    ASSERT_EQ(field->VortexController->vortexes.size(), 2u);
    // Comparing the layers by address proves the order and the binding, which the count alone
    // would not.
    EXPECT_EQ(field->VortexController->vortexes[0]->mech(), field->GetItemByIds(0, 0)->CurrentMech());
    EXPECT_EQ(field->VortexController->vortexes[1]->mech(), field->GetItemByIds(0, 3)->Mechanics()[1].get());

    EXPECT_FALSE(field->GetItemByIds(0, 1)->CurrentMech()->LogicAs<MechanicBase>()->graphics);
    FieldItem* leaves = field->GetItemByIds(0, 2);
    ASSERT_TRUE(LeafOf(*leaves));
    // The link runs both ways: the cell reaches the leaf through its graphics, and the leaf
    // reaches the cell through item.
    EXPECT_EQ(LeafOf(*leaves)->item.Get(), leaves);
}

// One object sent through the leaves. Only its name and its parent's name differ between cases, so
// these two decide the outcome.
struct Passer {
    const char* name;
    const char* parent;  // nullptr: none
    bool takesTheLeaves;
};

TEST_F(PlainKinds, OnlyFlyingShotsAndBoosterProjectilesTakeTheLeaves) {
    // RegularBubbles comes three times with different parents: the name alone is not enough, and
    // only the one under item_prefab(Clone) takes the leaves. The four other names that take them
    // need no parent.
    const std::vector<Passer> cases = {
        {"RegularBubbles", "item_prefab(Clone)", true},
        {"DragonsBreath", nullptr, true},
        {"NorvanesPower", nullptr, true},
        {"WindFlow", nullptr, true},
        {"NorvanesBolt", nullptr, true},
        {"RegularBubbles", "5_3", false},  // a bubble of the field, falling
        {"RegularBubbles", nullptr, false},
        {"Crow", nullptr, false},
    };
    for (const Passer& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " under " + (c.parent ? c.parent : "nothing"));
        // In the cases where the leaves stay, their cell would still fill (6, 5) when the next
        // case begins.
        field->DestroyAllItems();
        const FieldItemPtr leaves = AddCell(6, 5, {MechanicBase::Create("Leaves")});
        // Held as a Ref so that it can be tested after the object is gone: it then reads as empty,
        // which the check on !leaf uses.
        const Engine::Ref<Engine::GameObject> leaf = &LeafOf(*leaves)->gameObject();
        Engine::GameObject* parent = c.parent ? Engine::GameObject::Create(c.parent) : nullptr;
        Engine::GameObject* passer =
            Engine::GameObject::Create(c.name, parent ? &parent->transform() : nullptr);
        auto* trigger = passer->AddComponent<Engine::CircleCollider2D>();
        trigger->SetRadius(LevelScene::kPassRadius);
        trigger->SetIsTrigger(true);
        // Straight up through the leaves' cell, from the gun to the ceiling.
        passer->transform().SetPosition(Engine::Vector3(LevelScene::kShotStart));
        const Engine::Vector2 through = field->GetWorldPos(6, 5);
        Engine::Tweens::Move(passer->transform(), {through.x, 17, 0}, 0.3f);
        Engine::AudioSource::ClearPlayed();
        // Thirty frames of 1/60 s make 0.5 s, longer than the 0.3 s move, so the passer is through
        // the cell before the checks.
        TestSupport::Step(1.0f / 60, 30);

        EXPECT_EQ(leaves->IsDestroyed(), c.takesTheLeaves);
        EXPECT_EQ(!leaf, c.takesTheLeaves);
        if (c.takesTheLeaves) {
            EXPECT_EQ(TestSupport::LevelSounds(), std::vector<Sound>{(Sound{"RegularBubble", 2.5f})});
        }
        // Destroys the root, which is the parent where there is one, so that this case's objects
        // do not stay for the next.
        Engine::Destroy(parent ? *parent : *passer);
    }
}

TEST_F(PlainKinds, AShotFliesThroughLeavesToItsSlotBeyond) {
    // This bubble touches the slot (2, 5) where the shot is to land, while the leaves two lines
    // further down lie on its way.
    AddBubble(1, 5, 2);
    const FieldItemPtr leaves = AddCell(4, 5, {MechanicBase::Create("Leaves")});
    const FieldItemPtr nextToIt = AddCell(4, 6, {MechanicBase::Create("Leaves")});
    TestSupport::Step(1.0f / 60, 120);  // the leaves have hung a while before the shot comes
    // Built from the prefab without a slot, since AddCell would place it in the field at once. It
    // takes its slot only through the flight.
    FieldItemPtr shot = field->CreateEmptyFieldItem(Engine::Instantiate(field->itemPrefab));
    shot->AddMechanic(Mechanic::Create(shot, std::make_shared<RegularBubbles>(2, -1)));
    shot->CurrentMech()->LogicAs<RegularBubbles>()->SetColor();
    const Engine::Vector2 slot = field->GetWorldPos(2, 5);
    field->target->transform().SetPosition({slot.x, slot.y, 0});
    bool landed = false;
    shot->MoveToTagetPos({2, 5}, [&] { landed = true; });

    TestSupport::StepUntil([&] { return landed; }, 60);
    // The stepping gives up after its limit, so the landing is asserted before the state it leaves
    // is read.
    ASSERT_TRUE(landed);
    EXPECT_TRUE(leaves->IsDestroyed());
    EXPECT_EQ(field->GetItemByIds(4, 5), nullptr);
    EXPECT_FALSE(nextToIt->IsDestroyed()) << "leaves beside the path stay";
}

class Vortexes : public TestSupport::FieldTest {
protected:
    void SetUp() override {
        // The base set-up comes first, because the new controller is built on the field it
        // provides.
        FieldTest::SetUp();
        field->VortexController = std::make_unique<VortexController>(*field);
    }
    // A cell with these layers whose vortex layers join the registry.
    FieldItemPtr AddVortexCell(int line, int row,
                               std::vector<std::shared_ptr<Bubble::Mechanics::Base::IMechanic>> layers) {
        // The layers are looked through before they are moved into AddCell, which leaves the
        // vector with nothing to register.
        for (const auto& logic : layers)
            if (auto vortex = std::dynamic_pointer_cast<Bubble::Mechanics::Logic::VortexBubble>(logic))
                field->VortexController->vortexes.push_back(vortex);
        return AddCell(line, row, std::move(layers));
    }
    static std::shared_ptr<Bubble::Mechanics::Base::IMechanic> Vortex() {
        return MechanicBase::Create("VortexBubble");
    }
    // Walks the lines in order and skips empty slots, so the result is sorted by line and then by
    // slot and can be compared as a list.
    std::vector<FieldItem*> Marked() const {
        std::vector<FieldItem*> marked;
        for (const auto& slots : field->Lines())
            for (const FieldItemPtr& cell : slots)
                if (cell && cell->waitForDestroy) marked.push_back(cell.get());
        return marked;
    }
};

TEST_F(Vortexes, AMarkedVortexKeepsEverythingConnectedToIt) {
    // A hanging group (5, 3) to (5, 5) around a vortex, and a lone marked cell apart from it.
    const FieldItemPtr vortex = AddVortexCell(5, 4, {Vortex()});
    const FieldItemPtr left = AddBubble(5, 3, 1);
    const FieldItemPtr below = AddBubble(6, 4, 2);
    const FieldItemPtr apart = AddBubble(5, 8, 1);
    // All four cells are marked. The update unmarks the vortex at (5, 4) and its neighbours (5, 3)
    // and (6, 4), so only (5, 8) stays marked.
    for (FieldItem* cell : field->GetAllItems()) cell->waitForDestroy = true;
    field->VortexController->UpdateVortex();
    EXPECT_EQ(Marked(), std::vector<FieldItem*>{apart.get()});

    // Not marked itself: it holds nothing.
    left->waitForDestroy = true;
    vortex->waitForDestroy = false;
    field->VortexController->UpdateVortex();
    EXPECT_TRUE(left->waitForDestroy);

    // A vortex replaced by another kind leaves the registry and holds nothing.
    vortex->ChangeMechanic(vortex->CurrentMech(), Mechanic::Create(vortex, TestLogics::Make("StoneBubble")));
    vortex->waitForDestroy = true;
    field->VortexController->UpdateVortex();
    EXPECT_TRUE(field->VortexController->vortexes.empty());
    // The three are the former vortex cell, left and apart. The cell below lost its mark in the
    // first update and was not marked again.
    EXPECT_EQ(Marked().size(), 3u);
}

TEST_F(Vortexes, APopTakesBareNeighbourVortexesAtOnceOrThroughTheRunningWave) {
    for (const bool wave : {false, true}) {
        SCOPED_TRACE(wave ? "during the wave" : "outside the wave");
        field->DestroyAllItems();
        field->VortexController->vortexes.clear();
        field->MM->touchChainMech.clear();
        field->ResetLevelState();
        // With a wave requested, the pop queues the neighbouring vortexes in touchChainMech;
        // without one it acts on them at once.
        if (wave) field->RequestPopWave();
        const FieldItemPtr popped = AddVortexCell(4, 4, {Vortex()});
        const FieldItemPtr bare = AddVortexCell(4, 5, {Vortex()});
        const FieldItemPtr covered = AddVortexCell(4, 3, {MechanicBase::Create("Ice"), Vortex()});
        // Both layers are taken before the pop, which may destroy their cells or shift their
        // index. In the covered cell the ice has index 0 and the vortex index 1.
        const MechanicPtr bareLayer = bare->Mechanics()[0];
        const MechanicPtr coveredLayer = covered->Mechanics()[1];
        // The counter is static and would carry the pops of earlier cases and tests into this one.
        FieldController::DestroyBubblesCount = 0;

        popped->CurrentMech()->Activate();

        EXPECT_TRUE(popped->IsDestroyed());
        if (wave) {
            // The left neighbour (4, 3) is queued before the right one (4, 5). For the covered
            // cell the vortex itself is queued, not the ice over it, and both of its layers stay
            // for now.
            EXPECT_EQ(field->MM->touchChainMech, (std::vector<MechanicPtr>{coveredLayer, bareLayer}));
            EXPECT_EQ(bareLayer->waveDepth, 1);
            EXPECT_EQ(covered->Mechanics().size(), 2u);
            EXPECT_EQ(FieldController::DestroyBubblesCount, 1);
        } else {
            EXPECT_TRUE(bare->IsDestroyed());
            EXPECT_EQ(covered->Mechanics(), std::vector<MechanicPtr>{coveredLayer}) << "only the cover goes";
            // The popped vortex and the bare one count; the ice taken off the third cell does not.
            // That third vortex is the one left in the registry.
            EXPECT_EQ(FieldController::DestroyBubblesCount, 2);
            EXPECT_EQ(field->VortexController->vortexes.size(), 1u);
        }
    }
}

}  // namespace
