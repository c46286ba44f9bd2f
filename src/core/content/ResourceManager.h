#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/Asset.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/Resources.h"

struct GameSettings;
namespace Norvanes::Analytics {
struct TutorialSettings_SO;
}

namespace Engine {
class Prefab;
}

// Settings asset that names one asset of the built-in resources; one per reference name in folder
// "AssetReferences". `asset` is the resource path of the asset it stands for.
struct AssetReferenceSO : Engine::SettingsAsset {
    static constexpr std::string_view TypeName = "AssetReferenceSO";
    std::string asset;
    ENGINE_JSON_FIELDS(asset)
};

// The built-in resources and the settings assets that bundle "settings" replaces once it is loaded. Every
// built-in resource is loaded once and kept until the engine resets.
class ResourceManager {
public:
    ResourceManager() = delete;

    static constexpr const char* ASSET_REFERENCES = "AssetReferences";

    // The built-in resource at path + "/" + name (at path alone when the name is empty) as a T; null when it
    // is missing (looked up again next time) or of another type.
    template <class T>
    static std::shared_ptr<T> GetResource(const std::string& path, const std::string& name = {}) {
        const std::string fullPath = name.empty() ? path : path + "/" + name;
        const std::string key = std::string(typeid(T).name()) + fullPath;
        auto& cache = Cache();
        auto found = cache.find(key);
        if (found == cache.end()) {
            std::shared_ptr<T> loaded = Engine::Resources::Load<T>(fullPath);
            if (!loaded) return nullptr;
            found = cache.emplace(key, std::move(loaded)).first;
        }
        return std::dynamic_pointer_cast<T>(found->second);
    }

    // From bundle "settings" while it is loaded (null when the bundle lacks it), else the built-in copy.
    static std::shared_ptr<GameSettings> GetGameSettings();
    static std::shared_ptr<Norvanes::Analytics::TutorialSettings_SO> GetTutorialSettings();
    static std::shared_ptr<Engine::TextAsset> GetProductData();
    static std::shared_ptr<Engine::TextAsset> GetSpecialOffersData();
    // The waypoints template "Navigations/Waypoints": bundle "settings"'s while it is loaded and has one,
    // else the built-in one; null when neither exists.
    static std::shared_ptr<Engine::Prefab> GetNavigationPoints();
    // The language file at "Languages/<code>_<sheet>"; the built-in one while Core does not exist.
    static std::shared_ptr<Engine::TextAsset> GetLanguageFile(const std::string& path);

    // The asset that the reference names, as a T; null (logged) when the reference or its asset is missing.
    // An asset of another type throws std::bad_cast.
    template <class T>
    static std::shared_ptr<T> GetAssetByReference(const std::string& reference) {
        const std::shared_ptr<Engine::Asset> asset = ReferencedAsset(reference);
        if (!asset) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed) throw std::bad_cast();
        return typed;
    }

    // Forgets every loaded resource.
    static void ClearCache();

private:
    static std::map<std::string, std::shared_ptr<Engine::Asset>>& Cache();
    static std::shared_ptr<Engine::Asset> ReferencedAsset(const std::string& reference);
    // The settings-bundle asset at `bundlePath` while bundle "settings" is loaded, else the built-in
    // resource.
    template <class T>
    static std::shared_ptr<T> FromSettingsBundle(const std::string& bundlePath, const std::string& resource);
};
