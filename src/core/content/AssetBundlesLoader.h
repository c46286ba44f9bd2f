#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/content/InitialBundlesLoader.h"
#include "engine/Asset.h"
#include "engine/AssetBundle.h"
#include "engine/Routine.h"

class AD_RewardBalance_SO;
class AssaultOnVillageBalance_SO;
class BuyBooster_Balance_SO;
class CrossPromoSettings;
class DailyBonusBalance_SO;
class FacebookConnctionBalance_SO;
class MagicChestBalance_SO;
struct MarketSettings;
class RestoreLivesBalance_SO;
struct SpecialEventSettings;
class TowerOfLevelsBalance_SO;
class UpdateGameBalance_SO;
struct LevelTaskObject;
class Core;
class FailDealsBalance_SO;
namespace Assets::Scripts::Quests {
struct QuestsDatabase;
}
namespace Assets::Scripts::Cutscene {
class IStagesContainer;
}
namespace Tooltips {
class TooltipDatabase;
}
namespace Shop {
struct ShopSettings;
}
namespace Souvenirs {
struct SouvenirsSettings;
}
namespace Drakkar {
struct DrakkarSettings;
}
struct GameSettings;
struct PopupCallbackParameters;
class IStartScreen;

// One entry of the content server's bundle list.
struct BundleParams {
    std::string name;
    std::string fileName;  // the complete download address
    int version = 0;
    int filesize = 0;  // 0 when the list gives the version alone
    std::string crc;
    int fullVersion = 0;  // the cache version
};

// Downloads the content bundles into the engine's versioned cache, keeps the loaded ones for the run and
// hands out the assets inside them. Downloads run as routines on Core. The lookups of a bundle that is not
// listed and the asset getters of a bundle that is not loaded throw std::out_of_range with the bundle's name.
class AssetBundlesLoader {
public:
    struct AssetBundleCached {
        std::shared_ptr<Engine::AssetBundle> Bundle;
        int Version = 0;
    };
    enum class AssetBundlesVariant { GraphicsHD = 0, GraphicsSD = 1 };
    using LoadedCallback = std::function<void(const std::string& bundleName)>;

    // A download fails with this error when it brings less than MIN_BYTES_PER_SECOND over a window of
    // CHECK_TIMEOUT_TIME seconds of real time that spans more than MIN_FRAME_COUNT frames, or when it is
    // still running DOWNLOAD_DEADLINE seconds after it started.
    static constexpr const char* TIMEOUT_ERROR = "Timeout error";
    static constexpr float CHECK_TIMEOUT_TIME = 30.0f;
    static constexpr int MIN_FRAME_COUNT = 5;
    static constexpr double MIN_BYTES_PER_SECOND = 512;
    static constexpr double DOWNLOAD_DEADLINE = 600;

    // Unloads the bundles an earlier loader left and chooses the graphics variant.
    AssetBundlesLoader();
    ~AssetBundlesLoader();
    AssetBundlesLoader(const AssetBundlesLoader&) = delete;
    AssetBundlesLoader& operator=(const AssetBundlesLoader&) = delete;

    // Progress 0..1 of the download polled last.
    float BundleLoadingProgress = 0;

    // Downloads the initial set; onComplete gets true once all of it has arrived. A failed bundle is retried
    // through the connection popup, so onError is never called.
    void LoadInitialBundles(std::function<void(bool)> onComplete, std::function<void()> onError);
    // Requests one bundle. A download that fails falls back to the version the cache holds (logged); without
    // one a necessary load opens the connection popup, whose result retries it.
    // loadedCB runs with the name once the bundle is loaded (at once when it already is); it is dropped when
    // the bundle is already downloading.
    void LoadAssetBundle(const std::string& name, bool necessaryLoad, LoadedCallback loadedCB = {});
    // With the stored list in use (none came from the server), a bundle whose listed version the cache lacks
    // is taken at once in the version the cache holds, with no download to wait for.
    void UseCachedVersionsFirst(bool value) { _cachedVersionsFirst = value; }
    // Requests every failed necessary bundle again, on the next frame.
    void TryReloadFailesBundles(const PopupCallbackParameters& result);

