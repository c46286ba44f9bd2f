// contentpack <content folder> <output folder>
//
// Reads <content>/bundles.json:
//   {"platform": "android", "major": 2, "bundles": {"settings": 1, ...}}
// packs every folder <content>/bundles/<name>/ into
// <output>/v2-bundles/<platform>/gv<major>/v<version>/<name>.bundle (a zip holding the folder's files at
// their relative paths) and writes the bundle list <output>/v2/bundles/<platform>/<major>.json: {"data":
// {"<name>": {"v": <version>, "fs": <size>}, ...}}. A content change is published by raising the bundle's
// version in bundles.json. The game server's seed data, <content>/server/ (JSON files), is copied beside
// them into <output>/server/; the development players' pictures, <content>/social/ (PNG files), go to
// <output>/v2-bundles/social/, where the devserver serves them.

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

struct PackError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    if (!in) throw PackError("cannot read " + file.string());
    return out.str();
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out.flush()) throw PackError("cannot write " + file.string());
}

// Bundle names become file names and parts of addresses.
bool IsBundleName(const std::string& name) {
    return !name.empty() && name.front() != '.' && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '~' || c == '.';
    });
}

// As the devserver's bundle list route accepts it.
bool IsPlatformName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::islower(c) || std::isdigit(c) || c == '_';
    });
}

int PositiveInt(const Json& value, const std::string& what) {
    if (!value.is_number_integer() || value.get<std::int64_t>() < 1 || value.get<std::int64_t>() > INT32_MAX)
        throw PackError(what + " must be a whole number of at least 1");
    return value.get<int>();
}

// Settings assets must carry their type, so that the engine's typed getters can read them.
void CheckSettingsAsset(const fs::path& file, const std::string& bytes) {
    const Json doc = Json::parse(bytes, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) throw PackError(file.string() + " is not a JSON object");
    if (!doc.contains("$type") || !doc["$type"].is_string())
        throw PackError(file.string() + " has no \"$type\" text");
}

// The folder's files as zip entry names ("/"-separated, relative to the folder), in name order.
std::map<std::string, fs::path> FilesOf(const fs::path& folder) {
    std::map<std::string, fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_directory()) continue;
        if (!entry.is_regular_file()) throw PackError(entry.path().string() + " is not a regular file");
        files.emplace(fs::relative(entry.path(), folder).generic_string(), entry.path());
    }
    return files;
}

void Pack(const fs::path& folder, const fs::path& zipFile) {
    const auto files = FilesOf(folder);
    if (files.empty()) throw PackError(folder.string() + " holds no files");
    fs::create_directories(zipFile.parent_path());
    int code = 0;
    zip_t* archive = zip_open(zipFile.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) throw PackError("cannot create " + zipFile.string());
    std::vector<std::string> contents;  // libzip reads the buffers when the archive is closed
    contents.reserve(files.size());
    for (const auto& [name, file] : files) {
        contents.push_back(ReadFile(file));
        if (file.extension() == ".asset") CheckSettingsAsset(file, contents.back());
        zip_source_t* source = zip_source_buffer(archive, contents.back().data(), contents.back().size(), 0);
        const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (source) zip_source_free(source);
            const std::string error = zip_strerror(archive);
            zip_discard(archive);
            throw PackError("cannot add " + name + " to " + zipFile.string() + ": " + error);
        }
        // A fixed time keeps the archive's bytes, and so its size, the same from build to build.
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), 315532800, 0);
    }
    if (zip_close(archive) != 0) {
        const std::string error = zip_strerror(archive);
        zip_discard(archive);
        throw PackError("cannot write " + zipFile.string() + ": " + error);
    }
}

// The seed files as they stand, each checked to be a JSON object.
void CopyServerSeeds(const fs::path& folder, const fs::path& output) {
    if (!fs::is_directory(folder)) return;
    for (const auto& [name, file] : FilesOf(folder)) {
        const std::string bytes = ReadFile(file);
        const Json doc = Json::parse(bytes, nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) throw PackError(file.string() + " is not a JSON object");
        WriteFile(output / name, bytes);
        std::cout << "contentpack: server/" << name << "\n";
    }
}

// The pictures as they stand, each checked to be a PNG file.
void CopyPictures(const fs::path& folder, const fs::path& output) {
    if (!fs::is_directory(folder)) return;
    static const std::string kSignature = "\x89PNG\r\n\x1a\n";
    for (const auto& [name, file] : FilesOf(folder)) {
        const std::string bytes = ReadFile(file);
        if (!bytes.starts_with(kSignature)) throw PackError(file.string() + " is not a PNG file");
        WriteFile(output / name, bytes);
        std::cout << "contentpack: social/" << name << "\n";
    }
}

void Run(const fs::path& content, const fs::path& output) {
    const fs::path manifestFile = content / "bundles.json";
    const Json manifest = Json::parse(ReadFile(manifestFile), nullptr, false);
    if (manifest.is_discarded() || !manifest.is_object())
        throw PackError(manifestFile.string() + " is not a JSON object");
    const std::string platform = manifest.value("platform", "");
    if (!IsPlatformName(platform))
        throw PackError(manifestFile.string() + ": \"platform\" must be lower-case letters, digits and _");
    const int major = PositiveInt(manifest.value("major", Json()), manifestFile.string() + ": \"major\"");
    const Json bundles = manifest.value("bundles", Json::object());
    if (!bundles.is_object()) throw PackError(manifestFile.string() + ": \"bundles\" must be an object");

    const fs::path bundleFolders = content / "bundles";
    if (fs::is_directory(bundleFolders))
        for (const auto& entry : fs::directory_iterator(bundleFolders))
            if (!bundles.contains(entry.path().filename().string()))
                throw PackError(entry.path().string() + " has no version in " + manifestFile.string());

    fs::remove_all(output / "v2-bundles");
    fs::remove_all(output / "v2");
    fs::remove_all(output / "server");
    Json list = {{"data", Json::object()}};
    for (const auto& [name, versionValue] : bundles.items()) {
        if (!IsBundleName(name)) throw PackError("bad bundle name " + name);
        const int version = PositiveInt(versionValue, manifestFile.string() + ": the version of " + name);
        if (!fs::is_directory(bundleFolders / name))
            throw PackError("no folder " + (bundleFolders / name).string());
        const fs::path zipFile = output / "v2-bundles" / platform / ("gv" + std::to_string(major)) /
                                 ("v" + std::to_string(version)) / (name + ".bundle");
        Pack(bundleFolders / name, zipFile);
        const auto size = fs::file_size(zipFile);
        list["data"][name] = {{"v", version}, {"fs", size}};
        std::cout << "contentpack: " << name << " v" << version << " (" << size << " bytes)\n";
    }
    WriteFile(output / "v2" / "bundles" / platform / (std::to_string(major) + ".json"), list.dump());
    CopyServerSeeds(content / "server", output / "server");
    CopyPictures(content / "social", output / "v2-bundles" / "social");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: contentpack <content folder> <output folder>\n";
        return 2;
    }
    try {
        Run(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "contentpack: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
