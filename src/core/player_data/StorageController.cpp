/*
 * Coordinates saving and the bundle list on top of LocalStorage, which does the file and
 * preference work. SaveAll is the local path: stamp, write, raise the event, then save the server
 * session; open DeferredSave scopes postpone it through a shared depth counter and flag.
 * Downloaded bundle lists pass one usability check and are then either stored for ReadBundlesJson
 * or registered at once. Registration needs the asset bundle loader to be set first, while the
 * game-server client is optional.
 */
#include "core/player_data/StorageController.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>

#include "core/content/AssetBundlesLoader.h"
#include "core/content/InitialBundlesLoader.h"
#include "core/player_data/IAPData.h"
#include "core/settings/BuiltInSettings.h"
#include "core/settings/Constants.h"
#include "core/settings/ConstantsNetwork.h"
#include "core/utils/DateTimeUtils.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Text.h"

namespace {

constexpr int kBundleVersionsPerMajor = 100000;

std::string BundlesFileName() {
    return Engine::Text::Format(StorageController::BUNDLES_FILENAME,
                                BuiltInSettings::GetGeneralSettings().MajorBundleVersionInt());
}

bool BundlesJsonError(std::string_view message) {
    Engine::Debug::LogError(Engine::Text::Format("Exception reading bundles json {0}", message));
    return false;
}

}  // namespace

StorageController::StorageController() = default;
StorageController::~StorageController() = default;

void StorageController::SetGameServer(IGameServerSaves* gameServer) {
    _gameServer = gameServer;
}

SaveUserData* StorageController::LocalSaves() {
    return localStorage.GetLocalSaves();
}

// The pointer leads into a block of the current live save; fetch it again after ForcedSave
// installs another.
ProgressData* StorageController::Progress() {
    return &LocalSaves()->Block<ProgressData>();
}

IAPHistory* StorageController::IAPHistory() {
    return &LocalSaves()->Block<IAPData>().IAPHistory;
}

std::string StorageController::GameId() {
    return localStorage.GetGameId();
}

void StorageController::SetGameId(std::string_view value) {
    localStorage.SaveGameId(value);
}

std::string StorageController::GameToken() {
    return localStorage.GetGameToken();
}

void StorageController::SetGameToken(std::string_view value) {
    localStorage.SaveGameToken(value);
}

std::string StorageController::FakeDeviceID() const {
    return localStorage.GetFakeDeviceId();
}

StorageController::DeferredSave::~DeferredSave() {
    // With two nested scopes the inner one lowers the depth from 2 to 1 and returns; the outer one
    // reaches 0 and saves, but only if SaveAll was called meanwhile.
    if (--storage_.deferDepth_ > 0 || !storage_.saveDeferred_) return;
    // Cleared before saving, so an OnSaveAll handler that opens its own DeferredSave does not find
    // the old request and save again.
    storage_.saveDeferred_ = false;
    storage_.SaveAll();
}

void StorageController::SaveAll() {
    if (deferDepth_ > 0) {
        saveDeferred_ = true;
        return;
    }
    // The stamp has to precede the write, or the file would carry the time of the save before.
    Progress()->SaveTime = DateTimeUtils::GetCurrentTime();
    localStorage.SaveUserProgress(localStorage.CachedUserProgress(), false);
    OnSaveAll();
    if (_gameServer) _gameServer->SaveSession();
}

void StorageController::SaveGlobal() {
    // The save is fetched before the client is checked, so even without a client this call can
    // trigger the first load.
    SaveUserData* save = LocalSaves();
    if (_gameServer) _gameServer->UploadSave(*save);
}

void StorageController::ForcedSave(std::unique_ptr<SaveUserData> newSaveData) {
    localStorage.SaveUserProgress(std::move(newSaveData), true);
}

int StorageController::GetLastSessionTime() {
    return Progress()->SaveTime;
}

void StorageController::SetLastSaveDate(std::int64_t date) {
    SetLastSaveDate(std::to_string(date));
}

void StorageController::SetLastSaveDate(std::string_view date) {
    Engine::PlayerPrefs::SetString(Constants::PLAYER_PREFS_LAST_SAVE_DATE, date);
}

bool StorageController::SaveExists() const {
    return Engine::Files::Exists(Engine::Application::PersistentDataPath() / SAVE_FILENAME);
}

bool StorageController::ProcessBundleList(Engine::ByteView bytes) {
    // The received bytes are written as they came, not the parsed list; parsing serves only as the
    // check before the stored file is replaced.
    return UsableDownloadedList(bytes) && localStorage.WriteLocalSaves(bytes, BundlesFileName());
}

bool StorageController::UseBundleList(Engine::ByteView bytes) {
    const auto list = UsableDownloadedList(bytes);
    return list && RegisterBundles(*list);
}