    bool IsAssetBundleLoaded(const std::string& name) const;
    // Loaded at the listed version, not from an older cached copy after a failed download.
    bool IsLoadedAtListedVersion(const std::string& name) const;
    // The same for every bundle of the last initial set.
    bool InitialBundlesAtListedVersions() const { return _initialBundlesLoader.AllAtListedVersions(); }
    float GetBundleLoadingProgress(const std::string& name) const;
    AssetBundlesVariant GetAssetBundleVariant() const { return _variant; }
    // The name without its "~" ending, followed by "_map".
    static std::string GetMapperName(const std::string& bundleName);

    // Registers a list entry; the first registration of a name wins.
    void AddBundleParams(const BundleParams& params);
    bool IsServerContainsBundle(const std::string& name) const;
    const BundleParams& GetServerBundleParams(const std::string& name) const;
    const std::string& GetBundleURL(const std::string& name) const;
    int GetBundleVersion(const std::string& name) const;
    int GetBundleFullVersion(const std::string& name) const;
    int GetBundleSize(const std::string& name) const;
    bool IsBundleCached(const std::string& name) const;
    bool UseCacheToDownload(const std::string& name) const;
    bool IsBundlesDisabled() const { return false; }

    void UnloadAssetBundle(const std::string& name, bool unloadAllLoadedObjects);
    // Unloads every loaded bundle; assets already taken from them stay usable.
    void UnloadAssetBundles();
    // Forgets the loaded bundles.
    void ClearBundlesCache();

    // Requests every listed location bundle of both variants; the callback gets true once all have arrived.
    void CacheLocationBundles(std::function<void(bool)> callback);
    std::vector<std::string> GetLocationBundlesNames() const;
    std::string AppendVariantName(const std::string& name);

    // The asset of type T at its full path in a loaded bundle; null when missing or of another type. With
    // the cache the result (null too) is kept for the run.
    template <class T>
    std::shared_ptr<T> GetBundleAsset(const std::string& bundleName, const std::string& fullPath,
                                      bool useCache) {
        return CachedAsset<T>(bundleName, fullPath, useCache,
                              [&] { return LoadAssetFromBundle<T>(bundleName, fullPath); });
    }
    // The same, by the asset's short name.
    template <class T>
    std::shared_ptr<T> GetBundleAssetByName(const std::string& bundleName, const std::string& assetName,
                                            bool useCache) {
        return CachedAsset<T>(bundleName, assetName, useCache, [&]() -> std::shared_ptr<T> {
            if (IsBundlesDisabled()) return nullptr;
            return LoadAssetFromBundleByName<T>(bundleName, assetName);
        });
    }
    // "Assets/SettingsBundles/<path>/<assetName>.<extension>" (no path segment when the path is empty),
    // through the asset cache.
    template <class T>
    std::shared_ptr<T> GetSettingsAsset(const std::string& bundleName, const std::string& path,
                                        const std::string& assetName, const std::string& extension) {
        return GetBundleAsset<T>(bundleName, AssetPath(kSettingsRoot, path, assetName, extension), true);
    }
    // The same under "Assets/Prefabs/ResBundles".
    template <class T>
    std::shared_ptr<T> GetResourceAsset(const std::string& bundleName, const std::string& path,
                                        const std::string& assetName, const std::string& extension,
                                        bool useCache) {
        return GetBundleAsset<T>(bundleName, AssetPath(kResourcesRoot, path, assetName, extension), useCache);
    }

