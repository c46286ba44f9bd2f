#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/SdkCallLog.h"

namespace Norvanes::Analytics::DevToDevAnalytics {

// One value of a game-analytics event: its key for the service, its log label and the value, of the kind of
// the holder's field.
struct DevToDevParam {
    DevToDevParam(const char* key, const char* label, int value)
        : key(key), label(label), value(std::int64_t{value}) {}
    DevToDevParam(const char* key, const char* label, double value) : key(key), label(label), value(value) {}
    DevToDevParam(const char* key, const char* label, bool value) : key(key), label(label), value(value) {}
    DevToDevParam(const char* key, const char* label, std::string value)
        : key(key), label(label), value(std::move(value)) {}
    DevToDevParam(const char* key, const char* label, const std::optional<std::string>& value)
        : key(key), label(label), value(value ? Platform::SdkValue(*value) : Platform::SdkValue()) {}
    DevToDevParam(const char* key, const char* label, Platform::SdkValue value)
        : key(key), label(label), value(std::move(value)) {}

    const char* key;
    const char* label;
    Platform::SdkValue value;
};

// The value as the log shows it: a real number in the general format, a switch as True or False, a null text
// as nothing.
std::string LogText(const Platform::SdkValue& value);

// "[x] ANALYTICS (DevToDev) >> <title> >>", then " | label = value" per value, then the tail.
std::string LogLine(const std::string& title, const std::vector<DevToDevParam>& params,
                    const char* tail = "");

// Reports the custom event with the values in order and logs its line.
void SendCustomEvent(const char* eventName, const char* title, const std::vector<DevToDevParam>& params,
                     const char* tail = "");

}  // namespace Norvanes::Analytics::DevToDevAnalytics
