#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"

// The social-network layer. No social-network SDK is present yet: it starts nothing and reports no login.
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

    // Starts the social-network SDK unless it is already started.
    static void InitFbSdk();
    static bool IsFacebookLoggedIn();
    // Raised with the friend list when it arrives (none when there is no list).
    static Engine::Event<const FriendList*>& OnFacebookFriendsReady();
    // Requests the friend list.
    static void FacebookGetFriendsList();
    // The reminders to invite friends and to log in after a won level; none without the SDK.
    static void CheckForInviteFriendsByLevelCompleted() {}
    static void TryOpenFacebookReminder() {}
};
