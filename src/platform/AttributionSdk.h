#pragma once

#include <string>

#include "platform/SdkCallLog.h"

namespace Platform {

// The install-attribution service's SDK: its developer key, debug switch and app id, its start, rich events
// with their values in order, and the customer user id.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;
    virtual void SetAppsFlyerKey(const std::string& key) = 0;
    virtual void SetIsDebug(bool debug) = 0;
    virtual void SetAppID(const std::string& appId) = 0;
    virtual void InitSDK(const std::string& key, const std::string& callbackObject) = 0;
    virtual void SendEvent(const std::string& name, const SdkParameters& values) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
};

// Desktop stand-in: records every call in the SDK call log (sink "AppsFlyer"), the developer key and the app
// id masked.
class DesktopAttributionSdk : public IAttributionSdk {
public:
    static constexpr const char* kSink = "AppsFlyer";

    void SetAppsFlyerKey(const std::string& key) override;
    void SetIsDebug(bool debug) override;
    void SetAppID(const std::string& appId) override;
    void InitSDK(const std::string& key, const std::string& callbackObject) override;
    void SendEvent(const std::string& name, const SdkParameters& values) override;
    void SetCustomerUserId(const std::string& id) override;
};

}  // namespace Platform
