/*
 * Keeps downloaded zip archives in a disk cache, one folder per file name with one file per
 * version, and loads assets out of them. LoadFromCacheOrDownload opens a cached copy at once or
 * starts a download, which BundleSystem polls in the network phase; Complete then writes the file,
 * opens it and removes the other versions. An open bundle indexes its entries once and reads an
 * asset when it is first asked for, sharing it on later requests. BundleSystem knows the open
 * bundles by bare pointer, so Unload, which the destructor also calls, has to take them out.
 */
#include "engine/AssetBundle.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>
#include <string_view>
#include <system_error>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/WebRequest.h"
#include "engine/detail/FrameSystems.h"
#include "engine/detail/NoDestructor.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

std::string ZipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text belongs to the error object, so it is copied before zip_error_fini releases it.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// The address's last path segment, which names the bundle in the cache; empty when it is not a plain file
// name.
std::string CacheFileName(const std::string& url) {
    // "/packs/levels.zip?v=3" gives "levels.zip", while "/packs/" ends in an empty segment and is
    // refused.
    const std::string path = url.substr(0, url.find_first_of("?#"));
    const std::string segment = path.substr(path.rfind('/') + 1);
    // The segment becomes a folder name, so a leading dot is refused, which rules out "." and
    // "..".
    const bool plain = !segment.empty() && segment.front() != '.' &&
                       std::all_of(segment.begin(), segment.end(), [](unsigned char c) {
                           return std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '~';
                       });
    return plain ? segment : std::string();
}

// Version 3 of "levels.zip" is BundleCache/levels.zip/3.bundle. Only the file name counts, so
// addresses that end in the same segment share a folder.
fs::path CachedFile(const std::string& fileName, int version) {
    return AssetBundle::CacheFolder() / fileName / (std::to_string(version) + ".bundle");
}

std::string BundleName(const std::string& fileName) {
    const auto dot = fileName.rfind('.');
    return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

}  // namespace

// Loaded bundles and downloads under way, polled in the network phase.
struct BundleSystem {
    // Not owners: a pointer is here exactly while its bundle's archive is open.
    std::set<AssetBundle*> loaded;
    // Shared ownership keeps a request alive until it completes, even when the caller has dropped
    // it.
    std::vector<std::shared_ptr<AssetBundleRequest>> downloads;

    static BundleSystem& Get() {
        static detail::NoDestructor<BundleSystem> instance;
        return *instance;
    }

    // Opens a cached bundle file; null with `error` set when it is not a readable zip archive.
    static std::shared_ptr<AssetBundle> Open(const fs::path& file, const std::string& name,
                                             std::string& error) {
        int code = 0;
        zip* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
        if (!archive) {
            error = ZipErrorText(code);
            return nullptr;
        }
        auto bundle = std::shared_ptr<AssetBundle>(new AssetBundle(name, archive));
        // Unload takes the pointer out again before the bundle dies.
        Get().loaded.insert(bundle.get());
        return bundle;
    }

    // Opens the cached copy of `file`; an unreadable one is reported and removed.
    static std::shared_ptr<AssetBundle> OpenCached(const fs::path& file, const std::string& name) {
        std::error_code ec;
        // A missing file is an ordinary cache miss and is not logged.
        if (!fs::is_regular_file(file, ec)) return nullptr;
        std::string error;
        auto bundle = Open(file, name, error);
        if (!bundle) {
            Debug::LogError("Cached bundle " + file.string() + " is unreadable (" + error +
                            "); it is removed");
            fs::remove(file, ec);
        }
        return bundle;
    }

    void Tick() {
        // The index moves on only past unfinished downloads. After an erase the next request
        // slides into the same slot and is looked at in this same tick.
        for (size_t i = 0; i < downloads.size();) {
            if (!downloads[i]->download_->IsDone()) {
                ++i;
                continue;
            }
            // A copy of the pointer, since the list may hold the last owner and the request is
            // still needed after the erase.
            const auto request = downloads[i];
            downloads.erase(downloads.begin() + static_cast<std::ptrdiff_t>(i));
            Complete(*request);
        }
    }

    static void Complete(AssetBundleRequest& request) {
        // Moved out, so the request lets go of the download and its bytes; DownloadedBytes gives 0
        // from then on.
        const auto download = std::move(request.download_);
        request.done_ = true;
        if (!download->Succeeded()) {
            request.error_ = download->Error();
            return;
        }
        const auto& bytes = download->Data();
        // An expected size of 0 or less means it is not known, and any length passes.
        if (request.expectedSize_ > 0 && static_cast<std::int64_t>(bytes.size()) != request.expectedSize_) {
            request.error_ = "Downloaded " + std::to_string(bytes.size()) + " bytes, expected " +
                             std::to_string(request.expectedSize_);
            return;
        }
        std::error_code ec;
        fs::create_directories(request.file_.parent_path(), ec);
        std::string error;
        if (!Files::DurableReplace(request.file_, bytes, &error)) {
            request.error_ = "Cannot write the bundle cache: " + error;
            return;
        }
        request.bundle_ = Open(request.file_, request.name_, error);
        if (!request.bundle_) {
            request.error_ = "The download is not a readable bundle (" + error + ")";
            // Left in place, the file would be taken for a cached copy by the next load.
            fs::remove(request.file_, ec);
            return;
        }
        // The new version is in place: drop the others of this bundle.
        for (const auto& entry : fs::directory_iterator(request.file_.parent_path(), ec))
            if (entry.path() != request.file_) fs::remove(entry.path(), ec);
    }

