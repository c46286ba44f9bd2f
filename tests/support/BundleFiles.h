#pragma once

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace TestSupport {

// Writes a bundle file (a zip archive) holding `entries` (path inside the bundle -> bytes); with `keep`, the
// file's other entries stay.
inline void WriteBundle(const std::filesystem::path& file, const std::map<std::string, std::string>& entries,
                        bool keep = false) {
    std::filesystem::create_directories(file.parent_path());
    int code = 0;
    zip_t* archive = zip_open(file.c_str(), keep ? 0 : ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) throw std::runtime_error("Cannot create " + file.string());
    for (const auto& [path, bytes] : entries) {
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (!source || zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            if (source) zip_source_free(source);
            zip_discard(archive);
            throw std::runtime_error("Cannot add " + path + " to " + file.string());
        }
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        throw std::runtime_error("Cannot write " + file.string());
    }
}

// Adds `entries` to the bundle `name` of a content folder as the build packs it (one platform and major
// version) and puts the bundle's new size into the folder's bundle list.
inline void AddToPackedBundle(const std::filesystem::path& content, const std::string& name,
                              const std::map<std::string, std::string>& entries) {
    namespace fs = std::filesystem;
    for (const auto& platform : fs::directory_iterator(content / "v2" / "bundles"))
        for (const auto& listFile : fs::directory_iterator(platform.path())) {
            nlohmann::json list = nlohmann::json::parse(std::ifstream(listFile.path()));
            nlohmann::json& entry = list.at("data").at(name);
            const fs::path bundle = content / "v2-bundles" / platform.path().filename() /
                                    ("gv" + listFile.path().stem().string()) /
                                    ("v" + std::to_string(entry.at("v").get<int>())) / (name + ".bundle");
            WriteBundle(bundle, entries, true);
            entry["fs"] = fs::file_size(bundle);
            std::ofstream(listFile.path()) << list.dump();
        }
}

}  // namespace TestSupport
