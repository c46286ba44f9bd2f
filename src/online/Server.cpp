#include "online/Server.h"

void Server::Init(::UserAccountController* userAccountController) {
    userAccountController_ = userAccountController;
}

void Server::EnterGame(std::function<void(bool)> onComplete) {
    if (onComplete) onComplete(false);
}
