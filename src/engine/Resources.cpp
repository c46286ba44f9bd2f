#include "engine/Resources.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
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

bool IsInsideFolder(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    for (std::size_t at = 0; at <= path.size();) {
        const std::size_t end = std::min(path.find('/', at), path.size());
        const std::string_view part = path.substr(at, end - at);
        if (part == ".." || part == ".") return false;
        at = end + 1;
    }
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
    static std::map<std::string, Kept, std::less<>> kept;  // by the folder's path as written
    std::error_code ec;
    const fs::file_time_type stamp = fs::last_write_time(folder, ec);
    if (ec) {
        fresh.clear();
        return fresh;
    }
    const auto found = kept.find(folder.native());
    if (found != kept.end() && found->second.stamp == stamp) return found->second.files;
    if (fs::file_time_type::clock::now() - stamp < std::chrono::seconds(2)) {
        if (found != kept.end()) kept.erase(found);
        fresh = List(folder);
        return fresh;
    }
    Kept& entry = kept[folder.native()];
    entry = {stamp, List(folder)};
    return entry.files;
}

// The file of a resource: the first, in name order, in the resource's folder whose name without its
// extension is the resource's last path segment.
std::optional<fs::path> Find(const std::string& path) {
    if (!IsInsideFolder(path)) return std::nullopt;
    const std::size_t slash = path.rfind('/');
    const std::string_view stem =
        slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1);
    fs::path folder = Application::ResourcesPath();
    if (slash != std::string::npos) folder /= std::string_view(path).substr(0, slash);
    Listing fresh;
    for (const auto& [file, fileStem] : Files(folder, fresh))
        if (fileStem == stem) return file;
    return std::nullopt;
}

}  // namespace

bool Resources::Exists(const std::string& path) {
    return Find(path).has_value();
}

namespace {

std::shared_ptr<Asset> Read(const fs::path& file, const std::string& path) {
    std::string error;
    const auto text = Files::ReadText(file, &error);
    if (!text) {
        Debug::LogError("Cannot read the resource " + path + ": " + error);
        return nullptr;
    }
    return AssetTypes::Make(file.filename().string(), *text, "resource " + path);
}

std::vector<std::shared_ptr<Asset>> ReadFolder(const std::string& folder) {
    std::vector<std::shared_ptr<Asset>> assets;
    if (!IsInsideFolder(folder)) return assets;
    Listing fresh;
    for (const auto& [file, stem] : Files(Application::ResourcesPath() / folder, fresh))
        if (auto asset = Read(file, folder + "/" + stem)) assets.push_back(std::move(asset));
    return assets;
}

}  // namespace

std::shared_ptr<Asset> Resources::LoadAny(const std::string& path) {
    const auto file = Find(path);
    return file ? Read(*file, path) : nullptr;
}

std::vector<std::shared_ptr<Asset>> Resources::LoadAllAny(const std::string& folder) {
    return ReadFolder(folder);
}

void Resources::UnloadUnusedAssets() {
    // Built-in resources are read anew on every load; only bundles keep assets.
    AssetBundle::UnloadUnusedAssets();
}

}  // namespace Engine
