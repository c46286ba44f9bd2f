/*
 * Moves the player's save between memory and an enciphered JSON file. A read goes from bytes
 * through deciphering and parsing to a save object, trying the current file, then the previous
 * generation, then a new save. A write goes the other way and replaces the file durably. The two
 * paths share the live save and saveFileWhole_, which decides whether the file being replaced is
 * good enough to become the previous generation. The game id, token and last save date live in the
 * player preferences instead.
 */
#include "core/player_data/LocalStorage.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "core/player_data/StringCipher.h"
#include "core/settings/Constants.h"
#include "core/utils/DateTimeUtils.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace {

std::filesystem::path DataFile(std::string_view fileName) {
    return Engine::Application::PersistentDataPath() / fileName;
}

std::shared_ptr<SaveUserData> Failed(std::string* failure, const char* why) {
    if (failure) *failure = why;
    return nullptr;
}

// The save in the data file; null with `failure` set when it is missing or does not read.
std::shared_ptr<SaveUserData> ReadSaveFile(const std::filesystem::path& path, std::string& failure) {
    std::string error;
    const auto bytes = Engine::Files::ReadBytes(path, &error);
    // No bytes with an empty error text counts as a missing file, which is normal on a first
    // start; any error text means that the file could not be read.
    if (!bytes) return Failed(&failure, error.empty() ? "is missing" : "cannot be read");
    return LocalStorage::ReadSave(Engine::AsText(*bytes), &failure);
}

// Keeps the unreadable file's bytes as `copy`, by moving the file when they cannot be copied (a full disk
// still allows the rename). A copy kept earlier stays: the first damaged file is the one worth keeping.
void KeepAside(const std::filesystem::path& path, const std::filesystem::path& copy) {
    if (Engine::Files::Exists(copy)) return;
    std::string error;
    const auto bytes = Engine::Files::ReadBytes(path, &error);
    if (bytes && Engine::Files::DurableReplace(copy, *bytes, &error)) return;
    std::error_code ec;
    std::filesystem::rename(path, copy, ec);
    if (ec)
        Engine::Debug::LogError("The unreadable save could not be kept as " + copy.filename().string() +
                                ": " + ec.message());
}

}  // namespace

std::shared_ptr<SaveUserData> LocalStorage::ReadSave(std::string_view fileText, std::string* failure) {
    // The pass phrase is checked before the text, so that absent build settings are not reported
    // as a damaged file.
    const auto passPhrase = Constants::PP();
    if (!passPhrase) return Failed(failure, "cannot be deciphered without the build settings");
    if (fileText.empty()) return Failed(failure, "is empty");
    const auto text = StringCipher::Decrypt(fileText, *passPhrase);
    if (!text) return Failed(failure, "does not decipher");
    // The parsers' own messages stay in this local and are not passed on, which keeps values from
    // the save out of `failure`.
    std::string error;
    const auto json = Engine::ParseJson(*text, &error);
    if (!json) return Failed(failure, "is not JSON");
    auto save = SaveUserData::Read(*json, &error);
    if (!save) return Failed(failure, "is not a save");
    return std::make_shared<SaveUserData>(std::move(*save));
}

SaveUserData* LocalStorage::GetLocalSaves() {
    // Every path through ReadLocalSaves sets the live save, so the file is read here at most once.
    if (!cachedUserProgress_) ReadLocalSaves();
    return cachedUserProgress_.get();
}

void LocalStorage::ReadLocalSaves() {
    if (!Constants::PP()) {
        // Nothing can be read or written: the files stay as they are for a build that has its settings.
        Engine::Debug::LogError("Cant decrypt saves! the build settings give no pass phrase");
        // This save stays in memory: the write at the end of SaveUserProgress also finds no pass
        // phrase and returns before it touches a file.
        GetNewLocalSaves();
        return;
    }
    const struct {
        const char* file;
        const char* copy;
    } generations[] = {
        {StorageController::SAVE_FILENAME, StorageController::SAVE_FILENAME_COPY},
        {StorageController::SAVE_FILENAME_PREVIOUS, StorageController::SAVE_FILENAME_PREVIOUS_COPY},
    };
    std::string failures;  // "data.json does not decipher, ..."
    bool anyFile = false;
    // Stays false unless the current file reads, so that the next write cannot push a damaged file
    // over the previous generation.
    saveFileWhole_ = false;
    for (const auto& generation : generations) {
        const auto path = DataFile(generation.file);
        std::string failure;
        if (auto save = ReadSaveFile(path, failure)) {
            if (!failures.empty())
                Engine::Debug::LogError("Cant decrypt saves! " + failures + "; reading " + generation.file);
            // If only the previous generation read, this is false: the next write replaces the
            // current file alone and the good older one survives.
            saveFileWhole_ = &generation == &generations[0];
            cachedUserProgress_ = std::move(save);
            // The date is kept in the preferences and not in the block's JSON, so it has to be put
            // back after a read.
            cachedUserProgress_->Block<ProgressData>().SetLastSaveDate(GetLastSaveDate());
            return;
        }
        const bool exists = Engine::Files::Exists(path);
        if (exists) KeepAside(path, DataFile(generation.copy));
        anyFile = anyFile || exists;
        // Two failures join up as "data.json does not decipher, data_previous.json is missing".
        failures += (failures.empty() ? "" : ", ") + std::string(generation.file) + " " + failure;
    }
    // With neither file present this is a first start, and no error is logged.
    if (anyFile) Engine::Debug::LogError("Cant decrypt saves! " + failures + "; starting a new save");
    GetNewLocalSaves();
}

