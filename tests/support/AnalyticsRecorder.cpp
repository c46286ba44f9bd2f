/*
 * Turns raw SDK calls into events that tests can query. The constructor subscribes to the call
 * log, and from then on each logged call is first stored as it came and then, unless it belongs to
 * a sink or method that reports no event, translated into an event as well. Back-office events are
 * parsed out of three map texts, while the other SDKs' arguments get their keys from a table
 * looked up by method. Bad input is reported as a non-fatal test failure with an empty or default
 * result, so the test runs on.
 */
#include "support/AnalyticsRecorder.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "analytics/sdk/BackOffice.h"
#include "platform/CrossvaneBridge.h"
#include "platform/SocialNetwork.h"

namespace TestSupport {

namespace {

// The back-office event of a "sendEvent" call.
RecordedEvent SentEvent(const Platform::SdkCall& call) {
    RecordedEvent event{BACK_OFFICE, AnalyticsRecorder::Argument(call, 0), {}};
    // Arguments 1, 2 and 3 are the double, long and string maps, read in that order, which fixes
    // the order of the event's parameters. Text that is no number makes std::stod or std::stoll
    // throw.
    for (std::size_t map = 1; map <= 3; ++map)
        for (auto& [key, value] : MapEntries(AnalyticsRecorder::Argument(call, map))) {
            if (map == 1)
                event.Put(key, std::stod(value));
            else if (map == 2)
                event.Put(key, static_cast<int>(std::stoll(value)));
            else
                event.Put(key, value);
        }
    return event;
}

// Whole numbers are narrowed to int so that Int can read them. A value of none of the four kinds
// becomes monostate.
RecordedValue Value(const Platform::SdkValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<int>(*whole);
    if (const auto* real = std::get_if<double>(&value)) return *real;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return {};
}

// The names of the arguments of the other SDKs' calls, in order; a parameter set with a name has its keys
// put after the name and a dot, one without a name its keys as they are. The calls that report an event
// by name ("customEvent", "sendEvent", "logAppEvent") take it from their first argument.
const std::map<std::string, std::vector<const char*>, std::less<>>& ArgumentNames() {
    static const std::map<std::string, std::vector<const char*>, std::less<>> names = {
        {"customEvent", {nullptr, nullptr}},
        {"tutorial", {"StepId"}},
        {"levelUp", {"Level", nullptr}},
        {"currencyAccrual", {"Amount", "Currency", "AccrualType"}},
        {"inAppPurchase", {"Id", "Type", "Amount", "Price", "Currency"}},
        {"realPayment", {"PaymentId", "InAppPrice", "InAppName", "InAppCurrencyCode"}},
        {"startProgressionEvent", {"LevelId", nullptr}},
        {"endProgressionEvent", {"LevelId", "Difficulty", "IsCompleted", "Duration", "Spent", "Earned"}},
        {"setUserId", {"Id"}},
        {"setAppsFlyerKey", {"Key"}},
        {"setIsDebug", {"Debug"}},
        {"setAppID", {"AppId"}},
        {"initSDK", {"Key", "Callback"}},
        {"sendEvent", {nullptr, nullptr}},
        {"setCustomerUserId", {"Id"}},
        {"logAppEvent", {nullptr, "ValueToSum", nullptr}},
        {"logPurchase", {"Amount", "Currency", nullptr}},
    };
    return names;
}

// The social-network SDK's calls that report no event: its start, logins, Graph requests and dialogs.
bool IsSocialSessionCall(const Platform::SdkCall& call) {
    static const std::set<std::string, std::less<>> methods = {"Init",
                                                               "ActivateApp",
                                                               "LogInWithReadPermissions",
                                                               "LogInWithPublishPermissions",
                                                               "LogOut",
                                                               "API",
                                                               "AppRequest",
                                                               "ShareLink"};
    return call.sink == Platform::DesktopSocialNetwork::kSink && methods.contains(call.method);
}

// The event of a call of the game-analytics, attribution or social-network SDK.
RecordedEvent CalledEvent(const Platform::SdkCall& call) {
    // The lookup goes by method alone, so SDKs that share a method name share its row. A newly
    // used method needs a row here, or the test fails and its event is recorded without
    // parameters.
    const auto named = ArgumentNames().find(call.method);
    const bool byName =
        call.method == "customEvent" || call.method == "sendEvent" || call.method == "logAppEvent";
    RecordedEvent event{call.sink, byName ? AnalyticsRecorder::Argument(call, 0) : call.method, {}};
    if (named == ArgumentNames().end()) {
        ADD_FAILURE() << call.sink << " call " << call.method << " is not known to the recorder";
        return event;
    }
    // Stops at the shorter of the two lists, so trailing arguments may be left out and those
    // beyond the row are ignored. For a call reported by name, argument 0 is already the event's
    // name and is skipped.
    for (std::size_t i = byName ? 1 : 0; i < call.arguments.size() && i < named->second.size(); ++i) {
        const char* name = named->second[i];
        if (const auto* set = std::get_if<Platform::SdkParameters>(&call.arguments[i])) {
            // For "endProgressionEvent", a set in the "Spent" position with the entry gold = 5
            // gives the key "Spent.gold" with 5; the unnamed set of "levelUp" would give just
            // "gold".
            for (const auto& [key, value] : *set) event.Put(name ? name + ("." + key) : key, Value(value));
        } else {
            std::visit(
                [&](const auto& value) {
                    // The visitor is compiled for each kind of argument, so parameter sets,
                    // handled above, are excluded here. A plain argument needs a non-null name in
                    // its row, because Put makes a std::string of it.
                    if constexpr (!std::is_same_v<std::decay_t<decltype(value)>, Platform::SdkParameters>)
                        event.Put(name, Value(value));
                },
                call.arguments[i]);
        }
    }
    return event;
}

}  // namespace

// Returns owned strings, as callers pass a view of a temporary text that is gone before they loop
// over the result. An empty text gives no entries and no failure.
std::vector<std::pair<std::string, std::string>> MapEntries(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> entries;
    constexpr std::string_view kSeparator = BackOfficeSDK::CustomParams::kSeparator;
    while (!text.empty()) {
        const std::size_t end = text.find(kSeparator);
        const std::size_t equals = text.find('=');
        // Each entry, the last included, must end with the separator and have its '=' before it.
        // With | for the separator, "a=1|b=2|" gives (a, 1) and (b, 2), while "a=1|b=2" fails
        // after (a, 1), which is still returned. Only the first '=' splits, so a value may hold
        // more of them.
        if (end == std::string_view::npos || equals > end) {
            ADD_FAILURE() << "not a map text: " << text;
            break;
        }
        entries.emplace_back(text.substr(0, equals), text.substr(equals + 1, end - equals - 1));
        text.remove_prefix(end + kSeparator.size());
    }
    return entries;
}

AnalyticsRecorder::AnalyticsRecorder()
    : called_(Platform::SdkCallLog::OnRecorded().Subscribe([this](const Platform::SdkCall& call) {
          // Stored ahead of the filters below, so Calls also finds the calls that make no event.
          calls_.push_back(call);
          // The video SDK's calls are calls only: it takes no analytics events.
          if (IsSocialSessionCall(call) || call.sink == Platform::DesktopCrossvaneBridge::kSink) return;
          if (call.sink != BACK_OFFICE)
              events_.push_back(CalledEvent(call));
          else if (call.method == BackOfficeSDK::MethodNames::SendEvent)
              events_.push_back(SentEvent(call));
      })) {
    OpenChannel();
}

void AnalyticsRecorder::OpenChannel() {
    if (BackOfficeSDK::BackOffice::IsOpened()) return;
    // The subscription is already active here, so the opening's calls land in calls_; cutting back
    // to the earlier size drops just those and keeps what was recorded before.
    const std::size_t before = calls_.size();
    BackOfficeSDK::BackOffice::AppOpen("OrbisleQA");
    calls_.resize(before);
}

AnalyticsRecorder::~AnalyticsRecorder() {
    // The handler holds this recorder's address, so it must be gone before the members are.
    Platform::SdkCallLog::OnRecorded().Unsubscribe(called_);
}

std::vector<RecordedEvent> AnalyticsRecorder::Find(std::string_view sink, std::string_view name) const {
    std::vector<RecordedEvent> found;
    for (const auto& event : events_)
        if (event.sink == sink && event.name == name) found.push_back(event);
    return found;
}

std::vector<std::string> AnalyticsRecorder::Names() const {
    std::vector<std::string> names;
    for (const auto& event : events_) names.push_back(event.sink + "/" + event.name);
    return names;
}

// Matches the method whatever the sink, so "sendEvent" finds the calls of every SDK that has one.
std::vector<Platform::SdkCall> AnalyticsRecorder::Calls(std::string_view method) const {
    std::vector<Platform::SdkCall> found;
    for (const auto& call : calls_)
        if (call.method == method) found.push_back(call);
    return found;
}

namespace {
// The kind must match exactly, without conversion: Int on a double 3.0 fails and gives 0. When a
// key was put twice, the first value counts.
template <class T>
T Get(const RecordedEvent& event, std::string_view key) {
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

int AnalyticsRecorder::Int(const RecordedEvent& event, std::string_view key) {
    return Get<int>(event, key);
}

std::string AnalyticsRecorder::Text(const RecordedEvent& event, std::string_view key) {
    return Get<std::string>(event, key);
}

std::string AnalyticsRecorder::Argument(const Platform::SdkCall& call, std::size_t index) {
    if (index < call.arguments.size())
        if (const auto* text = std::get_if<std::string>(&call.arguments[index])) return *text;
    ADD_FAILURE() << call.method << " has no text argument " << index;
    return {};
}

}  // namespace TestSupport
