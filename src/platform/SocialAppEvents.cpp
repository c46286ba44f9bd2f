/*
 * Turns app events and purchases into entries of the shared SDK call log, with the arguments in
 * call order.
 */
#include "platform/SocialAppEvents.h"

namespace Platform {

namespace {

void Record(const char* method, std::vector<SdkArgument> arguments) {
    SdkCallLog::Record(DesktopSocialAppEvents::kSink, method, std::move(arguments));
}

}  // namespace

void DesktopSocialAppEvents::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                         const SdkParameters& parameters) {
    // SdkArgument has no float, so the value is widened to double; an absent one still takes its
    // place as null.
    Record("logAppEvent",
           {name, valueToSum ? SdkArgument(static_cast<double>(*valueToSum)) : SdkArgument(), parameters});
}

void DesktopSocialAppEvents::LogPurchase(float amount, const std::string& currency,
                                         const SdkParameters& parameters) {
    Record("logPurchase", {static_cast<double>(amount), currency, parameters});
}

}  // namespace Platform
