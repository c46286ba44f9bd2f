#pragma once

#include <string>
#include <vector>

namespace Platform {

// Opens an address in the system browser or the matching application ("mailto:" opens the mail program).
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    virtual void OpenURL(const std::string& address) = 0;
};

// Desktop stand-in: records every address asked for and opens nothing.
class DesktopUrlOpener : public IUrlOpener {
public:
    std::vector<std::string> opened;

    void OpenURL(const std::string& address) override { opened.push_back(address); }
};

}  // namespace Platform
