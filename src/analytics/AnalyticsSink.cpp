/*
 * Finds event parameters by key and passes events to the back-office SDK, choosing the put call by
 * the type each value holds.
 */
#include "analytics/AnalyticsSink.h"

#include "analytics/sdk/BackOffice.h"

namespace Norvanes::Analytics {

const AnalyticsValue* AnalyticsEvent::Find(std::string_view key) const {
    // Put does not reject duplicate keys; this search returns the one that was put first.
    for (const auto& [name, value] : parameters)
        if (name == key) return &value;
    return nullptr;
}

void AnalyticsSink::Send(const AnalyticsEvent& event) {
    BackOfficeSDK::CustomParams params;
    // The final branch takes monostate and puts a null text, so the key is still present in the
    // event.
    for (const auto& [key, value] : event.parameters) {
        if (const int* number = std::get_if<int>(&value))
            params.PutInt(key, *number);
        else if (const bool* flag = std::get_if<bool>(&value))
            params.PutBool(key, *flag);
        else if (const double* real = std::get_if<double>(&value))
            params.PutDouble(key, *real);
        else if (const std::string* text = std::get_if<std::string>(&value))
            params.PutString(key, *text);
        else
            params.PutString(key, std::nullopt);
    }
    BackOfficeSDK::BackOffice::SendEvent(event.name, &params);
}

}  // namespace Norvanes::Analytics
