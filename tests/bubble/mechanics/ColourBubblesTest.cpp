#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/PoolManager.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/mechanics/DoubleBubble.h"
#include "bubble/mechanics/DuplicateBubble.h"
#include "bubble/mechanics/JellyfishBubble.h"
#include "bubble/mechanics/LineBlast.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "bubble/mechanics/TestLogics.h"
#include "engine/Renderer.h"
#include "engine/Templates.h"
#include "support/FieldTest.h"
#include "support/ScriptedRandom.h"

namespace {

using Bubble::EffectsEnum;
using Bubble::Mechanics::Base::Mechanic;
using Bubble::Mechanics::Base::MechanicPtr;
using Bubble::Mechanics::Base::MechType;
using Bubble::Mechanics::Logic::DoubleBubble;
using Bubble::Mechanics::Logic::DuplicateBubble;
using Bubble::Mechanics::Logic::HorizontalLineBlast;
using Bubble::Mechanics::Logic::JellyfishBubble;
using Bubble::Mechanics::Logic::RegularBubbles;
using TestSupport::DrawOf;
using TestSupport::Playing;
using TestSupport::ScriptedRandom;

void RegisterGraphics() {
    TestSupport::RegisterEffects({EffectsEnum::Jellyfish_swirl, EffectsEnum::JellyfishBubble_4Destr});
}

class ColourBubbles : public TestSupport::FieldTest {
protected:
    void BeforeField() override { RegisterGraphics(); }
    void SetUp() override {
        FieldTest::SetUp();
        field->LevelSettings.allowedColors = {1, 2, 3, 4};
    }
    std::shared_ptr<DoubleBubble> AddDouble(int line, int row, int color1, int color2, int group = -1) {
        auto logic = std::make_shared<DoubleBubble>(color1, color2, group);
        AddCell(line, row, {logic});
        return logic;
    }
    std::string HalfSprite(const DoubleBubble& bubble, const char* half) {
        const Engine::Transform* object = bubble.graphics->transform().Find(half);
        return object->gameObject().GetComponent<Engine::SpriteRenderer>()->sprite();
    }
    int ColorAt(int line, int row) {
        const Mechanic* top = field->GetItemByIds(line, row)->CurrentMech();
        const auto* colourable = top->LogicAs<Bubble::Mechanics::Base::IColorizable>();
        return colourable ? colourable->Color() : -1;
    }
};

TEST_F(ColourBubbles, ATwoColourBubbleMatchesOnlyTheShotsColourAndTurnsIntoTheOtherHalf) {
    // Red and blue, next to a blue and a red bubble.
    AddDouble(4, 4, 1, 2)->SetColor();
    const MechanicPtr blue = AddBubble(4, 5, 2)->Mechanics()[0];
    const MechanicPtr red = AddBubble(4, 3, 1)->Mechanics()[0];
    const MechanicPtr blast = AddCell(0, 0, {std::make_shared<HorizontalLineBlast>()})->Mechanics()[0];
    const MechanicPtr twoColour = field->GetItemByIds(4, 4)->Mechanics()[0];
    auto* logic = twoColour->LogicAs<DoubleBubble>();

    field->ItemColor = 2;  // a blue shot
    EXPECT_EQ(logic->ActivatorColor(), 2);
    EXPECT_TRUE(twoColour->CompareMechanics(blue.get()));
    EXPECT_FALSE(twoColour->CompareMechanics(red.get()));
    EXPECT_TRUE(blue->CompareMechanics(twoColour.get()));
    EXPECT_FALSE(red->CompareMechanics(twoColour.get()));

    field->ItemColor = 3;  // a green shot matches no colour of it, only the kinds that match everything
    EXPECT_EQ(logic->ActivatorColor(), -1);
    EXPECT_FALSE(twoColour->CompareMechanics(blue.get()));
    EXPECT_FALSE(twoColour->CompareMechanics(red.get()));
    EXPECT_FALSE(twoColour->CompareMechanics(twoColour.get()));
    EXPECT_TRUE(twoColour->CompareMechanics(blast.get()));

    field->ItemColor = 2;
    twoColour->Activate();
    EXPECT_EQ(field->GetItemByIds(4, 4)->CurrentMech()->MechanicId(), MechType::RegularBubbles);
    EXPECT_EQ(ColorAt(4, 4), 1);
    EXPECT_EQ(field->GetItemByIds(4, 4)->Mechanics().size(), 1u);

    // Hit by a kind that matches everything, the bubble keeps its first colour.
    AddDouble(6, 4, 4, 2)->SetColor();
    field->ItemColor = 3;
    field->GetItemByIds(6, 4)->CurrentMech()->Activate();
    EXPECT_EQ(ColorAt(6, 4), 4);
}

struct SetUpCase {
    const char* name;
    int color1, color2, group;
    std::vector<int> allowed;
    std::vector<int> draws;  // picks of the random draws, out of the list drawn from
    int generated;           // the generator's colour of the cell
    int wantColor1, wantColor2;
    const char* wantLeft;
    const char* wantRight;
};

TEST_F(ColourBubbles, TwoColourSetUpSettlesTheMissingHalves) {
    const std::vector<SetUpCase> cases = {
        {"both set", 2, 5, 0, {1, 2, 3, 4}, {}, 0, 2, 5, "half-green-a", "half-yellow-b"},
        {"second drawn without the first",
         3,
         0,
         0,
         {1, 2, 3, 4},
         {2},
         0,
         3,
         4,
         "half-blue-a",
         "half-purple-b"},
        {"first drawn without the second", 0, 1, 0, {1, 2, 3}, {0}, 0, 2, 1, "half-green-a", "half-red-b"},
        {"first from the generator", 0, 0, 1, {1, 2, 3}, {1}, 3, 3, 2, "half-blue-a", "half-green-b"},
        {"outside the groups: the lookup fills the half",
         4,
         0,
         -1,
         {4, 2, 3},
         {},
         0,
         4,
         2,
         "half-purple-a",
         "half-green-b"},
        {"one colour only: the half stays colourless", 3, 0, 0, {3}, {}, 0, 3, 0, "half-blue-a", ""},
    };
    for (const SetUpCase& c : cases) {
        SCOPED_TRACE(c.name);
        field->LevelSettings.allowedColors = c.allowed;
        field->colors = ColorGrid(11, 1, 0);
        field->colors(4, 0) = c.generated;
        auto source = ScriptedRandom::Install({});
        const int left = static_cast<int>(c.allowed.size()) - 1;  // draws are from the list without a colour
        for (int pick : c.draws) source->Push(DrawOf(pick, left));
        auto logic = AddDouble(0, 4, c.color1, c.color2, c.group);
        logic->SetColor();
        EXPECT_EQ(logic->color1, c.wantColor1);
        EXPECT_EQ(logic->color2, c.wantColor2);
        EXPECT_EQ(HalfSprite(*logic, "LeftHalf"), c.wantLeft);
        EXPECT_EQ(HalfSprite(*logic, "RightHalf"), c.wantRight);
        field->GetItemByIds(0, 4)->DestroyImmidiate(true);
    }
}

TEST_F(ColourBubbles, TheManagerSettlesTwoColourBubblesAfterTheColourableOnes) {
    field->LevelSettings.allowedColors = {2};
    auto logic = AddDouble(0, 4, 2, 0, 0);
    const FieldItemPtr cell = field->GetItemByIds(0, 4)->shared_from_this();
    AddCell(0, 5, {std::make_shared<RegularBubbles>(0, 0)});
    field->MM->InitColorizable();
    EXPECT_EQ(ColorAt(0, 5), 2);
    EXPECT_TRUE(logic->graphics);
    EXPECT_EQ(logic->color2, 0);  // no second colour to take

    // A colourless half turns into a bubble of one of the level's colours.
    field->ItemColor = 2;
    cell->CurrentMech()->Activate();
    EXPECT_EQ(ColorAt(0, 4), 2);
}

TEST_F(ColourBubbles, ACopyingBubbleTakesTheColourOfARegularChainNextToIt) {
    auto copying = std::make_shared<DuplicateBubble>(3);
    const FieldItemPtr cell = AddCell(4, 5, {copying});
    EXPECT_EQ(copying->color, 0);  // the level's colour is not kept

    // Before it copies, only the kinds that match everything match it.
    const MechanicPtr green = AddBubble(4, 4, 2)->Mechanics()[0];
    const MechanicPtr blast = AddCell(0, 0, {std::make_shared<HorizontalLineBlast>()})->Mechanics()[0];
    EXPECT_FALSE(cell->CurrentMech()->CompareMechanics(green.get()));
    EXPECT_TRUE(cell->CurrentMech()->CompareMechanics(blast.get()));

    std::vector<FieldItem*> chain{green->Item(), AddBubble(4, 3, 2).get(), AddBubble(4, 2, 2).get()};
    FieldController::DestroyBubblesCount = 0;
    const auto added = field->MM->GetActivatableChainNeighbors(chain, green.get());
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].get(), cell->CurrentMech());
    EXPECT_EQ(cell->CurrentMech()->MechanicId(), MechType::RegularBubbles);
    EXPECT_EQ(ColorAt(4, 5), 2);
    EXPECT_EQ(FieldController::DestroyBubblesCount, 1);
    EXPECT_TRUE(cell->CurrentMech()->CompareMechanics(green.get()));
}

