#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "bubble/level/UIBubbleTaskWindow.h"
#include "core/GameController.h"
#include "core/localization/Language.h"
#include "economy/UIReceiveCurrencyPopup.h"
#include "economy/UIRunesPopup.h"
#include "engine/GameObject.h"
#include "events/EventsHudButtons.h"
#include "events/UIChestReward.h"
#include "events/UIMysteriousChestPopup.h"
#include "events/UITheTowerOfLevelsPopup.h"
#include "island/BuildingGameObject.h"
#include "journal/UINotEnoughRunesWindow.h"
#include "journal/UIQuestJournalWindow.h"
#include "support/IslandFixture.h"
#include "support/Windows.h"
#include "ui/HudParts.h"
#include "ui/UICurrencyController.h"

class CurrencyPopupsTest : public IslandFixture {
protected:
    static constexpr float kDt = 0.05f;

    void SetUp() override {
        IslandFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        game = core->GameController();
    }
    // Steps until `seconds` have gone since `elapsed`, which it moves on.
    static void StepTo(float& elapsed, float seconds) {
        while (elapsed + kDt / 2 < seconds) {
            TestSupport::Step(kDt);
            elapsed += kDt;
        }
    }
    static std::array<float, 3> Scales(const UIRunesPopup& popup) {
        std::array<float, 3> scales{};
        for (std::size_t i = 0; i < scales.size(); ++i)
            scales[i] = popup.elements[i]->transform().localScale().x;
        return scales;
    }
    bool Visible(UIBaseWindow* window) const { return window && window->IsWindowVisible(); }
    // Closes every open window once their animations are over.
    void CloseEverything() {
        TestSupport::Step(0.5f);
        hud->CloseAllOpenedWindow();
        TestSupport::Step(0.5f);
        TestSupport::Step();
        hud->IsOpeningByButton = false;
    }

    GameController* game = nullptr;
};

// The runes button opens the popup once, and not while a cut-scene runs.
TEST_F(CurrencyPopupsTest, TheRunesButtonOpensThePopupOnceAndNotDuringACutScene) {
    Locations::Instance()->LC->IsQuestRun = true;
    hud->OnRunesButtonClick();
    EXPECT_FALSE(Visible(hud->GetWindow<UIRunesPopup>()));
    EXPECT_FALSE(hud->IsOpeningByButton);
    Locations::Instance()->LC->IsQuestRun = false;

    hud->OnRunesButtonClick();
    hud->OnRunesButtonClick();
    EXPECT_TRUE(Visible(hud->GetWindow<UIRunesPopup>()));
    EXPECT_EQ(hud->GetOpenedWindowsCount(), 1);
    EXPECT_TRUE(hud->IsOpeningByButton);
}

// From 1.25 s each picture grows for 0.75 s and shrinks for the next 0.75 s, in turn; the third shrinks as
// the first grows again. Either close stops the cycle at the rest scale and releases the HUD's guard.
TEST_F(CurrencyPopupsTest, TheHighlightCycleRunsInTurnUntilEitherClose) {
    struct Phase {
        float start;
        std::array<int, 3> direction;  // +1 grows, -1 shrinks, 0 rests
    };
    const Phase phases[] = {{0.2f, {0, 0, 0}},   {1.25f, {1, 0, 0}}, {2.0f, {-1, 1, 0}},
                            {2.75f, {0, -1, 1}}, {3.5f, {1, 0, -1}}, {4.25f, {-1, 1, 0}}};
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "the back key" : "the close button");
        hud->OnRunesButtonClick();
        const Engine::Ref<UIRunesPopup> popup(hud->GetWindow<UIRunesPopup>());
        ASSERT_TRUE(popup);
        ASSERT_EQ(popup->elements.size(), 3u);
        float elapsed = 0;
        for (const Phase& phase : phases) {
            SCOPED_TRACE(phase.start);
            StepTo(elapsed, phase.start + 0.15f);
            const std::array<float, 3> early = Scales(*popup);
            StepTo(elapsed, phase.start + 0.5f);
            const std::array<float, 3> late = Scales(*popup);
            for (std::size_t i = 0; i < 3; ++i) {
                SCOPED_TRACE(i);
                if (phase.direction[i] == 0) {
                    EXPECT_FLOAT_EQ(late[i], UIRunesPopup::kRestScale);
                } else {
                    EXPECT_EQ(late[i] > early[i], phase.direction[i] > 0);
                    EXPECT_GT(late[i], UIRunesPopup::kRestScale);
                    EXPECT_LT(late[i], UIRunesPopup::kHighlightScale);
                }
            }
        }
        EXPECT_FLOAT_EQ(popup->elements[1]->transform().localScale().z, 1);
        if (backKey)
            EXPECT_TRUE(hud->CloseAllOpenedWindow());
        else
            ASSERT_TRUE(TestSupport::Press(popup->gameObject(), "Close"));
        EXPECT_FALSE(hud->IsOpeningByButton);
        for (float scale : Scales(*popup)) EXPECT_FLOAT_EQ(scale, UIRunesPopup::kRestScale);
        TestSupport::Step(kDt, 3);
        ASSERT_TRUE(popup);
        for (float scale : Scales(*popup)) EXPECT_FLOAT_EQ(scale, UIRunesPopup::kRestScale);
        EXPECT_TRUE(TestSupport::StepUntil([&] { return !popup; }));
    }
}

