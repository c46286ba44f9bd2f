/*
 * Forwards the online calls of the game to the game server client, the HTTP server client, the
 * social network and the notifications. Services are looked up in the registry when a call is
 * made, not at construction. IsOnline, ABTestGroupIds and IsUploadingSave answer with an empty
 * value while no GameServer is registered; the other registry calls dereference the result, so
 * their service must be there first. The one piece of own state is the subscription of a pending
 * friend count, shared by the request, its reply and the destructor.
 */
#include "online/OnlineServices.h"

#include "core/modules/ServiceRegistry.h"
#include "online/FacebookActions.h"
#include "online/GameServer.h"
#include "online/NotificationsController.h"
#include "online/Server.h"
#include "online/SocialServices.h"

OnlineServices::~OnlineServices() {
    // The handler captures this, so it must not stay subscribed after the object is gone. 0 means
    // that no request is pending.
    if (friendsReady_) FacebookActions::OnFacebookFriendsReady().Unsubscribe(friendsReady_);
}

void OnlineServices::TryLogin(std::function<void()> done) {
    services_.Get<GameServer>()->TryLogin(std::move(done));
}

void OnlineServices::EnterGame(std::function<void(bool)> done) {
    services_.Get<Server>()->EnterGame(std::move(done));
}

bool OnlineServices::IsOnline() const {
    const GameServer* gameServer = services_.Get<GameServer>();
    return gameServer && gameServer->IsOnline();
}

void OnlineServices::GetEvents(std::function<void(bool, const std::string&)> callback) {
    services_.Get<Server>()->GetEvents(std::move(callback));
}

const std::vector<std::string>& OnlineServices::ABTestGroupIds() const {
    // The result is a reference, so the empty list has to outlive the call.
    static const std::vector<std::string> none;
    const GameServer* gameServer = services_.Get<GameServer>();
    return gameServer ? gameServer->ABTestGroupIds() : none;
}

std::string OnlineServices::ActualUserId() const {
    return services_.Get<GameServer>()->GetActualId();
}

bool OnlineServices::IsUploadingSave() const {
    const GameServer* gameServer = services_.Get<GameServer>();
    return gameServer && gameServer->GetAccount()->InProgressSaveRequestBody.has_value();
}

void OnlineServices::InitSocial() {
    SocialServices::Init();
}

bool OnlineServices::IsSocialLoggedIn() const {
    return FacebookActions::IsFacebookLoggedIn();
}

Engine::Event<bool>& OnlineServices::OnSocialLogin() {
    return FacebookActions::OnFbLogin();
}

void OnlineServices::ClearSocialLoginCallback() {
    FacebookActions::ClearInternalFbCallBack();
}

void OnlineServices::SocialLogout() {
    FacebookActions::FacebookLogout();
}

void OnlineServices::SocialLogin() {
    FacebookActions::LoginToFbWithInternetChecking(FacebookActions::FbLoginRewardedType::None);
}

void OnlineServices::RequestFriendCount(std::function<void(int)> ready) {
    // A new request replaces a pending one, whose callback is then dropped.
    if (friendsReady_) FacebookActions::OnFacebookFriendsReady().Unsubscribe(friendsReady_);
    friendsReady_ = FacebookActions::OnFacebookFriendsReady().Subscribe(
        [this, ready = std::move(ready)](const FacebookActions::FriendList* friends) {
            // Each request is answered once. The field is zeroed before ready runs, so a new
            // request made from inside ready keeps its own subscription.
            FacebookActions::OnFacebookFriendsReady().Unsubscribe(std::exchange(friendsReady_, 0));
            ready(friends ? static_cast<int>(friends->size()) : 0);
        });
    // Asked for after subscribing, so that a list delivered at once still finds the handler.
    FacebookActions::FacebookGetFriendsList();
}

void OnlineServices::CheckLevelCompletedReminders() {
    FacebookActions::CheckForInviteFriendsByLevelCompleted();
    FacebookActions::TryOpenFacebookReminder();
}

void OnlineServices::ScheduleAllLocalNotifications() {
    services_.Get<NotificationsController>()->ScheduleAllLocalNotifications();
}

void OnlineServices::CancelAllLocalNotifications() {
    services_.Get<NotificationsController>()->CancelAllLocalNotifications();
}
