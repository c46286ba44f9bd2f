#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "events/UIFindThePigPopup.h"
#include "journal/DrakkarPacksController.h"
#include "journal/UIQuestJournalWindow.h"
#include "online/SocialServices.h"
#include "story/ActionStage.h"
#include "story/UIObjectUnlockedPopup.h"
#include "story/UnlockNodes.h"
#include "support/AnalyticsRecorder.h"
#include "support/IslandFixture.h"

namespace {

using namespace Assets::Scripts::Cutscene;
using R = TestSupport::AnalyticsRecorder;

// The shipped island of a new player past its opening; the saves are counted.
class UnlockNodesTest : public IslandFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(IslandFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        analytics.OpenChannel();
        saved = core->StorageController()->OnSaveAll.Subscribe([this] { ++writes; });
        log->Clear();
    }
    void TearDown() override {
        if (core) core->StorageController()->OnSaveAll.Unsubscribe(saved);
        IslandFixture::TearDown();
    }

    template <class Node>
    std::shared_ptr<Node> Run(std::shared_ptr<Node> node = std::make_shared<Node>()) {
        writes = 0;
        node->ParentStage = stage;
        node->Start();
        return node;
    }
    void AddShopItem(const std::string& id, int status) {
        progress->ShopItems_Data.push_back({id, status, false});
    }

    TestSupport::AnalyticsRecorder analytics;
    std::shared_ptr<ActionStage> stage = std::make_shared<ActionStage>();
    Engine::Subscription saved = 0;
    int writes = 0;
};