// A close within the first 1.25 s starts no cycle while the popup fades out.
TEST_F(CurrencyPopupsTest, ACloseBeforeTheCycleStartsNone) {
    hud->OnRunesButtonClick();
    const Engine::Ref<UIRunesPopup> popup(hud->GetWindow<UIRunesPopup>());
    float elapsed = 0;
    StepTo(elapsed, 1.1f);
    popup->CloseWindow();
    StepTo(elapsed, 1.3f);
    ASSERT_TRUE(popup);
    for (float scale : Scales(*popup)) EXPECT_FLOAT_EQ(scale, UIRunesPopup::kRestScale);
}

// The window names the missing currency with its texts of sheet "Common" and the HUD's icon of it; continue
// only closes it, close also brings the whole HUD back; it stays registered.
TEST_F(CurrencyPopupsTest, TheNotEnoughCurrencyWindowNamesItsCurrency) {
    const struct {
        SoftCurrencyType type;
        const char* name;
        const char* icon;
        const char* button;
    } cases[] = {{SoftCurrencyType::Runes, "Runes", HudParts::kRunesIcon, "Continue"},
                 {SoftCurrencyType::Coins, "Coins", HudParts::kCoinsIcon, "Close"}};
    int shown = 0;
    hud->handlers.topShown.Subscribe([&shown](bool on) { shown += on ? 1 : 0; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* window = hud->GetWindow<UINotEnoughRunesWindow>();
        window->currencyType = c.type;
        window->OpenWindow();
        const std::string title = std::string("NotEnoughKeysWindow.Title.") + c.name;
        const std::string description = std::string("NotEnoughKeysWindow.Description.") + c.name;
        EXPECT_EQ(window->title->text(), Language::Get(title, "Common"));
        EXPECT_NE(window->title->text(), title);
        EXPECT_EQ(window->description->text(), Language::Get(description, "Common"));
        EXPECT_NE(window->description->text(), description);
        EXPECT_EQ(window->icon->sprite(), c.icon);
        hud->HideHUD();
        shown = 0;
        ASSERT_TRUE(TestSupport::Press(window->gameObject(), c.button));
        EXPECT_FALSE(window->IsWindowVisible());
        EXPECT_EQ(shown, std::string(c.button) == "Close" ? 1 : 0);
        TestSupport::Step(0.5f);
        EXPECT_EQ(hud->GetWindow<UINotEnoughRunesWindow>(), window);
    }
}

// Each HUD currency's "?" opens the popup of that currency; its elements pop in 0.25 s apart, each over
// 0.25 s, and its continue leads to the levels for runes and to the journal for coins.
TEST_F(CurrencyPopupsTest, TheReceiveCurrencyPopupPopsItsViewAndLeadsToWhatEarnsIt) {
    const struct {
        SoftCurrencyType type;
        const char* button;
    } cases[] = {{SoftCurrencyType::Runes, "RunesInfo"}, {SoftCurrencyType::Coins, "CoinsInfo"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(TestSupport::Press(hud->gameObject(), c.button));
        auto* popup = hud->GetWindow<UIReceiveCurrencyPopup>();
        ASSERT_TRUE(Visible(popup));
        EXPECT_EQ(popup->currencyType, c.type);
        EXPECT_EQ(popup->currencyItem.Get(), hud->currencyController->GetCurrencyItem(c.type));
        const auto index = static_cast<std::size_t>(c.type);
        for (std::size_t i = 0; i < popup->currencyIcons.size(); ++i) {
            EXPECT_EQ(popup->currencyIcons[i]->gameObject().activeSelf(), i == index);
            EXPECT_EQ(popup->currencyCompleteTasksTexts[i]->gameObject().activeSelf(), i == index);
        }
        ASSERT_EQ(popup->toTween.size(), 4u);
        EXPECT_FLOAT_EQ(popup->duration, 0.25f);
        float elapsed = 0;
        for (const float at : {0.1f, 0.35f, 0.6f, 0.85f, 1.1f}) {
            SCOPED_TRACE(at);
            StepTo(elapsed, at);
            for (std::size_t i = 0; i < popup->toTween.size(); ++i) {
                const float scale = popup->toTween[i]->transform().localScale().x;
                const float start = static_cast<float>(i) * 0.25f;
                if (at < start)
                    EXPECT_FLOAT_EQ(scale, 0) << i;
                else if (at > start + 0.25f)
                    EXPECT_FLOAT_EQ(scale, 1) << i;
                else
                    EXPECT_TRUE(scale > 0 && scale < 1) << i;
            }
        }
        UIBaseWindow* next = c.type == SoftCurrencyType::Coins
                                 ? static_cast<UIBaseWindow*>(hud->GetWindow<UIQuestJournalWindow>())
                                 : hud->GetWindow<UIBubbleTaskWindow>();
        ASSERT_TRUE(TestSupport::Press(popup->gameObject(), "Continue"));
        EXPECT_FALSE(popup->IsWindowVisible());
        EXPECT_TRUE(Visible(next));
        CloseEverything();
    }
}

// The chest's popup shows its levels of those it needs, also for a chest needing none; a tap on the chest
// opens it only with no rewards stored and no cut-scene running (else the stored chest's window), and its
// play runs once it has closed.
TEST_F(CurrencyPopupsTest, TheMysteriousChestShowsItsProgressAndPlaysOnceClosed) {
    const struct {
        int levels, needed;
        const char* text;
        float slider;  // its place between its bounds
    } cases[] = {{3, 5, "3/5", 0.6f}, {0, 0, "0/0", 0}};
    BuildingGameObject* chest = Locations::FindBuildingByName("L1_MysteriousChest");
    ASSERT_NE(chest, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        progress->currentLevelInChest = c.levels;
        progress->levelsToOpenChest = c.needed;
        chest->OnBuildingClick();
        const Engine::Ref<UIMysteriousChestPopup> popup(hud->GetWindow<UIMysteriousChestPopup>());
        ASSERT_TRUE(Visible(popup.Get()));
        EXPECT_TRUE(hud->IsOpeningByButton);
        EXPECT_EQ(popup->progressText->text(), c.text);
        EXPECT_FLOAT_EQ(popup->progress->value(), static_cast<float>(c.levels));
        EXPECT_FLOAT_EQ(popup->progress->maxValue(), static_cast<float>(c.needed));
        EXPECT_FLOAT_EQ(popup->progress->normalizedValue(), c.slider);
        EXPECT_TRUE(log->Contains(std::string("[x] UIMysteriousChestPopup >> opened: ") + c.text));
        ASSERT_TRUE(TestSupport::Press(popup->gameObject(), "Continue"));
        EXPECT_FALSE(hud->IsOpeningByButton);
        auto* task = hud->GetWindow<UIBubbleTaskWindow>();
        EXPECT_FALSE(task->IsWindowVisible()) << "not before the popup has closed";
        EXPECT_TRUE(TestSupport::StepUntil([&] { return !popup; }));
        EXPECT_TRUE(task->IsWindowVisible());
        CloseEverything();
    }

    // Its close button releases the guard too.
    chest->OnBuildingClick();
    ASSERT_TRUE(TestSupport::Press(hud->GetWindow<UIMysteriousChestPopup>()->gameObject(), "Close"));
    EXPECT_FALSE(hud->IsOpeningByButton);
    CloseEverything();

    Locations::Instance()->LC->IsQuestRun = true;
    chest->OnBuildingClick();
    Locations::Instance()->LC->IsQuestRun = false;
    progress->rewardsList.push_back({1, "Coins", 100});
    chest->OnBuildingClick();
    EXPECT_FALSE(Visible(hud->GetWindow<UIMysteriousChestPopup>()));
    EXPECT_TRUE(Visible(hud->GetWindow<UIChestReward>()));
}