SaveUserData* LocalStorage::GetNewLocalSaves() {
    auto save = std::make_shared<SaveUserData>();
    save->Block<ProgressData>().SetLastSaveDate(DateTimeUtils::GetCurrentTime());
    SaveUserProgress(std::move(save), false);
    return cachedUserProgress_.get();
}

void LocalStorage::SaveUserProgress(std::shared_ptr<SaveUserData> save, bool applyQuests) {
    // Saving the live save again skips the swap. Another save moves the old one to replacedSaves_,
    // so pointers handed out earlier by GetLocalSaves outlive the replacement.
    if (save != cachedUserProgress_) {
        if (cachedUserProgress_) replacedSaves_.push_back(std::move(cachedUserProgress_));
        cachedUserProgress_ = std::move(save);
    }
    // Live state is copied into the blocks before Apply copies them back. In the reverse order,
    // Apply would put older block values, such as the currency list, over the live ones.
    if (applyQuests)
        cachedUserProgress_->ApplyInstalled();
    else
        cachedUserProgress_->Update();
    cachedUserProgress_->Apply();
    WriteLocalSaves(*cachedUserProgress_);
}

bool LocalStorage::WriteLocalSaves(const SaveUserData& save) {
    const auto passPhrase = Constants::PP();
    // A missing pass phrase and a failed encryption both end as no text, and the file on disk is
    // left alone.
    const auto text = passPhrase ? StringCipher::Encrypt(save.ToString(), *passPhrase) : std::nullopt;
    if (!text) {
        Engine::Debug::LogError("Cant encrypt saves!");
        return false;
    }
    const auto path = DataFile(StorageController::SAVE_FILENAME);
    const Engine::ByteView bytes = Engine::AsBytes(*text);
    const bool written = saveFileWhole_
                             ? Engine::Files::DurableReplaceKeeping(
                                   path, DataFile(StorageController::SAVE_FILENAME_PREVIOUS), bytes)
                             : Engine::Files::DurableReplace(path, bytes);
    // A write that failed before its renames left the file as it was.
    saveFileWhole_ = written || (saveFileWhole_ && Engine::Files::Exists(path));
    return written;
}

// Writes the bytes as given, without enciphering them, keeping a previous generation or changing
// saveFileWhole_.
bool LocalStorage::WriteLocalSaves(Engine::ByteView bytes, std::string_view fileName) {
    if (bytes.empty()) return false;
    return Engine::Files::DurableReplace(DataFile(fileName), bytes);
}

std::string LocalStorage::GetGameId() {
    // Empty doubles as "not cached", so an absent id is looked up again on each call until one is
    // there.
    if (_gameId.empty()) _gameId = Engine::PlayerPrefs::GetString(Constants::GetKeyGameId());
    return _gameId;
}

void LocalStorage::SaveGameId(std::string_view value) {
    // Preference and cache change together, so that GetGameId does not go on returning the old id.
    Engine::PlayerPrefs::SetString(Constants::GetKeyGameId(), value);
    _gameId = value;
}

std::string LocalStorage::GetGameToken() {
    if (_gameToken.empty()) _gameToken = Engine::PlayerPrefs::GetString(Constants::GetKeyGameToken());
    return _gameToken;
}

void LocalStorage::SaveGameToken(std::string_view value) {
    Engine::PlayerPrefs::SetString(Constants::GetKeyGameToken(), value);
    _gameToken = value;
}

std::string LocalStorage::GetFakeDeviceId() const {
    return Engine::PlayerPrefs::GetString(Constants::GetKeyGameFakeDeviceId());
}

std::int64_t LocalStorage::GetLastSaveDate() const {
    const std::string text = Engine::PlayerPrefs::GetString(Constants::PLAYER_PREFS_LAST_SAVE_DATE);
    std::int64_t date = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, date);
    // The whole text must be a number: "123" gives 123, while "123x", an empty text or a number
    // too large for 64 bits gives -1.
    if (text.empty() || result.ec != std::errc() || result.ptr != end) return -1;
    return date;
}

void LocalStorage::ClearKeyChain() {
    _iosKeyChain.RemoveAllData();
}
