#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/content/AssetBundlesLoader.h"
#include "core/model/IAPHistory.h"
#include "core/player_data/IGameServerSaves.h"
#include "core/player_data/LocalStorage.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/SaveUserData.h"
#include "engine/Bytes.h"
#include "engine/Event.h"
#include "engine/Json.h"

class AssetBundlesLoader;

// Owner of the player save: the live save, read lazily from the enciphered file "data.json" or made new, the
// account preferences and the content server's bundle list file.
class StorageController {
public:
    static constexpr const char* SAVE_FILENAME = "data.json";
    // The save file that the last write replaced, kept when it read whole; read when "data.json" does not.
    static constexpr const char* SAVE_FILENAME_PREVIOUS = "data_previous.json";
    // Where an unreadable save file, and an unreadable previous one, are kept aside; the first of each is
    // kept, never replaced by a later one.
    static constexpr const char* SAVE_FILENAME_COPY = "data_copy.json";
    static constexpr const char* SAVE_FILENAME_PREVIOUS_COPY = "data_previous_copy.json";
    // {0}: the major bundle version number.
    static constexpr const char* BUNDLES_FILENAME = "bundles_{0}.json";

    // Reads nothing.
    StorageController();
    ~StorageController();

    // Keeps the game-server client for SaveAll and SaveGlobal.
    void SetGameServer(IGameServerSaves* gameServer);
    // Keeps the loader that ReadBundlesJson registers the listed bundles with.
    void SetAssetBundlesLoader(::AssetBundlesLoader* loader) { _assetBundlesLoader = loader; }

    // The live save; the first call reads the file or makes, applies and writes a new save.
    SaveUserData* LocalSaves();
    ProgressData* Progress();
    ::IAPHistory* IAPHistory();

    std::string GameId();
    void SetGameId(std::string_view value);
    std::string GameToken();
    void SetGameToken(std::string_view value);
    // The device id that replaces the platform's when set; empty when absent.
    std::string FakeDeviceID() const;

    // Stamps the save time, copies live state into the save (each block's own update, once), applies it,
    // rewrites the file and saves the session. Inside a DeferredSave it only marks the save as due.
    void SaveAll();
    // Folds the SaveAll calls made while it lives into one at the end of the outermost scope, so that a
    // change of several steps reaches the file whole.
    class DeferredSave {
    public:
        explicit DeferredSave(StorageController& storage) : storage_(storage) { ++storage_.deferDepth_; }
        ~DeferredSave();
        DeferredSave(const DeferredSave&) = delete;
        DeferredSave& operator=(const DeferredSave&) = delete;

    private:
        StorageController& storage_;
    };
    // Raised by SaveAll once the save is written.
    Engine::Event<> OnSaveAll;
    // Uploads the live save through the game-server client; writes nothing locally.
    void SaveGlobal();
    // Installs the save as the live one with its quests applied and writes it.
    void ForcedSave(std::unique_ptr<SaveUserData> newSaveData);
    // Unix seconds of the last local save.
    int GetLastSessionTime();
    // Stores the game server's date of the last save upload.
    void SetLastSaveDate(std::int64_t date);
    void SetLastSaveDate(std::string_view date);
    bool SaveExists() const;

    // Stores the downloaded bundle list as "bundles_{0}.json" when the start can use it (UsableBundleList);
    // otherwise it is logged and the stored list kept, as it is for no bytes. True when stored.
    bool ProcessBundleList(Engine::ByteView bytes);
    // The largest bundle list read or downloaded; a real one is a few kilobytes.
    static constexpr std::size_t kMaxBundleListBytes = 64 * 1024;
    // The bundle list in `text`: a JSON object with a "data" object of at most kMaxBundleListBytes; nullopt
    // with `error` set otherwise.
    static std::optional<Engine::Json> ParseBundleList(std::string_view text, std::string& error);
    // The bundles of a parsed list; one whose version is out of range is logged and left out.
    static std::vector<BundleParams> ListedBundles(const Engine::Json& list);
    // A parsed list that lists every fixed initial bundle (InitialBundlesLoader::FixedBundles) with a version
    // that fits; false with `error` naming the first one missing otherwise.
    static bool UsableBundleList(const Engine::Json& list, std::string& error);
    // Registers every bundle of the stored list with the asset bundle loader; false (logged) when the file is
    // missing or unreadable or lists no bundle.
    bool ReadBundlesJson();
    // Registers every bundle of a downloaded list with the asset bundle loader, storing nothing, when the
    // start can use it (UsableBundleList); otherwise false, logged as ProcessBundleList does.
    bool UseBundleList(Engine::ByteView bytes);
    // The cache version of a listed bundle version; nullopt when it does not fit an int.
    static std::optional<int> GetFullBundleVersion(int version);

    // Removes everything from the iOS keychain store.
    void ClearKeyChain() { localStorage.ClearKeyChain(); }

private:
    // The parsed list when the start can use it; logged and none otherwise.
    static std::optional<Engine::Json> UsableDownloadedList(Engine::ByteView bytes);
    // False (logged) without a loader or when the list names no bundle.
    bool RegisterBundles(const Engine::Json& list);

    LocalStorage localStorage;
    IGameServerSaves* _gameServer = nullptr;
    ::AssetBundlesLoader* _assetBundlesLoader = nullptr;
    int deferDepth_ = 0;
    bool saveDeferred_ = false;
};
