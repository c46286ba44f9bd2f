#include "online/FacebookActions.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "platform/Platform.h"

namespace {

struct State {
    Engine::Event<const FacebookActions::FriendList*> onFriendsReady;
    Engine::Event<bool> onFbLogin;
};

State& S() {
    static State state;
    Engine::Application::AddResetHandler("facebook_actions", [] {
        state.onFriendsReady.Clear();
        state.onFbLogin.Clear();
    });
    return state;
}

}  // namespace

void FacebookActions::InitFbSdk() {}

bool FacebookActions::IsFacebookLoggedIn() {
    return CurrentAccessToken().has_value();
}

std::optional<Platform::SocialAccessToken> FacebookActions::CurrentAccessToken() {
    return Platform::SocialNetwork().CurrentAccessToken();
}

Engine::Event<const FacebookActions::FriendList*>& FacebookActions::OnFacebookFriendsReady() {
    return S().onFriendsReady;
}

void FacebookActions::FacebookGetFriendsList() {
    OnFacebookFriendsReady().Raise(nullptr);
}

Engine::Event<bool>& FacebookActions::OnFbLogin() {
    return S().onFbLogin;
}

void FacebookActions::ClearInternalFbCallBack() {}

void FacebookActions::FacebookLogout() {}

void FacebookActions::LoginToFbWithInternetChecking(FbLoginRewardedType) {
    if (IsFacebookLoggedIn()) return;
    Engine::Debug::LogWarning("Social login: no social-network SDK, no login started");
}