TEST_F(ColourBubbles, ACopyingBubbleIgnoresChainsOfOtherKinds) {
    const FieldItemPtr cell = AddCell(4, 5, {std::make_shared<DuplicateBubble>(0)});
    auto spirit = std::make_shared<TestLogics::Plain>("CapturedSpirits");
    const FieldItemPtr spiritCell = AddCell(4, 4, {spirit});
    std::vector<FieldItem*> chain{spiritCell.get(), AddBubble(4, 3, 2).get(), AddBubble(4, 2, 2).get()};
    EXPECT_TRUE(field->MM->GetActivatableChainNeighbors(chain, spiritCell->CurrentMech()).empty());
    EXPECT_EQ(cell->CurrentMech()->MechanicId(), MechType::DuplicateBubble);
}

TEST_F(ColourBubbles, AJellyfishInViewChangesColourAfterEachMove) {
    // Thirteen lines: line 0 lies above the eleven in view.
    for (int line = 1; line < 13; ++line) AddBubble(line, 0, 1);
    auto inView = std::make_shared<JellyfishBubble>(1, -1);
    auto above = std::make_shared<JellyfishBubble>(1, -1);
    AddCell(6, 4, {inView});
    AddCell(0, 4, {above});
    field->MM->InitColorizable();
    ASSERT_TRUE(inView->graphics);

    ScriptedRandom::Install({DrawOf(3, 4)});
    field->OnFieldMoveComplete.Raise();
    EXPECT_EQ(Playing(EffectsEnum::Jellyfish_swirl), 1);
    TestSupport::Step(0.25f);
    EXPECT_EQ(inView->color, 1);
    TestSupport::Step(0.1f);
    EXPECT_EQ(inView->color, 4);
    EXPECT_EQ(above->color, 1);
    ASSERT_TRUE(inView->graphics);
    EXPECT_EQ(inView->graphics->transform().parent(), &field->GetItemByIds(6, 4)->TR()->transform());

    // Popping: the effect of its colour and its sound; it no longer follows the moves.
    inView->mech()->Activate();
    EXPECT_EQ(Playing(EffectsEnum::JellyfishBubble_4Destr), 1);
    EXPECT_EQ(TestSupport::Heard({"JellyFish", 2.0f}), true);
    field->OnFieldMoveComplete.Raise();
    EXPECT_EQ(Playing(EffectsEnum::Jellyfish_swirl), 1);
}

