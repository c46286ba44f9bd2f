#pragma once

#include <optional>
#include <string>

#include "engine/Json.h"

// The player's device keychain store: one JSON object of texts under the application key "fyappkey".
class IOSKeyChainStorage {
public:
    static constexpr const char* FY_APP_KEY = "fyappkey";

    // The value under the key as text; empty when there is none.
    std::string GetData(const std::string& key);
    void SetData(const std::string& key, const std::string& value);
    // The stored object; empty when the entry is empty or unreadable (logged).
    Engine::Json GetAllData();
    void SaveAllData();
    // Forgets the cache and deletes the keychain store.
    void RemoveAllData();

private:
    Engine::Json& CachedData();

    std::optional<Engine::Json> _cachedData;
};
