/*
 * Lands shots on a prepared field and follows what they set off: which cells join the chain, when
 * each swells and pops, how neighbours react and what the hero, the bandit and the totem are
 * given. A test places its cells first and then calls Land, which already settles the chain and
 * the depths; the pops, nudges and reactions come with the frames that Step or StepToEnd runs.
 * Animation starts are gathered in `played`, which SetUp empties. Tests that loop over cases call
 * SetUp and TearDown themselves for each case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "TestLogics.h"
#include "bubble/field/FieldController.h"
#include "bubble/level/BanditController.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/LevelHud.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "engine/ui/Image.h"
#include "support/FieldTest.h"
#include "support/ScriptedRandom.h"

namespace {

using Bubble::Mechanics::Base::IMechanic;
using Bubble::Mechanics::Base::MechType;
using Bubble::Mechanics::Logic::RegularBubbles;
using TestLogics::Make;
using TestSupport::DrawOf;
using TestSupport::ScriptedRandom;
using TestSupport::Step;

// At 15 depth units a second and 60 frames a second, each ring of the chain takes 4 frames.
constexpr float kFrame = 1.0f / 60;
// Looked up in the log as it stands, odd spelling included. If the logged text changed, the test
// of the visit limit would fail, but the check that the text is absent would go on passing.
constexpr const char* kLoopError = "kvr.fIELDcONTROLLER.SetChainWave.loopERROR !!!";

class Wave : public TestSupport::FieldTest {
protected:
    // The HUD is built after the base fixture. `played` is emptied before the subscriptions, so a
    // repeated SetUp starts a case without the animations of the one before.
    void SetUp() override {
        FieldTest::SetUp();
        hud = &LevelHud::Build(nullptr);
        ASSERT_EQ(HUDController::Instance(), hud);
        CountWithTotem();
        played.clear();
        for (auto [character, who] :
             {std::pair{hud->Zodev.Get(), "hero"}, std::pair{hud->Bandit.Get(), "Bandit"}})
            character->animationState().OnStart().Subscribe([this, who](Engine::TrackEntry& entry) {
                played.push_back(std::string(who) + " " + entry.animationName() +
                                 (entry.loop() ? " loop" : ""));
            });
    }

    FieldItemPtr Land(int line, int row, int color) {
        return Land(Shot(line, row, std::make_shared<RegularBubbles>(color, -1)));
    }
    // The field works out the chain and the depths inside ApplyNewItem, so a test can read them
    // from the returned cell before it runs a frame.
    FieldItemPtr Land(FieldItemPtr shot) {
        field->ApplyNewItem(shot);
        return shot;
    }
    // A row of bubbles of one colour on a line.
    void AddRow(int line, int firstRow, int lastRow, int color) {
        for (int row = firstRow; row <= lastRow; ++row) AddBubble(line, row, color);
    }
    int HeroPlayed(const std::string& prefix) const {
        return static_cast<int>(std::count_if(played.begin(), played.end(), [&](const std::string& call) {
            return call.starts_with("hero " + prefix);
        }));
    }
    bool WasPlayed(const std::string& call) const {
        return std::find(played.begin(), played.end(), call) != played.end();
    }
    // The end of the turn has run on to the goal's count of the move (within half a second).
    bool GoalCounted() {
        // This replaces the field's target. The flag is shared with the callback because the
        // target stays on the field after this call and may still run it once the wait has given
        // up.
        field->Target = TargetHandler::Create(*field, Bubble::Target::TargetData{"DestroyAllBubbles"});
        auto counted = std::make_shared<bool>(false);
        field->Target->Init([counted] { *counted = true; });
        return TestSupport::StepUntil([counted] { return *counted; }, 30, kFrame);
    }
    static float ScaleOf(const FieldItem& cell) { return cell.TR()->transform().localScale().x; }
    // Half a second of frames; each cell's largest offset from its resting place meanwhile.
    std::vector<Engine::Vector2> FarthestNudges(const std::vector<FieldItemPtr>& cells) {
        std::vector<Engine::Vector2> farthest(cells.size(), {0, 0});
        // Used only to compare. What is kept is the signed offset, so a push to the left stays
        // distinct from one to the right.
        const auto size = [](Engine::Vector2 v) { return std::abs(v.x) + std::abs(v.y); };
        for (int frame = 1; frame <= 30; ++frame) {
            Step(kFrame);
            for (size_t i = 0; i < cells.size(); ++i) {
                const Engine::Vector2 offset =
                    cells[i]->LocalPos() - CellLocalPosition(cells[i]->line, cells[i]->row);
                if (size(offset) > size(farthest[i])) farthest[i] = offset;
            }
        }
        return farthest;
    }

    HUDController* hud = nullptr;
    // The animations started on the hero and the bandit: "hero Idle loop".
    std::vector<std::string> played;
};

TEST_F(Wave, AChainOfThreePopsRingByRingFromTheShotSwellingBeforeEachPop) {
    const FieldItemPtr far = AddBubble(4, 2, 1);
    const FieldItemPtr near = AddBubble(4, 3, 1);
    const FieldItemPtr shot = Land(4, 4, 1);
    const std::vector<FieldItemPtr> cells{shot, near, far};
    EXPECT_EQ(field->GetItemByIds(4, 4), shot.get());
    EXPECT_EQ(shot->waveDepth, 1);
    EXPECT_EQ(near->waveDepth, 2);
    EXPECT_EQ(far->waveDepth, 3);

    std::vector<int> popped(3, 0);
    std::vector<std::vector<float>> scales(3);
    // A ring pops at frame 1 + 4 * depth, so depths 1, 2 and 3 give 5, 9 and 13; 14 frames run one
    // past the last pop. In `popped`, 0 means not yet, as frames count from 1.
    for (int frame = 1; frame <= 14; ++frame) {
        Step(kFrame);
        for (size_t i = 0; i < cells.size(); ++i) {
            if (popped[i]) continue;
            if (cells[i]->IsDestroyed())
                popped[i] = frame;
            else
                scales[i].push_back(ScaleOf(*cells[i]));
        }
    }
    // One ring every 1/15 s: the shot after 5 frames, then every 4 frames.
    EXPECT_EQ(popped, (std::vector<int>{5, 9, 13}));
    for (size_t i = 0; i < cells.size(); ++i) {
        const std::vector<float>& s = scales[i];
        // The frame of the pop itself adds no scale: the shot pops in frame 5 and leaves 4
        // samples, just enough for the checks below.
        ASSERT_EQ(s.size(), static_cast<size_t>(popped[i] - 1));
        // Normal size until the last 1/15 s before the pop, then growing to 1.3 times.
        for (size_t f = 0; f + 4 < s.size(); ++f) EXPECT_EQ(s[f], 1) << "cell " << i << " frame " << f + 1;
        // For the shot these are all its samples, so the loop above has nothing to check; the
        // second cell has 8, with 0 to 3 at rest and 4 to 7 growing.
        for (size_t f = s.size() - 4; f + 1 < s.size(); ++f) EXPECT_LT(s[f], s[f + 1]);
        EXPECT_GT(s[s.size() - 4], 1);
        EXPECT_NEAR(s.back(), 1.3f, 1e-5);
    }
    EXPECT_TRUE(field->waveFlag);

    StepToEnd({});
    EXPECT_EQ(TotemFed(), 3);
    EXPECT_TRUE(field->chain.empty());
    EXPECT_TRUE(GoalCounted());
    EXPECT_FALSE(log->Contains(kLoopError));
}

TEST_F(Wave, DepthsAreStepsFromTheShotThroughTheChainNotTheOrderOfTheSearch) {
    // The search runs left first and reaches (3, 3) last, round the ring; it lies next to the shot.
    const FieldItemPtr left = AddBubble(4, 3, 2);
    const FieldItemPtr farLeft = AddBubble(4, 2, 2);
    const FieldItemPtr upperFar = AddBubble(3, 2, 2);
    const FieldItemPtr upper = AddBubble(3, 3, 2);
    AddBubble(3, 4, 5);
    const FieldItemPtr shot = Land(4, 4, 2);
    ASSERT_EQ(field->chain.size(), 5u);
    // Last found, yet one step from the shot: numbering by search order would give this cell 5
    // instead of 2.
    EXPECT_EQ(field->chain.back().first, upper);

    const std::vector<FieldItemPtr> cells{shot, left, upper, farLeft, upperFar};
    const std::vector<float> depths{1, 2, 2, 3, 3};
    for (size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i]->waveDepth, depths[i]) << i;
    EXPECT_EQ(StepToEnd(cells), (std::vector<int>{5, 9, 9, 13, 13}));
}

TEST_F(Wave, TheDepthPassesGiveUpAfterTwoThousandVisits) {
    const FieldItemPtr start = AddBubble(4, 0, 1);
    const FieldItemPtr apart = AddBubble(4, 8, 1);
    // The chain is put together by hand. Rows 1 to 7 between its two cells are empty, so stepping
    // from the start cannot reach the second, and the passes would go on without a limit.
    Bubble::ChainMap chain{{start, start->Mechanics()}, {apart, apart->Mechanics()}};

    field->SetChainWave(*start, chain, 1);
    EXPECT_TRUE(log->Contains(kLoopError));
    EXPECT_EQ(start->waveDepth, 1);
    EXPECT_EQ(apart->waveDepth, 0);
}

TEST_F(Wave, ShotsThatCompleteNoChainPopNothing) {
    struct Case {
        const char* name;
        int neighbourColor;
        // How many excitements start: one for a shot that joins no bubble of its colour, none for
        // a pair or once the goal is reached.
        int excitement;
        bool goalReached;
    };
    // Once the goal is reached the hero's "Win" wait carries the win: no excitement replaces it.
    for (const Case& c :
         {Case{"a lone shot of another colour", 2, 1, false}, Case{"a pair of one colour", 1, 0, false},
          Case{"a lone shot after the goal", 2, 0, true}}) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp before this body and runs TearDown after it, so the
        // fixture must bear each of them twice in a row.
        SetUp();
        gun->isCompleteTarget = c.goalReached;
        const FieldItemPtr neighbour = AddBubble(4, 3, c.neighbourColor);
        HangColumn(2, 3, 5);
        const FieldItemPtr shot = Land(4, 4, 1);
        EXPECT_EQ(HeroPlayed("Excitement"), c.excitement);
        if (c.excitement) {
            Step(kFrame, 65);
            EXPECT_EQ(played.back(), "hero Idle loop") << "once the excitement has played";
        }

        EXPECT_EQ(StepToEnd({shot, neighbour}), (std::vector<int>{0, 0}));
        EXPECT_EQ(field->GetItemByIds(4, 4), shot.get());
        EXPECT_EQ(ScaleOf(*shot), 1);
        EXPECT_EQ(HeroPlayed("Successful Match_"), 0);
        EXPECT_EQ(TotemFed(), 0);
        TearDown();
    }
}

TEST_F(Wave, ABoosterExplosionHoldsTheEndOfTheWaveAndItsFeedOfTheTotem) {
    AddBubble(4, 2, 1);
    AddBubble(4, 3, 1);
    Land(4, 4, 1);
    // The chain is already under way when the hold is set. Its last cell pops at frame 13, well
    // inside these 20 frames, and still the wave does not close.
    field->isBoosterActive = true;
    Step(kFrame, 20);
    EXPECT_TRUE(field->waveFlag);
    EXPECT_EQ(TotemFed(), 0) << "nothing while held";
    // The totem is fed from this count at the close, so 3 popped cells and these 2 arrive as a
    // single 5.
    FieldController::DestroyBubblesCount += 2;  // cells the blast takes meanwhile
    Step(kFrame, 2);
    EXPECT_EQ(TotemFed(), 0);
    field->isBoosterActive = false;
    Step(kFrame);
    EXPECT_FALSE(field->waveFlag);
    EXPECT_EQ(TotemFed(), 5) << "the whole turn, once";
    Step(kFrame, 10);
    EXPECT_EQ(TotemFed(), 5);
}

TEST_F(Wave, TheSplashShowsAtOnceAndFadesInASecond) {
    auto* splash = Engine::GameObject::Create("Splash")->AddComponent<Engine::UI::Image>();
    splash->SetColor({1, 1, 1, 0});
    field->Spalsh = splash;
    field->DoSplash();
    EXPECT_EQ(splash->color().a, 1);
    Step(0.5f);
    EXPECT_GT(splash->color().a, 0);
    EXPECT_LT(splash->color().a, 1);
    // This runs to 1.5 s, half a second past the fade, so the alpha must have settled at exactly
    // 0.
    Step(0.5f, 2);
    EXPECT_EQ(splash->color().a, 0);
}

TEST_F(Wave, ACellWithTwoMatchedLayersCountsTwiceTowardsThePop) {
    auto upper = std::make_shared<RegularBubbles>(3, -1);
    auto lower = std::make_shared<RegularBubbles>(3, -1);
    const FieldItemPtr twice = AddCell(4, 3, {upper, lower});
    const FieldItemPtr shot = Land(4, 4, 3);
    ASSERT_EQ(field->chain.size(), 2u);
    // The chain has one entry for each cell, with the matched layers listed in it. Two single
    // bubbles would be a pair that pops nothing; 1 + 2 layers make the three that are needed.
    EXPECT_EQ(field->chain[1].second.size(), 2u);

    EXPECT_EQ(StepToEnd({shot, twice}), (std::vector<int>{5, 9}));
    EXPECT_EQ(TotemFed(), 3);
}

TEST_F(Wave, ALargeChainCheersOnceUnlessTheGoalIsComplete) {
    struct Case {
        const char* name;
        int chainCells;
        bool goalComplete;
        const char* goal;
        bool cheers;
        bool banditAngry;
    };
    const Case cases[] = {
        {"five cells", 5, false, "DestroyAllBubbles", false, false},
        {"six cells", 6, false, "DestroyAllBubbles", true, false},
        {"six cells, goal complete", 6, true, "DestroyAllBubbles", false, false},
        {"six cells on a bandit level", 6, false, "Bandit", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // A boss stays on the field, so that the bandit goal is not met meanwhile.
        field->BanditController = std::make_unique<::BanditController>(*field);
        field->BanditController->SortBanditsPart({1, 0, 2, {0, 0}});
        field->Target = TargetHandler::Create(*field, Bubble::Target::TargetData{c.goal});
        field->Target->Init([] {});
        gun->isCompleteTarget = c.goalComplete;
        // Draws count from 0, so a 1 out of 3 picks the second cheer, "Successful Match_2". The
        // script has to be in place before the cheer is chosen.
        ScriptedRandom::Install({DrawOf(1, 3)});
        AddBubble(0, 10, 1);  // stays, so that the goal is not met meanwhile
        AddRow(4, 0, c.chainCells - 2, 4);
        Land(4, c.chainCells - 1, 4);

        Step(kFrame);
        // The flag follows the size of the chain and is set even when a complete goal keeps the
        // hero from cheering.
        EXPECT_EQ(field->isShowAnim, c.chainCells > 5);
        EXPECT_EQ(HeroPlayed("Successful Match_2"), c.cheers ? 1 : 0);
        EXPECT_EQ(WasPlayed("Bandit Angry"), c.banditAngry);
        Step(kFrame, 65);
        EXPECT_EQ(WasPlayed("hero Idle loop"), c.cheers);
        EXPECT_EQ(WasPlayed("Bandit Idle loop"), c.banditAngry);
        EXPECT_EQ(TestSupport::Heard({"BanditAngry", 2}), c.banditAngry);

        StepToEnd({});
        EXPECT_EQ(HeroPlayed("Successful Match_"), c.cheers ? 1 : 0);
        EXPECT_FALSE(field->isShowAnim);
        TearDown();
    }
}

TEST_F(Wave, APoppedChainStartsTheReactionOfItsNeighboursAsASecondChainWithoutASecondCheer) {
    AddRow(4, 0, 4, 1);
    const auto copier = std::make_shared<TestLogics::Copier>();
    const FieldItemPtr copied = AddCell(4, 6, {copier});
    AddRow(4, 7, 10, 1);
    AddBubble(5, 9, 1);
    const FieldItemPtr bystander = AddBubble(5, 5, 2);
    std::vector<FieldItemPtr> first;
    for (int row = 0; row <= 4; ++row) first.push_back(field->GetItemPtr(4, row));
    const std::vector<FieldItemPtr> second{copied, field->GetItemPtr(4, 7), field->GetItemPtr(4, 10),
                                           field->GetItemPtr(5, 9)};
    first.push_back(Land(4, 5, 1));
    ASSERT_EQ(field->chain.size(), 6u);  // the copier does not match before it reacts

    std::vector<FieldItemPtr> watched = first;
    watched.insert(watched.end(), second.begin(), second.end());
    const std::vector<int> went = StepToEnd(watched);
    const int lastOfFirst = *std::max_element(went.begin(), went.begin() + 6);
    EXPECT_EQ(lastOfFirst, 25);
    // The copier's cell starts the second chain one frame after the first is done; its far cells follow.
    EXPECT_EQ(went[6], lastOfFirst + 1 + 5);
    EXPECT_EQ(went[7], went[6] + 4);
    // (4, 10) is four steps from the copier, and (5, 9) touches (4, 9), which makes it four steps
    // too, so both pop 4 * 4 frames after it.
    EXPECT_EQ(went[8], went[6] + 16);
    EXPECT_EQ(went[9], went[6] + 16);
    EXPECT_FALSE(bystander->IsDestroyed()) << "left hanging by nothing, it only starts to fall";
    // The second chain also has six cells, enough for a cheer of its own, but the turn has had
    // one.
    EXPECT_EQ(HeroPlayed("Successful Match_"), 1);
    EXPECT_EQ(TotemFed(), 12);
}

TEST_F(Wave, AnOrcInTheChainPopsWithoutSwelling) {
    // Layers are listed from the top: the orc covers the bubble, which still matches under it and
    // completes the chain of three.
    AddCell(4, 3, {std::make_shared<TestLogics::Orc>(true), std::make_shared<RegularBubbles>(1, -1)});
    AddBubble(4, 2, 1);
    const FieldItemPtr shot = Land(4, 4, 1);
    ASSERT_EQ(field->chain.size(), 3u);
    const FieldItem& orc = *field->GetItemByIds(4, 3);
    float grewTo = 1;
    // The orc's cell is in ring 2 and pops at frame 9, so these 8 frames cover all the time in
    // which it could swell.
    for (int frame = 1; frame <= 8; ++frame) {
        Step(kFrame);
        EXPECT_EQ(ScaleOf(orc), 1) << frame;
        if (!shot->IsDestroyed()) grewTo = ScaleOf(*shot);
    }
    EXPECT_NEAR(grewTo, 1.3f, 1e-5);
    Step(kFrame);
    // Its matched bubble popped under it; the orc stays.
    EXPECT_EQ(orc.Mechanics().size(), 1u);
    EXPECT_EQ(orc.CurrentMech()->MechanicId(), MechType::OrcBubble);
}

TEST_F(Wave, TheWowEffectFollowsTwentyDestroyedBubbles) {
    for (const int destroyed : {19, 20}) {
        SCOPED_TRACE(destroyed);
        SetUp();
        AddRow(0, 0, 10, 5);
        AddRow(1, 0, destroyed - 13, 5);
        Land(1, destroyed - 12, 5);
        StepToEnd({});
        EXPECT_EQ(field->BubblesCount(), 0);
        EXPECT_EQ(TotemFed(), destroyed);
        EXPECT_EQ(TestSupport::Heard({"WOW", 2}), destroyed >= 20);
        TearDown();
    }
}

TEST_F(Wave, TouchedLayersFireAfterTheChains) {
    auto touched = std::make_shared<TestLogics::Touchable>("HorizontalLineBlast");
    AddCell(3, 4, {touched});
    AddRow(4, 2, 3, 2);
    const FieldItemPtr shot = Land(4, 4, 2);
    ASSERT_EQ(field->MM->touchChainMech.size(), 1u);

    // Here 0 means not fired. The first 1/15 s of a wave also takes 5 frames, so 14 + 5 gives 19.
    int firedAt = 0;
    for (int frame = 1; frame <= 30 && field->waveFlag; ++frame) {
        Step(kFrame);
        if (!firedAt && touched->activations) firedAt = frame;
    }
    // The chain's last pop is at frame 13 and it is done at 14; the touched layer waits 1/15 s more.
    EXPECT_EQ(firedAt, 19);
    EXPECT_EQ(touched->activations, 1);
    EXPECT_TRUE(field->MM->touchChainMech.empty());
    // The loop may also stop at 30 frames, so this tells a finished wave from one that ran out of
    // time.
    EXPECT_FALSE(field->waveFlag);
}

TEST_F(Wave, NormalisersNextToTheShotGoOffAtTheEndOfTheWaveUnlessIceOrAClosedOrcCoversThem) {
    struct Case {
        int line, row;
        std::shared_ptr<TestLogics::Plain> cover;  // none: a bare normaliser
        bool fires;                                // the cover goes first
    };
    // Five of the six cells around (4, 4); the sixth, (5, 4), takes the normaliser that has
    // already gone off.
    const std::vector<Case> cases{
        {4, 3, Make("Ice"), false},
        {4, 5, std::make_shared<TestLogics::Orc>(true), true},
        {3, 3, std::make_shared<TestLogics::Orc>(false), false},
        {3, 4, Make("FogBubble"), true},
        {5, 3, nullptr, true},
    };
    std::vector<std::shared_ptr<TestLogics::Plain>> normalisers;
    std::vector<FieldItemPtr> cells;
    for (const Case& c : cases) {
        normalisers.push_back(Make("Normalizer"));
        std::vector<std::shared_ptr<IMechanic>> layers;
        if (c.cover) layers.push_back(c.cover);
        layers.push_back(normalisers.back());
        cells.push_back(AddCell(c.line, c.row, layers));
    }
    const auto spent = Make("Normalizer");
    AddCell(5, 4, {spent})->Mechanics()[0]->IsActivated = true;

    Land(4, 4, 1);
    // Each neighbour with a normaliser is gathered when the shot lands, covered and spent ones
    // too, so being on this list does not mean that it will fire.
    EXPECT_EQ(field->normBubbles.size(), cases.size() + 1);
    Step(kFrame);
    for (const auto& n : normalisers) EXPECT_EQ(n->activations, 0);

    StepToEnd({});
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(normalisers[i]->activations, cases[i].fires ? 1 : 0);
        // A normaliser that went off took its cell with it; the others keep their stack.
        const size_t kept = cases[i].fires ? 0 : (cases[i].cover ? 2 : 1);
        EXPECT_EQ(cells[i]->Mechanics().size(), kept);
    }
    EXPECT_EQ(spent->activations, 0);
}

TEST_F(Wave, TheShotNudgesItsNeighboursAwayAndBackExceptTurtlesAndRelocatingCells) {
    struct Case {
        int line, row;
        Engine::Vector2 away;
    };
    // The push runs along one axis: sideways on the shot's line, straight up or down on the lines
    // above and below, though those slots lie half a cell to the side.
    const Case nudged[] = {{4, 3, {-0.1f, 0}}, {4, 5, {0.1f, 0}}, {3, 3, {0, 0.1f}}, {5, 4, {0, -0.1f}}};
    std::vector<FieldItemPtr> cells;
    for (const Case& c : nudged) cells.push_back(AddBubble(c.line, c.row, 2));
    cells.push_back(AddCell(3, 4, {std::make_shared<TestLogics::Turtle>(0, 2)}));
    cells.push_back(AddBubble(5, 3, 2));
    // The nudge skips a cell with this flag but clears the flag, as checked right after the
    // landing.
    cells.back()->isRelocete = true;
    HangColumn(3, 2, 5);

    Land(4, 4, 1);
    EXPECT_FALSE(cells.back()->isRelocete);
    const std::vector<Engine::Vector2> farthest = FarthestNudges(cells);
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        // The turtle and the relocating cell come after the nudged ones and are expected not to
        // move at all.
        const Engine::Vector2 away = i < std::size(nudged) ? nudged[i].away : Engine::Vector2{0, 0};
        EXPECT_NEAR(farthest[i].x, away.x, 1e-4);
        EXPECT_NEAR(farthest[i].y, away.y, 1e-4);
        EXPECT_NEAR(cells[i]->LocalPos().x, CellLocalPosition(cells[i]->line, cells[i]->row).x, 1e-5);
        EXPECT_NEAR(cells[i]->LocalPos().y, CellLocalPosition(cells[i]->line, cells[i]->row).y, 1e-5);
    }
}

TEST_F(Wave, ANudgedCellAtTheFieldsOriginComesBackToo) {
    const FieldItemPtr corner = AddBubble(0, 0, 2);
    ASSERT_EQ(corner->LocalPos(), (Engine::Vector2{0, 0}));
    // The corner rests at local position zero, so a zero there has to be taken as a real place to
    // return to. The shot lands on its right and pushes it left.
    Land(0, 1, 1);
    EXPECT_NEAR(FarthestNudges({corner})[0].x, -0.1f, 1e-4);
    EXPECT_NEAR(corner->LocalPos().x, 0, 1e-5);
    EXPECT_NEAR(corner->LocalPos().y, 0, 1e-5);
}

TEST_F(Wave, AShotWithoutAPlaceGoesAndTheTurnEnds) {
    for (const ItemPosition at : {ItemPosition{-1, 3}, ItemPosition{2, -1}}) {
        SCOPED_TRACE(at.line);
        SetUp();
        AddRow(0, 0, 4, 1);
        // The shot has the row's colour, but with a line or row of -1 it joins nothing: it goes
        // and the wave closes within Land, before any frame.
        const FieldItemPtr shot = Land(at.line, at.row, 1);
        EXPECT_TRUE(shot->IsDestroyed());
        EXPECT_FALSE(field->waveFlag);
        EXPECT_TRUE(field->chain.empty());
        EXPECT_EQ(field->BubblesCount(), 5);
        EXPECT_TRUE(GoalCounted());
        TearDown();
    }
}

}  // namespace
