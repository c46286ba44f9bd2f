/*
 * Opens gifts and checks what takes their place. A gift carries a key: opening it finds the first
 * set with that key in the field's GiftController, draws one entry of the set and puts a new layer
 * of the entry's kind into the cell, while ice around it shatters. Some tests reach this through a
 * shot and a whole move, others activate the gift's layer directly. Tests that loop over cases
 * call SetUp() again in each round, so anything set on the field or gun must be set after that
 * call. The last test covers gifts that have nothing to become.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bubble/field/ColorGrid.h"
#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/mechanics/CapturedSpirits.h"
#include "bubble/mechanics/Covers.h"
#include "bubble/mechanics/DoubleBubble.h"
#include "bubble/mechanics/DuplicateBubble.h"
#include "bubble/mechanics/GiftBubble.h"
#include "bubble/mechanics/GiftController.h"
#include "bubble/mechanics/GroupOfSpirits.h"
#include "bubble/mechanics/JellyfishBubble.h"
#include "bubble/mechanics/MagicSpears.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/PlusMoves.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "bubble/mechanics/VortexBubble.h"
#include "bubble/mechanics/VortexController.h"
#include "bubble/mechanics/WingedBubbles.h"
#include "support/FieldTest.h"
#include "support/ScriptedRandom.h"

namespace {

using Bubble::EffectsEnum;
using Bubble::Mechanics::Base::IMechanic;
using Bubble::Mechanics::Base::Mechanic;
using Bubble::Mechanics::Base::MechanicPtr;
using Bubble::Mechanics::Base::MechType;
using namespace Bubble::Mechanics::Logic;
using TestSupport::DrawOf;
using TestSupport::Playing;

using Entries = std::vector<std::shared_ptr<IMechanic>>;

class GiftBubbles : public TestSupport::FieldTest {
protected:
    // Fog is registered although the test of a fog over a gift expects none of it, so that a count
    // of zero there means the effect was not played.
    void BeforeField() override {
        TestSupport::RegisterEffects(
            {EffectsEnum::GiftBubbleDestr, EffectsEnum::Fog, EffectsEnum::Ice_explosion});
    }
    void SetUp() override {
        FieldTest::SetUp();
        // Colour 5 is left out on purpose for the double bubble's case, which checks that neither
        // of its new colours is 5.
        field->LevelSettings.allowedColors = {1, 2, 3, 4};
        // The controller has to exist before gifts are added. Sets() later replaces the sets
        // inside this same controller, so gifts that already refer to it see the new ones.
        field->GiftController = std::make_unique<GiftController>();
        field->VortexController = std::make_unique<VortexController>(*field);
        FieldController::DestroyBubblesCount = 0;
    }
    // The level's gift sets: one per key.
    void Sets(std::vector<GiftController::GiftData> sets) { field->GiftController->gifts = std::move(sets); }
    // A gift of that key at (line, row) under the covers given; the gift's layer.
    MechanicPtr Gift(int line, int row, const std::string& key = "k", Entries covers = {}) {
        // The gift goes in last and is therefore the bottom layer, which is why back() returns it
        // whatever covers were given.
        covers.push_back(std::make_shared<GiftBubble>(key));
        const FieldItemPtr cell = AddCell(line, row, std::move(covers));
        return cell->Mechanics().back();
    }
    // The one layer the cell at (line, row) holds, or null.
    Mechanic* Only(int line, int row) const {
        // Null stands for a missing cell as well as for one with several layers, so a non-null
        // result also proves that no cover is left.
        const FieldItem* cell = field->GetItemByIds(line, row);
        return cell && cell->Mechanics().size() == 1 ? cell->CurrentMech() : nullptr;
    }
    // The value -100 marks a layer without a colour. It differs from -1, which a colourable layer
    // can return, as the group of spirits does below.
    static int ColorOf(const Mechanic& layer) {
        const auto* colorizable = layer.LogicAs<Bubble::Mechanics::Base::IColorizable>();
        return colorizable ? colorizable->Color() : -100;
    }
};

// A level whose gift opens into its set's red bubble when a shot lands under it: the ice on the two bubbles
// beside it shatters, the fog above it stays.
TEST_F(GiftBubbles, AShotTouchingAGiftOpensItIntoItsSetAndShattersTheIceAround) {
    // The gift's key is that of the second set, so the stone in the first would show up if keys
    // were ignored. The shot is colour 5, which no bubble on the field has, so nothing is matched.
    const std::string text =
        R"({"levelSettings": {"allowedColors": [1, 2, 3, 4, 5], "stepsCount": 5}, "target": {"id": "DestroyAllBubbles"},
        "mechanicsSettings": [{"id": "GiftBubble", "data": {"setsData": [
            {"giftKey": "other", "mechanicsData": [{"id": "StoneBubble"}]},
            {"giftKey": "red", "mechanicsData": [{"id": "RegularBubbles", "data": {"color": 1, "group": -1}}]}]}}],
        "field": [
            {"line": 0, "items": [{"row": 4, "mechanics": [{"id": "RegularBubbles", "data": {"color": 2, "group": -1}}]}]},
            {"line": 1, "items": [{"row": 4, "mechanics": [{"id": "FogBubble"}, {"id": "RegularBubbles", "data": {"color": 3, "group": -1}}]}]},
            {"line": 2, "items": [
                {"row": 3, "mechanics": [{"id": "Ice"}, {"id": "RegularBubbles", "data": {"color": 4, "group": -1}}]},
                {"row": 4, "mechanics": [{"id": "GiftBubble", "data": {"giftKey": "red"}}]},
                {"row": 5, "mechanics": [{"id": "Ice"}, {"id": "RegularBubbles", "data": {"color": 2, "group": -1}}]}]}]})";
    ASSERT_EQ(field->LoadLevel(text, "fixture", {}), LevelLoadResult::Loaded);
    auto* gift = field->GetItemByIds(2, 4)->CurrentMech()->LogicAs<GiftBubble>();
    ASSERT_TRUE(gift && gift->graphics);
    EXPECT_EQ(gift->GC, field->GiftController.get());

    field->ApplyNewItem(Shot(3, 4, std::make_shared<RegularBubbles>(5, -1)));
    StepToEnd({});

    const Mechanic* opened = Only(2, 4);
    // A single layer here means that the gift's own layer was replaced, not covered by the new
    // one.
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->MechanicId(), MechType::RegularBubbles);
    EXPECT_EQ(ColorOf(*opened), 1);
    EXPECT_TRUE(opened->LogicAs<RegularBubbles>()->graphics);
    // The new bubble must not be set off by the very shot that opened the gift.
    EXPECT_FALSE(opened->IsActivated);
    EXPECT_EQ(Sounds("GiftBrake"), 1);
    EXPECT_EQ(Playing(EffectsEnum::GiftBubbleDestr), 1);
    EXPECT_EQ(Engine::GameObject::Find("GiftBubble"), nullptr) << "the gift's graphics went";
    // The shot at (3, 4) touches the gift and (2, 5) but not (2, 3), so the ice at (2, 3) can only
    // have been broken by the gift.
    for (const int row : {3, 5}) {
        const Mechanic* freed = Only(2, row);
        ASSERT_TRUE(freed) << row;
        EXPECT_EQ(freed->MechanicId(), MechType::RegularBubbles);
        EXPECT_FALSE(freed->IsLocked);
    }
    EXPECT_EQ(Playing(EffectsEnum::Ice_explosion), 2);
    // This cell touches the gift too, yet keeps both layers: opening a gift breaks the ice around
    // it, not the fog.
    const FieldItem* fogged = field->GetItemByIds(1, 4);
    ASSERT_EQ(fogged->Mechanics().size(), 2u);
    EXPECT_EQ(fogged->CurrentMech()->MechanicId(), MechType::FogBubble);
    // The opened bubble matches by its colour as any red bubble does.
    const MechanicPtr red = Mechanic::Create(nullptr, std::make_shared<RegularBubbles>(1, -1));
    // `red` serves only for the comparison and is never placed on the field.
    EXPECT_EQ(field->GetItemByIds(2, 4)->GetCompatibleMechanics(red.get()).size(), 1u);
}

// One entry and what must come of it. `check` receives the new layer, and gridColor matters only
// to an entry that takes its colour from the grid.
struct Becomes {
    const char* name;
    std::shared_ptr<IMechanic> entry;
    MechType kind;
    std::function<void(const Mechanic&)> check;
    int gridColor = 0;  // the colour grid's colour at the gift's cell
};

// Each kind of entry as its cell shows it once the gift has opened.
TEST_F(GiftBubbles, EachKindOfEntryBecomesItsNewLayer) {
    // Builds a check for one colour. The number is captured by value because the returned function
    // runs long after this call has ended.
    const auto colour = [](int expected) {
        return [expected](const Mechanic& layer) {
            EXPECT_EQ(ColorOf(layer), expected);
            EXPECT_TRUE(layer.LogicAs<MechanicBase>()->graphics) << "the colour applied shows it";
        };
    };
    // The second constructor argument decides where the colour comes from: -1 keeps the entry's
    // own, 0 reads the grid and 2 asks the gun. So three entries of colour 1 end as 1, as 3 from
    // the grid and as 4, the only colour the gun has.
    const std::vector<Becomes> rows = {
        {"red kept", std::make_shared<RegularBubbles>(1, -1), MechType::RegularBubbles, colour(1)},
        {"grid colour", std::make_shared<RegularBubbles>(1, 0), MechType::RegularBubbles, colour(3), 3},
        {"gun colour", std::make_shared<RegularBubbles>(1, 2), MechType::RegularBubbles, colour(4)},
        {"spirit", std::make_shared<CapturedSpirits>(2, -1), MechType::CapturedSpirits, colour(2)},
        {"jellyfish", std::make_shared<JellyfishBubble>(2, -1), MechType::JellyfishBubble, colour(2)},
        {"winged", std::make_shared<WingedBubbles>(4, -1), MechType::WingedBubbles, colour(4)},
        {"group of spirits",
         [] {
             // The colour is a field set after construction, hence the function called on the
             // spot. The expected -1 shows that this 2 is not carried over to the new layer.
             auto group = std::make_shared<GroupOfSpirits>();
             group->color = 2;
             return group;
         }(),
         MechType::GroupOfSpirits, [](const Mechanic& layer) { EXPECT_EQ(ColorOf(layer), -1); }},
        {"copier, its data not copied", std::make_shared<DuplicateBubble>(3), MechType::DuplicateBubble,
         [](const Mechanic& layer) { EXPECT_EQ(layer.LogicAs<DuplicateBubble>()->color, 0); }},
        {"two colours of its own", std::make_shared<DoubleBubble>(5, 5, -1), MechType::DoubleBubble,
         [](const Mechanic& layer) {
             // The entry holds 5 twice, and the new layer must hold neither 5 nor a pair of equal
             // colours, so both are chosen anew even though the last argument is -1.
             const auto& two = *layer.LogicAs<DoubleBubble>();
             EXPECT_NE(two.color1, 5);
             EXPECT_NE(two.color2, 5);
             EXPECT_NE(two.color1, two.color2);
             EXPECT_TRUE(two.graphics);
         }},
        {"vortex", std::make_shared<VortexBubble>(), MechType::VortexBubble,
         [this](const Mechanic& layer) {
             // The field is reached through `this` when the check runs, so it is the one built by
             // the latest SetUp(). The controller must list the new layer's vortex, not the
             // entry's.
             ASSERT_EQ(field->VortexController->vortexes.size(), 1u);
             EXPECT_EQ(field->VortexController->vortexes[0]->mech(), &layer);
         }},
        {"stone", MechanicBase::Create("StoneBubble"), MechType::StoneBubble,
         [](const Mechanic& layer) { EXPECT_TRUE(layer.LogicAs<MechanicBase>()->graphics); }},
        {"normalizer", MechanicBase::Create("Normalizer"), MechType::Normalizer, [](const Mechanic&) {}},
        {"axes", MechanicBase::Create("MagicAxes"), MechType::MagicAxes, [](const Mechanic&) {}},
    };
    for (const Becomes& row : rows) {
        SCOPED_TRACE(row.name);
        // Gives each case its own field, gun and zeroed counter. The entries in `rows` were built
        // earlier and belong to no field, so they outlast the rebuild.
        SetUp();
        gun->avaliableColors = {4};
        field->colors = ColorGrid(11, 3, 0);
        field->colors(4, 2) = row.gridColor;
        Sets({{"k", {row.entry}}});
        const MechanicPtr gift = Gift(2, 4);
        gift->Activate();
        const Mechanic* opened = Only(2, 4);
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->MechanicId(), row.kind);
        // If the entry itself were placed, another gift of the same set would share its state.
        EXPECT_NE(opened->Logic(), row.entry.get()) << "the entry stays a template";
        row.check(*opened);
        // The test still holds the old layer, but its logic has been detached from it.
        EXPECT_EQ(gift->Logic(), nullptr);
        EXPECT_EQ(FieldController::DestroyBubblesCount, 1);
    }
}

TEST_F(GiftBubbles, AnEntryIsDrawnUniformlyFromTheFirstSetOfTheKey) {
    for (const int pick : {0, 2}) {
        SCOPED_TRACE(pick);
        SetUp();
        Sets({{"k",
               {std::make_shared<RegularBubbles>(1, -1), std::make_shared<RegularBubbles>(2, -1),
                std::make_shared<RegularBubbles>(3, -1)}},
              {"k", {std::make_shared<RegularBubbles>(4, -1)}}});
        // Index 0 of three gives colour 1 and index 2 gives colour 3, hence pick + 1. Colour 4
        // sits in a second set with the same key and must never be drawn.
        TestSupport::ScriptedRandom::Install({DrawOf(pick, 3)});
        Gift(2, 4)->Activate();
        ASSERT_TRUE(Only(2, 4));
        EXPECT_EQ(ColorOf(*Only(2, 4)), pick + 1);
    }
}

TEST_F(GiftBubbles, AnExtraMovesEntryShowsItsCountAndCountsDownAfterEachMove) {
    Sets({{"k", {std::make_shared<PlusMoves>(3)}}});
    Gift(2, 4)->Activate();
    auto* plus = Only(2, 4)->LogicAs<PlusMoves>();
    ASSERT_TRUE(plus);
    // The count does come from the entry, unlike the copier's colour, and it also selects the
    // prefab.
    EXPECT_EQ(plus->movesCount, 3);
    ASSERT_TRUE(plus->graphics);
    EXPECT_EQ(plus->GetPrefabName(), "MechPrefabs/PlusMoves_3");
    for (const int left : {2, 1}) {
        // Raising the event by hand stands for a finished move; the count falls only if the new
        // layer subscribed when it was created.
        field->OnFieldMoveComplete.Raise();
        EXPECT_EQ(plus->movesCount, left);
    }
}

// Whatever the entry's own data says, the spear points in a drawn direction, turns anticlockwise and may
// take every direction.
TEST_F(GiftBubbles, ASpearEntryBecomesASpearOfADrawnDirectionFreeToTurnEverywhere) {
    Sets({{"k",
           {MechanicBase::Create("MagicSpears",
                                 *Engine::ParseJson(R"({"index": 2, "rotation": 1, "positions": [false, false,
                                     true, false, false, false, false, false]})"))}}});
    // Two draws are used in order: the first picks the set's only entry, the second picks
    // direction 6 of the eight. The entry's own index 2 and rotation 1 are ignored.
    TestSupport::ScriptedRandom::Install({DrawOf(0, 1), DrawOf(6, 8)});
    Gift(2, 4)->Activate();
    auto* spear = Only(2, 4)->LogicAs<MagicSpears>();
    ASSERT_TRUE(spear);
    EXPECT_EQ(spear->index, 6);
    EXPECT_EQ(spear->rotation, 0);
    EXPECT_EQ(spear->positions, MagicSpears::Positions({true, true, true, true, true, true, true, true}));
    ASSERT_TRUE(spear->graphics);
    // With rotation 0 a finished move takes the index down by one, from 6 to 5.
    field->OnFieldMoveComplete.Raise();
    EXPECT_EQ(spear->index, 5) << "its turn is hooked";
}

// The fog over a gift goes with it, replaced by the new layer without the fog's own effect, also when the
// shot's touch queued the fog too.
TEST_F(GiftBubbles, AFogOverAGiftLeavesWithItSilently) {
    Sets({{"k", {std::make_shared<RegularBubbles>(2, -1)}}});
    const MechanicPtr gift = Gift(1, 4, "k", {std::make_shared<FogBubble>()});
    AddBubble(0, 4, 1);
    // A shared pointer keeps the fog's layer alive after it leaves the cell, so its logic can be
    // examined below.
    const MechanicPtr fog = field->GetItemByIds(1, 4)->CurrentMech()->shared_from_this();
    ASSERT_TRUE(fog->LogicAs<MechanicBase>()->graphics);
    // The shot lands beside the fogged gift in a colour that matches nothing, so the cell is
    // reached by touch alone.
    field->ApplyNewItem(Shot(1, 5, std::make_shared<RegularBubbles>(3, -1)));
    StepToEnd({});

    const Mechanic* opened = Only(1, 4);
    ASSERT_TRUE(opened);
    EXPECT_EQ(ColorOf(*opened), 2);
    EXPECT_EQ(fog->Logic(), nullptr);
    EXPECT_EQ(Engine::GameObject::Find("FogBubble"), nullptr);
    EXPECT_EQ(Playing(EffectsEnum::Fog), 0);
    EXPECT_EQ(Playing(EffectsEnum::GiftBubbleDestr), 1);
}

// `fault` is the part of the error message that tells one reason from another; the message's
// beginning is the same for all of them.
struct Unopenable {
    const char* name;
    std::vector<GiftController::GiftData> sets;
    const char* fault;
};

// A gift with nothing to become breaks open and its layer goes with an error: the cell it held alone leaves
// the field and what hung on it falls; under a fog the fog stays.
TEST_F(GiftBubbles, AGiftWithNothingToBecomeGoesAndWhatHungOnItFalls) {
    const std::vector<Unopenable> cases = {
        {"no set of the key",
         {{"other", {std::make_shared<RegularBubbles>(1, -1)}}},
         "no gift set has the key"},
        {"no sets at all", {}, "no gift set has the key"},
        {"empty set", {{"k", {}}}, "its gift set is empty"},
        {"entry no gift becomes", {{"k", {std::make_shared<Ice>()}}}, "no gift turns into its entry Ice"},
    };
    for (const Unopenable& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Sets(c.sets);
        AddBubble(0, 4, 1);
        Gift(1, 4);
        const FieldItemPtr iced =
            AddCell(1, 3, {std::make_shared<Ice>(), std::make_shared<RegularBubbles>(2, -1)});
        // This bubble hangs from the gift at (1, 4) and from the shot's cell (1, 5), and the shot
        // itself has no other support. Once the gift is gone, neither is connected to the ceiling.
        // The iced bubble at (1, 3) touches (0, 4) and stays up.
        const FieldItemPtr hanging = AddBubble(2, 5, 2);
        // The cells were added by hand, so the locks that covers put on the layers below them are
        // brought up to date before the shot.
        field->UpdateLocks();
        field->ApplyNewItem(Shot(1, 5, std::make_shared<RegularBubbles>(3, -1)));
        StepToEnd({});

        EXPECT_EQ(field->GetItemByIds(1, 4), nullptr);
        EXPECT_TRUE(log->ContainsSubstring(std::string("[x] GiftBubble >> Activate(): the gift \"k\"")));
        EXPECT_TRUE(log->ContainsSubstring(c.fault));
        EXPECT_EQ(Sounds("GiftBrake"), 1);
        EXPECT_EQ(Playing(EffectsEnum::GiftBubbleDestr), 1);
        EXPECT_EQ(iced->Mechanics().size(), 1u) << "the ice around still shatters";
        // Falling takes time after the move has ended, so the test steps on until the bubble is
        // destroyed.
        EXPECT_TRUE(TestSupport::StepUntil([&] { return hanging->IsDestroyed(); }, 600));
        EXPECT_FALSE(iced->IsDestroyed());
    }
    // The same failure under a cover: only the gift's layer goes and the fog keeps the cell on the
    // field. When a gift does open, its fog leaves with it.
    SetUp();
    Sets({{"k", {}}});
    const MechanicPtr gift = Gift(2, 4, "k", {std::make_shared<FogBubble>()});
    gift->Activate();
    const Mechanic* left = Only(2, 4);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->MechanicId(), MechType::FogBubble);
}

}  // namespace
