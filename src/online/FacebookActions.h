#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "platform/SocialNetwork.h"

// The social-network layer over the platform's social network: its login state and access token. It starts
// no login of its own yet.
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
    // What a login pays once it succeeds.
    enum class FbLoginRewardedType { None = 0 };

    // Starts the social-network SDK unless it is already started.
    static void InitFbSdk();
    static bool IsFacebookLoggedIn();
    // The current access token; none while not logged in.
    static std::optional<Platform::SocialAccessToken> CurrentAccessToken();
    // Raised with the outcome of a login (true: logged in).
    static Engine::Event<bool>& OnFbLogin();
    // Forgets the layer's own one-shot login callback.
    static void ClearInternalFbCallBack();
    // Logs out when the SDK is initialised; nothing otherwise.
    static void FacebookLogout();
    // Starts a login after an internet check; nothing when logged in. Without the SDK no login can start:
    // it is logged and no outcome is raised.
    static void LoginToFbWithInternetChecking(FbLoginRewardedType rewardType);
    // Raised with the friend list when it arrives (none when there is no list).
    static Engine::Event<const FriendList*>& OnFacebookFriendsReady();
    // Requests the friend list. No social-network SDK is present to give one: the list is reported missing
    // at once, so that whoever waits for it goes on.
    static void FacebookGetFriendsList();
    // The reminders to invite friends and to log in after a won level; none without the SDK.
    static void CheckForInviteFriendsByLevelCompleted() {}
    static void TryOpenFacebookReminder() {}
};
