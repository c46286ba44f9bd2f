#pragma once

#include <optional>
#include <string>

#include "platform/SdkCallLog.h"

namespace Platform {

// The social network SDK's app events and purchase log.
class ISocialAppEvents {
public:
    virtual ~ISocialAppEvents() = default;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const SdkParameters& parameters) = 0;
    virtual void LogPurchase(float amount, const std::string& currency, const SdkParameters& parameters) = 0;
};

// Desktop stand-in: records every call in the SDK call log (sink "Facebook"); no value to sum as null.
class DesktopSocialAppEvents : public ISocialAppEvents {
public:
    static constexpr const char* kSink = "Facebook";

    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const SdkParameters& parameters) override;
    void LogPurchase(float amount, const std::string& currency, const SdkParameters& parameters) override;
};

}  // namespace Platform
