#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/player_data/SaveUserData.h"
#include "core/utils/IOSKeyChainStorage.h"
#include "engine/Bytes.h"

// The enciphered save file and the account preferences under the storage controller.
class LocalStorage {
public:
    // The live save; the first call reads "data.json" or makes a new save.
    SaveUserData* GetLocalSaves();
    // The save held by the text of a save file; null when it cannot be deciphered or read, with `failure`
    // set to why (never a value from the file).
    static std::shared_ptr<SaveUserData> ReadSave(std::string_view fileText, std::string* failure = nullptr);
    // Reads and deciphers "data.json" into the live save without applying it, else the previous generation
    // "data_previous.json", with one error line naming what failed and why. Each unreadable file is kept
    // aside unless an earlier one is kept there; when neither reads (or neither exists) a new save is made.
    void ReadLocalSaves();
    // Makes a new save, makes it the live one, applies it and writes it.
    SaveUserData* GetNewLocalSaves();
    // Makes the save the live one (a replaced save is kept alive for those who still hold its blocks), then
    // applies its quests or updates it, applies it and writes it.
    void SaveUserProgress(std::shared_ptr<SaveUserData> save, bool applyQuests);
    // Writes the enciphered JSON of the save to "data.json"; false when nothing was written. The file it
    // replaces becomes the previous generation when it read whole at the last read or write.
    bool WriteLocalSaves(const SaveUserData& save);
    // Replaces the file of that name in the data folder so that a crash leaves the old content or the new
    // one. No bytes write nothing (and give false).
    bool WriteLocalSaves(Engine::ByteView bytes, std::string_view fileName);

    const std::shared_ptr<SaveUserData>& CachedUserProgress() const { return cachedUserProgress_; }

    // Game-server player id and token: read from the environment's preference on first use, then cached.
    std::string GetGameId();
    void SaveGameId(std::string_view value);
    std::string GetGameToken();
    void SaveGameToken(std::string_view value);
    // The environment's device-id override; empty when absent.
    std::string GetFakeDeviceId() const;
    // The game server's date of the last save upload; -1 when absent or not a number.
    std::int64_t GetLastSaveDate() const;
    void ClearKeyChain();

private:
    IOSKeyChainStorage _iosKeyChain;
    std::shared_ptr<SaveUserData> cachedUserProgress_;
    std::vector<std::shared_ptr<SaveUserData>> replacedSaves_;
    // "data.json" read whole when it was last read or written here.
    bool saveFileWhole_ = false;
    std::string _gameToken;
    std::string _gameId;
};
