#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/utils/DateTimeUtils.h"
#include "journal/DrakkarPacksController.h"
#include "journal/JournalFixture.h"
#include "journal/ShopController.h"
#include "journal/SouvinirsController.h"
#include "journal/UIEnchancement_Sailing.h"
#include "journal/UIMaxBubblesLevelPopup.h"

namespace {

class JournalWindowTest : public JournalFixture {
protected:
    int Shown(const std::string& tab) const {
        const std::vector<std::string> lines = log->Messages();
        return static_cast<int>(
            std::count(lines.begin(), lines.end(), "[x] UIQuestJournalWindow >> tab " + tab + " shown"));
    }
    // The tabs in the window's order with whether each is shown and its button marked.
    void ExpectShown(JournalTabBase* shown) {
        for (JournalTabBase* tab : {Journal().TaskstTab(), Journal().EnchancementTab(),
                                    Journal().SouvenirsTab(), Journal().ShopTab()}) {
            SCOPED_TRACE(tab->gameObject().name());
            EXPECT_EQ(tab->IsOpen(), tab == shown);
            EXPECT_EQ(tab->_canvasGroup->blocksRaycasts(), tab == shown);
            EXPECT_EQ(tab->_tabButton->ObjectActive()->activeSelf(), tab == shown);
        }
        EXPECT_EQ(Journal().CurrentTabActive(), shown);
    }
};

// The HUD's button, a direct opening and an opening after another tab was shown all show the tasks tab with
// its button marked and the other three not; after the close no tab is shown.
TEST_F(JournalWindowTest, EveryOpeningShowsTheTasksTab) {
    const auto hudButton = [this] {
        ASSERT_TRUE(TestSupport::Press(hud->gameObject(), "Journal"));
        TestSupport::Step(1.0f / 60, 30);
    };
    const auto direct = [this] { Open(); };
    const auto afterShop = [this] {
        Open();
        Journal().SwitchTab(Journal().ShopTab());
        Close();
        Open();
    };
    for (const auto& opening : {std::function<void()>(hudButton), std::function<void()>(direct),
                                std::function<void()>(afterShop)}) {
        opening();
        EXPECT_TRUE(Journal().IsWindowCompletelyOpen());
        EXPECT_EQ(Journal().CurrentTabTypeActive(), JournalTabsTypes::Tasks);
        ExpectShown(Journal().TaskstTab());
        Close();
        EXPECT_EQ(Journal().CurrentTabTypeActive(), JournalTabsTypes::NONE);
        ExpectShown(nullptr);
    }
}

// The shown tab's button, or SwitchTab to it, opens nothing again; another tab's button shows that tab and
// closes the rest, leaving their interactable flag as it was.
TEST_F(JournalWindowTest, OnlyAnotherTabsButtonSwitches) {
    Open();
    EXPECT_EQ(Shown("Tasks"), 1);
    Tasks()._canvasGroup->SetInteractable(true);
    ASSERT_TRUE(TestSupport::Press(Journal().gameObject(), "Button_Tasks"));
    Journal().SwitchTab(Journal().TaskstTab());
    EXPECT_EQ(Shown("Tasks"), 1);
    const std::vector<std::string> lines = log->Messages();
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [](const std::string& line) { return line.starts_with("[x] UIJournal_TasksTab >> day"); }),
              1)
        << "the shown tab refreshed again";
    ASSERT_TRUE(TestSupport::Press(Journal().gameObject(), "Button_Shop"));
    EXPECT_EQ(Shown("Shop"), 1);
    EXPECT_EQ(Journal().CurrentTabTypeActive(), JournalTabsTypes::Shop);
    ExpectShown(Journal().ShopTab());
    EXPECT_TRUE(Tasks()._canvasGroup->interactable());
    ASSERT_TRUE(TestSupport::Press(Journal().gameObject(), "Button_Enhancement"));
    ExpectShown(Journal().EnchancementTab());
    EXPECT_TRUE(Journal().enchancemenJournal->SailingSubtab()->IsOpen());
    EXPECT_EQ(Journal().Convert_TabBase_To_TabsType(nullptr), JournalTabsTypes::NONE);
}

