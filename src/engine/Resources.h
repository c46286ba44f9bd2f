#pragma once

#include <memory>
#include <string>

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
    static bool Exists(const std::string& path);
    // Frees every asset no longer referenced (the platform's low-memory answer).
    static void UnloadUnusedAssets();

private:
    static std::shared_ptr<Asset> LoadAny(const std::string& path);
};

}  // namespace Engine