TEST_F(ColourBubbles, AJellyfishTakesItsNewColourAtTheEndOfARealTurn) {
    // A chain of three pops at the ceiling; the jellyfish hangs there too. The level's only colour is 3, so
    // the new colour shows.
    field->LevelSettings.allowedColors = {3};
    field->Target = TargetHandler::Create(*field, {"DestroyAllBubbles"});
    field->Target->Init([this] { field->MoveField(); });  // the level run's progress callback
    AddBubble(0, 0, 2);
    AddBubble(0, 1, 2);
    AddBubble(0, 3, 4);
    auto jellyfish = std::make_shared<JellyfishBubble>(1, -1);
    AddCell(0, 6, {jellyfish});
    AddBubble(0, 7, 4);
    field->MM->InitColorizable();
    field->ApplyNewItem(Shot(1, 0, std::make_shared<RegularBubbles>(2, -1)));

    ASSERT_TRUE(TestSupport::StepUntil([] { return Playing(EffectsEnum::Jellyfish_swirl) > 0; }, 600));
    EXPECT_EQ(jellyfish->color, 1);
    TestSupport::Step(0.31f);
    EXPECT_EQ(jellyfish->color, 3);
    EXPECT_TRUE(jellyfish->graphics);
}

TEST_F(ColourBubbles, AJellyfishGoneDuringTheChangeLeavesItsCellAlone) {
    auto jellyfish = std::make_shared<JellyfishBubble>(2, -1);
    const FieldItemPtr cell = AddCell(0, 4, {jellyfish});
    jellyfish->SetColor();

    // Popped while it waits: no new graphics on a cell that has let go of it.
    jellyfish->ChangeMechanic();
    const std::shared_ptr<JellyfishBubble> kept = jellyfish;
    cell->Mechanics()[0]->Destroy();
    TestSupport::Step(0.5f);
    EXPECT_EQ(kept->color, 2);
    EXPECT_FALSE(kept->graphics);

    // Replaced while it waits: the new layer keeps its looks.
    auto second = std::make_shared<JellyfishBubble>(3, -1);
    const FieldItemPtr other = AddCell(1, 4, {second});
    second->SetColor();
    second->ChangeMechanic();
    const MechanicPtr regular = Mechanic::Create(other, std::make_shared<RegularBubbles>(5, -1));
    other->ChangeMechanic(other->CurrentMech(), regular);
    const int children = other->TR()->transform().childCount();
    TestSupport::Step(0.5f);
    EXPECT_EQ(second->color, 3);
    EXPECT_EQ(other->TR()->transform().childCount(), children);
}

