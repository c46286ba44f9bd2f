/*
 * Turns each SDK call into one entry of the shared call log, under the `kSink` name and with its
 * arguments in call order. No state is kept between calls, so their order matters only to readers
 * of the log.
 */
#include "platform/AttributionSdk.h"

namespace Platform {

namespace {

void Record(const char* method, std::vector<SdkArgument> arguments) {
    SdkCallLog::Record(DesktopAttributionSdk::kSink, method, std::move(arguments));
}

}  // namespace

void DesktopAttributionSdk::SetAppsFlyerKey(const std::string& key) {
    Record("setAppsFlyerKey", {SdkCallLog::Masked(key)});
}

void DesktopAttributionSdk::SetIsDebug(bool debug) {
    Record("setIsDebug", {debug});
}

void DesktopAttributionSdk::SetAppID(const std::string& appId) {
    Record("setAppID", {SdkCallLog::Masked(appId)});
}

void DesktopAttributionSdk::InitSDK(const std::string& key, const std::string& callbackObject) {
    // Only the key is masked; the callback object's name stays readable.
    Record("initSDK", {SdkCallLog::Masked(key), callbackObject});
}

void DesktopAttributionSdk::SendEvent(const std::string& name, const SdkParameters& values) {
    Record("sendEvent", {name, values});
}

void DesktopAttributionSdk::SetCustomerUserId(const std::string& id) {
    Record("setCustomerUserId", {id});
}

}  // namespace Platform
