#pragma once

#include <string>
#include <vector>

namespace Platform {

// The device's share sheet through the native share kit.
class IShareSheet {
public:
    struct Request {
        std::string text;
        std::string filePath;
        bool showChooser = false;
        std::string chooserTitle;
    };

    virtual ~IShareSheet() = default;
    virtual void Share(const Request& request) = 0;
};

// Desktop stand-in: records every request and shows nothing.
class DesktopShareSheet : public IShareSheet {
public:
    void Share(const Request& request) override { shared.push_back(request); }

    std::vector<Request> shared;
};

}  // namespace Platform
