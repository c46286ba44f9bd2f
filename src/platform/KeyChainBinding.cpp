/*
 * Keeps the keychain as one JSON file that is read afresh for each lookup and change, with no copy
 * in memory. Writing one entry reads, changes and replaces the whole file.
 */
#include "platform/KeyChainBinding.h"

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace Platform {

namespace {

// A missing file gives an empty object silently, while text that is not a JSON object is logged
// first; either way the caller gets an object it can search and extend.
Engine::Json ReadStore() {
    const auto text = Engine::Files::ReadText(DesktopKeyChainBinding::StorePath());
    if (!text) return Engine::Json::object();
    std::string error;
    auto store = Engine::ParseJson(*text, &error);
    if (!store || !store->is_object()) {
        Engine::Debug::LogError("[ERROR] The keychain store is unreadable and is taken as empty");
        return Engine::Json::object();
    }
    return *store;
}

}  // namespace

std::filesystem::path DesktopKeyChainBinding::StorePath() {
    return Engine::Application::PersistentDataPath() / kFileName;
}

std::string DesktopKeyChainBinding::GetString(const std::string& key) {
    const auto store = ReadStore();
    const auto it = store.find(key);
    // A key whose value is not text reads the same as a missing one: empty.
    return it != store.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void DesktopKeyChainBinding::SetString(const std::string& key, const std::string& value) {
    auto store = ReadStore();
    store[key] = value;
    Engine::Files::DurableReplace(StorePath(), Engine::AsBytes(Engine::DumpJson(store)));
}

void DesktopKeyChainBinding::DeleteAll() {
    Engine::Files::Delete(StorePath());
}

}  // namespace Platform
