/*
 * Checks a mechanic layer together with the logic bound to it: creation by class name, roles,
 * activation, destruction and the colour rules of regular bubbles. Tests about naming and roles
 * use a bare layer made by Mechanic::Create with a null first argument. Activation, destruction
 * and colouring run on layers placed in a cell by AddCell, since they change the cell's list of
 * layers or depend on the cell's place. That list runs from the top layer at index 0 down to what
 * it covers, so indices shift when a layer leaves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/PoolManager.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "bubble/mechanics/TestLogics.h"
#include "engine/Templates.h"
#include "engine/anim/Animation.h"
#include "support/FieldTest.h"

namespace {

using Bubble::EffectsEnum;
using Bubble::Mechanics::Base::Mechanic;
using Bubble::Mechanics::Base::MechType;
using Bubble::Mechanics::Logic::MechanicBase;
using Bubble::Mechanics::Logic::RegularBubbles;
using TestSupport::Playing;
using Sound = TestSupport::PlayedSound;
using TestLogics::Make;

// Graphics templates for the layers and a visible destroy effect.
void RegisterGraphics() {
    // Names that are already registered are skipped, so running this before each test does not
    // register a template twice. The builder may be empty because the tests only ask whether a
    // layer has graphics, not what they contain.
    for (const char* name :
         {"MechPrefabs/RegularBubbles_3", "MechPrefabs/JellyfishBubble", "MechPrefabs/SproutBubble"})
        if (!Engine::Templates::Has(name)) Engine::Templates::Register(name, [](Engine::GameObject&) {});
    TestSupport::RegisterEffects({EffectsEnum::BubbleDestroy, EffectsEnum::StoneCrush});
}

class MechanicModel : public TestSupport::FieldTest {
protected:
    void BeforeField() override { RegisterGraphics(); }
};

// Two lookups can fail separately. "Shaman" can be made as a test logic but names no kind, so the
// layer is refused with a log entry; "NoSuchBubble" already fails when the logic is created. Both
// give null instead of throwing.
TEST_F(MechanicModel, KindsComeFromTheClassName) {
    EXPECT_EQ(Bubble::Mechanics::Base::MechTypeFromName("KattleBubble"), MechType::KattleBubble);
    EXPECT_EQ(Bubble::Mechanics::Base::ToString(MechType::Leaves), "Leaves");
    EXPECT_FALSE(Bubble::Mechanics::Base::MechTypeFromName("Shaman"));

    EXPECT_EQ(Mechanic::Create(nullptr, Make("Shaman")), nullptr);
    EXPECT_TRUE(log->Contains("The mechanic class 'Shaman' names no kind"));
    EXPECT_EQ(MechanicBase::Create("NoSuchBubble"), nullptr);

    auto bubble = MechanicBase::Create("RegularBubbles", Engine::Json{{"color", 4}, {"group", -1}});
    ASSERT_TRUE(bubble);
    auto layer = Mechanic::Create(nullptr, bubble);
    EXPECT_EQ(layer->MechanicId(), MechType::RegularBubbles);
    EXPECT_EQ(layer->LogicAs<RegularBubbles>()->Color(), 4);
    // Create links both ways: the layer holds the logic, and the logic's mech() points back to
    // that same layer.
    EXPECT_EQ(layer->LogicAs<MechanicBase>()->mech(), layer.get());
    EXPECT_EQ(MechanicBase::Create("RegularBubbles")->ClassName(), "RegularBubbles");
}

// LogicAs has to answer for the logic bound at the moment of the call. After SetLogic swaps the
// logic, the role of the old one must be gone and the roles of the new one must be found on the
// same layer.
TEST_F(MechanicModel, ALayerTakesItsRolesFromTheLogicItIsBoundTo) {
    using Bubble::Mechanics::Base::IActivatableByNeighbor;
    using Bubble::Mechanics::Base::IColorizable;
    const auto layer = Mechanic::Create(nullptr, MechanicBase::Create("DuplicateBubble"));
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->LogicAs<IActivatableByNeighbor>(),
              dynamic_cast<IActivatableByNeighbor*>(layer->Logic()));
    // Needed beside the comparison above, which would also hold if both sides were null.
    EXPECT_NE(layer->LogicAs<IActivatableByNeighbor>(), nullptr);

    ASSERT_TRUE(layer->SetLogic(std::make_shared<RegularBubbles>(2, -1)));
    EXPECT_EQ(layer->LogicAs<IActivatableByNeighbor>(), nullptr);
    EXPECT_EQ(layer->LogicAs<IColorizable>()->Color(), 2);
}

TEST_F(MechanicModel, ALayerActivatesOnce) {
    auto logic = Make("Turtles");  // kept: the layer lets go of its logic when it is destroyed
    FieldItemPtr item = AddCell(0, 0, {Make("Ice"), logic});
    // The copied pointer keeps the layer alive after the cell has dropped it, so its state can
    // still be read.
    const auto layer = item->Mechanics()[1];
    layer->Activate();
    layer->Activate();
    EXPECT_EQ(logic->activations, 1);
    EXPECT_EQ(layer->Logic(), nullptr);
    EXPECT_EQ(item->Mechanics().size(), 1u);

    // A destroyed layer does nothing when activated.
    const auto ice = item->Mechanics()[0];
    ice->Destroy();
    // The flag is cleared by hand so that the true expected below can only come from the last
    // Activate call.
    ice->IsActivated = false;
    ice->Activate();
    EXPECT_TRUE(ice->IsActivated);

    // A logic that fails while activating must not take the caller down: the failure is logged
    // with the cell's description, and the layer counts as activated but stays in place with its
    // logic.
    FieldItemPtr broken = AddCell(1, 0, {std::make_shared<TestLogics::Failing>()});
    broken->CurrentMech()->Activate();
    EXPECT_TRUE(
        log->Contains("[FieldItem: CurrentMech=StoneBubble, Mechanics=1, POS=1 : 0] StoneBubble : broken"));
    EXPECT_TRUE(broken->CurrentMech()->IsActivated);
    EXPECT_NE(broken->CurrentMech()->Logic(), nullptr);
}

// Three destroy calls of two sorts still give one event, and the subscribers are dropped
// afterwards.
TEST_F(MechanicModel, DestructionRaisesItsEventOnce) {
    FieldItemPtr item = AddCell(0, 0, {Make("Ice"), Make("Turtles")});
    const auto layer = item->Mechanics()[0];
    int raised = 0;
    layer->OnDestroyed.Subscribe([&](Mechanic*) { ++raised; });
    layer->Destroy();
    layer->Destroy();
    layer->DestroyFromFall();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(layer->OnDestroyed.Empty());
    // The kind can still be asked for after destruction, although the layer has let go of its
    // logic by then.
    EXPECT_EQ(layer->MechanicId(), MechType::Ice);

    // With the ice gone, index 0 is now the turtle layer. DestroyImmidiate raises nothing, so the
    // counter stays at 1.
    const auto silent = item->Mechanics()[0];
    silent->OnDestroyed.Subscribe([&](Mechanic*) { ++raised; });
    silent->DestroyImmidiate();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(item->Mechanics().size(), 1u);  // the cell removes a silent layer itself
}

TEST_F(MechanicModel, TheDefaultComparisonMatchesOnlyTheAllColourActivators) {
    auto layer = Mechanic::Create(nullptr, Make("StoneBubble"));
    for (int value = 1; value <= 60; ++value) {
        const auto kind = static_cast<MechType>(value);
        // Values that belong to no kind have an empty name; they are skipped because Make needs a
        // class name to build the activator.
        if (Bubble::Mechanics::Base::ToString(kind).empty()) continue;
        auto activator =
            Mechanic::Create(nullptr, Make(std::string(Bubble::Mechanics::Base::ToString(kind))));
        const bool expected = value == 7 || value == 8 || value == 9 || value == 11 || value == 12;
        EXPECT_EQ(layer->CompareMechanics(activator.get()), expected) << value;
    }
    EXPECT_FALSE(layer->CompareMechanics(nullptr));
}

// Sound and effect depend on the layer having graphics. SetColor builds them for the regular
// bubbles and Instantiate for the jellyfish and the sprout; the stone gets neither call, so it is
// the layer without graphics.
TEST_F(MechanicModel, DestructionPlaysTheKindsSoundAndEffect) {
    FieldItemPtr bubble = AddCell(0, 0, {std::make_shared<RegularBubbles>(3, -1)});
    FieldItemPtr faller = AddCell(0, 2, {std::make_shared<RegularBubbles>(3, -1)});
    FieldItemPtr jelly = AddCell(0, 4, {Make("JellyfishBubble")});
    FieldItemPtr sprout = AddCell(0, 6, {Make("SproutBubble")});
    FieldItemPtr bare = AddCell(0, 8, {Make("StoneBubble")});
    bubble->CurrentMech()->LogicAs<RegularBubbles>()->SetColor();
    faller->CurrentMech()->LogicAs<RegularBubbles>()->SetColor();
    for (const auto& item : {jelly, sprout}) item->CurrentMech()->LogicAs<MechanicBase>()->Instantiate();
    ASSERT_TRUE(bubble->CurrentMech()->LogicAs<MechanicBase>()->graphics);

    bubble->CurrentMech()->Destroy();
    EXPECT_EQ(TestSupport::LevelSounds().back(), (Sound{"RegularBubble", 2.5f}));
    EXPECT_EQ(Playing(EffectsEnum::BubbleDestroy), 1);

    // A falling bubble adds no sound: the two sounds counted below are those of the first bubble
    // and the jellyfish. Together the falling bubble and the jellyfish add one BubbleDestroy
    // effect, from 1 to 2.
    faller->isFromFall = true;
    faller->DestroyMechanics();
    jelly->CurrentMech()->Destroy();
    EXPECT_EQ(TestSupport::LevelSounds().size(), 2u);
    EXPECT_EQ(TestSupport::LevelSounds().back(), (Sound{"JellyFish", 2.0f}));
    EXPECT_EQ(Playing(EffectsEnum::BubbleDestroy), 2);

    // A kind above 58 and a layer without graphics stay silent.
    sprout->CurrentMech()->Destroy();
    bare->CurrentMech()->Destroy();
    EXPECT_EQ(TestSupport::LevelSounds().size(), 2u);
    EXPECT_EQ(Playing(EffectsEnum::StoneCrush), 0);
}

TEST_F(MechanicModel, RegularBubblesTakeTheirColour) {
    field->colors = ColorGrid(11, 2, 0);
    field->colors(3, 0) = 5;
    gun->avaliableColors = {2};
    FieldItemPtr fixed = AddCell(0, 1, {std::make_shared<RegularBubbles>(4, -1)});
    FieldItemPtr generated = AddCell(0, 3, {std::make_shared<RegularBubbles>(4, 0)});
    FieldItemPtr open = AddCell(1, 3, {std::make_shared<RegularBubbles>(0, 0)});
    FieldItemPtr outside = AddCell(6, 3, {std::make_shared<RegularBubbles>(0, 1)});
    field->MM->InitColorizable();

    auto colorOf = [](const FieldItemPtr& item) {
        return item->CurrentMech()->LogicAs<RegularBubbles>()->Color();
    };
    EXPECT_EQ(colorOf(fixed), 4);
    EXPECT_EQ(colorOf(generated), 5);
    EXPECT_EQ(colorOf(open), 2);
    EXPECT_EQ(colorOf(outside), 2);
    EXPECT_EQ(fixed->CurrentMech()->LogicAs<RegularBubbles>()->UISpriteName(), "RegularBubbles_4");
    // Once InitColorizable has run, giving this bubble another colour is an error and throws.
    EXPECT_THROW(fixed->CurrentMech()->LogicAs<RegularBubbles>()->SetColor(3), std::logic_error);
}

TEST_F(MechanicModel, RegularBubblesMatchByColour) {
    FieldItemPtr target = AddCell(0, 0, {std::make_shared<RegularBubbles>(3, -1)});
    // A fog or an orc is compared through the layer beneath it. The fog over the turtle made with
    // 3 and the orc over a bubble of colour 3 match the target; the fog over a stone does not.
    FieldItemPtr fogOnTurtle = AddCell(2, 0, {Make("FogBubble"), std::make_shared<TestLogics::Turtle>(0, 3)});
    FieldItemPtr fogOnStone = AddCell(2, 2, {Make("FogBubble"), Make("StoneBubble")});
    FieldItemPtr orcOnBubble = AddCell(2, 4, {Make("OrcBubble"), std::make_shared<RegularBubbles>(3, -1)});
    const Mechanic& own = *target->CurrentMech();
    auto shot = [](int color) {
        return Mechanic::Create(nullptr, std::make_shared<RegularBubbles>(color, -1));
    };

    // The temporary layer lives until the end of the full expression, so the raw pointer from
    // get() stays valid during the comparison.
    EXPECT_TRUE(own.CompareMechanics(shot(3).get()));
    EXPECT_FALSE(own.CompareMechanics(shot(2).get()));
    EXPECT_TRUE(own.CompareMechanics(fogOnTurtle->Mechanics()[0].get()));
    EXPECT_FALSE(own.CompareMechanics(fogOnStone->Mechanics()[0].get()));
    EXPECT_TRUE(own.CompareMechanics(orcOnBubble->Mechanics()[0].get()));
    EXPECT_TRUE(own.CompareMechanics(Mechanic::Create(nullptr, Make("LightMagicalBubble")).get()));
    EXPECT_FALSE(own.CompareMechanics(Mechanic::Create(nullptr, Make("StoneBubble")).get()));
    EXPECT_FALSE(own.CompareMechanics(Mechanic::Create(nullptr, Make("DuplicateBubble")).get()));

    // The counter is static and shared by the tests, so it is reset before the one pop it should
    // count. The popped bubble was its cell's only layer, so the field then reports no cell there.
    FieldController::DestroyBubblesCount = 0;
    target->CurrentMech()->Activate();
    EXPECT_EQ(FieldController::DestroyBubblesCount, 1);
    EXPECT_EQ(field->GetItemByIds(0, 0), nullptr);
}

}  // namespace
