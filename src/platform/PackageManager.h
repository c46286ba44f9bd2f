#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace Platform {

// The package manager of the current activity.
class IPackageManager {
public:
    virtual ~IPackageManager() = default;
    virtual std::vector<std::string> GetInstalledPackages() = 0;
    // Starts the launch intent of the package; false when the package has none (it is not installed).
    virtual bool StartLaunchIntent(const std::string& packageName) = 0;
};

// Desktop stand-in: the scripted package list (none by default); counts the queries and records the
// packages launched.
class DesktopPackageManager : public IPackageManager {
public:
    std::vector<std::string> installedPackages;
    std::vector<std::string> launched;
    int queries = 0;

    std::vector<std::string> GetInstalledPackages() override {
        ++queries;
        return installedPackages;
    }
    bool StartLaunchIntent(const std::string& packageName) override {
        if (std::find(installedPackages.begin(), installedPackages.end(), packageName) ==
            installedPackages.end())
            return false;
        launched.push_back(packageName);
        return true;
    }
};

}  // namespace Platform
