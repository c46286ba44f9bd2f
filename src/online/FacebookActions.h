#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "platform/SocialNetwork.h"

// The one place the game talks to the social network's SDK: start, login and logout, the friend lists, the
// friends permission, app requests, the invitation post, the pacing of the invite popup and the login
// reminder after won levels, and the first login's reward. All state is static, for the whole run.
class FacebookActions {
public:
    FacebookActions() = delete;

    struct FriendInfo {
        std::string Id;
        std::string Name;
        std::string PictureUrl;
        bool PictureIsSilhouette = false;
    };
    using FriendList = std::vector<FriendInfo>;
    // How a login was started; the first login's reward does not depend on it.
    enum class FbLoginRewardedType { None = 0, RewardedCoins = 1 };

    // The first login's coins when the balance asset is missing.
    static constexpr int DEFAULT_REWARD = 200;
    static constexpr const char* kSheet = "Facebook";
    static constexpr const char* kFriendsQuery = "/me/friends?fields=id,name,picture.width(128).height(128)";
    static constexpr const char* kInvitableQuery =
        "/me/invitable_friends?limit=100&fields=id,name,picture.width(128).height(128)";
    static constexpr const char* kPermissionsQuery = "/me/permissions";
    static constexpr const char* kSharedPicturePath =
        "v2-bundles/storage/139b55ffdce0514b6147328885075af8.png";

    // Starts the SDK unless it is started.
    static void InitFbSdk();
    // The SDK's current state, not the cached flag.
    static bool IsFacebookLoggedIn();
    // The current access token; none while not logged in.
    static std::optional<Platform::SocialAccessToken> CurrentAccessToken();

    // The one entry point of every login: nothing when logged in; probes the internet (the connection-lost
    // popup on the island when it fails, no result raised) and then opens the SDK's login.
    static void LoginToFbWithInternetChecking(FbLoginRewardedType rewardType);
    // Logs out when the SDK is started; the cached friend lists stay.
    static void FacebookLogout();
    // Forgets the action queued to run after the next login.
    static void ClearInternalFbCallBack();
    static bool UserIgnoredFBLogin();

    // Opens the invitation post at once when logged in; otherwise queues it after the next login, which
    // starts now for a player who ever logged in, and else opens the more-friends popup.
    static void TryOpenInviteFriends();
    // Shares the game's invitation picture once the SDK reports a user logged in with the publish permission.
    static void OpenFbInviteFriends();
    // Open the window for sending lives to friends, or for asking them for lives, as TryOpenInviteFriends
    // does: the friend windows open on OnOpenSendLives and OnOpenAskLives.
    static void TryOpenSendLives();
    static void TryOpenAskLives();
    static Engine::Event<>& OnOpenSendLives();
    static Engine::Event<>& OnOpenAskLives();

    // After a won level: may open the invite popup (counted and saved).
    static void CheckForInviteFriendsByLevelCompleted();
    static bool CheckForFacebookReminder();
    // Counts and saves the reminder when it is due; it opens no window.
    static void TryOpenFacebookReminder();
    static void CallFbReminderCb();

    // Delivers the cached friends (a new request when none are cached) through OnFacebookFriendsReady;
    // nothing while logged out.
    static void FacebookGetFriendsList();
    static void FacebookGetInvitableFriends();
    // The first cached friend with that id; none otherwise.
    static std::optional<FriendInfo> GetUserDataById(const std::string& id);
    // Calls back with whether the friends permission is granted; when not, asks for a new login with the read
    // permissions, whose result asks for the friends and runs the queued action.
    static void CheckPermissions(std::function<void(bool)> callBack);

    static void InviteFriends(const std::vector<std::string>& ids);
    // Both need a login; the result reaches FbRequestCallBack: true unless the player cancelled.
    static void FacebookAskLives(const std::vector<std::string>& ids);
    static void FacebookSendLives(const std::vector<std::string>& ids);
    static std::function<void(bool)>& FbRequestCallBack();

    static void FbConnectAnalytics();
    static void FbDisconnectAnalytics();

    // Raised with a login's result, then its listeners are dropped; at the start with a user logged in it is
    // raised with true and they stay.
    static Engine::Event<bool>& OnFbLogin();
    static Engine::Event<>& OnFbLogout();
    static Engine::Event<>& OnCallFbReminder();
    // Raised with the friends (none without a list), then its listeners are dropped.
    static Engine::Event<const FriendList*>& OnFacebookFriendsReady();
    static Engine::Event<const FriendList*>& OnFacebookInvitableFriendsReady();

    // The friends of a Graph reply's "data" array in its order; entries without a text "id" are skipped and
    // logged. None when the text is no JSON object with a "data" array.
    static std::optional<FriendList> ParseFriends(const std::string& text);
    // Whether a permissions reply grants "user_friends".
    static bool FriendsPermissionGranted(const std::string& text);

private:
    // Runs the action at once when logged in; otherwise after the next login, which starts now for a player
    // who ever logged in, and else opens the more-friends popup.
    static void RunLoggedIn(std::function<void()> action);
    static void FacebookOnInit();
    static void FacebookOnLogin(const Platform::SocialResult& result);
    static void GrantFirstLoginReward(int coins);
    static void DeliverFriends(const FriendList* friends);
    static void SendLivesRequest(const char* key, const char* fallback, const std::vector<std::string>& ids);
};