TEST_F(ColourBubbles, OnALandingATwoColourBubbleJoinsOnlyAChainOfOneOfItsColours) {
    // Red and blue at (4, 5) between blue bubbles and a red one.
    AddBubble(4, 2, 2);
    AddBubble(4, 3, 2);
    AddDouble(4, 5, 1, 2)->SetColor();
    const FieldItemPtr red = AddBubble(4, 6, 1);
    // Both ends held on the ceiling, so that the blue chain's pop leaves the red side hanging.
    HangColumn(2, 3, 5);
    HangColumn(5, 3, 5);

    // A green shot next to it leaves it as it is.
    AddBubble(5, 4, 3);
    AddBubble(5, 3, 3);
    field->ApplyNewItem(Shot(5, 5, std::make_shared<RegularBubbles>(3, -1)));
    StepToEnd({});
    EXPECT_EQ(field->GetItemByIds(4, 5)->CurrentMech()->MechanicId(), MechType::DoubleBubble);

    // A blue shot takes it with the blue chain; it stays as a red bubble, and its red neighbour stays.
    const FieldItemPtr shot = Shot(4, 4, std::make_shared<RegularBubbles>(2, -1));
    field->ApplyNewItem(shot);
    StepToEnd({});
    EXPECT_TRUE(shot->IsDestroyed());
    EXPECT_EQ(field->GetItemByIds(4, 3), nullptr);
    ASSERT_TRUE(field->GetItemByIds(4, 5));
    EXPECT_EQ(field->GetItemByIds(4, 5)->CurrentMech()->MechanicId(), MechType::RegularBubbles);
    EXPECT_EQ(ColorAt(4, 5), 1);
    EXPECT_FALSE(red->IsDestroyed());
}

TEST_F(ColourBubbles, OnALandingACopyingBubbleCarriesTheChainOnInItsColour) {
    // Green at (4, 2) and (4, 3), the copying bubble at (4, 5), green again at (4, 6) and (4, 7), red at (4,
    // 8).
    AddBubble(4, 2, 2);
    AddBubble(4, 3, 2);
    const FieldItemPtr copying = AddCell(4, 5, {std::make_shared<DuplicateBubble>(0)});
    const FieldItemPtr far = AddBubble(4, 7, 2);
    AddBubble(4, 6, 2);
    const FieldItemPtr red = AddBubble(4, 8, 1);
    field->ApplyNewItem(Shot(4, 4, std::make_shared<RegularBubbles>(2, -1)));
    StepToEnd({});
    EXPECT_TRUE(copying->IsDestroyed());
    EXPECT_TRUE(far->IsDestroyed());
    EXPECT_FALSE(red->IsDestroyed());
}

}  // namespace