    void Reset() {
        auto pending = std::move(downloads);
        downloads.clear();
        for (auto& request : pending) {
            request->download_->Abort();
            // Completing the aborted requests marks them done, so code that waits on one does not
            // wait forever.
            Complete(*request);
        }
        // A copy, because Unload erases the bundle from the set being walked.
        const auto open = loaded;
        for (auto* bundle : open) bundle->Unload(false);
    }
};

AssetBundle::AssetBundle(std::string name, zip* archive) : name_(std::move(name)), archive_(archive) {
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* entry = zip_get_name(archive_, static_cast<zip_uint64_t>(i), 0);
        if (!entry) continue;
        // libzip owns the name, so it is copied to outlive the archive.
        std::string path = entry;
        if (path.empty() || path.back() == '/') continue;  // folder entry
        index_.emplace(path, i);
        paths_.push_back(std::move(path));
    }
}

AssetBundle::~AssetBundle() {
    // Passes false, so assets that others still hold are not marked destroyed when the bundle
    // goes.
    Unload(false);
}

void AssetBundleRequest::Abort() {
    if (done_) return;
    auto& downloads = BundleSystem::Get().downloads;
    const auto it =
        std::find_if(downloads.begin(), downloads.end(), [this](const auto& r) { return r.get() == this; });
    std::shared_ptr<AssetBundleRequest> keep;  // the list may hold the last owner
    if (it != downloads.end()) {
        keep = *it;
        // Out of the list before Complete runs; otherwise Tick would later find the request with
        // its download already moved out.
        downloads.erase(it);
    }
    if (download_) download_->Abort();
    BundleSystem::Complete(*this);
}