// While a card starts its quest with runes the journal refuses to close; the start closes it itself and the
// close resets the tabs and lowers the blocker.
TEST_F(JournalWindowTest, ACloseDuringARuneStartIsDropped) {
    SetBalance(5, 0);
    Open();
    Card("Single").OnButtonCompleteByRuneClick();
    EXPECT_TRUE(Journal().InputBlocker->activeSelf());
    Journal().CloseWindow();
    TestSupport::Step(1.0f / 60, 30);
    EXPECT_TRUE(Journal().IsWindowCompletelyOpen());
    ASSERT_TRUE(TestSupport::StepUntil([this] { return Named("Single").InProgress; }, 180));
    TestSupport::Step(1.0f / 60, 30);
    EXPECT_FALSE(Journal().IsWindowVisible());
    EXPECT_FALSE(Journal().isQuestButtonClick);
    EXPECT_FALSE(Journal().InputBlocker->activeSelf());
    EXPECT_EQ(Journal().CurrentTabTypeActive(), JournalTabsTypes::NONE);
}

// The play button closes the journal; at the maximum bubble level, not one below, it also opens the
// max-level popup.
TEST_F(JournalWindowTest, ThePlayButtonOpensTheMaxLevelPopupAtTheMaximum) {
    hud->handlers.startLevel = [] {};
    const int max = Core::Instance()->GameController()->GameSettings().maxBubblesLevel;
    for (const auto& [level, popup] : {std::pair{max - 1, false}, std::pair{max, true}}) {
        SCOPED_TRACE(level);
        progress->BubblesLevel = level;
        Open();
        ASSERT_TRUE(TestSupport::Press(Journal().gameObject(), "Button_Play"));
        TestSupport::Step(1.0f / 60, 30);
        EXPECT_FALSE(Journal().IsWindowVisible());
        auto* maxPopup = hud->GetWindow<UIMaxBubblesLevelPopup>();
        EXPECT_EQ(maxPopup && maxPopup->IsWindowVisible(), popup);
        if (maxPopup) maxPopup->CloseWindow();
        TestSupport::Step(1.0f / 60, 30);
    }
}

class JournalBadgesTest : public JournalFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(JournalFixture::SetUp());
        // The journal's own spawners join the registry when it is made.
        hud->GetWindow<UIQuestJournalWindow>();
        for (const auto& [name, spawner] : {std::pair{NotificationsNames::SalingButton, &sailing},
                                            std::pair{NotificationsNames::MarketButton, &market}}) {
            Engine::GameObject* object = Engine::GameObject::Create("Badge", &Journal().transform());
            *spawner = object->AddComponent<UINotificationSpawner>();
            (*spawner)->Name = name;
            (*spawner)->parentName = ParentName::Enhancement;
            (*spawner)->UINotificationTemplate = "JournalBadge";
        }
        badges->AddSpawners(Journal().gameObject());
        for (const auto& spawner : badges->Notifications) spawner->HideNotification();
    }
    UINotificationSpawner* Badge(NotificationsNames name) const { return badges->GetSpawnerByName(name); }

    UINotificationSpawner* sailing = nullptr;
    UINotificationSpawner* market = nullptr;
};

