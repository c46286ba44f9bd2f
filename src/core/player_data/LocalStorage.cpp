#include "core/player_data/LocalStorage.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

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

}  // namespace

std::shared_ptr<SaveUserData> LocalStorage::ReadSave(std::string_view fileText) {
    const auto passPhrase = Constants::PP();
    if (!passPhrase) return nullptr;
    const auto text = StringCipher::Decrypt(fileText, *passPhrase);
    if (!text) return nullptr;
    std::string error;
    const auto json = Engine::ParseJson(*text, &error);
    if (!json) return nullptr;
    auto save = Engine::FromJson<SaveUserData>(*json, &error);
    if (!save) return nullptr;
    return std::make_shared<SaveUserData>(std::move(*save));
}

SaveUserData* LocalStorage::GetLocalSaves() {
    if (!cachedUserProgress_) ReadLocalSaves();
    return cachedUserProgress_.get();
}

void LocalStorage::ReadLocalSaves() {
    const auto path = DataFile(StorageController::SAVE_FILENAME);
    if (Engine::Files::Exists(path)) {
        const auto bytes = Engine::Files::ReadBytes(path);
        if (auto save = bytes ? ReadSave(Engine::AsText(*bytes)) : nullptr) {
            cachedUserProgress_ = std::move(save);
            cachedUserProgress_->progressData.SetLastSaveDate(GetLastSaveDate());
            return;
        }
        Engine::Debug::LogError("Cant decrypt saves!");
        // The new save replaces the file: keep the unreadable bytes first, by moving the file when they
        // cannot be copied (a full disk still allows the rename).
        const auto copy = DataFile(StorageController::SAVE_FILENAME_COPY);
        std::string copyError;
        if (!bytes || !Engine::Files::DurableReplace(copy, *bytes, &copyError)) {
            std::error_code ec;
            std::filesystem::rename(path, copy, ec);
            if (ec)
                Engine::Debug::LogError("The unreadable save could not be kept as " +
                                        copy.filename().string() + ": " + ec.message());
        }
    }
    GetNewLocalSaves();
}

SaveUserData* LocalStorage::GetNewLocalSaves() {
    auto save = std::make_shared<SaveUserData>();
    save->progressData.SetLastSaveDate(DateTimeUtils::GetCurrentTime());
    SaveUserProgress(std::move(save), false);
    return cachedUserProgress_.get();
}

void LocalStorage::SaveUserProgress(std::shared_ptr<SaveUserData> save, bool applyQuests) {
    if (save != cachedUserProgress_) {
        if (cachedUserProgress_) replacedSaves_.push_back(std::move(cachedUserProgress_));
        cachedUserProgress_ = std::move(save);
    }
    if (applyQuests)
        cachedUserProgress_->questData.Apply();
    else
        cachedUserProgress_->Update();
    cachedUserProgress_->Apply();
    WriteLocalSaves(*cachedUserProgress_);
}

bool LocalStorage::WriteLocalSaves(const SaveUserData& save) {
    const auto passPhrase = Constants::PP();
    const auto text = passPhrase ? StringCipher::Encrypt(save.ToString(), *passPhrase) : std::nullopt;
    if (!text) {
        Engine::Debug::LogError("Cant encrypt saves!");
        return false;
    }
    return WriteLocalSaves(Engine::AsBytes(*text), StorageController::SAVE_FILENAME);
}

bool LocalStorage::WriteLocalSaves(Engine::ByteView bytes, std::string_view fileName) {
    if (bytes.empty()) return false;
    return Engine::Files::DurableReplace(DataFile(fileName), bytes);
}

std::string LocalStorage::GetGameId() {
    if (_gameId.empty()) _gameId = Engine::PlayerPrefs::GetString(Constants::GetKeyGameId());
    return _gameId;
}

void LocalStorage::SaveGameId(std::string_view value) {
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
    if (text.empty() || result.ec != std::errc() || result.ptr != end) return -1;
    return date;
}

void LocalStorage::ClearKeyChain() {
    _iosKeyChain.RemoveAllData();
}
