#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Norvanes::Analytics {

// A parameter value as an event object hands it to its service; monostate stands for a null text.
using AnalyticsValue = std::variant<std::monostate, int, double, bool, std::string>;

// One back-office event as an event object hands it on: the sink ("BackOffice"), the event name and its
// parameters in the order they were put.
struct AnalyticsEvent {
    std::string sink;
    std::string name;
    std::vector<std::pair<std::string, AnalyticsValue>> parameters;

    AnalyticsEvent& Put(std::string key, AnalyticsValue value) {
        parameters.emplace_back(std::move(key), std::move(value));
        return *this;
    }
    // The value of the key; null when the event has no such key.
    const AnalyticsValue* Find(std::string_view key) const;
};

// A text that may be null.
inline AnalyticsValue NullableText(const std::optional<std::string>& text) {
    return text ? AnalyticsValue(*text) : AnalyticsValue();
}

// Where a back-office event object's event goes: to BackOffice.SendEvent, with each value in the map of its
// kind.
class AnalyticsSink {
public:
    AnalyticsSink() = delete;

    static constexpr const char* BACK_OFFICE = "BackOffice";

    static void Send(const AnalyticsEvent& event);
};

}  // namespace Norvanes::Analytics
