#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "analytics/sdk/CustomParams.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

// One back-office event as its object builds it: each key goes into the parameters and, with its label, into
// the log line "[x] ANALYTICS (BackOffice) >> <label> >> | <key label> = <value> ...".
class BackOfficeEvent {
public:
    BackOfficeEvent(std::string eventName, std::string_view label);

    BackOfficeEvent& Int(std::string_view key, std::string_view label, int value);
    // A null text goes out as null and is logged as nothing.
    BackOfficeEvent& Text(std::string_view key, std::string_view label,
                          const std::optional<std::string>& value);
    // A value the log line shows without a key on the wire.
    BackOfficeEvent& LogOnly(std::string_view label, int value);
    // Ends the log line with a last bar.
    BackOfficeEvent& CloseLine();

    // Logs the line and hands the parameters to BackOffice::SendEvent.
    void Send() const;

private:
    void AddLabel(std::string_view label, std::string_view value);

    std::string eventName_;
    std::string line_;
    BackOfficeSDK::CustomParams params_;
};

// 1 when the player has paid for a purchase, else 0.
int IsDepositorClient();

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
