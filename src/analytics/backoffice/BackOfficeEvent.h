#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "analytics/sdk/CustomParams.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

// One back-office event as an event object builds it: each key goes into the parameters' map of its kind,
// and its log label with the value onto the event's log line, " | label = value".
class BackOfficeEvent {
public:
    // The line starts "[x] ANALYTICS (BackOffice) >> " with the label and " >>".
    explicit BackOfficeEvent(std::string_view label);

    BackOfficeEvent& Int(std::string_view key, std::string_view label, int value);
    BackOfficeEvent& Double(std::string_view key, std::string_view label, double value);
    // A null text keeps its entry with an empty value.
    BackOfficeEvent& String(std::string_view key, std::string_view label,
                            const std::optional<std::string>& value);
    // On the log line only.
    BackOfficeEvent& Label(std::string_view label, std::string_view value);

    const BackOfficeSDK::CustomParams& Params() const { return params_; }
    const std::string& Line() const { return line_; }

    // BackOffice.SendEvent with the parameters, then the log line with `ending` after it.
    void Send(const std::string& eventName, std::string_view ending = {}) const;
    void Log(std::string_view ending = {}) const;

private:
    BackOfficeSDK::CustomParams params_;
    std::string line_;
};

// A flag as the log lines print it: "True" or "False".
inline const char* FlagText(bool value) {
    return value ? "True" : "False";
}

// 1 when the player has paid for a purchase, else 0.
int IsDepositorClient();

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
