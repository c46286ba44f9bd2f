#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/SdkCallLog.h"

namespace Platform {

// How a call reaches the back-office library's bridge class: through the handle the client keeps once the
// channel is open, or through one made for that call alone.
enum class BridgeHandle { Cached, OneOff };

// The back-office library's bridge: static calls by method name. The library answers later with messages of
// one text argument to the scene object "BackOffice".
class IBackOfficeBridge {
public:
    virtual ~IBackOfficeBridge() = default;
    virtual void Call(BridgeHandle handle, const std::string& method,
                      const std::vector<SdkArgument>& arguments) = 0;
    virtual bool CallBool(BridgeHandle handle, const std::string& method) = 0;
    virtual std::optional<std::string> CallText(BridgeHandle handle, const std::string& method) = 0;
};

// Desktop stand-in: records every call in the SDK call log (sink "BackOffice") and answers on the next
// frame: "receiveInitialize" with "true" after "appOpen", and "receivePurchaseValidationStatus" with the
// receipt's order id and its scripted status (Valid, 1, unless scripted) after "validatePurchase".
class DesktopBackOfficeBridge : public IBackOfficeBridge {
public:
    static constexpr const char* kSink = "BackOffice";
    static constexpr const char* kObject = "BackOffice";

    bool isInitialized = false;
    std::optional<std::string> installUid = "desktop-install-uid";
    // Order id to the status its validation answers.
    std::map<std::string, int> validationStatus;

    void Call(BridgeHandle handle, const std::string& method,
              const std::vector<SdkArgument>& arguments) override;
    bool CallBool(BridgeHandle handle, const std::string& method) override;
    std::optional<std::string> CallText(BridgeHandle handle, const std::string& method) override;

    // Sends the answers of calls made before this frame.
    void OnFrame();

private:
    struct Message {
        long long frame;
        std::string method, text;
    };
    void Record(BridgeHandle handle, const std::string& method, std::vector<SdkArgument> arguments);

    std::vector<Message> messages_;
};

}  // namespace Platform
