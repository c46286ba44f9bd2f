/*
 * Checks the advertising, lives, account connection, sharing, rating, push and cross-promotion
 * events as they leave the back office wrapper. Some events take their fields from the caller,
 * others read the player's level, last played level, purchases or account when sent, so the
 * fixture prepares that state first. Both tests run a table through a shared helper that compares
 * event name, number map, text map and log line. The ad table also changes the state between its
 * rows, so its order matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "core/utils/AppUtils.h"
#include "online/GameServer.h"
#include "online/GameServerAccount.h"
#include "support/BackOfficeEvents.h"
#include "support/StartedCoreFixture.h"

namespace BO = Norvanes::Analytics::BackOfficeAnalytics;
using TestSupport::SentEventCase;

namespace {

// On the island after a tower level (type id 4, level 212) at main level 23, a depositor with server id
// 12345.
class SocialEventsTest : public StartedCoreFixture {
protected:
    void SetUp() override {
        StartedCoreFixture::SetUp();
        // The base may have failed before the core was ready, and its ASSERT ends only its own
        // SetUp; the lines below need progress and core.
        if (HasFatalFailure()) return;
        progress->BubblesLevel = 23;
        // The last played level is kept apart from the main level 23. The expected values show
        // which one an event reads: the ad, connection and push events give type 4 and level 212,
        // the rating event gives 23.
        progress->Analytics_LastPlayedLevelType = static_cast<int>(AdvancedType::TheTowerOfLevels);
        progress->Analytics_LastPlayedLevelId = 212;
        // A single entry in the purchase history makes IsDepositorClient go out as 1; with the
        // list cleared it goes out as 0.
        core->StorageController()->IAPHistory()->itemsList.push_back({"pack_1", 1, 0, 0, "island"});
        // UserId below follows both pointers, so a missing server or account has to end the set-up
        // here.
        ASSERT_NE(core->GameServer(), nullptr);
        ASSERT_NE(core->GameServer()->GetAccount(), nullptr);
        UserId("12345");
    }
    // Writes straight into the account, which lets a test change the id between two sends.
    void UserId(const std::string& id) { core->GameServer()->GetAccount()->Id = id; }
    BO::Ad_Event* Ad() { return core->AnalyticsController()->BackOffice()->Ad(); }
    Norvanes::Analytics::BackOfficeWrapper* Office() { return core->AnalyticsController()->BackOffice(); }
};

}  // namespace

// The advertising event fills the level, device and player itself; an unfinished video names no reward
// whatever the holder holds, and a user id that is no number goes out as 0.
TEST_F(SocialEventsTest, TheVideoEventCarriesItsContext) {
    // The id comes from the running machine, so it is read once and placed into both the expected
    // texts and the log lines.
    const std::string device = AppUtils::GetDeviceId();
    const std::string bo = "[x] ANALYTICS (BackOffice) >> Ad_Event >> ";
    // Rows run from top to bottom and their lambdas run only when sent, not while the table is
    // built. The second row changes the user id and the purchases, so the row that expects a
    // depositor with id 12345 has to stay before it.
    const std::vector<SentEventCase> cases = {
        {"finished",
         [&] {
             // The values are end, reward type, reward and source; level, device, player and
             // platform are added by the event itself.
             Ad()->Send({1, "Hearts", 1, "LoseLevel"});
         },
         "Ad",
         {{"End", "1"},
          {"Reward", "1"},
          {"IsDepositorClient", "1"},
          {"TypeId", "4"},
          {"LevelId", "212"},
          {"IngameUserId", "12345"}},
         {{"RewardType", "Hearts"},
          {"SourceTypeId", "LoseLevel"},
          {"DeviceId", device},
          {"PlatformId", "UNKNOWN"}},
         bo +
             "| end = 1 | rewardType = Hearts | reward = 1 | sourceTypeId = LoseLevel | IsDepositorClient = "
             "1 | "
             "typeId = 4 | levelId = 212 | deviceId = " +
             device + " | ingameUserId = 12345 | platformId = UNKNOWN"},
        {"unfinished, unparsable user id",
         [&] {
             // Text that is not a number is expected as IngameUserId 0, in the map as well as in
             // the log.
             UserId("u-77");
             // Has to come before the send, so that the same player is now reported with
             // IsDepositorClient 0.
             core->StorageController()->IAPHistory()->itemsList.clear();
             // With end 0 the passed "Coins" must be replaced by "None" in both the event and the
             // log.
             Ad()->Send({0, "Coins", 0, "CrowTower"});
         },
         "Ad",
         {{"End", "0"},
          {"Reward", "0"},
          {"IsDepositorClient", "0"},
          {"TypeId", "4"},
          {"LevelId", "212"},
          {"IngameUserId", "0"}},
         {{"RewardType", "None"},
          {"SourceTypeId", "CrowTower"},
          {"DeviceId", device},
          {"PlatformId", "UNKNOWN"}},
         bo +
             "| end = 0 | rewardType = None | reward = 0 | sourceTypeId = CrowTower | IsDepositorClient = 0 "
             "| "
             "typeId = 4 | levelId = 212 | deviceId = " +
             device + " | ingameUserId = 0 | platformId = UNKNOWN"},
    };
    TestSupport::AnalyticsRecorder recorder;
    for (const SentEventCase& c : cases) TestSupport::ExpectSent(c, recorder, *log);
}

// The social, rating, push and more-games events: keys as the wire spells them ("Accept " with its blank,
// "TrigeredBy", the lower-case more-games keys), "opened" only with a pressed card, the log showing it
// always.
TEST_F(SocialEventsTest, EachEventSendsItsKeysInOrderAndLogsThem) {
    const std::string bo = "[x] ANALYTICS (BackOffice) >> ";
    BO::MoreGamesOpenContainer open;
    open.LevelId = 23;
    // Two games for five slots: the remaining three keys still go out, with empty text.
    open.GameShowed = {"com.norvanes.farm", "com.norvanes.mahjong"};
    BO::MoreGamesActionContainer card;
    card.LevelId = 23;
    card.ChooseGame = "com.norvanes.farm";
    card.ButtonsAction = 1;
    card.GameShowed = open.GameShowed;
    // This value is expected as 0, the same number the log shows for a card that was not pressed.
    // The wire tells the two apart by the presence of the "opened" key.
    card.Opened = static_cast<int>(BO::CrossPromo_Opened::LINK_GOOGLE_PLAY);
    // Choice, button and opened stay unset. The first two still go out, as empty text and 0, but
    // no "opened" key is expected.
    BO::MoreGamesActionContainer closed;
    closed.LevelId = 23;
    closed.GameShowed = open.GameShowed;
    // Has no separator at either end, because it closes the line of the open event but stands in
    // the middle of the action event's line.
    const std::string openedGames =
        "gameShowed_1 = com.norvanes.farm | gameShowed_2 = com.norvanes.mahjong | "
        "gameShowed_3 =  | gameShowed_4 =  | gameShowed_5 = ";
    const TestSupport::MapEntryList wireGames = {{"game_showed1", "com.norvanes.farm"},
                                                 {"game_showed2", "com.norvanes.mahjong"},
                                                 {"game_showed3", ""},
                                                 {"game_showed4", ""},
                                                 {"game_showed5", ""}};
    // Builds the text map of the two action rows: the chosen game first, then the same five slots
    // that the open event sends alone.
    auto withChoice = [&](const char* choice) {
        TestSupport::MapEntryList texts = {{"choose_game", choice}};
        texts.insert(texts.end(), wireGames.begin(), wireGames.end());
        return texts;
    };

    // The wire and the log are spelled separately, for instance "Accept " against "accept" and
    // "TrigeredBy" against "triggeredBy", so both are written out in each row. Connect and
    // disconnect pass no arguments and report the last played level, 4 and 212.
    const std::vector<SentEventCase> cases = {
        {"ask lives",
         [&] {
             // In order: type, level, two currencies, depositor flag, lives balance, selected and
             // friends.
             Office()->AskLives()->Send({1, 23, 500, 12, 1, 0, 3, 8});
         },
         "AskLives",
         {{"TypeId", "1"},
          {"LevelId", "23"},
          {"Currency1", "500"},
          {"Currency2", "12"},
          {"IsDepositorClient", "1"},
          {"LivesBalance", "0"},
          {"Selected", "3"},
          {"Friends", "8"}},
         {},
         bo + "AskLives_Event >> | typeId = 1 | levelId = 23 | currency_1 = 500 | currency_2 = 12 | "
              "IsDepositorClient = 1 | livesBalance = 0 | selected = 3 | friends = 8"},
        {"send lives",
         [&] {
             // As above but without the lives balance, so selected moves up to sixth place. The
             // depositor flag is the caller's: 0 goes out although the fixture's player has a
             // purchase, unlike in the push event, which finds the 1 by itself.
             Office()->SendLives()->Send({1, 23, 500, 12, 0, 2, 2});
         },
         "SendLives",
         {{"TypeId", "1"},
          {"LevelId", "23"},
          {"Currency1", "500"},
          {"Currency2", "12"},
          {"IsDepositorClient", "0"},
          {"Selected", "2"},
          {"Friends", "2"}},
         {},
         bo + "SendLives_Event >> | typeId = 1 | levelId = 23 | currency_1 = 500 | currency_2 = 12 | "
              "IsDepositorClient = 0 | selected = 2 | friends = 2"},
        {"connect, the last played level",
         [&] { Office()->FbConnect()->Send(); },
         "FbConnect",
         {{"TypeId", "4"}, {"LevelId", "212"}},
         {},
         bo + "FbConnect_Event >> | typeId = 4 | levelId = 212"},
        {"disconnect",
         [&] { Office()->FbDisconnect()->Send(); },
         "FbDisconnect",
         {{"TypeId", "4"}, {"LevelId", "212"}},
         {},
         bo + "FbDisconnect_Event >> | typeId = 4 | levelId = 212"},
        {"share from the options, no screen",
         [&] {
             // A missing screen goes out as empty text under its key, and the share type User is
             // spelled "AppOptions" on the wire.
             Office()->Share()->Send({BO::ShareTypes::User, std::nullopt, BO::ShareTrigByTypes::USER});
         },
         "Share",
         {},
         {{"Type", "AppOptions"}, {"ScreenSource", ""}, {"TrigBy", "user"}},
         bo + "Share_Event >> | type = AppOptions | screenSource =  | trigBy = user"},
        {"rate app",
         [&] {
             // Only the two enum values are passed; the level 23 comes from the player's progress.
             Office()->RateApp()->Send(
                 {BO::RateAppScreenIdType::RATE_US_POPUP, BO::RateAppTriggeredByType::APPLICATION});
         },
         "RateApp",
         {{"LevelId", "23"}},
         {{"ScreenId", "RateUsPopup"}, {"TrigeredBy", "APPLICATION"}},
         bo + "RateApp_Event >> | screenId = RateUsPopup | triggeredBy = APPLICATION | levelId = 23"},
        {"push accepted",
         [&] { Office()->PushPopup()->Send(true); },
         "PushPopup",
         {{"Accept ", "1"}, {"TypeId", "4"}, {"LevelId", "212"}, {"IsDepositorClient", "1"}},
         {},
         bo + "PushPopup_Event >> | accept = 1 | typeId = 4 | levelId = 212 | IsDepositorClient = 1"},
        {"push refused",
         [&] { Office()->PushPopup()->Send(false); },
         "PushPopup",
         {{"Accept ", "0"}, {"TypeId", "4"}, {"LevelId", "212"}, {"IsDepositorClient", "1"}},
         {},
         bo + "PushPopup_Event >> | accept = 0 | typeId = 4 | levelId = 212 | IsDepositorClient = 1"},
        {"more games opened",
         [&] { Office()->MoreGamesOpen()->Send(open); },
         "more_games_open",
         {{"level_id", "23"}},
         wireGames,
         bo + "MoreGamesOpen_Event >> | levelId = 23 | " + openedGames},
        {"more-games card, store page",
         [&] { Office()->MoreGamesAction()->Send(card); },
         "more_games_action",
         {{"level_id", "23"}, {"buttons_action", "1"}, {"opened", "0"}},
         withChoice("com.norvanes.farm"),
         bo +
             "MoreGamesAction_Event >> | levelId = 23 | chooseGame = com.norvanes.farm | buttonsAction = 1 "
             "| " +
             openedGames + " | opened = 0"},
        {"more games closed without a card",
         [&] { Office()->MoreGamesAction()->Send(closed); },
         "more_games_action",
         {{"level_id", "23"}, {"buttons_action", "0"}},
         withChoice(""),
         bo + "MoreGamesAction_Event >> | levelId = 23 | chooseGame =  | buttonsAction = 0 | " + openedGames +
             " | opened = 0"},
        {"cross-promotion icon, game opened",
         [&] {
             // Here the caller passes level, game and opened itself, and all three are expected
             // unchanged.
             Office()->CrossPromoIcon()->Send({23, "com.norvanes.farm", 1});
         },
         "cross_promo_icon",
         {{"level_id", "23"}, {"opened", "1"}},
         {{"game_showed", "com.norvanes.farm"}},
         bo + "CrossPromoIcon_Event >> | levelId = 23 | gameShowed = com.norvanes.farm | opened = 1"},
    };
    TestSupport::AnalyticsRecorder recorder;
    for (const SentEventCase& c : cases) TestSupport::ExpectSent(c, recorder, *log);
}
