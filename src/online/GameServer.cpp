#include "online/GameServer.h"

GameServer::GameServer(::GameServerAPI* api, ::StorageController* storageController)
    : api_(api), storageController_(storageController) {}

void GameServer::TryLogin(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

void GameServer::UploadSave(const SaveUserData&) {}

std::string GameServer::GetActualId() const {
    return {};
}
