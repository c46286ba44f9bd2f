#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "core/GameController.h"
#include "core/player_data/StorageController.h"
#include "core/utils/DateTimeUtils.h"
#include "engine/Asset.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "island/UIBubbles.h"
#include "journal/DrakkarPacksController.h"
#include "journal/JournalHudElements.h"
#include "journal/SouvinirsController.h"
#include "journal/UIJournalNotificationsController.h"
#include "journal/UIQuestJournalWindow.h"
#include "journal/UISailingRewardPopup.h"
#include "support/AnalyticsRecorder.h"
#include "support/BundleFiles.h"
#include "support/IslandFixture.h"
#include "support/TutorialPlayer.h"
#include "support/Windows.h"
#include "ui/RewardPieces.h"
#include "ui/UICurrencyController.h"

namespace {

using Norvanes::Journal::Enchancements::Sailing::UIRewardElement;

// A pack of one level with those rewards (type, name, amount).
std::string Pack(int id, const std::string& rewards) {
    return R"({"_packId": )" + std::to_string(id) +
           R"(, "_levels": [{"levelID": 1}], "_rewardContainer": [)" + rewards + "]}";
}
std::string Reward(int type, const std::string& name, int amount) {
    return R"({"RewardType": )" + std::to_string(type) + R"(, "Reward": ")" + name + R"(", "Amount": )" +
           std::to_string(amount) + "}";
}

// What one save wrote of the voyage's grant.
struct Written {
    int coins = 0;
    int pack = 0;
    int sent = 0;
    bool operator==(const Written&) const = default;
};

}  // namespace

// The island with three drakkar packs in the served settings: 1 pays 10 coins, souvenir "souvenir_2_L2" and a
// NorvanesBolt; 2 the second market, a name nobody knows and two DragonsBreath; 3 three WindFlow only. Two
// markets are defined. Pack 1's drakkar is back, waiting to be met.
class SailingRewardTest : public IslandFixture {
protected:
    void SetUp() override {
        IslandFixture::SetUp();
        const std::string root = "Assets/SettingsBundles/";
        TestSupport::AddToPackedBundle(
            Served(), "settings",
            {{root + "Drakkar/DrakkarSettings.asset",
              R"({"$type": "DrakkarSettings", "_packs": [)" +
                  Pack(1, Reward(0, "Coins", 10) + ", " + Reward(1, "souvenir_2_L2", 1) + ", " +
                              Reward(2, "NorvanesBolt", 1)) +
                  ", " +
                  Pack(2, Reward(3, "Market_2", 1) + ", " + Reward(2, "Bogus", 1) + ", " +
                              Reward(2, "DragonsBreath", 2)) +
                  ", " + Pack(3, Reward(2, "WindFlow", 3)) + "]}"},
             {root + "MarketSettings.asset",
              R"({"$type": "MarketSettings", "MarketItems": [
                  {"ID": 1, "Name": "Market.Name.1", "MaxLevels": [5, 8, 0], "CoinsRewards": [50, 100, 200],
                   "Sprites": ["Market_1_1", "Market_1_2", "Market_1_3"]},
                  {"ID": 2, "Name": "Market.Name.2", "MaxLevels": [6, 9, 0], "CoinsRewards": [80, 160, 300],
                   "Sprites": ["Market_2_1", "Market_2_2", "Market_2_3"]}]})"}});
        ASSERT_NO_FATAL_FAILURE(Start());
        MeetPack(1);
    }

