/*
 * Exercises the social login, its reward, the friends lists, app requests and popup pacing against
 * a scripted desktop network, judging them by recorded SDK calls, raised events and the player's
 * progress. The network is installed before the SDK starts. A login then passes the connectivity
 * probe and the dialog, raises its result on a later frame and, on success, asks for the friends.
 * FacebookActions is used through static calls, so the tests also check which listeners, queued
 * actions and cached friends outlive a login or logout. Off the island the first reward is added
 * directly; on it a popup offers the reward.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/localization/Language.h"
#include "core/settings/BuiltInSettings.h"
#include "core/utils/NetworkUtilities.h"
#include "economy/UICoinsRewardPopup.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "online/FacebookActions.h"
#include "online/GameServer.h"
#include "online/UISocialPopups.h"
#include "platform/Platform.h"
#include "platform/SdkCallLog.h"
#include "support/IslandFixture.h"
#include "support/StartedCoreFixture.h"

namespace {

using FA = FacebookActions;
using Platform::DesktopSocialNetwork;

// An entry is id, name, picture address and friend ids. player-b has no picture, which must arrive
// as a silhouette; player-d is nobody's friend, so finding it among the friends would be an error.
std::vector<Platform::SocialPlayer> Directory() {
    return {{"player-a", "Astrid", "http://127.0.0.1/a.png", {"player-b", "player-c"}},
            {"player-b", "Bjorn", "", {"player-a"}},
            {"player-c", "Cnut", "http://127.0.0.1/c.png", {"player-a"}},
            {"player-d", "Dagny", "http://127.0.0.1/d.png", {}}};
}

// The social calls of this run by method, in order.
std::vector<Platform::SdkCall> Calls(const std::string& method) {
    std::vector<Platform::SdkCall> calls;
    // The call log is not limited to the social network, so the sink is compared as well as the
    // method; the copies stay valid when later steps add calls.
    for (const auto& call : Platform::SdkCallLog::Calls())
        if (call.sink == DesktopSocialNetwork::kSink && call.method == method) calls.push_back(call);
    return calls;
}

// An argument of another type reads as empty text, so a wrong type fails a comparison with real
// text instead of throwing.
std::string Text(const Platform::SdkArgument& argument) {
    const auto* text = std::get_if<std::string>(&argument);
    return text ? *text : std::string();
}

// A started Core off the island with the scripted social network of a four-player directory, player-a at its
// login dialog; the connectivity probe asks the loopback server.
class FacebookActionsTest : public StartedCoreFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartedCoreFixture::SetUp());
        social->directory = Directory();
        social->loginUser = "player-a";
        Platform::SetSocialNetwork(social);
        StartSdk();
    }
    void StartSdk() {
        FA::InitFbSdk();
        TestSupport::Step();
    }
    // Starts a login and steps until the probe and the dialog are over.
    void Login(FA::FbLoginRewardedType type = FA::FbLoginRewardedType::None) {
        // The log keeps earlier dialogs, so a second login has to wait for one more than before. A
        // player already logged in gets no new dialog, and the wait would run to its limit.
        const size_t dialogs = Calls("LogInWithReadPermissions").size();
        FA::LoginToFbWithInternetChecking(type);
        TestSupport::StepUntilNetwork([&] { return Calls("LogInWithReadPermissions").size() > dialogs; });
        // The dialog call is recorded before its result is handled; these frames let the result
        // reach the listeners.
        TestSupport::Step(1.0f / 60, 3);
    }

    std::shared_ptr<DesktopSocialNetwork> social = std::make_shared<DesktopSocialNetwork>();
    Engine::LogCapture log;
};

TEST_F(FacebookActionsTest, TheStartReportsAFailureOrTheKeptLogin) {
    // A failed start: logged and no activation.
    const size_t activations = Calls("ActivateApp").size();
    auto failing = std::make_shared<DesktopSocialNetwork>();
    failing->initFails = true;
    Platform::SetSocialNetwork(failing);
    StartSdk();
    EXPECT_TRUE(log.Contains("Problem starting Facebook API"));
    EXPECT_EQ(Calls("ActivateApp").size(), activations);

    // A start with the login the SDK kept: raised with true, the listener stays.
    std::ofstream(Engine::Application::PersistentDataPath() / DesktopSocialNetwork::kLoginFile) << "player-b";
    // The file stream above is a temporary and closes at the end of its statement, so the name is
    // on disk before this network is made.
    auto kept = std::make_shared<DesktopSocialNetwork>();
    Platform::SetSocialNetwork(kept);
    std::vector<bool> heard;
    FA::OnFbLogin().Subscribe([&](bool in) { heard.push_back(in); });
    StartSdk();
    EXPECT_TRUE(log.Contains("fb is logged in:True"));
    ASSERT_TRUE(kept->CurrentAccessToken());
    EXPECT_EQ(kept->CurrentAccessToken()->userId, "player-b");
    // Without the logout the later Login would find a player logged in and show no dialog; it also
    // removes the kept login, so the next start raises nothing.
    FA::FacebookLogout();
    social = std::make_shared<DesktopSocialNetwork>();
    social->loginUser = "player-a";
    Platform::SetSocialNetwork(social);
    StartSdk();
    Login();
    EXPECT_EQ(heard, (std::vector<bool>{true, true})) << "the start's listener heard the next login too";
}

TEST_F(FacebookActionsTest, WithoutInternetNoLoginStartsAndListenersWait) {
    // Nothing is expected to answer on port 1, so the probe fails without leaving the machine.
    core->NetworkUtilities()->probeUrl = "http://127.0.0.1:1/probe";
    int heard = 0;
    FA::OnFbLogin().Subscribe([&](bool) { ++heard; });
    FA::LoginToFbWithInternetChecking(FA::FbLoginRewardedType::None);
    TestSupport::StepUntilNetwork([] { return false; }, 30);
    // 400 frames are over six seconds, time for a late dialog to show itself. A failed probe is
    // not reported as false: the listener is left waiting.
    TestSupport::Step(1.0f / 60, 400);
    EXPECT_TRUE(Calls("LogInWithReadPermissions").empty());
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(FA::IsFacebookLoggedIn());
}

TEST_F(FacebookActionsTest, ACancelledLoginForgetsTheQueuedActionAndGrantsNothing) {
    // An earlier login is on record, so a reward cannot come from the second login below.
    progress->EverLoginToFacebook = true;
    const int coins = progress->Coins();
    social->loginUser.clear();
    std::vector<bool> heard;
    FA::OnFbLogin().Subscribe([&](bool in) { heard.push_back(in); });
    FA::TryOpenInviteFriends();  // queues the post and starts the login
    // TryOpenInviteFriends starts the login itself, so the Login helper, which would start
    // another, is not used.
    TestSupport::StepUntilNetwork([] { return !Calls("LogInWithReadPermissions").empty(); });
    TestSupport::Step(1.0f / 60, 3);
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_TRUE(FA::UserIgnoredFBLogin());
    EXPECT_TRUE(log.Contains("fb on login:False"));

    social->loginUser = "player-a";
    Login();
    EXPECT_EQ(heard, std::vector<bool>{false}) << "the listener heard one result and was dropped";
    EXPECT_FALSE(FA::UserIgnoredFBLogin());
    TestSupport::Step(1.0f / 60, 5);
    EXPECT_TRUE(Calls("ShareLink").empty()) << "the forgotten post does not run after the next login";
    EXPECT_EQ(progress->Coins(), coins) << "a player who logged in before gets no reward";
}

TEST_F(FacebookActionsTest, TheFirstLoginOffTheIslandAddsTheDefaultRewardSavedWithTheFlag) {
    const int coins = progress->Coins();
    ForgetSaves();
    Login(FA::FbLoginRewardedType::RewardedCoins);
    EXPECT_TRUE(log.Contains("fb on login:True"));
    EXPECT_TRUE(log.Contains("Facebook login ok"));
    EXPECT_EQ(progress->Coins(), coins + FA::DEFAULT_REWARD);
    EXPECT_TRUE(progress->EverLoginToFacebook);
    EXPECT_TRUE(Saved());
    const auto read = Calls("LogInWithReadPermissions");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(Text(read[0].arguments[0]), "public_profile,email,user_friends");

    // Logged out and in again: nothing more.
    FA::FacebookLogout();
    Login();
    // The reward hangs on EverLoginToFacebook, which a logout leaves set.
    EXPECT_EQ(progress->Coins(), coins + FA::DEFAULT_REWARD);
}

TEST_F(FacebookActionsTest, ALoginWhileLoggedInOnlyStoresTheType) {
    Login();
    // Called directly, as the Login helper would wait for a dialog that does not come.
    FA::LoginToFbWithInternetChecking(FA::FbLoginRewardedType::RewardedCoins);
    TestSupport::StepUntilNetwork([] { return false; }, 20);
    EXPECT_EQ(Calls("LogInWithReadPermissions").size(), 1u);
}

TEST_F(FacebookActionsTest, TheQueuedActionRunsAfterTheLogin) {
    progress->EverLoginToFacebook = true;
    FA::TryOpenInviteFriends();
    TestSupport::StepUntilNetwork([] { return !Calls("ShareLink").empty(); });
    EXPECT_EQ(Calls("LogInWithPublishPermissions").size(), 1u);
    const auto shared = Calls("ShareLink");
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_TRUE(Text(shared[0].arguments[0]).ends_with(FA::kSharedPicturePath));
    EXPECT_EQ(Text(shared[0].arguments[1]), "");
    TestSupport::Step(1.0f / 60, 70);
    FA::TryOpenInviteFriends();  // logged in now: shared at once
    TestSupport::Step(1.0f / 60, 3);
    EXPECT_EQ(Calls("ShareLink").size(), 2u);
}

TEST_F(FacebookActionsTest, FriendsAreCachedAndTurnOnTheStateCheck) {
    std::vector<const FA::FriendList*> heard;
    // A listener is dropped after one delivery, so it is subscribed anew for the cached list; were
    // the first kept, heard would reach 3.
    const auto listen = [&] {
        FA::OnFacebookFriendsReady().Subscribe([&](const FA::FriendList* f) { heard.push_back(f); });
    };
    listen();
    FA::FacebookGetFriendsList();  // logged out: nothing, the listener waits
    TestSupport::Step(1.0f / 60, 3);
    EXPECT_TRUE(heard.empty());

    Login();  // the login asks for the friends
    TestSupport::Step(1.0f / 60, 3);
    ASSERT_EQ(heard.size(), 1u);
    ASSERT_NE(heard[0], nullptr);
    ASSERT_EQ(heard[0]->size(), 2u);
    EXPECT_EQ((*heard[0])[0].Name, "Bjorn");
    EXPECT_TRUE((*heard[0])[0].PictureIsSilhouette);
    EXPECT_EQ((*heard[0])[1].PictureUrl, "http://127.0.0.1/c.png");
    EXPECT_TRUE(log.Contains("[x] FacebookActions >> friends: 2"));
    ASSERT_TRUE(FA::GetUserDataById("player-c"));
    EXPECT_FALSE(FA::GetUserDataById("player-d"));

    // Turned off first, so the interval of 20 below must come from asking for the friends.
    core->GameServer()->DisableAutoChecker();
    listen();
    FA::FacebookGetFriendsList();
    EXPECT_EQ(heard.size(), 2u) << "the cache is delivered at once";
    EXPECT_EQ(core->GameServer()->AutoCheckerInterval, 20);
    // The login's request is the one call: the logged-out request sent nothing and the later one
    // was answered from the cache.
    EXPECT_EQ(Calls("API").size(), 1u);

    // Logged out, the cache stays.
    FA::FacebookLogout();
    EXPECT_TRUE(FA::GetUserDataById("player-b"));
    EXPECT_FALSE(FA::IsFacebookLoggedIn());
}

TEST_F(FacebookActionsTest, RepliesWithoutDataDeliverNoFriendsAndAnEmptyInvitableList) {
    // This reply has no data member and the next one is an error; the two lists report such
    // replies differently, the friends as null and the invitable friends as an empty list.
    social->graphReplies["/me/friends"] = {false, {}, R"({"paging": {}})"};
    social->graphReplies["/me/invitable_friends"] = {false, "network down", {}};
    std::vector<const FA::FriendList*> friends;
    std::vector<size_t> invitable;
    FA::OnFacebookFriendsReady().Subscribe([&](const FA::FriendList* f) { friends.push_back(f); });
    Login();
    // 99 stands for a null list, so a 0 proves that an empty list was delivered.
    FA::OnFacebookInvitableFriendsReady().Subscribe(
        [&](const FA::FriendList* f) { invitable.push_back(f ? f->size() : 99); });
    FA::FacebookGetInvitableFriends();
    TestSupport::Step(1.0f / 60, 3);
    EXPECT_EQ(friends, std::vector<const FA::FriendList*>{nullptr});
    EXPECT_EQ(invitable, std::vector<size_t>{0});
    EXPECT_FALSE(FA::GetUserDataById("player-b"));
}

TEST_F(FacebookActionsTest, TheFriendsParserKeepsOrderAndSkipsBadEntries) {
    // Of five entries the first and last survive: the others lack an id, are no object, or have a
    // number as id. A missing picture address does not drop an entry.
    const auto parsed = FA::ParseFriends(R"({"data": [
        {"id": "1", "name": "One", "picture": {"data": {"url": "u1", "is_silhouette": false}}},
        {"name": "no id"}, 7, {"id": 5},
        {"id": "2", "name": "Two", "picture": {"data": {"is_silhouette": true}}}]})");
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->size(), 2u);
    EXPECT_EQ((*parsed)[0].PictureUrl, "u1");
    EXPECT_TRUE((*parsed)[1].PictureIsSilhouette);
    // Text that is no JSON, or that holds no data array, gives no list at all, which differs from
    // an empty one.
    for (const char* bad : {"", "[]", R"({"data": {}})", "{\"data\": [", "null"})
        EXPECT_FALSE(FA::ParseFriends(bad)) << bad;
}

TEST_F(FacebookActionsTest, ADeclinedPermissionLogsInAgainAndThenAsksForTheFriends) {
    Login();
    struct Case {
        const char* reply;
        bool granted;
    };
    // A refusal outweighs a later grant of the same permission, as the second case shows; another
    // permission's grant and unreadable text count as not granted.
    for (const Case& c : {Case{R"({"data": [{"permission": "user_friends", "status": "granted"}]})", true},
                          Case{R"({"data": [{"permission": "user_friends", "status": "declined"},
                                            {"permission": "user_friends", "status": "granted"}]})",
                               false},
                          Case{R"({"data": [{"permission": "email", "status": "granted"}]})", false},
                          Case{"not json", false}})
        EXPECT_EQ(FA::FriendsPermissionGranted(c.reply), c.granted) << c.reply;

    std::vector<bool> answers;
    FA::CheckPermissions([&](bool granted) { answers.push_back(granted); });
    TestSupport::Step(1.0f / 60, 3);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Calls("LogInWithReadPermissions").size(), 1u);

    social->friendsPermissionDeclined = true;
    int friendsHeard = 0;
    // Subscribed after the first login's friends were delivered, so the one call counted here
    // belongs to the re-login.
    FA::OnFacebookFriendsReady().Subscribe([&](const FA::FriendList*) { ++friendsHeard; });
    FA::CheckPermissions([&](bool granted) { answers.push_back(granted); });
    TestSupport::Step(1.0f / 60, 4);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(Calls("LogInWithReadPermissions").size(), 2u) << "asked again for the read permissions";
    EXPECT_EQ(friendsHeard, 1) << "the re-login's result asks for the friends";
}

TEST_F(FacebookActionsTest, AppRequestsCarryTheirMessagesAndReportCancelAsFalse) {
    FA::FacebookAskLives({"player-b"});  // logged out: nothing
    TestSupport::Step();
    EXPECT_TRUE(Calls("AppRequest").empty());
    Login();
    std::vector<bool> results;
    FA::FbRequestCallBack() = [&](bool ok) { results.push_back(ok); };
    FA::InviteFriends({"player-d"});
    FA::FacebookAskLives({"player-b", "player-c"});
    // Answers the first two requests before the cancel flag is set, so the flag touches the third
    // alone.
    TestSupport::Step();
    social->appRequestCancelled = true;
    FA::FacebookSendLives({"player-b"});
    TestSupport::Step();
    const auto requests = Calls("AppRequest");
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(Text(requests[0].arguments[1]), "player-d");
    EXPECT_EQ(std::get<std::int64_t>(requests[0].arguments[2]), 100);
    EXPECT_EQ(Text(requests[1].arguments[1]), "player-b,player-c");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(requests[1].arguments[2])) << "no recipient limit";
    EXPECT_EQ(Text(requests[0].arguments[0]), Language::Get("FacebookInviteFriends", FA::kSheet));
    EXPECT_EQ(Text(requests[1].arguments[0]), Language::Get("FacebookIncomingRequest", FA::kSheet));
    EXPECT_EQ(Text(requests[2].arguments[0]), Language::Get("FacebookIncomingGift", FA::kSheet));
    EXPECT_EQ(results, (std::vector<bool>{true, false})) << "the invitation reaches only the log";
}

// A pacing check at a bubble level and whether it shows.
struct LevelCheck {
    int level;
    bool yes;
};

TEST_F(FacebookActionsTest, TheInvitePacingFollowsMinimumGapAndLimit) {
    const GameSettings& settings = game->GameSettings();
    // The levels in the table are worked out from these three settings, so a change to them stops
    // the test here.
    ASSERT_EQ(settings.inviteFriendsMinLevel, 10);
    ASSERT_EQ(settings.levels_between_invite_friends, 10);
    ASSERT_EQ(settings.max_display_attempts_invite_friends, 3);
    // 10 meets the minimum; 11 and 19 are short of 10 + 10, so 20 and then 30 are next. The limit
    // of 3 is then used up, and 40 and 50 do not count.
    const std::vector<LevelCheck> checks = {{9, false},  {10, true}, {11, false}, {19, false}, {20, true},
                                            {29, false}, {30, true}, {40, false}, {50, false}};
    for (const LevelCheck& check : checks) {
        progress->BubblesLevel = check.level;
        const int before = progress->InviteFriendsAttemtsCount;
        FA::CheckForInviteFriendsByLevelCompleted();
        EXPECT_EQ(progress->InviteFriendsAttemtsCount - before, check.yes ? 1 : 0) << check.level;
    }
    progress->InviteFriendsAttemtsCount = 0;
    progress->LastLevelWithInviteFriends = 0;
    // 12 is no multiple of 10: the gap counts from the last level shown, so the next would be due
    // at 22.
    progress->BubblesLevel = 12;
    FA::CheckForInviteFriendsByLevelCompleted();
    EXPECT_EQ(progress->LastLevelWithInviteFriends, 12) << "12 is at least 0 plus the gap";
}

TEST_F(FacebookActionsTest, TheReminderPacingCountsUpToItsLimitAndNeverWhileLoggedIn) {
    const GameSettings& settings = game->GameSettings();
    ASSERT_EQ(settings.facebook_reminder_min_level, 6);
    ASSERT_EQ(settings.levels_between_facebook_reminder, 8);
    ASSERT_EQ(settings.max_display_attempts_facebook_reminder, 3);
    // 6 meets the minimum, then the gap of 8 gives 14 and 22; 30 would be next, but the limit of 3
    // is reached.
    const std::vector<LevelCheck> checks = {{5, false},  {6, true},  {13, false}, {14, true},
                                            {21, false}, {22, true}, {30, false}, {40, false}};
    for (const LevelCheck& check : checks) {
        progress->BubblesLevel = check.level;
        EXPECT_EQ(FA::CheckForFacebookReminder(), check.yes) << check.level;
        // Called at the refused levels too; the counter ending at 3 shows that it applies the
        // pacing itself and that the check above does not count as an attempt.
        FA::TryOpenFacebookReminder();
    }
    EXPECT_EQ(progress->FacebookReminderAttemtsCount, 3);
    EXPECT_EQ(progress->LastLevelWithFacebookReminder, 22);
    EXPECT_TRUE(log.Contains("POPUP_FB_LOGIN add window!!!"));
    // With the counter back at 0 and 30 being 22 + 8, the pacing would allow the reminder, so the
    // refusal is due to the login.
    progress->FacebookReminderAttemtsCount = 0;
    Login();
    progress->BubblesLevel = 30;
    EXPECT_FALSE(FA::CheckForFacebookReminder());
}

TEST_F(FacebookActionsTest, LogoutRaisesItsEventKeepsListenersAndRelinks) {
    int logouts = 0;
    // One subscription hears both logouts, unlike a login listener, which is dropped after a
    // dialog's result.
    FA::OnFbLogout().Subscribe([&] { ++logouts; });
    Login();
    FA::FacebookLogout();
    Login();
    FA::FacebookLogout();
    EXPECT_EQ(logouts, 2);
    EXPECT_FALSE(FA::IsFacebookLoggedIn());
    EXPECT_EQ(Calls("LogOut").size(), 2u);
    EXPECT_FALSE(
        std::filesystem::exists(Engine::Application::PersistentDataPath() / DesktopSocialNetwork::kLoginFile))
        << "the kept login is gone";
}

// The game on the island with player-a at the social login dialog.
class FacebookIslandTest : public IslandFixture {
protected:
    void SetUp() override {
        IslandFixture::SetUp();
        social->loginUser = "player-a";
        // Installed before ReachIsland, so the start-up on the way there already finds this
        // network.
        Platform::SetSocialNetwork(social);
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
    }

    std::shared_ptr<DesktopSocialNetwork> social = std::make_shared<DesktopSocialNetwork>();
};

TEST_F(FacebookIslandTest, TheFirstLoginOffersTheRewardKeptInTheSaveUntilTaken) {
    const int coins = progress->Coins();
    auto* friends = hud->GetWindow<UIMoreFriendsPopup>();
    ASSERT_NE(friends, nullptr);
    friends->OpenWindow();
    TestSupport::Step(1.0f / 60, 30);
    bool savedTogether = false;
    // Looks at both flags at the moment of a save. If the login reached the file without the
    // waiting reward, a game ended in between would count the first login and lose its coins.
    core->StorageController()->OnSaveAll.Subscribe([&] {
        savedTogether = savedTogether || (progress->EverLoginToFacebook && progress->isFBRewardWaiting);
    });
    // The type is None, yet the reward is offered: here the first login decides.
    FA::LoginToFbWithInternetChecking(FA::FbLoginRewardedType::None);
    auto* popup = hud->GetWindow<UICoinsRewardPopup>();
    ASSERT_TRUE(TestSupport::StepUntilNetwork([&] { return popup && popup->IsWindowVisible(); }, 800));
    EXPECT_EQ(popup->SourceId(), "facebook_reward");
    EXPECT_EQ(popup->Coins, FA::DEFAULT_REWARD);
    EXPECT_FALSE(friends->IsWindowVisible()) << "the open windows were closed";
    EXPECT_EQ(progress->Coins(), coins) << "the popup grants when taken";
    EXPECT_TRUE(progress->EverLoginToFacebook);
    EXPECT_TRUE(savedTogether) << "the flag and the waiting reward reach the file together";
}

}  // namespace
