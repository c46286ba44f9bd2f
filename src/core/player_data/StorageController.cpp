#include "core/player_data/StorageController.h"

#include "core/Constants.h"
#include "engine/PlayerPrefs.h"
#include "online/GameServer.h"

StorageController::StorageController() = default;
StorageController::~StorageController() = default;

void StorageController::SetGameServer(::GameServer* gameServer) {
    gameServer_ = gameServer;
}

SaveUserData* StorageController::LocalSaves() {
    if (!cachedUserProgress_) {
        cachedUserProgress_ = std::make_unique<SaveUserData>();
        cachedUserProgress_->Apply();
    }
    return cachedUserProgress_.get();
}

ProgressData* StorageController::Progress() {
    return &LocalSaves()->progressData;
}

IAPHistory* StorageController::IAPHistory() {
    return &LocalSaves()->iapData.IAPHistory;
}

std::string StorageController::FakeDeviceID() const {
    return Engine::PlayerPrefs::GetString(Constants::GetKeyGameFakeDeviceId());
}

void StorageController::SaveAll() {
    SaveUserData* save = LocalSaves();
    save->Update();
    save->Apply();
}

void StorageController::SaveGlobal() {
    if (gameServer_) gameServer_->UploadSave(*LocalSaves());
}
