#pragma once

#include <string>

namespace Platform {

// The device's system information (the screen is the engine's).
class ISystemInfo {
public:
    virtual ~ISystemInfo() = default;
    virtual std::string OperatingSystem() const = 0;
    virtual std::string DeviceModel() const = 0;
    // Memory size in megabytes.
    virtual int SystemMemorySize() const = 0;
    virtual std::string DeviceUniqueIdentifier() const = 0;
};

// Desktop stand-in: the host's values, each one replaceable by tests.
class DesktopSystemInfo : public ISystemInfo {
public:
    DesktopSystemInfo();

    std::string operatingSystem;
    std::string deviceModel = "Desktop";
    int systemMemorySize = 0;
    std::string deviceUniqueIdentifier;

    std::string OperatingSystem() const override { return operatingSystem; }
    std::string DeviceModel() const override { return deviceModel; }
    int SystemMemorySize() const override { return systemMemorySize; }
    std::string DeviceUniqueIdentifier() const override { return deviceUniqueIdentifier; }
};

}  // namespace Platform
