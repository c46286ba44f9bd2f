#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "bubble/level/BanditController.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/LevelHud.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/level/UICollectTaskInfo.h"
#include "bubble/level/UILevelCompleteWindow.h"
#include "bubble/level/UILevelProgressPanel.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "bubble/mechanics/TestLogics.h"
#include "engine/anim/Animation.h"
#include "support/FieldTest.h"

namespace {

using Bubble::Target::TargetType;
using TestSupport::Step;

constexpr float kFrame = 1.0f / 100;

// What the gun holds, by its sprite.
class HandItem : public IShootable {
public:
    explicit HandItem(std::string sprite) : sprite_(std::move(sprite)) {}
    bool isBooster() const override { return true; }
    std::string UISpriteName() const override { return sprite_; }
    int CurrentColor() const override { return -1; }

private:
    std::string sprite_;
};

// The level HUD with its progress panel and complete window over a field whose goal is still open (one
// bubble left).
class LevelProgressPanelTest : public TestSupport::FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        hud = &LevelHud::Build(nullptr);
        ASSERT_EQ(HUDController::Instance(), hud);
        panel = hud->progressPanel.Get();
        ASSERT_NE(panel, nullptr);
        AddBubble(0, 0, 1);
    }
    // The level's goal of that id, bound to the panel at the level start.
    void StartGoal(const std::string& id) {
        field->Target = TargetHandler::Create(*field, {id});
        ASSERT_TRUE(field->Target);
        field->Target->Init([] {});
        panel->Init();
    }
    void Reach() { field->Target->targetLogic->OnTargetReached.Raise(); }
    std::string Playing(Engine::SkeletonAnimation* character) const {
        const auto entry = character->animationState().GetCurrent(0);
        return entry ? entry->animationName() : "";
    }
    bool CompleteOpen() const {
        const auto windows = hud->gameObject().GetComponentsInChildren<UILevelCompleteWindow>(true);
        return !windows.empty() && windows.front()->IsWindowVisible();
    }
    std::string Counter() const { return panel->targetLabel->text(); }
    std::string Moves() const { return panel->MovesCountLabel->text(); }

    HUDController* hud = nullptr;
    UILevelProgressPanel* panel = nullptr;
};

// A change of a label, with the time it was seen.
struct Change {
    float time;
    std::string counter;
    std::string moves;
};

struct ConversionCase {
    const char* name;
    int moves;
    bool totemInHand;
    int coins;
};
// The case as its test name shows it.
void PrintTo(const ConversionCase& c, std::ostream* os) {
    *os << c.name;
}

class Conversion : public LevelProgressPanelTest, public ::testing::WithParamInterface<ConversionCase> {};

