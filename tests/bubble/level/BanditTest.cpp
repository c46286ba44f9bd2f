#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/level/Bandit.h"
#include "bubble/level/BanditController.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/LevelHud.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/mechanics/BanditBubbles.h"
#include "bubble/mechanics/Mechanic.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "engine/Templates.h"
#include "support/FieldTest.h"
#include "support/ScriptedRandom.h"

namespace {

using Bubble::Mechanics::Logic::BanditBubbles;
using Bubble::Mechanics::Logic::RegularBubbles;
using TestSupport::Step;

constexpr float kFrame = 1.0f / 60;

class BanditTest : public TestSupport::FieldTest {
protected:
    void BeforeField() override { TestSupport::RegisterEffects({Bubble::EffectsEnum::BubbleDestroy}); }
    void SetUp() override {
        FieldTest::SetUp();
        hud = &LevelHud::Build(nullptr);
        ASSERT_EQ(HUDController::Instance(), hud);
        field->BanditController = std::make_unique<::BanditController>(*field);
        field->LevelSettings.allowedColors = {1, 2, 3};
        for (int row = 0; row < 11; ++row) AddBubble(0, row, 1);
    }
    // A bandit of seven cells, the centre fourth, its record colour `color`; placed by Place.
    void AddBandit(int id, int color, ItemPosition centre) {
        const auto around = NeighbourPlaces(centre.line, centre.row);
        const ItemPosition cells[] = {around[0], around[1], around[2], centre,
                                      around[3], around[4], around[5]};
        for (const ItemPosition cell : cells) {
            AddCell(cell.line, cell.row, {std::make_shared<BanditBubbles>(color, 0)});
            controller().SortBanditsPart({id, 0, color, cell});
        }
    }
    void Place() { controller().InitBandits(); }
    BanditController& controller() { return *field->BanditController; }
    Bandit& First() { return *controller().banditsOnField.front(); }
    int ColorAt(int line, int row) const {
        return field->GetItemByIds(line, row)->CurrentMech()->LogicAs<BanditBubbles>()->color;
    }

    // The animation on the character's track 0.
    static std::string Playing(Engine::SkeletonAnimation* character) {
        const auto entry = character->animationState().GetCurrent(0);
        return entry ? entry->animationName() : "";
    }

