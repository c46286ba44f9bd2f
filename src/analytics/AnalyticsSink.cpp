#include "analytics/AnalyticsSink.h"

namespace Norvanes::Analytics {

const AnalyticsValue* AnalyticsEvent::Find(std::string_view key) const {
    for (const auto& [name, value] : parameters)
        if (name == key) return &value;
    return nullptr;
}

Engine::Event<const AnalyticsEvent&>& AnalyticsSink::OnSent() {
    static Engine::Event<const AnalyticsEvent&> sent;
    return sent;
}

}  // namespace Norvanes::Analytics
