#include "engine/Resources.h"

#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

#include "engine/Application.h"
#include "engine/AssetBundle.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

bool IsInsideFolder(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    for (const auto& part : fs::path(path))
        if (part == ".." || part == ".") return false;
    return true;
}

// The file of a resource: the first, in name order, in the resource's folder whose name without its
// extension is the resource's last path segment.
std::optional<fs::path> Find(const std::string& path) {
    if (!IsInsideFolder(path)) return std::nullopt;
    const fs::path relative(path);
    const fs::path folder = Application::ResourcesPath() / relative.parent_path();
    const std::string stem = relative.filename().string();
    std::error_code ec;
    std::set<fs::path> matches;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && entry.path().stem() == stem) matches.insert(entry.path());
    if (matches.empty()) return std::nullopt;
    return *matches.begin();
}

}  // namespace

bool Resources::Exists(const std::string& path) {
    return Find(path).has_value();
}

std::shared_ptr<Asset> Resources::LoadAny(const std::string& path) {
    const auto file = Find(path);
    if (!file) return nullptr;
    std::string error;
    const auto text = Files::ReadText(*file, &error);
    if (!text) {
        Debug::LogError("Cannot read the resource " + path + ": " + error);
        return nullptr;
    }
    return AssetTypes::Make(file->filename().string(), *text, "resource " + path);
}

void Resources::UnloadUnusedAssets() {
    // Built-in resources are read anew on every load; only bundles keep assets.
    AssetBundle::UnloadUnusedAssets();
}

}  // namespace Engine