std::optional<Engine::Json> StorageController::UsableDownloadedList(Engine::ByteView bytes) {
    if (BuiltInSettings::GetGeneralSettings().DebugMode())
        Engine::Debug::Log("bytes.Length: " + std::to_string(bytes.size()));
    // No bytes means no list at all, so this returns without the error that a rejected list logs.
    if (bytes.empty()) return std::nullopt;
    std::string error;
    auto list = ParseBundleList(Engine::AsText(bytes), error);
    if (!list || !UsableBundleList(*list, error)) {
        // A reply the start cannot use must not replace the list stored by an earlier run.
        Engine::Debug::LogError("The server's reply is not a usable bundle list (" + error +
                                "); the stored list is used");
        return std::nullopt;
    }
    return list;
}

std::optional<Engine::Json> StorageController::ParseBundleList(std::string_view text, std::string& error) {
    // Checked before parsing, so an oversized text costs no parse; 65536 bytes still pass, 65537
    // do not.
    if (text.size() > kMaxBundleListBytes) {
        error = "the list is larger than " + std::to_string(kMaxBundleListBytes) + " bytes";
        return std::nullopt;
    }
    auto json = Engine::ParseJson(text, &error);
    if (!json) return std::nullopt;
    if (!Engine::JsonNode(*json)["data"].IsObject()) {
        error = "the list has no \"data\" object";
        return std::nullopt;
    }
    return json;
}

std::vector<BundleParams> StorageController::ListedBundles(const Engine::Json& list) {
    const int major = BuiltInSettings::GetGeneralSettings().MajorBundleVersionInt();
    std::vector<BundleParams> bundles;
    for (const auto& [name, value] : Engine::JsonNode(list)["data"].Members()) {
        // An entry is either a bare version or an object: 12 gives version 12 with file size 0,
        // while {"v": 12, "fs": 3400} gives version 12 and size 3400. A first reading of 0 is what
        // selects the object form.
        int version = value.AsInt();
        int fileSize = 0;
        if (version == 0) {
            version = value["v"].AsInt();
            fileSize = value["fs"].AsInt();
        }
        const std::optional<int> fullVersion = GetFullBundleVersion(version);
        if (!fullVersion) {
            Engine::Debug::LogError("The bundle " + name + " is left out: its version " +
                                    std::to_string(version) + " is out of range");
            continue;
        }
        // The address uses the listed version, not the full one: major 3, version 12 and name
        // "map" end in "/gv3/v12/map.bundle". The full version goes only into the last field of
        // BundleParams.
        const std::string url = Engine::Text::Format(
            "{0}{1}{2}/gv{3}/v{4}/{5}.bundle", ConstantsNetwork::GetBaseURL(), ConstantsNetwork::BUNDLES_PATH,
            ConstantsNetwork::GetBundleType(), major, version, name);
        bundles.push_back({name, url, version, fileSize, std::string(), *fullVersion});
    }
    return bundles;
}

bool StorageController::UsableBundleList(const Engine::Json& list, std::string& error) {
    // Checks the filtered result, so a fixed bundle that is listed with a version out of range
    // counts as missing.
    const std::vector<BundleParams> bundles = ListedBundles(list);
    for (const std::string& name : InitialBundlesLoader::FixedBundles()) {
        const bool listed = std::any_of(bundles.begin(), bundles.end(),
                                        [&name](const BundleParams& bundle) { return bundle.name == name; });
        if (listed) continue;
        error = "it does not list the bundle \"" + name + "\"";
        return false;
    }
    return true;
}

bool StorageController::ReadBundlesJson() {
    const auto path = Engine::Application::PersistentDataPath() / BundlesFileName();
    if (!Engine::Files::Exists(path)) {
        Engine::Debug::LogError("Bundles file not exists");
        return false;
    }
    std::string error;
    const auto text = Engine::Files::ReadText(path, &error);
    // ReadText and ParseBundleList fill the same error string, so the one log line below covers a
    // failed read as well as a failed parse.
    const auto json = text ? ParseBundleList(*text, error) : std::nullopt;
    if (!json) return BundlesJsonError(error);
    // The fixed bundles are not checked again here; ProcessBundleList does that before it stores a
    // list.
    return RegisterBundles(*json);
}

bool StorageController::RegisterBundles(const Engine::Json& list) {
    ::AssetBundlesLoader* loader = _assetBundlesLoader;
    if (!loader) return BundlesJsonError("there is no asset bundle loader");
    const std::vector<BundleParams> bundles = ListedBundles(list);
    for (const BundleParams& bundle : bundles) loader->AddBundleParams(bundle);
    // An empty result covers both an empty "data" object and one whose entries were all left out.
    return !bundles.empty();
}

std::optional<int> StorageController::GetFullBundleVersion(int version) {
    // Major 3 with version 42 gives 300042; versions from 0 to 99999 therefore never collide
    // between majors. The sum is made in 64 bits so that the range check sees the true value:
    // major 21474 with version 83647 gives 2147483647 and just fits a 32-bit int, one more yields
    // nullopt.
    const std::int64_t full =
        version +
        std::int64_t{BuiltInSettings::GetGeneralSettings().MajorBundleVersionInt()} * kBundleVersionsPerMajor;
    if (!std::in_range<int>(full)) return std::nullopt;
    return static_cast<int>(full);
}