    void Start() {
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        drakkars = core->DrakkarPackController();
        game = core->GameController();
        Souvenirs::SouvenirItem souvenir;
        souvenir._id = "souvenir_2_L2";
        souvenir._iconName = "souvenir_2_L2";
        core->SouvinirsController()->SetItems({souvenir});
        analytics.OpenChannel();
    }
    // A kill and a new start on the saved file.
    void Restart() {
        Engine::Application::Reset();
        TestSupport::UseServerBaseUrl(server->BaseUrl());
        Game::RegisterScenes();
        TestSupport::TutorialPlayer::Join();
        ASSERT_NO_FATAL_FAILURE(Start());
    }
    // The current pack's drakkar back and waiting, saved.
    void MeetPack(int id) {
        while (drakkars->GetCurrentPackId() < id) drakkars->Set_IncrementCurrentPackId();
        DrakkarPack_Data* record = nullptr;
        for (DrakkarPack_Data& data : progress->DrakkarPacks_Data)
            if (data.PackId == id) record = &data;
        ASSERT_TRUE(record);
        record->Status = 4;
        record->IsTimerOn = true;
        record->EndTime = DateTimeUtils::GetCurrentTime() - 10;
        core->StorageController()->SaveAll();
    }
    UISailingRewardPopup* Popup() {
        return static_cast<UISailingRewardPopup*>(hud->FindWindow(UISailingRewardPopup::kWindowName));
    }
    UISailingRewardPopup& Open() {
        UISailingRewardPopup* popup = hud->GetWindow<UISailingRewardPopup>();
        popup->OpenWindow();
        TestSupport::Step(1.0f / 60, 30);
        log->Clear();
        analytics.Clear();
        return *popup;
    }
    // Steps until the popup is gone; the coins' flyers seen on the way, by instance.
    std::set<std::int64_t> WaitForTheGrant() {
        std::set<std::int64_t> coins;
        TestSupport::StepUntil(
            [&] {
                UISailingRewardPopup* popup = Popup();
                if (!popup) return true;
                for (int i = 0; i < popup->transform().childCount(); ++i) {
                    const Engine::GameObject& child = popup->transform().GetChild(i)->gameObject();
                    if (child.name().starts_with("EventChestFlyer_Coins"))
                        coins.insert(child.GetInstanceID());
                }
                return false;
            },
            1200);
        return coins;
    }
    Written Now() const {
        return {game->GetCoins(), drakkars->GetCurrentPackId(), progress->Analytics_DrakkarSentCount};
    }
    std::string QuestText(const char* field) {
        const auto quests = analytics.Find("BackOffice", "EventQuest");
        if (quests.size() != 1) return "events: " + std::to_string(quests.size());
        const TestSupport::RecordedValue* value = quests.front().Find(field);
        if (!value) return "none";
        if (const int* number = std::get_if<int>(value)) return std::to_string(*number);
        if (const std::string* text = std::get_if<std::string>(value)) return *text;
        return "other";
    }

    DrakkarPacksController* drakkars = nullptr;
    GameController* game = nullptr;
    TestSupport::AnalyticsRecorder analytics;
};

