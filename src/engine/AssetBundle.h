#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Asset.h"

struct zip;

namespace Engine {

class AssetBundleRequest;
class WebRequest;

// A loaded content bundle: a zip archive holding assets at their paths, such as
// "Assets/SettingsBundles/BalanceSettings/DailyBonus_Balance.asset". ".asset" files are settings assets
// (SettingsAsset), every other file a text asset. An asset is made once per path and shared by every caller.
//
// Bundles come from the download cache in the data folder: LoadFromCacheOrDownload serves a bundle from disk
// when the cache holds its address at that version, and downloads it otherwise. The cache keeps one version
// per bundle file name (the last segment of the address); a new version replaces the old one only once it
// has arrived whole and opens as a bundle.
class AssetBundle {
public:
    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // The bundle's file name without its extension ("settings" for ".../settings.bundle").
    const std::string& Name() const { return name_; }
    bool IsLoaded() const { return archive_ != nullptr; }
    bool Contains(const std::string& path) const { return index_.contains(path); }
    // The paths of the bundle's files, in archive order.
    const std::vector<std::string>& GetAllAssetNames() const { return paths_; }

    // The asset at its full path as a T; null when the path is missing, the asset is of another type or the
    // bundle is unloaded.
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& path) {
        AssetTypes::RegisterIfNamed<T>();
        return std::dynamic_pointer_cast<T>(LoadEntry(path));
    }
    // The first asset, in archive order, whose file name with or without its extension is `name` and that
    // is a T.
    template <class T>
    std::shared_ptr<T> LoadAssetByName(const std::string& name) {
        AssetTypes::RegisterIfNamed<T>();
        for (const auto& path : PathsNamed(name))
            if (auto asset = std::dynamic_pointer_cast<T>(LoadEntry(path))) return asset;
        return nullptr;
    }

    // Closes the archive. With `unloadAllLoadedObjects` the assets taken from it are destroyed too; without,
    // they stay usable by whoever holds them.
    void Unload(bool unloadAllLoadedObjects);

    // A download may run this far past its expected size before it is aborted.
    static constexpr std::int64_t kDownloadSizeMargin = 64 * 1024;
    // The most a download without an expected size may bring.
    static constexpr std::int64_t kMaxUnsizedDownload = 256 * 1024 * 1024;

    // Done at once when cached; otherwise done when the download has ended. `expectedSize` (when above 0) is
    // the bundle's size in bytes: a download of another size fails, and one that grows past it by more than
    // kDownloadSizeMargin (past kMaxUnsizedDownload without a size) fails at once.
    static std::shared_ptr<AssetBundleRequest> LoadFromCacheOrDownload(const std::string& url, int version,
                                                                       std::int64_t expectedSize = 0);
    // Whether the cache holds `url` at `version` as a readable bundle. An unreadable cached file is logged
    // as an error and removed.
    static bool IsCached(const std::string& url, int version);
    // The newest version that the cache holds readable for the bundle file of `url`, whatever the version in
    // the address; none when it holds none.
    static std::optional<int> CachedVersion(const std::string& url);
    // Deletes every cached bundle. False, leaving the cache as it is, while a bundle is loaded (the cache is
    // in use) or when the folder cannot be removed.
    static bool ClearCache();
    static std::filesystem::path CacheFolder();
    // Drops every asset that loaded bundles hold for callers but nobody holds any more; a later request makes
    // it anew from the bundle.
    static void UnloadUnusedAssets();

private:
    friend struct BundleSystem;

    AssetBundle(std::string name, zip* archive);
    std::shared_ptr<Asset> LoadEntry(const std::string& path);
    std::vector<std::string> PathsNamed(const std::string& name) const;

    std::string name_;
    zip* archive_;
    std::vector<std::string> paths_;  // archive order
    std::map<std::string, std::int64_t, std::less<>> index_;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> assets_;
};

// A bundle being loaded from the cache or downloaded; poll IsDone (or co_await WaitUntil on it).
class AssetBundleRequest {
public:
    bool IsDone() const { return done_; }
    // 0..1: the download's progress, 1 once done.
    float Progress() const;
    // The bytes the download has brought so far; 0 when served from the cache.
    std::size_t DownloadedBytes() const;
    // Empty unless the request failed.
    const std::string& Error() const { return error_; }
    // The loaded bundle; null until done, and on failure.
    const std::shared_ptr<AssetBundle>& Bundle() const { return bundle_; }
    // Stops the download: the request is done at once with the error "Request aborted" and the cache keeps
    // what it had. Nothing happens once the request is done.
    void Abort();

private:
    friend class AssetBundle;
    friend struct BundleSystem;

    std::string name_;
    std::filesystem::path file_;
    std::int64_t expectedSize_ = 0;
    std::shared_ptr<WebRequest> download_;
    bool done_ = false;
    std::string error_;
    std::shared_ptr<AssetBundle> bundle_;
};

}  // namespace Engine