void AssetBundle::UnloadUnusedAssets() {
    // A count of 1 means that only the bundle's own map holds the asset. A later request reads it
    // from the archive again.
    for (AssetBundle* bundle : BundleSystem::Get().loaded)
        std::erase_if(bundle->assets_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    // Reaches only what is still in assets_: after an earlier Unload(false) the map is empty and
    // nothing is marked.
    if (unloadAllLoadedObjects)
        for (auto& [path, asset] : assets_) asset->Destroy();
    assets_.clear();
    // A repeated call ends here, such as the destructor's after an explicit Unload.
    if (!archive_) return;
    // Closes the archive without writing anything back, which suits one opened read-only.
    zip_discard(archive_);
    archive_ = nullptr;
    BundleSystem::Get().loaded.erase(this);
}

std::shared_ptr<Asset> AssetBundle::LoadEntry(const std::string& path) {
    if (!archive_) {
        Debug::LogError("Asset " + path + " asked of the unloaded bundle " + name_);
        return nullptr;
    }
    // Repeated requests share one object as long as it stays in the map.
    if (const auto it = assets_.find(path); it != assets_.end()) return it->second;
    const auto entry = index_.find(path);
    // An unknown path is not logged; the caller has to handle the null.
    if (entry == index_.end()) return nullptr;

    const auto index = static_cast<zip_uint64_t>(entry->second);
    zip_stat_t stat;
    zip_file_t* file = nullptr;
    std::string bytes;
    std::string problem;
    // libzip fills the size only when its bit in stat.valid is set, so that is checked before the
    // size is used.
    bool ok = zip_stat_index(archive_, index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) &&
              (file = zip_fopen_index(archive_, index, 0)) != nullptr;
    if (ok) {
        // Read in chunks rather than trusting the header's size, which a broken archive can make huge.
        // Reading to the end makes libzip check the entry's CRC.
        char chunk[65536];
        zip_int64_t n = 0;
        // An entry of 100000 bytes read in full chunks gives 65536, 34464 and then 0, which ends
        // the loop. The <= is needed for that last read: with < the loop would stop at 100000
        // without reaching the end. An entry longer than its header says stops the loop once it
        // exceeds the size.
        while (bytes.size() <= stat.size && (n = zip_fread(file, chunk, sizeof chunk)) > 0)
            bytes.append(chunk, static_cast<size_t>(n));
        ok = n >= 0 && bytes.size() == stat.size;
        if (n >= 0 && !ok)
            problem = "its size is not the " + std::to_string(stat.size) + " bytes its header gives";
    }
    if (!ok) {
        // With no size problem noted, the reason comes from libzip: from the entry if it was
        // opened, else from the archive. It is fetched before zip_fclose, which frees the entry's
        // error text.
        if (problem.empty()) problem = file ? zip_file_strerror(file) : zip_strerror(archive_);
        Debug::LogError("Cannot read " + path + " from bundle " + name_ + ": " + problem);
        if (file) zip_fclose(file);
        return nullptr;
    }
    zip_fclose(file);
    auto asset = AssetTypes::Make(path, std::move(bytes), path + " of bundle " + name_);
    // A failed asset is not remembered, so the next request reads it and logs the error again.
    if (asset) assets_.emplace(path, asset);
    return asset;
}

std::vector<std::string> AssetBundle::PathsNamed(const std::string& name) const {
    std::vector<std::string> found;
    for (const auto& path : paths_) {
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
        const std::string fileName = path.substr(path.rfind('/') + 1);
        // "hero" matches both "ui/hero.png" and "units/hero.prefab", "hero.png" only the first of
        // them.
        if (fileName == name || BundleName(fileName) == name) found.push_back(path);
    }
    return found;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadFromCacheOrDownload(const std::string& url, int version,
                                                                         std::int64_t expectedSize) {
    auto request = std::make_shared<AssetBundleRequest>();
    const std::string fileName = CacheFileName(url);
    // The caller still gets a request, already done and with its error set, never null.
    if (fileName.empty()) {
        request->done_ = true;
        request->error_ = "The bundle address " + url + " does not end in a file name";
        return request;
    }
    request->name_ = BundleName(fileName);
    request->file_ = CachedFile(fileName, version);
    request->expectedSize_ = expectedSize;
    // A cached copy completes the request at once, without waiting for a tick; expectedSize is not
    // compared with it.
    if ((request->bundle_ = BundleSystem::OpenCached(request->file_, request->name_))) {
        request->done_ = true;
        return request;
    }
    request->download_ = WebRequest::Get(url);
    // With a known size the cap lies kDownloadSizeMargin above it; Complete still demands the
    // exact size.
    request->download_->SetMaxReplySize(static_cast<std::size_t>(
        expectedSize > 0 ? expectedSize + kDownloadSizeMargin : kMaxUnsizedDownload));
    request->download_->Send();
    BundleSystem::Get().downloads.push_back(request);
    return request;
}

bool AssetBundle::IsCached(const std::string& url, int version) {
    const std::string fileName = CacheFileName(url);
    // Really opens the file, so an unreadable copy is removed and counts as not cached. The
    // temporary bundle closes again at the end of the statement.
    return !fileName.empty() && BundleSystem::OpenCached(CachedFile(fileName, version), BundleName(fileName));
}

std::optional<int> AssetBundle::CachedVersion(const std::string& url) {
    const std::string fileName = CacheFileName(url);
    if (fileName.empty()) return std::nullopt;
    std::vector<int> versions;
    std::error_code ec;
    // For a folder that does not exist the iterator only sets ec and the loop has no entries.
    for (const auto& entry : fs::directory_iterator(CacheFolder() / fileName, ec)) {
        const std::string file = entry.path().filename().string();
        int version = 0;
        const auto [end, error] = std::from_chars(file.data(), file.data() + file.size(), version);
        // "12.bundle" gives 12; "12a.bundle" leaves "a.bundle" after the number and is skipped.
        if (error == std::errc() && std::string_view(end) == ".bundle") versions.push_back(version);
    }
    // Sorting through reverse iterators puts the highest version first, so the newest readable one
    // is returned.
    std::sort(versions.rbegin(), versions.rend());
    for (const int version : versions)
        if (BundleSystem::OpenCached(CachedFile(fileName, version), BundleName(fileName))) return version;
    return std::nullopt;
}

bool AssetBundle::ClearCache() {
    // Files of open bundles are still being read, so nothing is removed until all are unloaded.
    if (!BundleSystem::Get().loaded.empty()) return false;
    std::error_code ec;
    fs::remove_all(CacheFolder(), ec);
    if (ec) Debug::LogError("Cannot clear the bundle cache " + CacheFolder().string() + ": " + ec.message());
    return !ec;
}

fs::path AssetBundle::CacheFolder() {
    return Application::PersistentDataPath() / "BundleCache";
}

float AssetBundleRequest::Progress() const {
    // Done includes failed: a request that ended with an error also reports 1.
    if (done_) return 1.0f;
    return download_ ? download_->DownloadProgress() : 0.0f;
}

std::size_t AssetBundleRequest::DownloadedBytes() const {
    return download_ ? download_->Data().size() : 0;
}

detail::FrameSystem detail::AssetBundleFrameSystem() {
    return {FramePhase::Network, "AssetBundle", [] { BundleSystem::Get().Tick(); },
            [] { BundleSystem::Get().Reset(); }};
}

}  // namespace Engine