// The enhancement tab's badge counts its lit members and hides at none; the journal button's badge follows
// every other badge.
TEST_F(JournalBadgesTest, GroupBadgesAndTheJournalButtonFollowTheirMembers) {
    const struct {
        bool sailing, market;
        std::string shows;
    } cases[] = {{true, true, "2"}, {true, false, "1"}, {false, true, "1"}, {false, false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        for (const auto& [spawner, lit] : {std::pair{sailing, c.sailing}, std::pair{market, c.market}})
            if (lit)
                spawner->ShowNotification(100);
            else
                spawner->HideNotification();
        badges->UpdateAllHint();
        EXPECT_EQ(Shows(Badge(NotificationsNames::EnhancementTab)), c.shows);
        EXPECT_EQ(Shows(Badge(NotificationsNames::JournalButton)), c.shows.empty() ? "" : "!");
    }
    // A tab's own badge lights the journal button too.
    badges->UpdateSouvenirsTabHint(4);
    badges->UpdateNotifications();
    EXPECT_EQ(Shows(Badge(NotificationsNames::SouvenirsTab)), "4");
    EXPECT_EQ(Shows(Badge(NotificationsNames::JournalButton)), "!");
    badges->HideNotificationByType(NotificationsNames::SouvenirsTab);
    badges->UpdateNotifications();
    EXPECT_FALSE(Lit(Badge(NotificationsNames::JournalButton)));
}

// The check lights the journal button for each thing new, and never puts a badge out; a drakkar back from its
// voyage becomes available and lights its subtab's badge too.
TEST_F(JournalBadgesTest, TheCheckOnlyLights) {
    badges->ShowNotificationByType(NotificationsNames::JournalButton, 100);
    progress->IsNewQueststAvailble = false;
    progress->MarketItems.clear();
    progress->DrakkarPacks_Data.clear();
    badges->CheckNotifications();
    EXPECT_TRUE(Lit(Badge(NotificationsNames::JournalButton)));
    const Shop::ShopItem& tent = *core->ShopController()->GetShopItemById("shop_tent_2");
    const Souvenirs::SouvenirItem& souvenir = core->SouvinirsController()->Items().front();
    const struct {
        const char* name;
        std::function<void()> make;
        std::function<void()> undo;
    } cases[] = {
        {"new quests", [&] { progress->IsNewQueststAvailble = true; },
         [&] { progress->IsNewQueststAvailble = false; }},
        {"market coins",
         [&] {
             progress->MarketItems.assign(1, MarketItem_Data{0, 1, 0, 0, true, false});
         },
         [&] { progress->MarketItems.clear(); }},
        {"a new souvenir", [&] { core->SouvinirsController()->Set_IsAvailable(souvenir, true); },
         [&] { core->SouvinirsController()->Set_IsAvailable(souvenir, false); }},
        {"a new shop item", [&] { core->ShopController()->Set_IsAvailable(tent, true); },
         [&] { core->ShopController()->Set_IsAvailable(tent, false); }},
        {"a drakkar back",
         [&] {
             DrakkarPack_Data pack;
             pack.PackId = 1;
             pack.IsTimerOn = true;
             pack.EndTime = DateTimeUtils::GetCurrentTime() - 1;
             progress->DrakkarPacks_Data.assign(1, pack);
             progress->drakkar_CurrentPackId = 1;
         },
         [&] { progress->DrakkarPacks_Data.clear(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        badges->HideNotificationByType(NotificationsNames::JournalButton);
        badges->CheckNotifications();
        ASSERT_FALSE(Lit(Badge(NotificationsNames::JournalButton))) << "nothing new yet";
        c.make();
        badges->CheckNotifications();
        EXPECT_TRUE(Lit(Badge(NotificationsNames::JournalButton)));
        c.undo();
    }
    EXPECT_TRUE(Lit(Badge(NotificationsNames::SalingButton)));
    EXPECT_EQ(Shows(Badge(NotificationsNames::EnhancementTab)), "1");
}

// Three cards added while new quests are flagged show 3 on the tasks tab's badge; leaving the tab clears the
// flag and the count and puts the badge out.
TEST_F(JournalBadgesTest, NewCardsCountOnTheTasksBadgeUntilTheTabIsLeft) {
    progress->IsNewQueststAvailble = true;
    Open();
    EXPECT_EQ(Shows(Badge(NotificationsNames::TaskTab)), "4");
    badges->currentJournalQuestsCount = 0;
    List().SetQuestPack(nullptr);
    for (const char* group : {"Single", "Wood", "Free"})
        List().AddQuestElement(*story->AllQuestGroups.Find(group), false);
    EXPECT_EQ(Shows(Badge(NotificationsNames::TaskTab)), "3");
    Journal().SwitchTab(Journal().ShopTab());
    EXPECT_FALSE(Lit(Badge(NotificationsNames::TaskTab)));
    EXPECT_EQ(badges->currentJournalQuestsCount, 0);
    EXPECT_FALSE(progress->IsNewQueststAvailble);
}

// Active, the object hides its dependent widgets from sight and touch; inactive, it gives them back. Its
// settling puts its badge out and the journal button follows.
TEST_F(JournalBadgesTest, DependencyObjectsHideTheirWidgetsAndSettleTheirBadge) {
    auto* widget = Engine::GameObject::Create("Widget")->AddComponent<Engine::UI::CanvasGroup>();
    Engine::GameObject* object = Engine::GameObject::Create("Dependent");
    object->SetActive(false);
    auto* dependency = object->AddComponent<DependencyObjects>();
    dependency->_CGList.emplace_back(widget);
    dependency->NotificationName = NotificationsNames::MarketButton;
    object->SetActive(true);
    EXPECT_EQ(widget->alpha(), 0);
    EXPECT_FALSE(widget->interactable());
    EXPECT_FALSE(widget->blocksRaycasts());
    object->SetActive(false);
    EXPECT_EQ(widget->alpha(), 1);
    EXPECT_TRUE(widget->interactable());
    EXPECT_TRUE(widget->blocksRaycasts());

    market->ShowNotification(100);
    badges->UpdateAllHint();
    ASSERT_TRUE(Lit(Badge(NotificationsNames::JournalButton)));
    dependency->UpdateNotification();
    EXPECT_FALSE(Lit(market));
    EXPECT_FALSE(Lit(Badge(NotificationsNames::EnhancementTab)));
    EXPECT_FALSE(Lit(Badge(NotificationsNames::JournalButton)));
}

}  // namespace
