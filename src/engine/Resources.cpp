#include "engine/Resources.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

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

// A folder's regular files in name order, each with its name without the extension.
using Listing = std::vector<std::pair<fs::path, std::string>>;

Listing List(const fs::path& folder) {
    Listing files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec)) files.emplace_back(entry.path(), entry.path().stem().string());
    std::sort(files.begin(), files.end());
    return files;
}

// Listings are kept while their folder's time stamp stays. A folder changed within the last seconds is
// listed anew each time, since a second change within the stamp's grain would not move it.
struct Kept {
    fs::file_time_type stamp;
    Listing files;
};

const Listing& Files(const fs::path& folder, Listing& fresh) {
    static std::map<fs::path, Kept> kept;
    std::error_code ec;
    const fs::file_time_type stamp = fs::last_write_time(folder, ec);
    if (ec) {
        fresh.clear();
        return fresh;
    }
    const auto found = kept.find(folder);
    if (found != kept.end() && found->second.stamp == stamp) return found->second.files;
    if (fs::file_time_type::clock::now() - stamp < std::chrono::seconds(2)) {
        if (found != kept.end()) kept.erase(found);
        fresh = List(folder);
        return fresh;
    }
    Kept& entry = kept[folder];
    entry = {stamp, List(folder)};
    return entry.files;
}

// The file of a resource: the first, in name order, in the resource's folder whose name without its
// extension is the resource's last path segment.
std::optional<fs::path> Find(const std::string& path) {
    if (!IsInsideFolder(path)) return std::nullopt;
    const fs::path relative(path);
    const std::string stem = relative.filename().string();
    Listing fresh;
    for (const auto& [file, fileStem] : Files(Application::ResourcesPath() / relative.parent_path(), fresh))
        if (fileStem == stem) return file;
    return std::nullopt;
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
