#include "support/AnalyticsRecorder.h"

#include <gtest/gtest.h>

using Norvanes::Analytics::AnalyticsEvent;
using Norvanes::Analytics::AnalyticsSink;

namespace TestSupport {

AnalyticsRecorder::AnalyticsRecorder()
    : subscription_(
          AnalyticsSink::OnSent().Subscribe([this](const AnalyticsEvent& e) { events_.push_back(e); })) {}

AnalyticsRecorder::~AnalyticsRecorder() {
    AnalyticsSink::OnSent().Unsubscribe(subscription_);
}

std::vector<AnalyticsEvent> AnalyticsRecorder::Find(std::string_view sink, std::string_view name) const {
    std::vector<AnalyticsEvent> found;
    for (const auto& event : events_)
        if (event.sink == sink && event.name == name) found.push_back(event);
    return found;
}

std::vector<std::string> AnalyticsRecorder::Names() const {
    std::vector<std::string> names;
    for (const auto& event : events_) names.push_back(event.sink + "/" + event.name);
    return names;
}

namespace {
template <class T>
T Get(const AnalyticsEvent& event, std::string_view key) {
    const auto* value = event.Find(key);
    if (!value) {
        ADD_FAILURE() << event.name << " has no key " << key;
        return T{};
    }
    if (const T* typed = std::get_if<T>(value)) return *typed;
    ADD_FAILURE() << event.name << "." << key << " holds another kind of value";
    return T{};
}
}  // namespace

int AnalyticsRecorder::Int(const AnalyticsEvent& event, std::string_view key) {
    return Get<int>(event, key);
}

std::string AnalyticsRecorder::Text(const AnalyticsEvent& event, std::string_view key) {
    return Get<std::string>(event, key);
}

}  // namespace TestSupport