// Pack 1: the three rewards side by side; 10 coins fly as four coins while the HUD counter counts up by 10
// over the lifted coins item, then everything is granted once, the pack is finished and the popup closes.
TEST_F(SailingRewardTest, TenCoinsFlyAsFourAndThePackIsPaid) {
    const int coins = game->GetCoins();
    const int bolts = game->GetBoosterCount(BoosterType::NorvanesBolt);
    UISailingRewardPopup& popup = Open();
    ASSERT_EQ(popup.RewardElements().size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(popup.RewardElements()[i]->gameObject().name(), "Reward_" + std::to_string(i));
    UIRewardElement& first = *popup.RewardElements()[0];
    EXPECT_EQ(first.IconCoins()->_canvasGroup->alpha(), 1);
    EXPECT_EQ(first.IconBooster()->_canvasGroup->alpha(), 0);
    EXPECT_EQ(first.IconCoins()->TextAmount()->text(), "10");
    EXPECT_EQ(first.IconCoins()->ImageReward()->sprite(), "HudCoinsIcon");
    EXPECT_EQ(popup.RewardElements()[1]->_iconSouvenir->ImageReward()->sprite(),
              "UI/SouvenirsIcons/souvenir_2_L2");

    UICurrencyItem* counter = CoinsItem(*hud);
    ASSERT_TRUE(counter);
    const Engine::Transform* home = counter->transform().parent();
    ASSERT_TRUE(TestSupport::Press(popup.gameObject(), "ReceiveReward"));
    TestSupport::Step(1.0f / 60, 10);
    EXPECT_EQ(counter->transform().parent(), &popup._parentForRewardTarget->transform())
        << "the coins item shows over the popup while coins fly";
    const std::set<std::int64_t> flyers = WaitForTheGrant();
    EXPECT_EQ(flyers.size(), 4u);
    EXPECT_FALSE(Popup());
    EXPECT_EQ(counter->transform().parent(), home) << "back in the HUD";
    EXPECT_EQ(counter->coinsCountTextMP->text(), std::to_string(coins + 10));
    EXPECT_EQ(game->GetCoins(), coins + 10);
    EXPECT_EQ(game->GetBoosterCount(BoosterType::NorvanesBolt), bolts + 1);
    const Souvenirs::SouvenirItem* souvenir = core->SouvinirsController()->GetItemById("souvenir_2_L2");
    EXPECT_EQ(souvenir->Get_Status(), Souvenirs::Status::Unlocked);
    EXPECT_TRUE(souvenir->Get_IsAvailable());
    EXPECT_EQ(drakkars->GetCurrentPackId(), 2);
    EXPECT_EQ(progress->Analytics_DrakkarSentCount, 1);
    EXPECT_TRUE(
        log->Contains("[x] UISailingRewardPopup >> pack 1 paid: Coins 10, souvenir_2_L2, NorvanesBolt 1"));
    EXPECT_EQ(QuestText("TaskActionId"), "Passed");
    EXPECT_EQ(QuestText("CurrencyType"), "1");
    EXPECT_EQ(QuestText("CurrencyReceived"), "10");
    EXPECT_EQ(QuestText("Reward1Id"), "drakkar_reward_1");
    const auto received = analytics.Find("BackOffice", "CurrencyReceived");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(*received.front().Find("ItemId"), TestSupport::RecordedValue(std::string("drakkar_1")));
    EXPECT_TRUE(analytics.Find("DevToDev", "CurrencyReceived").empty()) << "the back office only";
    EXPECT_EQ(analytics.Find("BackOffice", "EventsProductMovement").size(), 2u) << "the coins and the bolt";
}

// A second press while the rewards fly starts no second flight and pays nothing more.
TEST_F(SailingRewardTest, TwoPressesFlyOnce) {
    const int coins = game->GetCoins();
    UISailingRewardPopup& popup = Open();
    ASSERT_TRUE(TestSupport::Press(popup.gameObject(), "ReceiveReward"));
    TestSupport::Step(1.0f / 60, 5);
    ASSERT_TRUE(TestSupport::Press(popup.gameObject(), "ReceiveReward"));
    EXPECT_EQ(WaitForTheGrant().size(), 4u);
    EXPECT_EQ(game->GetCoins(), coins + 10);
    EXPECT_EQ(progress->Analytics_DrakkarSentCount, 1);
    EXPECT_EQ(drakkars->GetCurrentPackId(), 2);
}

// Pack 2: the unknown name is logged and skipped; the market and the boosters are paid and the pack
// finishes. The second market's record is due a day later with its badge flag, the journal button shows
// its badge, and a record of that market already there is kept.
TEST_F(SailingRewardTest, TheSecondMarketAndAnUnknownName) {
    const struct {
        const char* name;
        bool recordThere;
    } cases[] = {{"no record", false}, {"a record already", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MeetPack(2);
        progress->MarketItems.clear();
        if (c.recordThere) progress->MarketItems.push_back({1, 3, 2, 77, false, false});
        const int breaths = game->GetBoosterCount(BoosterType::DragonsBreath);
        const int now = DateTimeUtils::GetCurrentTime();
        UISailingRewardPopup& popup = Open();
        ASSERT_TRUE(TestSupport::Press(popup.gameObject(), "ReceiveReward"));
        WaitForTheGrant();
        EXPECT_TRUE(log->Contains("[ERROR] Unknown Rewardname: <Bogus> !"));
        EXPECT_TRUE(log->Contains("[x] UISailingRewardPopup >> pack 2 paid: Market_2, DragonsBreath 2"));
        EXPECT_EQ(game->GetBoosterCount(BoosterType::DragonsBreath), breaths + 2);
        EXPECT_EQ(drakkars->GetCurrentPackId(), 3);
        ASSERT_EQ(progress->MarketItems.size(), 1u);
        const MarketItem_Data& market = progress->MarketItems.front();
        EXPECT_EQ(market.Id, 1);
        if (c.recordThere) {
            EXPECT_EQ(market.MarketLevel, 3);
            EXPECT_EQ(market.TimeToNextReward, 77);
        } else {
            EXPECT_EQ(market.MarketLevel, 1);
            EXPECT_EQ(market.BubbleLevel, 0);
            EXPECT_GE(market.TimeToNextReward, now + 86400);
            EXPECT_LE(market.TimeToNextReward, now + 86400 + 30);
            EXPECT_TRUE(market.ShowNotification);
            EXPECT_FALSE(market.IsCompleted);
        }
        bool badge = false;
        for (const auto& spawner : hud->journalNotificationsController->Notifications)
            if (spawner->Name == NotificationsNames::JournalButton) badge = spawner->notification != nullptr;
        EXPECT_TRUE(badge);
        // The second market is shown from the camera, then the journal opens on its subtab.
        auto* journal = hud->GetWindow<UIQuestJournalWindow>();
        ASSERT_TRUE(TestSupport::StepUntil([&] { return journal->IsWindowCompletelyOpen(); }, 900));
        EXPECT_EQ(journal->CurrentTabTypeActive(), UIQuestJournalWindow::JournalTabsTypes::Enchancement);
        journal->CloseWindow();
        ASSERT_TRUE(TestSupport::StepUntil([&] { return journal->IsWindowCompletelyClosed(); }, 300));
        // The next case meets pack 2 again.
        progress->DrakkarPacks_Data.pop_back();
        for (DrakkarPack_Data& data : progress->DrakkarPacks_Data)
            if (data.PackId == 2) data.IsCompleted = false;
        progress->drakkar_CurrentPackId = 2;
    }
}

// A pack without coins reports "Passed" with no currency.
TEST_F(SailingRewardTest, NoCoinsPassesWithoutCurrency) {
    MeetPack(3);
    UISailingRewardPopup& popup = Open();
    ASSERT_TRUE(TestSupport::Press(popup.gameObject(), "ReceiveReward"));
    EXPECT_TRUE(WaitForTheGrant().empty());
    EXPECT_EQ(QuestText("TaskActionId"), "Passed");
    EXPECT_EQ(QuestText("CurrencyType"), "0");
    EXPECT_EQ(QuestText("CurrencyReceived"), "0");
    EXPECT_EQ(QuestText("Reward1Id"), "drakkar_reward_3");
    EXPECT_EQ(QuestText("Reward1Amount"), "1");
    EXPECT_TRUE(analytics.Find("BackOffice", "CurrencyReceived").empty());
}

// A save asked for in the middle of the grant (here on the coins' change) writes nothing apart: every
// write holds either nothing of the grant or all of it with the pack finished.
TEST_F(SailingRewardTest, TheGrantReachesTheFileInOneSave) {
    const Written before = Now();
    std::vector<Written> writes;
    StorageController* storage = core->StorageController();
    const auto written = storage->OnSaveAll.Subscribe([&] { writes.push_back(Now()); });
    const auto between = game->OnCurrencyChanged.Subscribe([&](auto&&...) { storage->SaveAll(); });
    UISailingRewardPopup& popup = Open();
    writes.clear();
    ASSERT_TRUE(TestSupport::Press(popup.gameObject(), "ReceiveReward"));
    WaitForTheGrant();
    storage->OnSaveAll.Unsubscribe(written);
    game->OnCurrencyChanged.Unsubscribe(between);
    const Written after{before.coins + 10, 2, 1};
    ASSERT_EQ(Now(), after);
    ASSERT_FALSE(writes.empty());
    for (const Written& write : writes) EXPECT_TRUE(write == before || write == after);
    EXPECT_EQ(writes.front(), after) << "the first write holds the whole grant";
}

// A kill while the rewards fly pays nothing; met again after the start, the pack is paid once, and the paid
// pack comes back from the file as paid.
TEST_F(SailingRewardTest, ARestartBeforeTheGrantPaysOnce) {
    const int coins = game->GetCoins();
    UISailingRewardPopup& popup = Open();
    ASSERT_TRUE(TestSupport::Press(popup.gameObject(), "ReceiveReward"));
    TestSupport::Step(1.0f / 60, 20);
    ASSERT_NO_FATAL_FAILURE(Restart());
    TestSupport::Step(0.1f, 11);
    EXPECT_EQ(game->GetCoins(), coins);
    EXPECT_EQ(drakkars->GetCurrentPackId(), 1);
    EXPECT_EQ(drakkars->Get_Status(), Drakkar::ButtonStatus::Meet);
    EXPECT_TRUE(Engine::FindObjectOfType<UISailingRewardNotification>()->IsShown()) << "still to be met";

    UISailingRewardPopup& again = Open();
    ASSERT_TRUE(TestSupport::Press(again.gameObject(), "ReceiveReward"));
    WaitForTheGrant();
    EXPECT_EQ(game->GetCoins(), coins + 10);

    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(game->GetCoins(), coins + 10);
    EXPECT_EQ(drakkars->GetCurrentPackId(), 2);
    EXPECT_EQ(progress->Analytics_DrakkarSentCount, 1);
    ASSERT_FALSE(progress->DrakkarPacks_Data.empty());
    EXPECT_TRUE(progress->DrakkarPacks_Data.front().IsCompleted);
    EXPECT_EQ(core->SouvinirsController()->GetItemById("souvenir_2_L2")->Get_Status(),
              Souvenirs::Status::Unlocked);
    EXPECT_FALSE(Engine::FindObjectOfType<UISailingRewardNotification>()->IsShown());
}

// The marker's check: hidden until its first second has passed, then shown while a drakkar is back (the
// check then stops), hidden once every pack is completed; pinned over the ship.
TEST_F(SailingRewardTest, TheMarkerShowsOneSecondAfterItsStart) {
    const struct {
        const char* name;
        bool allCompleted;
        bool shown;
    } cases[] = {{"a drakkar back", false, true}, {"every pack completed", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (DrakkarPack_Data& data : progress->DrakkarPacks_Data) data.IsCompleted = c.allCompleted;
        UISailingRewardNotification* marker = UISailingRewardNotification::Build(hud->bubbles->transform());
        if (c.allCompleted) marker->Open();
        marker->Init();
        TestSupport::Step(0.1f, 9);
        EXPECT_EQ(marker->IsShown(), c.allCompleted) << "before the first check";
        TestSupport::Step(0.1f, 2);
        EXPECT_EQ(marker->IsShown(), c.shown);
        if (c.shown) {
            const Engine::Vector2 pinned = marker->UI_Element->transform().anchoredPosition();
            EXPECT_TRUE(pinned.x != 0 || pinned.y != 0) << "pinned over the ship";
            EXPECT_EQ(marker->WorldObject.Get(),
                      Engine::GameObject::Find(UISailingRewardNotification::kShip));
            marker->Close();
            TestSupport::Step(0.1f, 15);
            EXPECT_FALSE(marker->IsShown()) << "the check stopped once it showed the marker";
        }
        Engine::Destroy(marker->gameObject());
    }
}

// A voyage that ended while the game was closed shows the island's marker after loading; its Meet opens
// the meet script and closes it.
TEST_F(SailingRewardTest, AVoyageEndedMeanwhileShowsTheMarker) {
    ASSERT_NO_FATAL_FAILURE(Restart());
    UISailingRewardNotification* marker = hud->bubbles->SailingRewardNotification.Get();
    ASSERT_TRUE(marker);
    TestSupport::Step(0.1f, 11);
    EXPECT_TRUE(marker->IsShown());
    log->Clear();
    ASSERT_TRUE(TestSupport::Press(marker->gameObject(), "MeetDrakkar"));
    EXPECT_FALSE(marker->IsShown());
    EXPECT_TRUE(log->Contains("[x] UIEnchancement_Sailing >> pack 1: Meet"));
}

// The shipped pictures name every reward's sprite, each to its name; a list with a sprite left empty or
// missing, or that is no object, is refused whole.
TEST(SailingRewardsSpritesTest, ShippedWholeAndBrokenRefused) {
    using Norvanes::Journal::Enchancements::Sailing::SailingRewardsSprites;
    namespace Names = Norvanes::Journal::Enchancements::Sailing::SailingRewardNames;
    Engine::AssetTypes::Register<SailingRewardsSprites>();
    const auto text = Engine::Files::ReadText(std::filesystem::path(NORVANES_SOURCE_DIR) /
                                              "content/bundles/settings/Assets/SettingsBundles/Drakkar/"
                                              "SailingRewardsSprites.asset");
    ASSERT_TRUE(text);
    const auto shipped = std::dynamic_pointer_cast<SailingRewardsSprites>(
        Engine::AssetTypes::Make("Sprites.asset", *text, "test"));
    ASSERT_TRUE(shipped);
    EXPECT_EQ(shipped->GetSpriteByName(Names::Coins), "HudCoinsIcon");
    EXPECT_EQ(shipped->GetSpriteByName(Names::Booster_WindFlow), "WindFlow");
    EXPECT_EQ(shipped->GetSpriteByName(Names::Souvenir_3), "UI/SouvenirsIcons/souvenir_3_L5");
    EXPECT_EQ(shipped->GetSpriteByName(Names::Souvenir_4), "") << "left to the souvenir's own icon";
    EXPECT_EQ(shipped->GetSpriteByName("coins"), "") << "names match exactly";

    Engine::Json broken = *Engine::ParseJson(*text);
    broken["_market_2"] = "";
    Engine::Json missing = *Engine::ParseJson(*text);
    missing.erase("_coins");
    for (const std::string& bad : {broken.dump(), missing.dump(), std::string("[1, 2]"), std::string("{")})
        EXPECT_FALSE(Engine::AssetTypes::Make("Sprites.asset", bad, "test")) << bad;
}
