#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/mechanics/Covers.h"
#include "bubble/mechanics/ExplosiveBarrel.h"
#include "bubble/mechanics/LineBlast.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "bubble/mechanics/StrikeTest.h"
#include "engine/Json.h"
#include "engine/audio/AudioSource.h"
#include "support/ScriptedRandom.h"

namespace {

using Bubble::Mechanics::Base::MechType;
using Bubble::Mechanics::Logic::ExplosiveBarrel;
using Bubble::Mechanics::Logic::Ice;
using Bubble::Mechanics::Logic::MechanicBase;
using Bubble::Mechanics::Logic::RegularBubbles;
using TestSupport::DrawOf;
using TestSupport::Step;
using V = std::vector<std::string>;

const V kBomb{"BombBubble"};

class ExplosiveBarrelTest : public StrikeTest {
protected:
    void BeforeField() override { TestSupport::RegisterEffects({Bubble::EffectsEnum::MagicAxesDestr}); }

    FieldItemPtr AddBarrel(int line, int row) {
        return AddCell(line, row, {MechanicBase::Create("ExplosiveBarrel")});
    }
    static ExplosiveBarrel& Barrel(const FieldItemPtr& cell) {
        return *cell->CurrentMech()->LogicAs<ExplosiveBarrel>();
    }
    int Bombs() const {
        int bombs = 0;
        for (const FieldItem* cell : field->GetAllItems())
            if (cell->CurrentMech() && cell->CurrentMech()->MechanicId() == MechType::BombBubble) ++bombs;
        return bombs;
    }
    static Engine::GameObject* Arrow() { return Engine::GameObject::Find("WhirlArrow(Clone)"); }
    // The 0.34 s to the shots' hits, and the arrows still flying.
    void StepToHits() {
        Step(0.33f);
        EXPECT_EQ(field->ActivatedCS, 3);
        Step(0.015f);
    }
};

TEST_F(ExplosiveBarrelTest, TwoTouchesMakeABombAndThreeMoreAtTheShotsTimings) {
    // The barrel at (3, 4) hangs on the column of row 4; its level data asks for five layers. Shots land
    // below it at (4, 4) and then (4, 5), matching nothing.
    HangColumn(4, 2, 5);
    const auto data = Engine::ParseJson(R"({"movesCount":5})");
    ASSERT_TRUE(data);
    const FieldItemPtr cell = AddCell(3, 4, {MechanicBase::Create("ExplosiveBarrel", *data)});
    ExplosiveBarrel& barrel = Barrel(cell);
    ASSERT_EQ(barrel.barrelLayers.size(), 2u);
    EXPECT_TRUE(barrel.barrelLayers[0]->activeSelf());
    EXPECT_FALSE(barrel.barrelLayers[1]->activeSelf());

    field->ApplyNewItem(Shot(4, 4, std::make_shared<RegularBubbles>(1, -1)));
    EXPECT_EQ(barrel.MovesCount(), 1);
    EXPECT_FALSE(barrel.barrelLayers[0]->activeSelf());
    EXPECT_TRUE(barrel.barrelLayers[1]->activeSelf());
    Step(0.5f);  // the end of the turn
    EXPECT_EQ(Stack(3, 4), V{"ExplosiveBarrel"});

    field->ApplyNewItem(Shot(4, 5, std::make_shared<RegularBubbles>(2, -1)));
    EXPECT_EQ(Stack(3, 4), kBomb);
    EXPECT_EQ(field->ActivatedCS, 3);
    EXPECT_FALSE(field->isFieldReady());
    EXPECT_EQ(TestSupport::Playing(Bubble::EffectsEnum::MagicAxesDestr), 3);
    ASSERT_NE(Arrow(), nullptr);
    EXPECT_TRUE(Arrow()->activeSelf());
    StepToHits();
    EXPECT_EQ(Bombs(), 4);  // three other cells, just before the arrows arrive
    EXPECT_EQ(field->ActivatedCS, 3);
    Step(0.01f);
    EXPECT_EQ(field->ActivatedCS, 0);
    EXPECT_EQ(Arrow(), nullptr);  // back in the pool
    // The bombs wait to be set off.
    Step(1.0f);
    EXPECT_EQ(Bombs(), 4);
    EXPECT_FALSE(cell->IsDestroyed());
}

TEST_F(ExplosiveBarrelTest, ABlastMakesBombsThatWaitABoosterBombsThatGoOff) {
    // Candidates in view, none touching another: (0, 0), an ice over a red bubble at (0, 3), (0, 9) and
    // (1, 1). The draws throw at (0, 3), then (1, 1), then (0, 0). The barrel at (0, 6) is struck by a
    // vertical blast at (1, 6), or by a booster.
    for (const bool booster : {false, true}) {
        SCOPED_TRACE(booster ? "booster" : "blast");
        const FieldItemPtr first = AddBubble(0, 0, 2);
        AddCell(0, 3, {std::make_shared<Ice>(), std::make_shared<RegularBubbles>(1, -1)});
        AddBubble(0, 9, 3);
        const FieldItemPtr gone = AddBubble(1, 1, 4);
        const FieldItemPtr barrel = AddBarrel(0, 6);
        field->MM->InitColorizable();
        const FieldItemPtr blast =
            booster ? nullptr
                    : AddCell(1, 6, {std::make_shared<Bubble::Mechanics::Logic::VerticalLineBlast>()});
        Engine::AudioSource::ClearPlayed();
        TestSupport::ScriptedRandom::Install({DrawOf(1, 4), DrawOf(2, 3), DrawOf(0, 2)});
        if (booster)
            Barrel(barrel).ActivateFromBooster(true);
        else
            blast->CurrentMech()->Activate();
        EXPECT_EQ(field->ActivatedCS, 3);

        if (booster) {
            EXPECT_TRUE(barrel->IsDestroyed());  // its bomb went off at once
            StepToHits();
            for (const auto& [line, row] : {std::pair{0, 0}, {0, 3}, {1, 1}})
                EXPECT_EQ(Stack(line, row), V{});
            EXPECT_EQ(Stack(0, 9), V{"RegularBubbles"});
            EXPECT_EQ(Sounds("Bomb"), 4);
        } else {
            gone->DestroyImmidiate(false);  // a target gone before its hit
            StepToHits();
            EXPECT_EQ(Stack(0, 6), kBomb);
            EXPECT_EQ(Stack(0, 3), kBomb);  // the ice went, the red bubble became a bomb
            EXPECT_EQ(Stack(0, 0), kBomb);
            EXPECT_EQ(Stack(1, 1), V{});
            EXPECT_EQ(Stack(0, 9), V{"RegularBubbles"});
            EXPECT_EQ(Sounds("Bomb"), 0);
            EXPECT_FALSE(first->IsDestroyed());
        }
        Step(0.01f);
        EXPECT_EQ(field->ActivatedCS, 0);
        ClearGrid();
    }
}

TEST_F(ExplosiveBarrelTest, TheShotsSpareTheSpecialKindsWhileThreeOtherTargetsRemain) {
    const std::vector<const char*> spared = {
        "Turtles",     "CapturedSpirits", "HorizontalLineBlast", "VerticalLineBlast", "LightMagicalBubble",
        "MagicSpears", "MagicAxes",       "BombBubble",          "ExplosiveBarrel",   "FlowerBubble",
        "GiftBubble",  "SproutBubble",    "VortexBubble",        "SnakeBubble",       "KattleBubble",
        "PlusMoves",   "BanditBubbles"};
    // Lines 0 to 2 hold the spared kinds in turn, a bubble marked for destruction at (1, 7), the barrel at
    // (1, 9) and the three targets: a bubble at (0, 0), a stone at (1, 4) and a fog at (1, 8).
    std::vector<std::pair<ItemPosition, const char*>> placed;
    std::size_t next = 0;
    for (int line = 0; line < 3; ++line)
        for (int row = 0; row < SlotCount(line); ++row) {
            const ItemPosition at{line, row};
            if (at == ItemPosition{0, 0} || at == ItemPosition{1, 4} || at == ItemPosition{1, 7} ||
                at == ItemPosition{1, 8} || at == ItemPosition{1, 9} || next >= spared.size())
                continue;
            AddCell(line, row, {Rec(spared[next])});
            placed.push_back({at, spared[next++]});
        }
    ASSERT_EQ(next, spared.size());
    AddBubble(0, 0, 1);
    AddCell(1, 4, {std::make_shared<Bubble::Mechanics::Logic::StoneBubble>()});
    AddBubble(1, 7, 2)->waitForDestroy = true;
    AddCell(1, 8, {std::make_shared<Bubble::Mechanics::Logic::FogBubble>()});
    const FieldItemPtr barrel = AddBarrel(1, 9);
    Barrel(barrel).ChangeMechanic();
    StepToHits();

    for (const auto& [line, row] : {std::pair{0, 0}, {1, 4}, {1, 8}, {1, 9}})
        EXPECT_EQ(Stack(line, row), kBomb);
    EXPECT_EQ(Stack(1, 7), V{"RegularBubbles"});
    for (const auto& [at, kind] : placed) EXPECT_EQ(Stack(at.line, at.row), V{kind}) << kind;
}

TEST_F(ExplosiveBarrelTest, WithTwoCandidatesTheShotsGoToAnyCellsInView) {
    // In view: bubbles at (0, 0) and (0, 2), the barrel at (0, 5) and a turtle at (0, 8). The draws throw
    // twice at (0, 0) and once at the turtle.
    AddBubble(0, 0, 1);
    AddBubble(0, 2, 2);
    const FieldItemPtr barrel = AddBarrel(0, 5);
    AddCell(0, 8, {Rec("Turtles")});
    TestSupport::ScriptedRandom::Install({DrawOf(0, 4), DrawOf(0, 4), DrawOf(3, 4)});
    Barrel(barrel).ChangeMechanic();
    EXPECT_EQ(field->ActivatedCS, 3);
    StepToHits();

    EXPECT_EQ(Stack(0, 0), kBomb);
    EXPECT_EQ(Stack(0, 2), V{"RegularBubbles"});
    EXPECT_EQ(Stack(0, 8), kBomb);
    EXPECT_EQ(journal, V{"Turtles unhooked"});  // its per-move reaction ended before it was replaced
    Step(0.01f);
    EXPECT_EQ(field->ActivatedCS, 0);
}

TEST_F(ExplosiveBarrelTest, ShotsInFlightAtATeardownLeaveTheRebuiltFieldAlone) {
    // Three candidates, all targeted: (0, 0), (0, 2) and (0, 8); the barrel at (0, 5).
    for (const int row : {0, 2, 8}) AddBubble(0, row, 1);
    Barrel(AddBarrel(0, 5)).ChangeMechanic();
    Step(0.1f);
    ASSERT_NE(Arrow(), nullptr);

    field->ClearAll();
    field->MM = std::make_unique<Bubble::MechanicManager>(*field);
    Step(0.01f);
    EXPECT_EQ(Arrow(), nullptr) << "the arrows go with their attempt";
    for (const int row : {0, 2, 8}) AddBubble(0, row, 2);
    Step(0.5f);
    for (const int row : {0, 2, 8}) EXPECT_EQ(Stack(0, row), V{"RegularBubbles"});
    EXPECT_EQ(field->ActivatedCS, 0);
}

}  // namespace
