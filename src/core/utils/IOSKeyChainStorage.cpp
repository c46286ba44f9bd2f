/*
 * Stores many key and value pairs as one JSON object inside a single keychain entry. The entry is
 * read on first use and kept in memory; reads are served from that copy, and a change rewrites the
 * whole entry.
 */
#include "core/utils/IOSKeyChainStorage.h"

#include "engine/Log.h"
#include "platform/Platform.h"

Engine::Json IOSKeyChainStorage::GetAllData() {
    const std::string entry = Platform::KeyChain().GetString(FY_APP_KEY);
    if (entry.empty()) return Engine::Json::object();
    std::string error;
    auto data = Engine::ParseJson(entry, &error);
    if (data && !data->is_object()) error = "the entry is not a JSON object";
    // Text can parse and still be unusable, such as "[1]". Returning an empty object instead lets
    // callers look up and add keys without checking the type.
    if (!data || !data->is_object()) {
        Engine::Debug::LogError("Cant parse keychain json! " + error);
        return Engine::Json::object();
    }
    return *data;
}

Engine::Json& IOSKeyChainStorage::CachedData() {
    if (!_cachedData) _cachedData = GetAllData();
    return *_cachedData;
}

std::string IOSKeyChainStorage::GetData(const std::string& key) {
    const auto& data = CachedData();
    const auto it = data.find(key);
    if (it == data.end()) return {};
    // A value that is not a string comes back as its JSON text, so the number 5 gives "5".
    return it->is_string() ? it->get<std::string>() : it->dump();
}

void IOSKeyChainStorage::SetData(const std::string& key, const std::string& value) {
    auto& data = CachedData();
    const auto it = data.find(key);
    // An unchanged string skips the keychain write. A stored number 5 does not equal the text "5"
    // here and is replaced by the string.
    if (it != data.end() && it->is_string() && it->get<std::string>() == value) return;
    data[key] = value;
    SaveAllData();
}

void IOSKeyChainStorage::SaveAllData() {
    Platform::KeyChain().SetString(FY_APP_KEY, CachedData().dump());
}

void IOSKeyChainStorage::RemoveAllData() {
    // Dropping the copy makes the next access read the keychain again; otherwise a later SetData
    // would write the removed values back.
    _cachedData.reset();
    Platform::KeyChain().DeleteAll();
}
