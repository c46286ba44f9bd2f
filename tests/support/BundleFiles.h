#pragma once

#include <zip.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

namespace TestSupport {

// Writes a bundle file (a zip archive) holding `entries` (path inside the bundle -> bytes).
inline void WriteBundle(const std::filesystem::path& file,
                        const std::map<std::string, std::string>& entries) {
    std::filesystem::create_directories(file.parent_path());
    int code = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) throw std::runtime_error("Cannot create " + file.string());
    for (const auto& [path, bytes] : entries) {
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (!source || zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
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

}  // namespace TestSupport
