#pragma once

#include <string>
#include <vector>

namespace Platform {

// The package manager of the current activity.
class IPackageManager {
public:
    virtual ~IPackageManager() = default;
    virtual std::vector<std::string> GetInstalledPackages() = 0;
};

// Desktop stand-in: the scripted package list (none by default); counts the queries.
class DesktopPackageManager : public IPackageManager {
public:
    std::vector<std::string> installedPackages;
    int queries = 0;

    std::vector<std::string> GetInstalledPackages() override {
        ++queries;
        return installedPackages;
    }
};

}  // namespace Platform
