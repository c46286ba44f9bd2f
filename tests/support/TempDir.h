#pragma once

#include <filesystem>
#include <string_view>

namespace TestSupport {

// A fresh folder under the system temp folder that is the application's data folder while it lives; then the
// data folder is the default one again and the folder is removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace TestSupport
