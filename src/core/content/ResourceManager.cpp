/*
 * Serves assets from two sources: bundle "settings" through the AssetBundlesLoader while it is
 * loaded, otherwise the built-in resources. The source is chosen anew on each call, so a getter
 * can change over once the bundle arrives. Built-in results are kept in one static map here,
 * bundle results in the loader's own cache.
 */
#include "core/content/ResourceManager.h"

#include "core/Core.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/settings/GameSettings.h"
#include "core/settings/TutorialSettings_SO.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Prefab.h"

namespace {

constexpr const char* kSettingsBundle = "settings";

}  // namespace

std::map<std::string, std::shared_ptr<Engine::Asset>>& ResourceManager::Cache() {
    static std::map<std::string, std::shared_ptr<Engine::Asset>> cache;
    Engine::Application::AddResetHandler("ResourceManager", [] { cache.clear(); });
    return cache;
}

template <class T>
std::shared_ptr<T> ResourceManager::FromSettingsBundle(const std::string& bundlePath,
                                                       const std::string& resource) {
    Core* core = Core::Instance();
    AssetBundlesLoader* loader = core ? core->AssetBundlesLoader() : nullptr;
    // A loaded bundle decides alone: an asset it lacks comes back null, without a turn to the
    // built-in copy.
    if (loader && loader->IsAssetBundleLoaded(kSettingsBundle))
        return loader->GetBundleAsset<T>(kSettingsBundle, bundlePath, true);
    return GetResource<T>(resource);
}

std::shared_ptr<GameSettings> ResourceManager::GetGameSettings() {
    return FromSettingsBundle<GameSettings>("Assets/Resources/GameSettings.asset", "GameSettings");
}

std::shared_ptr<Norvanes::Analytics::TutorialSettings_SO> ResourceManager::GetTutorialSettings() {
    return FromSettingsBundle<Norvanes::Analytics::TutorialSettings_SO>(
        "Assets/Resources/TutorialSettings.asset", "TutorialSettings");
}

std::shared_ptr<Engine::TextAsset> ResourceManager::GetProductData() {
    return FromSettingsBundle<Engine::TextAsset>("Assets/Resources/StoreProductsData.txt",
                                                 "StoreProductsData");
}

std::shared_ptr<Engine::TextAsset> ResourceManager::GetSpecialOffersData() {
    return FromSettingsBundle<Engine::TextAsset>("Assets/Resources/SpecialOffers.txt", "SpecialOffers");
}

std::shared_ptr<Engine::Prefab> ResourceManager::GetNavigationPoints() {
    std::shared_ptr<Engine::Prefab> points = FromSettingsBundle<Engine::Prefab>(
        "Assets/Resources/Navigations/Waypoints.prefab", "Navigations/Waypoints");
    // Covers a loaded bundle without the prefab, for which the helper gave null.
    return points ? points : GetResource<Engine::Prefab>("Navigations/Waypoints");
}

std::shared_ptr<Engine::TextAsset> ResourceManager::GetLanguageFile(const std::string& path) {
    if (!Core::HasInstance()) return GetResource<Engine::TextAsset>(path);
    // For "Languages/en_ui" the bundle path ends in "Resources/Languages/en_ui.xml", while the
    // built-in lookup takes the path as it is, without an extension.
    return FromSettingsBundle<Engine::TextAsset>(
        "Assets/BubblesEditorAndLogic/Bubbles/Localization/Resources/" + path + ".xml", path);
}

std::shared_ptr<Engine::Asset> ResourceManager::ReferencedAsset(const std::string& reference) {
    const auto holder = GetResource<AssetReferenceSO>(ASSET_REFERENCES, reference);
    std::shared_ptr<Engine::Asset> asset;
    // Second of two lookups: reference "Boat" reads "AssetReferences/Boat", whose `asset` field is
    // the path loaded here. Loading by the base type leaves the type check to GetAssetByReference.
    if (holder && !holder->asset.empty()) asset = GetResource<Engine::Asset>(holder->asset);
    if (!asset) Engine::Debug::LogError("asset is null " + reference);
    return asset;
}

void ResourceManager::ClearCache() {
    // The map lets go of its pointers first, so they no longer hold assets when the engine looks
    // for unused ones.
    Cache().clear();
    Engine::Resources::UnloadUnusedAssets();
}