    // Settings assets of bundle "settings".
    std::shared_ptr<Engine::TextAsset> GetSettingsXMLAsset(const std::string& path, const std::string& name);
    std::shared_ptr<Engine::TextAsset> GetLevelsAsset(const std::string& path, const std::string& name);
    // A level asset "<folder>/<name>.asset"; a missing one is remembered as missing too.
    template <class T = LevelTaskObject>
    std::shared_ptr<T> GetTaskAsset(const std::string& folder, const std::string& name) {
        return SettingsAsset<T>(folder, name);
    }
    std::shared_ptr<Engine::TextAsset> GetAdditionalProductsData(const std::string& path,
                                                                 const std::string& name);
    std::shared_ptr<Engine::SettingsAsset> GetPasserDataBase(const std::string& name);
    std::shared_ptr<Engine::SettingsAsset> GetScriptableObject(const std::string& path,
                                                               const std::string& name);
    // The typed settings assets of the folders above are templates on their asset class, made where the
    // folder asks for them: the loader needs not know those classes.
    template <class T = BuyBooster_Balance_SO>
    std::shared_ptr<T> Get_BuyBoosterBalance(const std::string& path, const std::string& name) {
        return SettingsAsset<T>(path, name);
    }
    template <class T = FailDealsBalance_SO>
    std::shared_ptr<T> Get_FailDealsBalance(const std::string& path, const std::string& name) {
        return SettingsAsset<T>(path, name);
    }
    template <class T = FacebookConnctionBalance_SO>
    std::shared_ptr<T> Get_FacebookConnctionBalance(const std::string& path, const std::string& name) {
        return SettingsAsset<T>(path, name);
    }
    template <class T = UpdateGameBalance_SO>
    std::shared_ptr<T> Get_UpdateGameBalance(const std::string& path, const std::string& name) {
        return SettingsAsset<T>(path, name);
    }
    template <class T = MagicChestBalance_SO>
    std::shared_ptr<T> Get_MagicChestBalance(const std::string& path, const std::string& name) {
        return SettingsAsset<T>(path, name);
    }
    template <class T = RestoreLivesBalance_SO>
    std::shared_ptr<T> Get_RestoreLivesBalance(const std::string& path, const std::string& name) {
        return SettingsAsset<T>(path, name);
    }
    template <class T = AssaultOnVillageBalance_SO>
    std::shared_ptr<T> Get_AssaultOnVillageBalance(const std::string& path, const std::string& name) {
        return SettingsAsset<T>(path, name);
    }
    template <class T = DailyBonusBalance_SO>
    std::shared_ptr<T> Get_DailyBonusBalance(const std::string& path, const std::string& name) {
        return SettingsAsset<T>(path, name);
    }
    template <class T = AD_RewardBalance_SO>
    std::shared_ptr<T> Get_AD_RewardBalance(const std::string& path, const std::string& name) {
        return SettingsAsset<T>(path, name);
    }
    template <class T = TowerOfLevelsBalance_SO>
    std::shared_ptr<T> Get_TowerOfLevelsBalance(const std::string& path, const std::string& name) {
        return SettingsAsset<T>(path, name);
    }
    // "CrossPromoSettings" at the settings root; null when absent.
    template <class T = CrossPromoSettings>
    std::shared_ptr<T> GetCrossPromoSettingsAsset() {
        return SettingsAsset<T>("", "CrossPromoSettings");
    }
    // "MarketSettings" at the settings root; null when absent.
    template <class T = MarketSettings>
    std::shared_ptr<T> GetMarketSettings() {
        return SettingsAsset<T>("", "MarketSettings");
    }
    // "SouvenirsSettings" at the settings root; null when absent.
    template <class T = Souvenirs::SouvenirsSettings>
    std::shared_ptr<T> GetSouvenirsSettings() {
        return SettingsAsset<T>("", "SouvenirsSettings");
    }
    // "ShopSettings" at the settings root; null when absent.
    template <class T = Shop::ShopSettings>
    std::shared_ptr<T> GetShopSettings() {
        return SettingsAsset<T>("", "ShopSettings");
    }
    // "SpecialEventsSettings" at the settings root; null when absent.
    template <class T = SpecialEventSettings>
    std::shared_ptr<T> GetSpecialEventsSettings() {
        return SettingsAsset<T>("", "SpecialEventsSettings");
    }
    template <class T = Drakkar::DrakkarSettings>
    std::shared_ptr<T> GetDrakkarSettings(const std::string& path, const std::string& name) {
        return SettingsAsset<T>(path, name);
    }
    template <class T = Assets::Scripts::Quests::QuestsDatabase>
    std::shared_ptr<T> GetQuestsDatabase(const std::string& path, const std::string& name) {
        return SettingsAsset<T>(path, name);
    }
    // The hint prompt list "<path>/<name>.asset"; none when absent or unreadable.
    template <class T = Tooltips::TooltipDatabase>
    std::shared_ptr<T> GetTooltipsAsset(const std::string& path, const std::string& name) {
        return SettingsAsset<T>(path, name);
    }
    // The stages container (a cut-scene or idle graph) "<folder>/<name>.asset"; none when absent or of
    // another kind. Graphs are asked for by this interface, so the story registers their kinds at start-up.
    template <class T = Assets::Scripts::Cutscene::IStagesContainer>
    std::shared_ptr<T> GetActionAsset(const std::string& folder, const std::string& name) {
        return std::dynamic_pointer_cast<T>(SettingsAsset<Engine::SettingsAsset>(folder, name));
    }

