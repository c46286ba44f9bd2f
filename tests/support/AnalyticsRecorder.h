#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analytics/AnalyticsSink.h"

namespace TestSupport {

// Records every analytics event sent while it lives, in order.
class AnalyticsRecorder {
public:
    AnalyticsRecorder();
    ~AnalyticsRecorder();
    AnalyticsRecorder(const AnalyticsRecorder&) = delete;
    AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;

    const std::vector<Norvanes::Analytics::AnalyticsEvent>& Events() const { return events_; }
    // The events of that sink and name, in order.
    std::vector<Norvanes::Analytics::AnalyticsEvent> Find(std::string_view sink, std::string_view name) const;
    // "sink/name" of every event, in order.
    std::vector<std::string> Names() const;
    void Clear() { events_.clear(); }

    // The int value of the key; fails the test when the event lacks it or holds another kind.
    static int Int(const Norvanes::Analytics::AnalyticsEvent& event, std::string_view key);
    static std::string Text(const Norvanes::Analytics::AnalyticsEvent& event, std::string_view key);

private:
    std::vector<Norvanes::Analytics::AnalyticsEvent> events_;
    Engine::Subscription subscription_;
};

}  // namespace TestSupport
