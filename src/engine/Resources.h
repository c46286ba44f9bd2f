#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"

namespace Engine {

// The built-in resources: the folder shipped beside the executable (Application::ResourcesPath()). A
// resource is named by its path relative to that folder without the file's extension ("GeneralSettings",
// "Languages/en_UI"); ".asset" files are settings assets, every other file a text asset, as in bundles.
// Paths that leave the folder ("..", absolute paths) name nothing.
class Resources {
public:
    // The resource as a T; null when it is missing or of another type. Each call reads the file anew.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        AssetTypes::RegisterIfNamed<T>();
        return std::dynamic_pointer_cast<T>(LoadAny(path));
    }
    // Every resource of the folder (not of its sub-folders) that is a T, in name order; none for a path that
    // leaves the resources or a folder that is missing.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
        AssetTypes::RegisterIfNamed<T>();
        std::vector<std::shared_ptr<T>> assets;
        for (std::shared_ptr<Asset>& asset : LoadAllAny(folder))
            if (auto typed = std::dynamic_pointer_cast<T>(std::move(asset)))
                assets.push_back(std::move(typed));
        return assets;
    }
    static bool Exists(const std::string& path);
    // Frees every asset no longer referenced (the platform's low-memory answer).
    static void UnloadUnusedAssets();

private:
    static std::shared_ptr<Asset> LoadAny(const std::string& path);
    static std::vector<std::shared_ptr<Asset>> LoadAllAny(const std::string& folder);
};

}  // namespace Engine