    // Loads the asset from a loaded bundle; throws when the bundle is not loaded.
    template <class T>
    std::shared_ptr<T> LoadAssetFromBundle(const std::string& bundleName, const std::string& fullPath) {
        return LoadedBundle(bundleName).LoadAsset<T>(fullPath);
    }
    template <class T>
    std::shared_ptr<T> LoadAssetFromBundleByName(const std::string& bundleName,
                                                 const std::string& assetName) {
        return LoadedBundle(bundleName).LoadAssetByName<T>(assetName);
    }

private:
    friend class InitialBundlesLoader;

    static constexpr const char* kSettingsBundle = "settings";
    static constexpr const char* kSettingsRoot = "Assets/SettingsBundles";
    static constexpr const char* kResourcesRoot = "Assets/Prefabs/ResBundles";

    struct FailedBundle {
        std::string name;
        LoadedCallback callback;
    };

    // "<path>/<name>.asset" of bundle "settings", through the asset cache.
    template <class T>
    std::shared_ptr<T> SettingsAsset(const std::string& path, const std::string& name) {
        return GetSettingsAsset<T>(kSettingsBundle, path, name, "asset");
    }
    static std::map<std::string, AssetBundleCached>& BundlesCache();
    static std::string AssetPath(const std::string& root, const std::string& path,
                                 const std::string& assetName, const std::string& extension);
    Engine::AssetBundle& LoadedBundle(const std::string& bundleName) const;
    const BundleParams& Listed(const std::string& name) const;

    template <class T, class Load>
    std::shared_ptr<T> CachedAsset(const std::string& bundleName, const std::string& where, bool useCache,
                                   Load&& load) {
        auto& assets = _assetsCache[bundleName];
        const std::string key = std::string(typeid(T).name()) + where;
        auto found = assets.find(key);
        if (found == assets.end()) {
            std::shared_ptr<T> asset = load();
            if (!useCache) return asset;
            found = assets.emplace(key, std::move(asset)).first;
        }
        return std::dynamic_pointer_cast<T>(found->second);
    }

    Engine::Routine DownloadAssetBundle(std::string name, bool necessaryLoad, LoadedCallback loadedCB);
    void OnDownloadFailed(const std::string& name, bool necessaryLoad, const LoadedCallback& loadedCB,
                          const std::string& error);
    // The start screen's connection popup in its check-connection form; its result retries the failed
    // bundles.
    void OpenConnectionPopup();
    Engine::Routine ReloadFailedBundles();
    // Core's start screen; none without a Core.
    static IStartScreen* StartScreen();
    // Core, which runs the loader's routines; null (logged) when there is none.
    static Core* RoutineHost(const std::string& what);
    void CheckAllBundlesCached(const std::string& name);
    static AssetBundlesVariant ChooseVariant();

    std::vector<BundleParams> serverBundles;
    std::map<std::string, std::size_t> serverBundleIndex_;
    std::map<std::string, std::map<std::string, std::shared_ptr<Engine::Asset>>> _assetsCache;
    std::map<std::string, std::shared_ptr<Engine::AssetBundleRequest>> _bundlesLoadingWWW;
    std::vector<FailedBundle> _bundlesLoadFailed;
    AssetBundlesVariant _variant;
    bool _cachedVersionsFirst = false;
    InitialBundlesLoader _initialBundlesLoader;
    std::function<void(bool)> _assetsCachedCallback;
    std::vector<std::string> _bundlesNames;
    std::string postfix;
    std::shared_ptr<GameSettings> gameSettings;
};
