/*
 * Keeps one process-wide JSON object of preferences and mirrors it to a file in the data folder.
 * Getters, setters and Save all go through Loaded, which reads the file on first use or after the
 * folder changes. Setters and deletes touch only memory and raise the dirty flag, and Save writes
 * the whole object when that flag is set. Reload only clears the memory, leaving the reading to
 * the next access.
 */
#include "engine/PlayerPrefs.h"

#include <system_error>
#include <utility>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/detail/NoDestructor.h"

namespace Engine {

namespace {

struct Store {
    bool loaded = false;
    bool dirty = false;
    std::filesystem::path folder;
    Json values = Json::object();
    Subscription quitHandler = 0;
};

Store& S() {
    static detail::NoDestructor<Store> s;
    return *s;
}

std::filesystem::path FilePath(const std::filesystem::path& folder) {
    return folder / PlayerPrefs::kFileName;
}

// Moves the file out of the way, so that the next Save cannot overwrite its content. A failed
// rename is only logged.
void KeepBrokenFile(const std::filesystem::path& path) {
    std::filesystem::path bad = path;
    bad += ".bad";
    std::error_code ec;
    std::filesystem::rename(path, bad, ec);
    if (ec)
        Debug::LogError("Cannot keep the broken preferences aside as " + bad.string() + ": " + ec.message());
}

void Load(Store& s) {
    s.values = Json::object();
    s.dirty = false;
    const std::filesystem::path path = FilePath(s.folder);
    const auto text = Files::ReadText(path);
    // No text is no error: the store stays empty and clean, so nothing is written until a value
    // changes.
    if (!text) return;
    std::string error;
    auto json = ParseJson(*text, &error);
    if (!json || !json->is_object()) {
        Debug::LogError("Broken preferences file " + path.string() +
                        ", starting empty: " + (json ? "not a JSON object" : error));
        KeepBrokenFile(path);
        return;
    }
    s.values = std::move(*json);
}

// The store for the current data folder, loaded on first use.
Store& Loaded() {
    Store& s = S();
    const std::filesystem::path& folder = Application::PersistentDataPath();
    if (s.loaded && s.folder == folder) return s;
    // Application::Reset drops the store as a restart would.
    Application::AddResetHandler("PlayerPrefs", [] { PlayerPrefs::Reload(); });
    // Loaded comes here again after each Reload or folder change; dropping the former subscription
    // first keeps it to one save handler.
    Application::OnQuit().Unsubscribe(s.quitHandler);
    s.quitHandler = Application::OnQuit().Subscribe([] { PlayerPrefs::Save(); });
    s.folder = folder;
    s.loaded = true;
    Load(s);
    return s;
}

// The pointer leads into the store itself, so use it before the store is changed or reloaded.
const Json* Find(std::string_view key) {
    const Json& values = Loaded().values;
    const auto it = values.find(key);
    return it == values.end() ? nullptr : &*it;
}

void Put(std::string_view key, Json value) {
    Store& s = Loaded();
    // A new key gets a null slot here, which equals no int, float or string, so the value is
    // stored below.
    Json& slot = s.values[std::string(key)];
    // JSON equality ignores the number kind: 1 equals 1.0. Without the type test, SetFloat of 1
    // over a stored int 1 would be dropped and GetFloat would keep giving its default.
    if (slot == value && slot.type() == value.type()) return;
    slot = std::move(value);
    s.dirty = true;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const Json* v = Find(key);
    if (!v || !v->is_number_integer()) return defaultValue;
    const auto value = v->get<std::int64_t>();
    // A stored 3000000000 does not fit a 32-bit int and gives the default instead of a wrapped
    // number.
    return std::in_range<int>(value) ? static_cast<int>(value) : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const Json* v = Find(key);
    return v && v->is_number_float() ? Text::NarrowToFloat(v->get<double>()) : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const Json* v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Put(key, Text::WidenFloat(value));
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& s = Loaded();
    if (s.values.erase(std::string(key)) > 0) s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    Store& s = Loaded();
    if (s.values.empty()) return;
    s.values = Json::object();
    s.dirty = true;
}

void PlayerPrefs::Save() {
    Store& s = Loaded();
    if (!s.dirty) return;
    // A failed write leaves the flag set, so a later Save tries again.
    if (Files::DurableReplace(FilePath(s.folder), AsBytes(DumpJson(s.values)))) s.dirty = false;
}

void PlayerPrefs::Reload() {
    Store& s = S();
    s.loaded = false;
    s.dirty = false;
    s.values = Json::object();
}

}  // namespace Engine