// Each feature's flag is set and written at once; the subordinates' node only completes.
TEST_F(UnlockNodesTest, EachUnlockSetsItsFlagAndSaves) {
    struct Case {
        const char* name;
        std::shared_ptr<ActionNode> (*make)();
        bool ProgressData::*flag;
    };
    const Case cases[] = {
        {"assault",
         [] { return std::shared_ptr<ActionNode>(std::make_shared<UnlockAssaultOnTheVillageNode>()); },
         &ProgressData::AssaultOnTheVillage_IsEnable},
        {"dragon", [] { return std::shared_ptr<ActionNode>(std::make_shared<UnlockDragonTrainingNode>()); },
         &ProgressData::isDragonTricksUnlock},
        {"sending", [] { return std::shared_ptr<ActionNode>(std::make_shared<UnlockSendingDrakkarsNode>()); },
         &ProgressData::IsSendingDrakkarsUnlock},
        {"subordinates",
         [] { return std::shared_ptr<ActionNode>(std::make_shared<UnlockSubordinatesNode>()); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.flag) progress->*c.flag = false;
        const auto node = Run(c.make());
        EXPECT_TRUE(node->IsCompleted());
        if (c.flag) {
            EXPECT_TRUE(progress->*c.flag);
            EXPECT_GE(writes, 1);
        } else {
            EXPECT_EQ(writes, 0);
        }
    }
}

// The drakkar tab opens with the current pack available, saved; a new player without pack records gets the
// first pack's.
TEST_F(UnlockNodesTest, TheDrakkarTabMakesTheCurrentPackAvailable) {
    progress->DrakkarPacks_Data.clear();
    Run<UnlockDrakkarTabNode>();
    EXPECT_TRUE(progress->drakkar_IsUnlocked);
    ASSERT_EQ(progress->DrakkarPacks_Data.size(), 1u);
    EXPECT_EQ(progress->DrakkarPacks_Data.front().PackId, progress->drakkar_CurrentPackId);
    EXPECT_TRUE(progress->DrakkarPacks_Data.front().IsAvailable);
    EXPECT_GE(writes, 2);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

// The pig's game opens, shown on the HUD, with its popup only when asked, and is reported as "update" with
// version and date 0 while no main level task is stored.
TEST_F(UnlockNodesTest, FindThePigOpensWithItsPopupOnlyWhenAsked) {
    auto* popup = hud->GetWindow<UIFindThePigPopup>();
    ASSERT_TRUE(popup);
    for (const bool withPopup : {false, true}) {
        SCOPED_TRACE(withPopup);
        analytics.Clear();
        progress->isFindThePigEnable = false;
        auto node = std::make_shared<UnlockFindThePigNode>();
        node->NeedShowPopup = withPopup;
        Run(node);
        EXPECT_TRUE(node->IsCompleted());
        EXPECT_TRUE(progress->IsFindThePigUnlock);
        EXPECT_TRUE(progress->isFindThePigEnable);
        EXPECT_GE(writes, 1);
        EXPECT_EQ(popup->IsWindowVisible(), withPopup);
        const auto special = analytics.Find("BackOffice", "SpecialEvent");
        ASSERT_EQ(special.size(), 1u);
        EXPECT_EQ(R::Text(special[0], "TaskId"), "FindThePig");
        EXPECT_EQ(R::Text(special[0], "TaskActionId"), "update");
        EXPECT_EQ(R::Text(special[0], "LocationId"), "training");
        EXPECT_EQ(R::Int(special[0], "LevelsTillNextReward"), 0);
        EXPECT_EQ(R::Int(special[0], "EventBalanceLevel"), 0);
    }
}

// The market's record is appended once: a replay keeps the record and its progress, and still sets the flag,
// saves and reports the trade shop as opened.
TEST_F(UnlockNodesTest, AMarketReplayKeepsItsRecord) {
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        analytics.Clear();
        progress->IsMarketUnlock = false;
        auto node = std::make_shared<UnlockMarketNode>();
        node->ID = 2;
        Run(node);
        EXPECT_TRUE(node->IsCompleted());
        EXPECT_TRUE(progress->IsMarketUnlock);
        EXPECT_GE(writes, 1);
        ASSERT_EQ(progress->MarketItems.size(), 1u);
        const MarketItem_Data& market = progress->MarketItems.front();
        EXPECT_EQ(market.Id, 2);
        EXPECT_EQ(market.MarketLevel, run == 1 ? 1 : 3);
        EXPECT_TRUE(market.ShowNotification);
        EXPECT_FALSE(market.IsCompleted);
        progress->MarketItems.front().MarketLevel = 3;
        const auto shops = analytics.Find("BackOffice", "TradeShops");
        ASSERT_EQ(shops.size(), 1u);
        EXPECT_EQ(R::Int(shops[0], "TypeId"), 5);
        EXPECT_EQ(R::Text(shops[0], "TradeShopId"), "trade_shop_3");
        EXPECT_EQ(R::Int(shops[0], "TradeShopLevel"), 1);
    }
}

// An achievement the save lists as reported is only logged; the node completes.
TEST_F(UnlockNodesTest, AnAchievementAlreadyReportedIsOnlyLogged) {
    const auto id = SocialServices::AchievementIds::Detective;
    progress->CompletedAchievements.push_back({static_cast<int>(id), true});
    const std::size_t listed = progress->CompletedAchievements.size();
    auto node = std::make_shared<UnlockAchievementNode>();
    node->achievementId = id;
    Run(node);
    EXPECT_TRUE(node->IsCompleted());
    EXPECT_TRUE(
        log->ContainsSubstring("You Opened This Achievment: " + std::string(SocialServices::Name(id))));
    EXPECT_EQ(progress->CompletedAchievements.size(), listed);
}

// The catalogue's items are unlocked (a bought one stays bought) and made available, each saved; an id the
// catalogue lacks is logged and skipped. Without the window the node is done at once.
TEST_F(UnlockNodesTest, ShopItemsUnlockAndAnUnknownIdIsSkipped) {
    AddShopItem("shop_drakkar_2", 2);
    auto node = std::make_shared<ObjectUnlockedNode>();
    node->shopItemsId = {"shop_tent_2", "NoSuchItem", "shop_drakkar_2"};
    node->unlockWithoutShowWindow = true;
    Run(node);
    EXPECT_TRUE(node->IsCompleted());
    ASSERT_EQ(progress->ShopItems_Data.size(), 2u);
    EXPECT_EQ(progress->ShopItems_Data[1].Id, "shop_tent_2");
    EXPECT_EQ(progress->ShopItems_Data[1].Status, 1);
    EXPECT_EQ(progress->ShopItems_Data[0].Status, 2);
    EXPECT_TRUE(progress->ShopItems_Data[0].IsAvailable);
    EXPECT_TRUE(progress->ShopItems_Data[1].IsAvailable);
    EXPECT_EQ(writes, 4);
    EXPECT_TRUE(log->ContainsSubstring("[x] ObjectUnlockedNode >> no shop item NoSuchItem; skipped"));
    const UIBaseWindow* popup = hud->FindWindow(UIObjectUnlockedPopup::kWindowName);
    EXPECT_FALSE(popup && popup->IsWindowVisible());
}

// Shown in the popup, the node is done once on every close: at once by the close button, and by the
// go-to-shop button 1 s after the popup closed, once the journal shows the shop. The popup goes after it
// closed.
TEST_F(UnlockNodesTest, TheUnlockedItemsPopupEndsTheNodeOnEveryClose) {
    auto* journal = hud->GetWindow<UIQuestJournalWindow>();
    for (const bool toShop : {false, true}) {
        SCOPED_TRACE(toShop);
        auto node = std::make_shared<ObjectUnlockedNode>();
        node->shopItemsId = {"shop_tent_2"};
        Run(node);
        const Engine::Ref<UIObjectUnlockedPopup> popup(hud->GetWindow<UIObjectUnlockedPopup>());
        ASSERT_TRUE(TestSupport::StepUntil([&] { return popup->IsWindowCompletelyOpen(); }));
        EXPECT_FALSE(node->IsCompleted());
        if (!toShop) {
            popup->CloseWindow();
            EXPECT_TRUE(node->IsCompleted());
            ASSERT_TRUE(TestSupport::StepUntil([&] { return !popup; }));
            EXPECT_FALSE(journal->IsWindowVisible());
            continue;
        }
        popup->OnButtonClick_GoToShop();
        TestSupport::Step(0.1f, 9);
        EXPECT_FALSE(node->IsCompleted());
        EXPECT_FALSE(journal->IsWindowVisible());
        EXPECT_FALSE(popup);
        TestSupport::Step(0.1f, 2);
        EXPECT_TRUE(node->IsCompleted());
        EXPECT_TRUE(journal->IsWindowVisible());
        EXPECT_EQ(journal->CurrentTabTypeActive(), Norvanes::Journal::JournalTabsTypes::Shop);
    }
}

}  // namespace

namespace {

// The drakkar pack's quest flag is set and left for the next save; an unknown pack id is logged and sets
// nothing.
TEST_F(UnlockNodesTest, TheDrakkarConditionNodeSetsItsPacksFlagWithoutSaving) {
    using Norvanes::Journal::Enchancements::Sailing::CompleteDrakkarConditionQuestNode;
    auto node = std::make_shared<CompleteDrakkarConditionQuestNode>();
    node->drakkarPackId = 4;
    Run(node);
    EXPECT_TRUE(node->IsCompleted());
    EXPECT_EQ(writes, 0);
    for (int id = 1; id <= 7; ++id)
        EXPECT_EQ(*DrakkarPacksController::QuestDoneFlag(*progress, id), id == 4) << id;

    const ProgressData before = *progress;
    node = std::make_shared<CompleteDrakkarConditionQuestNode>();
    node->drakkarPackId = 8;
    Run(node);
    EXPECT_TRUE(node->IsCompleted());
    EXPECT_TRUE(log->Contains("[ERROR] Unknown DrakkarPackId = 8 !"));
    EXPECT_EQ(Engine::ToJson(*progress), Engine::ToJson(before));
}

}  // namespace
