#include "online/FacebookActions.h"

#include "engine/Application.h"

namespace {

struct State {
    Engine::Event<const FacebookActions::FriendList*> onFriendsReady;
};

State& S() {
    static State state;
    Engine::Application::AddResetHandler("facebook_actions", [] { state.onFriendsReady.Clear(); });
    return state;
}

}  // namespace

void FacebookActions::InitFbSdk() {}

bool FacebookActions::IsFacebookLoggedIn() {
    return false;
}

Engine::Event<const FacebookActions::FriendList*>& FacebookActions::OnFacebookFriendsReady() {
    return S().onFriendsReady;
}

void FacebookActions::FacebookGetFriendsList() {}