// The win: the hero's "Win", then the base coins, one coin per move left at 0.05 s steps a second later
// (the moves counter following, no pig), the end of play and 1.6 s later the complete window with the
// header shown. A second reach changes nothing.
TEST_P(Conversion, TurnsEveryMoveLeftIntoACoinAfterTheBase) {
    const ConversionCase& c = GetParam();
    StartGoal("DestroyAllBubbles");
    gun->SetStepsCount(c.moves);
    gun->VisibleElements = {std::make_shared<HandItem>("Bubble_1")};
    if (c.totemInHand) gun->VisibleElements.push_back(std::make_shared<HandItem>("NorvanesPower"));
    hud->pigAchtung->gameObject().SetActive(false);

    Reach();
    EXPECT_TRUE(panel->isReached);
    EXPECT_TRUE(gun->isCompleteTarget);
    EXPECT_FALSE(field->isFieldReady());
    EXPECT_EQ(panel->isNqInHand, c.totemInHand);
    EXPECT_EQ(Playing(hud->Zodev.Get()), "Win");
    EXPECT_EQ(Sounds("LevelWin"), 1);

    std::vector<Change> changes;
    float now = 0;
    float ended = -1;
    float opened = -1;
    bool secondReach = false;
    while (now < 6 && opened < 0) {
        Step(kFrame);
        now += kFrame;
        if (!secondReach && now > 1.5f) {
            Reach();
            secondReach = true;
        }
        if (changes.empty() || changes.back().counter != Counter() || changes.back().moves != Moves())
            changes.push_back({now, Counter(), Moves()});
        if (ended < 0 && !gun->gameObject().activeSelf()) ended = now;
        if (CompleteOpen()) opened = now;
    }
    EXPECT_FALSE(hud->pigAchtung->gameObject().activeSelf()) << "no pig while the moves are converted";
    EXPECT_EQ(Sounds("LevelWin"), 1) << "the second reach plays nothing";
    EXPECT_EQ(panel->targetImage->sprite(), panel->coinsSprite);
    EXPECT_EQ(Playing(hud->Zodev.Get()), "Win_Idle");

    // The base at the hero's end, then the steps.
    const int base = c.totemInHand ? 20 : 15;
    std::vector<Change> coins;
    for (const Change& change : changes)
        if (change.counter == std::to_string(base) || !coins.empty()) coins.push_back(change);
    ASSERT_EQ(coins.size(), static_cast<std::size_t>(c.moves + 1));
    EXPECT_NEAR(coins[0].time, 1.0f, 2 * kFrame);
    // Each wait ends at the first frame past it; the first step follows two waits.
    const float late = 2.5f * kFrame;
    for (int k = 0; k <= c.moves; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(coins[k].counter, std::to_string(base + k));
        EXPECT_EQ(coins[k].moves, std::to_string(c.moves - k));
        const float gap = k == 0 ? 0 : coins[k].time - coins[k - 1].time;
        if (k > 0) {
            EXPECT_NEAR(gap, k == 1 ? 1.05f : 0.05f, late);
        }
    }
    EXPECT_EQ(panel->coinsCount, c.coins);
    const float converted = 1.0f + 1.0f + 0.05f * c.moves;
    EXPECT_NEAR(ended, converted, (c.moves + 2) * kFrame);
    EXPECT_NEAR(opened - ended, 1.6f, late);
    EXPECT_FALSE(panel->isReached);
    EXPECT_FALSE(panel->congratulation->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Cases, Conversion,
                         ::testing::Values(ConversionCase{"NoMoveLeft", 0, false, 15},
                                           ConversionCase{"NoMoveLeftWithTheTotem", 0, true, 20},
                                           ConversionCase{"MovesLeft", 4, false, 19},
                                           ConversionCase{"MovesLeftWithTheTotem", 7, true, 27}),
                         [](const auto& info) { return std::string(info.param.name); });

// The congratulation shows while the moves are converted.
TEST_F(LevelProgressPanelTest, TheBannerShowsDuringTheConversion) {
    StartGoal("DestroyAllBubbles");
    gun->SetStepsCount(3);
    Reach();
    EXPECT_FALSE(panel->congratulation->activeSelf());
    ASSERT_TRUE(TestSupport::StepUntil([&] { return panel->congratulation->activeSelf(); }, 200, kFrame));
    EXPECT_TRUE(gun->barreAniml->IsPlaying("CanvasBS_LvlWin"));
}

// The rest of a winning turn (a lone shot landing, a big wave's wow and the field's cheer) leaves the hero's
// "Win" wait alone: the complete window still opens.
TEST_F(LevelProgressPanelTest, TheRestOfAWinningTurnStillOpensTheCompleteWindow) {
    StartGoal("DestroyAllBubbles");
    gun->SetStepsCount(3);
    Reach();
    field->ApplyNewItem(Shot(2, 5, std::make_shared<Bubble::Mechanics::Logic::RegularBubbles>(2, -1)));
    session->DoWowEffect();
    hud->CheerHud(*field);
    EXPECT_EQ(Playing(hud->Zodev.Get()), "Win");
    EXPECT_TRUE(TestSupport::StepUntil([&] { return CompleteOpen(); }, 800, kFrame));
}

// On a bandit level the bandit loses and idles in its loss; elsewhere it is not touched.
TEST_F(LevelProgressPanelTest, TheBanditLosesOnlyOnABanditLevel) {
    for (const char* id : {"DestroyAllBubbles", "Bandit"}) {
        SCOPED_TRACE(id);
        const bool bandit = std::string(id) == "Bandit";
        panel->isReached = false;
        gun->isCompleteTarget = false;
        hud->PlayBandit("Idle", true);
        StartGoal(id);
        Reach();
        EXPECT_EQ(Playing(hud->Bandit.Get()), bandit ? "Lose" : "Idle");
        EXPECT_EQ(Sounds("BanditLose"), bandit ? 1 : 0);
        Step(kFrame, 110);
        EXPECT_EQ(Playing(hud->Bandit.Get()), bandit ? "Lose_Idle" : "Idle");
        if (panel->convert.IsRunning()) panel->StopRoutine(panel->convert);
        field->Target->Destroy();
    }
}

// Five moves left warn with the pig while the goal is open; the moves counter follows the gun, once
// however often the panel is initialised.
TEST_F(LevelProgressPanelTest, TheMovesCounterFollowsTheGunOnceAndWarnsAtFive) {
    StartGoal("DestroyAllBubbles");
    panel->Init();
    const std::size_t subscribers = gun->OnStepsCountChanged.Count();
    panel->Init();
    EXPECT_EQ(gun->OnStepsCountChanged.Count(), subscribers);
    gun->SetStepsCount(6);
    EXPECT_EQ(Moves(), "6");
    EXPECT_FALSE(hud->pigAchtung->gameObject().activeSelf());
    gun->SetStepsCount(5);
    EXPECT_EQ(Moves(), "5");
    EXPECT_TRUE(hud->pigAchtung->gameObject().activeSelf());
    EXPECT_EQ(Playing(hud->pigAchtung.Get()), "pig_warn_appear");
    gun->SetStepsCount(-1);
    EXPECT_EQ(Moves(), "5") << "no negative count";
}

// Each goal kind binds its counter event and shows its first value and icon.
TEST_F(LevelProgressPanelTest, TheGoalKindsBindTheirCountersAndIcons) {
    AddBubble(0, 1, 1);
    AddCell(0, 2, {std::make_shared<TestLogics::Turtle>(2, 3)});
    field->BanditController = std::make_unique<BanditController>(*field);
    for (int id : {1, 2}) field->BanditController->SortBanditsPart({id, 0, 1, {0, id}});
    field->BanditController->banditsOnField.resize(2);
    const auto* info = panel->target->GetComponent<UICollectTaskInfo>();
    struct Case {
        const char* id;
        std::string first;
        const char* icon;
        std::function<void()> report;
        std::string after;
    };
    const std::vector<Case> cases = {
        {"DestroyAllBubbles", std::to_string(field->BubblesCount()), "task_bubbles",
         [&] {
             static_cast<Bubble::Target::DestroyAllBubblesTarget*>(field->Target->targetLogic.get())
                 ->OnBubblesCountLeft.Raise(2);
         },
         "2"},
        {"Turtles", "1", "task_turtles", nullptr, "1"},
        {"Kite", "", "task_kite",
         [&] {
             static_cast<Bubble::Target::KiteTarget*>(field->Target->targetLogic.get())
                 ->OnLinesCount.Raise(1);
         },
         "1"},
        {"Bandit", "2", "task_bandit",
         [&] {
             static_cast<Bubble::Target::BanditTarget*>(field->Target->targetLogic.get())
                 ->OnBandtCounts.Raise(1);
         },
         "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        StartGoal(c.id);
        EXPECT_EQ(panel->targetType, field->Target->TargetType());
        EXPECT_EQ(info->Id, static_cast<int>(field->Target->TargetType()));
        EXPECT_EQ(panel->targetImage->sprite(), c.icon);
        if (!c.first.empty()) {
            EXPECT_EQ(Counter(), c.first);
        }
        if (c.report) c.report();
        EXPECT_EQ(Counter(), c.after);
        field->Target->Destroy();
    }
    panel->SetTargets(7);
    panel->SetTargets(static_cast<TargetType>(7));
    EXPECT_EQ(panel->targetType, TargetType::Bandit) << "a kind outside the four changes nothing";
}

// Each turtle that arrives pulses the icon (0.6, then 1.3 with the counter, then 1) and the counter then
// shows the turtles still to bring; the last one completes the goal.
TEST_F(LevelProgressPanelTest, ATurtleArrivalPulsesAndCountsDown) {
    AddCell(0, 1, {std::make_shared<TestLogics::Turtle>(2, 3)});
    AddCell(0, 2, {std::make_shared<TestLogics::Turtle>(2, 3)});
    StartGoal("Turtles");
    auto* goal = static_cast<Bubble::Target::TurtlesTarget*>(field->Target->targetLogic.get());
    ASSERT_EQ(goal->goalValue, 2);
    EXPECT_EQ(Counter(), "2");
    field->turtlesReached = 1;
    goal->OnTurtlesCount.Raise(1, 2);
    float iconMin = 1, iconMax = 1, labelMin = 1, labelMax = 1;
    for (int frame = 0; frame < 80; ++frame) {
        Step(kFrame);
        const float icon = panel->targetImage->transform().localScale().x;
        const float label = panel->targetLabel->transform().localScale().x;
        iconMin = std::min(iconMin, icon);
        iconMax = std::max(iconMax, icon);
        labelMin = std::min(labelMin, label);
        labelMax = std::max(labelMax, label);
        if (frame == 30) {
            EXPECT_EQ(Counter(), "2") << "the count changes at the pulse's end";
        }
    }
    EXPECT_NEAR(iconMin, 0.6f, 0.01f);
    EXPECT_NEAR(iconMax, 1.3f, 0.01f);
    EXPECT_NEAR(labelMin, 1.0f, 0.01f);
    EXPECT_NEAR(labelMax, 1.3f, 0.01f);
    EXPECT_NEAR(panel->targetImage->transform().localScale().x, 1.0f, 0.01f);
    EXPECT_EQ(Counter(), "1");
    EXPECT_FALSE(panel->isReached);

    field->turtlesReached = 2;
    goal->OnTurtlesCount.Raise(2, 2);
    EXPECT_TRUE(panel->isReached) << "the last turtle completes the goal";
    Step(kFrame, 150);
    EXPECT_EQ(Counter(), "15") << "the coin text stays once the win has started";
}

// The complete window shows the hero's win art of the goal kind: a copy under the art's root at zero and
// scale one. Missing art is logged and shows none.
TEST_F(LevelProgressPanelTest, TheCompleteWindowShowsTheHerosArtOfTheGoalKind) {
    AddCell(0, 2, {std::make_shared<TestLogics::Turtle>(2, 3)});
    field->BanditController = std::make_unique<BanditController>(*field);
    for (int id : {1, 2}) field->BanditController->SortBanditsPart({id, 0, 1, {0, id}});
    field->BanditController->banditsOnField.resize(2);
    const auto shownArt = [](const UILevelCompleteWindow& window) {
        std::vector<Engine::GameObject*> shown;
        const Engine::Transform& root = window._rootForZodevWin->transform();
        for (int i = 0; i < root.childCount(); ++i)
            if (root.GetChild(i)->gameObject().activeSelf()) shown.push_back(&root.GetChild(i)->gameObject());
        return shown;
    };
    const std::pair<const char*, const char*> kinds[] = {{"DestroyAllBubbles", "zodev_win_bubbles"},
                                                         {"Turtles", "zodev_win_turtles"},
                                                         {"Kite", "zodev_win_kite"},
                                                         {"Bandit", "zodev_win_bandit"},
                                                         {"Kite", nullptr}};
    for (const auto& [kind, art] : kinds) {
        SCOPED_TRACE(kind);
        StartGoal(kind);
        auto* window = hud->GetWindow<UILevelCompleteWindow>();
        ASSERT_NE(window, nullptr);
        if (!art) window->_zodevWinTemplates[2] = nullptr;
        window->OpenWindow();
        EXPECT_FLOAT_EQ(window->_groupZodev->alpha(), 1);
        EXPECT_FLOAT_EQ(window->_groupDragonAndZodev->alpha(), 0);
        const auto shown = shownArt(*window);
        if (art) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0]->GetComponent<Engine::UI::Image>()->sprite(), art);
            EXPECT_EQ(shown[0]->transform().localScale().x, 1);
            EXPECT_EQ(shown[0]->transform().localPosition().x, 0);
        } else {
            EXPECT_TRUE(shown.empty());
            EXPECT_TRUE(log->ContainsSubstring("no hero art for the goal Kite"));
        }
        hud->DestroyWindow<UILevelCompleteWindow>();
        field->Target->Destroy();
    }
}

// The gun's aim dims the listed groups to 0.3 in 0.2 s; its end restores them.
TEST_F(LevelProgressPanelTest, AimingDimsThePanel) {
    Engine::UI::CanvasGroup* group = panel->groups.front().Get();
    hud->SetHalphAlpha(true);
    Step(kFrame, 10);
    EXPECT_GT(group->alpha(), 0.3f);
    EXPECT_LT(group->alpha(), 1.0f);
    Step(kFrame, 12);
    EXPECT_FLOAT_EQ(group->alpha(), 0.3f);
    hud->SetHalphAlpha(false);
    Step(kFrame, 22);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

}  // namespace
