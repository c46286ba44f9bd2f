#pragma once

#include <functional>

#include "engine/Component.h"

class UserAccountController;

// The second game-server client (bundle list, version check, ...); a child component of the Core object.
// No content server is reached yet: entering the game finds no content and completes at once.
class Server : public Engine::Component {
public:
    // Binds the client to the account chooser.
    void Init(::UserAccountController* userAccountController);
    // Bundle list, initial bundles and version check; calls the completion when the initial bundles are in.
    void EnterGame(std::function<void(bool)> onComplete);

private:
    ::UserAccountController* userAccountController_ = nullptr;
};
