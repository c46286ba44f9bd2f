#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "online/BaseServerResponce.h"
#include "online/GameServerAccount.h"

// The transport of the game-server requests; a child of the Core object. This one reaches no server: every
// request is answered at once as a network failure. A client of a real server, or a test's scripted
// replies, derives from it.
class GameServerAPI : public Engine::Component {
public:
    using LoginCallback = std::function<void(const LoginResponce&)>;
    using SaveCallback = std::function<void(const SaveResponce&)>;
    using ReplyCallback = std::function<void(const BaseServerResponce&)>;

    // "link.login" for the device's account.
    virtual void Login(const GameServerAccount& /*account*/, LoginCallback callback) {
        callback(LoginResponce{});
    }
    // "state.load": the account's server save.
    virtual void LoadState(const GameServerAccount& /*account*/, SaveCallback callback) {
        callback(SaveResponce{});
    }
    // "state.save": uploads the save for the account.
    virtual void SaveState(const GameServerAccount& /*account*/, const SaveUserData& /*save*/,
                           SaveCallback callback) {
        callback(SaveResponce{});
    }
    // "link.service": links the external service named by the reason to the account.
    virtual void LinkService(const GameServerAccount& /*account*/, const std::string& /*reason*/,
                             ReplyCallback callback) {
        callback(BaseServerResponce{});
    }
};
