#pragma once

#include <memory>
#include <string>

#include "core/player_data/SaveUserData.h"

class GameServer;

// Owner of the player save. For now the save lives in memory only: the first request makes a new save, and
// SaveAll updates and applies it without writing a file.
class StorageController {
public:
    StorageController();
    ~StorageController();

    // Keeps the game-server client for SaveGlobal.
    void SetGameServer(::GameServer* gameServer);

    // The live save; the first call makes and applies a new one.
    SaveUserData* LocalSaves();
    ProgressData* Progress();
    ::IAPHistory* IAPHistory();

    // The device id that replaces the platform's when set; empty when absent.
    std::string FakeDeviceID() const;

    // Copies live state into the save and back.
    void SaveAll();
    // Uploads the live save through the game-server client.
    void SaveGlobal();

private:
    std::unique_ptr<SaveUserData> cachedUserProgress_;
    ::GameServer* gameServer_ = nullptr;
};
