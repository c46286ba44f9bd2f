#include "core/content/AssetBundlesLoader.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/Core.h"
#include "core/content/ResourceManager.h"
#include "core/interfaces/IStartScreen.h"
#include "core/settings/BuiltInSettings.h"
#include "core/settings/BuyBooster_Balance_SO.h"
#include "core/settings/FailDealsBalance_SO.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "platform/Platform.h"

namespace {

constexpr const char* kLocationPrefix = "location_";

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

AssetBundlesLoader::AssetBundlesLoader() : _variant(ChooseVariant()), _initialBundlesLoader(this) {
    UnloadAssetBundles();
}

AssetBundlesLoader::~AssetBundlesLoader() = default;

std::map<std::string, AssetBundlesLoader::AssetBundleCached>& AssetBundlesLoader::BundlesCache() {
    static std::map<std::string, AssetBundleCached> cache;
    Engine::Application::AddResetHandler("AssetBundlesLoader", [] { cache.clear(); });
    return cache;
}

AssetBundlesLoader::AssetBundlesVariant AssetBundlesLoader::ChooseVariant() {
    const int height = Engine::Screen::height();
    const int width = Engine::Screen::width();
    const int memory = Platform::SystemInfo().SystemMemorySize();
    Engine::Debug::Log("Resolution: " + std::to_string(height) + "x" + std::to_string(width) +
                       " | Memory: " + std::to_string(memory));
    return height <= 900 || width <= 900 || memory <= 1024 ? AssetBundlesVariant::GraphicsSD
                                                           : AssetBundlesVariant::GraphicsHD;
}

void AssetBundlesLoader::LoadInitialBundles(std::function<void(bool)> onComplete,
                                            std::function<void()> onError) {
    _initialBundlesLoader.LoadInitialBundles(
        [onComplete = std::move(onComplete), onError = std::move(onError)](bool loaded) {
            if (loaded) {
                if (onComplete) onComplete(true);
            } else if (onError) {
                onError();
            }
        });
}

void AssetBundlesLoader::LoadAssetBundle(const std::string& name, bool necessaryLoad,
                                         LoadedCallback loadedCB) {
    if (loadedCB && IsAssetBundleLoaded(name)) {
        loadedCB(name);
        return;
    }
    if (IsAssetBundleLoaded(name) || _bundlesLoadingWWW.contains(name)) return;
    if (Core* core = RoutineHost("download " + name))
        core->StartRoutine(DownloadAssetBundle(name, necessaryLoad, std::move(loadedCB)), "bundle " + name);
}

Engine::Routine AssetBundlesLoader::DownloadAssetBundle(std::string name, bool necessaryLoad,
                                                        LoadedCallback loadedCB) {
    _bundlesLoadingWWW[name] = nullptr;
    if (!IsServerContainsBundle(name)) {
        OnDownloadFailed(name, necessaryLoad, loadedCB, "the bundle is not in the bundle list");
        co_return;
    }
    const BundleParams params = Listed(name);
    int version = params.fullVersion;
    if (_cachedVersionsFirst && !Engine::AssetBundle::IsCached(params.fileName, version))
        if (const std::optional<int> cached = Engine::AssetBundle::CachedVersion(params.fileName)) {
            Engine::Debug::LogWarning(
                Engine::Text::Format("The bundle {0} is taken from the cache at version {1}: the stored "
                                     "list's version is not there",
                                     name, *cached));
            version = *cached;
        }
    auto request = Engine::AssetBundle::LoadFromCacheOrDownload(
        params.fileName, version, version == params.fullVersion ? params.filesize : 0);
    _bundlesLoadingWWW[name] = request;

    // The windows count real time, so frames that run faster or slower than real time do not move them.
    std::string error;
    const double started = Engine::DeviceClock::SteadySeconds();
    double windowStart = started;
    std::size_t windowBytes = 0;
    int frameCount = 0;
    while (!request->IsDone() && error.empty()) {
        const double now = Engine::DeviceClock::SteadySeconds();
        const std::size_t bytes = request->DownloadedBytes();
        ++frameCount;
        if (now - started >= DOWNLOAD_DEADLINE) {
            Engine::Debug::LogWarning(Engine::Text::Format("The download of {0} is aborted: it has run {1} s",
                                                           name, static_cast<int>(DOWNLOAD_DEADLINE)));
            error = TIMEOUT_ERROR;
        } else if (now - windowStart >= CHECK_TIMEOUT_TIME) {
            const double rate = static_cast<double>(bytes - windowBytes) / (now - windowStart);
            if (rate < MIN_BYTES_PER_SECOND && frameCount > MIN_FRAME_COUNT) {
                Engine::Debug::LogWarning(Engine::Text::Format(
                    "The download of {0} is aborted: {1} bytes in the last {2} s, below {3} a second", name,
                    bytes - windowBytes, static_cast<int>(now - windowStart),
                    static_cast<int>(MIN_BYTES_PER_SECOND)));
                error = TIMEOUT_ERROR;
            }
            windowStart = now;
            windowBytes = bytes;
            frameCount = 0;
        }
        BundleLoadingProgress = request->Progress();
        if (IStartScreen* screen = StartScreen()) screen->ShowProgress(BundleLoadingProgress);
        co_await Engine::NextFrame();
    }
    if (error == TIMEOUT_ERROR)
        request->Abort();  // a stalled download must not go on beside the retry
    else
        error = request->Error();
    if (BuiltInSettings::GetGeneralSettings().DebugMode())
        Engine::Debug::Log(
            Engine::Text::Format("{0} {1}", Engine::DeviceClock::SteadySeconds() - started, name));

    if (!error.empty()) {
        // A newer version that does not come leaves the start to the one in the cache.
        if (const std::optional<int> cached = Engine::AssetBundle::CachedVersion(params.fileName)) {
            Engine::Debug::LogWarning(Engine::Text::Format(
                "WWW download {0} had an error: {1}; the cached version {2} is used", name, error, *cached));
            version = *cached;
            request = Engine::AssetBundle::LoadFromCacheOrDownload(params.fileName, version);
            error = request->Error();
        }
    }
    if (!error.empty()) {
        OnDownloadFailed(name, necessaryLoad, loadedCB, error);
        co_return;
    }
    BundlesCache()[name] = AssetBundleCached{request->Bundle(), version};
    _bundlesLoadingWWW.erase(name);
    if (loadedCB) loadedCB(name);
}

void AssetBundlesLoader::OnDownloadFailed(const std::string& name, bool necessaryLoad,
                                          const LoadedCallback& loadedCB, const std::string& error) {
    _bundlesLoadingWWW.erase(name);
    if (necessaryLoad) {
        const bool listed = std::any_of(_bundlesLoadFailed.begin(), _bundlesLoadFailed.end(),
                                        [&](const FailedBundle& failed) { return failed.name == name; });
        if (!listed) _bundlesLoadFailed.push_back({name, loadedCB});
        OpenConnectionPopup();
    }
    Engine::Debug::LogException(
        std::runtime_error(Engine::Text::Format("WWW download {0} had an error: {1}", name, error)));
}

void AssetBundlesLoader::OpenConnectionPopup() {
    if (IStartScreen* screen = StartScreen())
        screen->OpenConnectionPopup(
            [this](const PopupCallbackParameters& result) { TryReloadFailesBundles(result); });
}

IStartScreen* AssetBundlesLoader::StartScreen() {
    const Core* core = Core::Instance();
    return core ? core->Service<IStartScreen>() : nullptr;
}

void AssetBundlesLoader::TryReloadFailesBundles(const PopupCallbackParameters&) {
    if (Core* core = RoutineHost("retry the failed bundles")) core->StartRoutine(ReloadFailedBundles());
}

Engine::Routine AssetBundlesLoader::ReloadFailedBundles() {
    // The popup closes right after reporting; a retry that fails at once must find it closed to open it
    // again.
    co_await Engine::NextFrame();
    const auto failed = std::move(_bundlesLoadFailed);
    _bundlesLoadFailed.clear();
    for (const auto& bundle : failed) LoadAssetBundle(bundle.name, true, bundle.callback);
}

Core* AssetBundlesLoader::RoutineHost(const std::string& what) {
    Core* core = Core::Instance();
    if (!core) Engine::Debug::LogError("AssetBundlesLoader: no Core to " + what + " on");
    return core;
}

bool AssetBundlesLoader::IsAssetBundleLoaded(const std::string& name) const {
    return BundlesCache().contains(name);
}

bool AssetBundlesLoader::IsLoadedAtListedVersion(const std::string& name) const {
    const auto found = BundlesCache().find(name);
    return found != BundlesCache().end() && IsServerContainsBundle(name) &&
           found->second.Version == Listed(name).fullVersion;
}

float AssetBundlesLoader::GetBundleLoadingProgress(const std::string& name) const {
    if (IsAssetBundleLoaded(name)) return 1.0f;
    const auto found = _bundlesLoadingWWW.find(name);
    return found != _bundlesLoadingWWW.end() && found->second ? found->second->Progress() : 0.0f;
}

std::string AssetBundlesLoader::GetMapperName(const std::string& bundleName) {
    const auto tilde = bundleName.find('~');
    const bool variantEnding = tilde != std::string::npos && tilde + 1 < bundleName.size();
    return (variantEnding ? bundleName.substr(0, tilde) : bundleName) + "_map";
}

void AssetBundlesLoader::AddBundleParams(const BundleParams& params) {
    if (serverBundleIndex_.contains(params.name)) return;
    serverBundleIndex_.emplace(params.name, serverBundles.size());
    serverBundles.push_back(params);
}

bool AssetBundlesLoader::IsServerContainsBundle(const std::string& name) const {
    return serverBundleIndex_.contains(name);
}

const BundleParams& AssetBundlesLoader::Listed(const std::string& name) const {
    const auto found = serverBundleIndex_.find(name);
    if (found == serverBundleIndex_.end()) throw std::out_of_range(name);
    return serverBundles[found->second];
}

const BundleParams& AssetBundlesLoader::GetServerBundleParams(const std::string& name) const {
    return Listed(name);
}

const std::string& AssetBundlesLoader::GetBundleURL(const std::string& name) const {
    return Listed(name).fileName;
}

int AssetBundlesLoader::GetBundleVersion(const std::string& name) const {
    return Listed(name).version;
}

int AssetBundlesLoader::GetBundleFullVersion(const std::string& name) const {
    return Listed(name).fullVersion;
}

int AssetBundlesLoader::GetBundleSize(const std::string& name) const {
    return Listed(name).filesize;
}

bool AssetBundlesLoader::IsBundleCached(const std::string& name) const {
    const BundleParams& params = Listed(name);
    return Engine::AssetBundle::IsCached(params.fileName, params.fullVersion);
}

bool AssetBundlesLoader::UseCacheToDownload(const std::string&) const {
    return true;
}

void AssetBundlesLoader::UnloadAssetBundle(const std::string& name, bool unloadAllLoadedObjects) {
    auto& bundles = BundlesCache();
    const auto found = bundles.find(name);
    if (found == bundles.end()) return;
    _assetsCache.erase(name);
    found->second.Bundle->Unload(unloadAllLoadedObjects);
    bundles.erase(found);
    Engine::Resources::UnloadUnusedAssets();
}

void AssetBundlesLoader::UnloadAssetBundles() {
    auto& bundles = BundlesCache();
    for (auto& [name, cached] : bundles) cached.Bundle->Unload(false);
    bundles.clear();
}

void AssetBundlesLoader::ClearBundlesCache() {
    BundlesCache().clear();
}

void AssetBundlesLoader::CacheLocationBundles(std::function<void(bool)> callback) {
    _assetsCachedCallback = std::move(callback);
    _bundlesNames = GetLocationBundlesNames();
    for (const auto& name : std::vector<std::string>(_bundlesNames))
        LoadAssetBundle(name, true, [this](const std::string& loaded) { CheckAllBundlesCached(loaded); });
}

void AssetBundlesLoader::CheckAllBundlesCached(const std::string& name) {
    std::erase(_bundlesNames, name);
    if (_bundlesNames.empty() && _assetsCachedCallback) std::exchange(_assetsCachedCallback, {})(true);
}

std::vector<std::string> AssetBundlesLoader::GetLocationBundlesNames() const {
    std::vector<std::string> names;
    for (const auto& params : serverBundles)
        if (Contains(params.name, "loc")) names.push_back(params.name);
    return names;
}

std::string AssetBundlesLoader::AppendVariantName(const std::string& name) {
    if (Contains(name, kLocationPrefix)) return name;
    if (postfix.empty()) {
        gameSettings = ResourceManager::GetGameSettings();
        if (gameSettings) postfix = gameSettings->BundlesPostfixHD;
    }
    return name + postfix;
}

std::string AssetBundlesLoader::AssetPath(const std::string& root, const std::string& path,
                                          const std::string& assetName, const std::string& extension) {
    return path.empty() ? root + "/" + assetName + "." + extension
                        : root + "/" + path + "/" + assetName + "." + extension;
}

Engine::AssetBundle& AssetBundlesLoader::LoadedBundle(const std::string& bundleName) const {
    const auto& bundles = BundlesCache();
    const auto found = bundles.find(bundleName);
    if (found == bundles.end()) throw std::out_of_range(bundleName);
    return *found->second.Bundle;
}

std::shared_ptr<Engine::TextAsset> AssetBundlesLoader::GetSettingsXMLAsset(const std::string& path,
                                                                           const std::string& name) {
    return GetSettingsAsset<Engine::TextAsset>(kSettingsBundle, path, name, "xml");
}

std::shared_ptr<Engine::TextAsset> AssetBundlesLoader::GetLevelsAsset(const std::string& path,
                                                                      const std::string& name) {
    return GetSettingsAsset<Engine::TextAsset>(kSettingsBundle, path, name, "json");
}

std::shared_ptr<Engine::TextAsset> AssetBundlesLoader::GetAdditionalProductsData(const std::string& path,
                                                                                 const std::string& name) {
    return GetSettingsAsset<Engine::TextAsset>(kSettingsBundle, path, name, "json");
}

std::shared_ptr<Engine::SettingsAsset> AssetBundlesLoader::GetPasserDataBase(const std::string& name) {
    return GetSettingsAsset<Engine::SettingsAsset>(kSettingsBundle, "PassersData", name, "asset");
}

std::shared_ptr<Engine::SettingsAsset> AssetBundlesLoader::GetScriptableObject(const std::string& path,
                                                                               const std::string& name) {
    return GetSettingsAsset<Engine::SettingsAsset>(kSettingsBundle, path, name, "asset");
}
