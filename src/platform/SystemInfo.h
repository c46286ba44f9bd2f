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
    virtual std::string GraphicsDeviceVendor() const = 0;
    virtual std::string GraphicsDeviceName() const = 0;
};

// Desktop stand-in: the host's values, each one replaceable by tests. The device id is the data folder's
// own unless one is set: 32 random hex digits made on the first ask and kept in the folder's file
// kDeviceIdFile, readable by its owner only, so a new folder is a new player. It is a secret of the folder:
// never logged.
class DesktopSystemInfo : public ISystemInfo {
public:
    static constexpr const char* kDeviceIdFile = "device_id";

    DesktopSystemInfo();

    std::string operatingSystem;
    std::string deviceModel = "Desktop";
    int systemMemorySize = 0;
    // Empty: the data folder's.
    std::string deviceUniqueIdentifier;
    std::string graphicsDeviceVendor = "Desktop";
    std::string graphicsDeviceName = "Software Renderer";

    std::string OperatingSystem() const override { return operatingSystem; }
    std::string DeviceModel() const override { return deviceModel; }
    int SystemMemorySize() const override { return systemMemorySize; }
    std::string DeviceUniqueIdentifier() const override;
    std::string GraphicsDeviceVendor() const override { return graphicsDeviceVendor; }
    std::string GraphicsDeviceName() const override { return graphicsDeviceName; }
};

}  // namespace Platform
