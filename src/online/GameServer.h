#pragma once

#include <functional>
#include <string>
#include <vector>

#include "online/SessionTracker.h"

class GameServerAPI;
class StorageController;
class SaveUserData;

// The game-server client. There is no game server to reach yet: a login reports no network at once and
// nothing is uploaded.
class GameServer {
public:
    GameServer(::GameServerAPI* api, ::StorageController* storageController);

    // Logs in; calls the completion exactly once, also without network.
    void TryLogin(std::function<void()> onComplete);
    // Uploads the save for the current account.
    void UploadSave(const SaveUserData& save);
    // The player's id at the game server.
    std::string GetActualId() const;
    // The A/B group ids of the last successful login; empty without one.
    const std::vector<std::string>& ABTestGroupIds() const { return abTestGroupIds_; }
    // The per-session offline event tracker.
    ::SessionTracker* SessionTracker() { return &sessionTracker_; }

private:
    ::GameServerAPI* api_;
    ::StorageController* storageController_;
    std::vector<std::string> abTestGroupIds_;
    ::SessionTracker sessionTracker_;
};