    HUDController* hud = nullptr;
};

TEST_F(BanditTest, APlacedBanditShowsItsColourOverItsCentreAndBindsItsCellsAndRing) {
    // Colour 0 draws one of the allowed colours: the second of three here.
    TestSupport::ScriptedRandom::Install({TestSupport::DrawOf(1, 3)});
    AddBandit(1, 0, {3, 5});
    Place();
    Bandit& bandit = First();
    EXPECT_EQ(bandit.color, 2);
    ASSERT_TRUE(bandit._graphics);
    const Engine::Vector2 centre = field->GetWorldPos(3, 5);
    EXPECT_NEAR(bandit._graphics->transform().position().x, centre.x, 1e-4f);
    EXPECT_NEAR(bandit._graphics->transform().position().y, centre.y, 1e-4f);
    ASSERT_GE(bandit.sequence.size(), 7u);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(bandit.sequence[i]->sprite(), "BanditSequence/bandit_2_" + std::to_string(i));
    EXPECT_TRUE(bandit.anim);
    EXPECT_EQ(bandit.itemsList.size(), 7u);
    for (const auto& cell : bandit.itemsList) {
        EXPECT_EQ(cell->CurrentMech()->LogicAs<BanditBubbles>()->color, 2);
        EXPECT_EQ(cell->CurrentMech()->LogicAs<BanditBubbles>()->bubblesInBandit.size(), 7u);
    }
    // Only line 0's cells lie in the ring (three lines up from line 3), besides the centre.
    EXPECT_EQ(bandit.explodeList.size(), 1u + 4u);

    // A colour given in the file stays.
    controller().bandits.clear();
    controller().banditsOnField.clear();
    AddBandit(2, 3, {3, 1});
    Place();
    EXPECT_EQ(First().color, 3);
}

TEST_F(BanditTest, ABanditHoldsWhatHangsOnItWhenItsLinkToTheCeilingPops) {
    AddBandit(1, 2, {3, 5});
    // Nothing holds the bandit to the ceiling (line 1 is empty); a chain of three hangs below it.
    const FieldItemPtr hanging[] = {AddBubble(5, 5, 3), AddBubble(6, 5, 3), AddBubble(7, 5, 3)};
    Place();
    field->FreeItemsFall({});
    for (const auto& cell : hanging) EXPECT_FALSE(cell->waitForDestroy);
    for (const auto& cell : First().itemsList) EXPECT_FALSE(cell->waitForDestroy);
}

// After a move in which one of its cells is in view the bandit takes another of the level's colours; out of
// view it keeps its colour; with one colour it keeps it; a touch earlier in the move already changed it.
TEST_F(BanditTest, AfterAMoveInViewTheBanditAlwaysTakesAnotherColour) {
    AddBandit(1, 2, {3, 5});
    Place();
    for (int move = 0; move < 12; ++move) {
        const int before = First().color;
        field->MoveComplete();
        EXPECT_NE(First().color, before);
        EXPECT_EQ(ColorAt(3, 5), First().color);
        EXPECT_EQ(First().sequence[0]->sprite(), Bandit::SpriteName(First().color, 0));
        EXPECT_FALSE(First().isColorUpdated);
    }
    field->LevelSettings.allowedColors = {First().color};
    const int kept = First().color;
    field->MoveComplete();
    EXPECT_EQ(First().color, kept);

    // Out of view: the lowest 11 lines of a field of 20.
    field->LevelSettings.allowedColors = {1, 2, 3};
    field->TryCreateNewFieldLine(19);
    for (int line = 1; line < 20; ++line) AddBubble(line, 10, 1);
    field->MoveComplete();
    EXPECT_EQ(First().color, kept);
}

TEST_F(BanditTest, OneHitOfItsColourTakesTheWholeBanditAndBlastsItsRing) {
    AddBandit(1, 2, {3, 5});
    AddBubble(1, 3, 3);  // in the ring: blasted
    AddBubble(1, 8, 3);  // outside it
    Place();
    const auto bandit = controller().banditsOnField.front();
    int beaten = 0;
    bandit->OnBanditDestroyed.Subscribe([&](Bandit*) { ++beaten; });
    field->GetItemByIds(3, 5)->CurrentMech()->Activate();
    EXPECT_EQ(beaten, 1);
    EXPECT_TRUE(bandit->isBanditDestroyed);
    EXPECT_TRUE(controller().banditsOnField.empty());
    for (int row = 4; row <= 6; ++row) EXPECT_EQ(field->GetItemByIds(3, row), nullptr);
    EXPECT_EQ(field->GetItemByIds(1, 3), nullptr);
    EXPECT_NE(field->GetItemByIds(1, 8), nullptr);
    EXPECT_TRUE(TestSupport::Heard({"Chicken", 2}));
    ASSERT_TRUE(bandit->anim);
    EXPECT_EQ(Playing(bandit->anim.Get()), "fly_away");
    Step(kFrame);
    EXPECT_FALSE(bandit->_graphics);
    EXPECT_TRUE(bandit->anim) << "the figure flies off on its own";
}

TEST_F(BanditTest, OverlappingRingsChainAndOnlyTheLastDefeatLeavesTheHudQuiet) {
    field->Target = TargetHandler::Create(*field, {"Bandit"});
    // Centres three rows apart on line 3: each lies in the other's ring.
    AddBandit(1, 2, {3, 2});
    AddBandit(2, 3, {3, 6});
    AddBandit(3, 1, {9, 5});
    for (int line = 1; line < 9; ++line) AddBubble(line, 9, 1);
    Place();
    field->Target->Init([] {});
    int reached = 0;
    field->Target->targetLogic->OnTargetReached.Subscribe([&] { ++reached; });

    field->GetItemByIds(3, 2)->CurrentMech()->Activate();
    EXPECT_EQ(controller().banditsOnField.size(), 1u) << "the second bandit goes with the first";
    EXPECT_EQ(Playing(hud->Bandit.Get()), "Angry");
    EXPECT_TRUE(TestSupport::Heard({"BanditAngry", 2}));

    hud->PlayBandit("Idle", true);
    hud->PlayHero("Idle", true);
    field->GetItemByIds(9, 5)->CurrentMech()->Activate();
    EXPECT_TRUE(controller().banditsOnField.empty());
    EXPECT_EQ(Playing(hud->Bandit.Get()), "Idle") << "no one is left to be angry";
    EXPECT_EQ(Playing(hud->Zodev.Get()), "Idle");
    ASSERT_TRUE(TestSupport::StepUntil([&] { return reached > 0; }, 120, kFrame));
    EXPECT_EQ(dynamic_cast<Bubble::Target::BanditTarget*>(field->Target->targetLogic.get())->ReachedValue, 3);
}

TEST_F(BanditTest, CellsRemovedOneByOneBeatTheBanditWhenOneIsLeft) {
    AddBandit(1, 2, {3, 5});
    Place();
    const auto bandit = controller().banditsOnField.front();
    const std::vector<FieldItemRef> cells = bandit->itemsList;
    for (std::size_t i = 0; i + 2 < cells.size(); ++i) {
        cells[i]->DestroyImmidiate(false);
        EXPECT_FALSE(bandit->isBanditDestroyed) << i + 1 << " removed";
    }
    cells[cells.size() - 2]->DestroyImmidiate(false);
    EXPECT_TRUE(bandit->isBanditDestroyed);
    EXPECT_TRUE(controller().banditsOnField.empty());
}

TEST_F(BanditTest, ABanditOfFewerThanFourCellsIsLoggedAndLeftOut) {
    for (const ItemPosition cell : {ItemPosition{1, 4}, {1, 5}, {1, 6}}) {
        AddCell(cell.line, cell.row, {std::make_shared<BanditBubbles>(2, 0)});
        controller().SortBanditsPart({4, 0, 2, cell});
    }
    AddBandit(5, 2, {4, 5});
    Place();
    EXPECT_TRUE(log->ContainsSubstring(
        "[x] BanditController >> InitBandits(): bandit 4 has 3 cells, fewer than the four it needs"));
    ASSERT_EQ(controller().banditsOnField.size(), 1u);
    EXPECT_EQ(First().id, 5);
    EXPECT_EQ(controller().bandits.size(), 1u);
}

// Without its picture the bandit still binds its cells and ring, so that the goal can be met.
TEST_F(BanditTest, ABanditWithoutItsTemplateCanStillBeBeaten) {
    Engine::Templates::Unregister(Bandit::kPrefabName);
    AddBandit(1, 2, {3, 5});
    Place();
    EXPECT_TRUE(
        log->ContainsSubstring("[x] BanditController >> bandit 1 has no template MechPrefabs/Bandit"));
    EXPECT_FALSE(First()._graphics);
    EXPECT_EQ(First().itemsList.size(), 7u);
    field->GetItemByIds(3, 5)->CurrentMech()->Activate();
    EXPECT_TRUE(controller().banditsOnField.empty());
}

// The landing shot beats the bandit while its chain still pops: the move ends once, after the wave.
TEST_F(BanditTest, ABanditBeatenDuringThePopWaveEndsTheMoveOnce) {
    field->Target = TargetHandler::Create(*field, {"Bandit"});
    AddBandit(1, 2, {3, 5});
    // A column of the bandit's colour under the landing place; from line 7 on it lies outside the ring.
    for (int line = 6; line <= 12; ++line) AddBubble(line, 5, 2);
    Place();
    gun->SetStepsCount(5);
    int goalUpdates = 0;
    int moves = 0;
    int reached = 0;
    field->Target->Init([&] {
        ++goalUpdates;
        field->MoveField();
    });
    field->Target->targetLogic->OnTargetReached.Subscribe([&] { ++reached; });
    field->OnFieldMoveComplete.Subscribe([&] { ++moves; });

    field->EffectRuns();
    field->ApplyNewItem(Shot(5, 5, std::make_shared<RegularBubbles>(2, -1)));
    ASSERT_TRUE(controller().banditsOnField.empty()) << "a shot of its colour beats it as it lands";
    int frames = 0;
    bool readyInWave = false;
    for (; field->waveFlag() && frames < 400; ++frames) {
        Step(kFrame);
        readyInWave |= field->isFieldReady();
    }
    ASSERT_GT(frames, 20) << "the wave outlasts the flyers wait of a turn end begun at the hit";
    EXPECT_EQ(moves, 0) << "no move completes while the wave pops";
    EXPECT_FALSE(readyInWave);
    for (int frame = 0; frame < 300; ++frame) Step(kFrame);
    EXPECT_EQ(goalUpdates, 1);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(reached, 1);
}

}  // namespace
