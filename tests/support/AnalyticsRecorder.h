#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/SdkCallLog.h"

namespace TestSupport {

// A recorded value; monostate stands for a null text.
using RecordedValue = std::variant<std::monostate, int, double, bool, std::string>;

// One event as an SDK took it: its sink ("BackOffice", "DevToDev", ...), its name and its values in order.
struct RecordedEvent {
    std::string sink;
    std::string name;
    std::vector<std::pair<std::string, RecordedValue>> parameters;

    RecordedEvent& Put(std::string key, RecordedValue value) {
        parameters.emplace_back(std::move(key), std::move(value));
        return *this;
    }
    // The value of the key; null when the event has no such key.
    const RecordedValue* Find(std::string_view key) const {
        for (const auto& [name, value] : parameters)
            if (name == key) return &value;
        return nullptr;
    }
};

inline constexpr const char* BACK_OFFICE = "BackOffice";

// Records every analytics event sent while it lives, in order: the back-office events as the SDK call log
// took their "sendEvent" calls (whole numbers and bools as ints, in the order of the double, long and string
// map texts), and every call of the game-analytics, attribution and social-network SDKs as an event of its
// sink named by the method, or by the event a call reports by name, with its arguments under their names
// and the entries of its parameter sets (whole numbers as ints). The back-office channel stands open
// while it lives, as after a login: it opens it when it is not open yet; a fixture whose recorder is made
// before its engine's reset opens it again with OpenChannel.
class AnalyticsRecorder {
public:
    AnalyticsRecorder();
    ~AnalyticsRecorder();
    AnalyticsRecorder(const AnalyticsRecorder&) = delete;
    AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;

    const std::vector<RecordedEvent>& Events() const { return events_; }
    // The events of that sink and name, in order.
    std::vector<RecordedEvent> Find(std::string_view sink, std::string_view name) const;
    // "sink/name" of every event, in order.
    std::vector<std::string> Names() const;
    // Opens the back-office channel when it is not open, leaving the opening out of the calls.
    void OpenChannel();
    // The SDK calls of that method made while it lived, in order.
    std::vector<Platform::SdkCall> Calls(std::string_view method) const;
    void Clear() {
        events_.clear();
        calls_.clear();
    }

    // The int value of the key; fails the test when the event lacks it or holds another kind.
    static int Int(const RecordedEvent& event, std::string_view key);
    static std::string Text(const RecordedEvent& event, std::string_view key);
    // The text argument of a call; fails the test when it is none.
    static std::string Argument(const Platform::SdkCall& call, std::size_t index);

private:
    std::vector<RecordedEvent> events_;
    std::vector<Platform::SdkCall> calls_;
    Engine::Subscription called_;
};

// The entries of a back-office map text in order; fails the test when the text is not one.
std::vector<std::pair<std::string, std::string>> MapEntries(std::string_view text);

}  // namespace TestSupport
