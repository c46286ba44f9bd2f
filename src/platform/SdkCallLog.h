#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Event.h"

namespace Platform {

// A single value of an SDK call: a text (monostate for an absent one), a number, a switch or a whole number.
using SdkValue = std::variant<std::monostate, std::string, double, bool, std::int64_t>;
// Named values in the order they were put, as an SDK's parameter set or map takes them.
using SdkParameters = std::vector<std::pair<std::string, SdkValue>>;
// An argument of an SDK call as it was passed: a value of any kind or a parameter set.
using SdkArgument = std::variant<std::monostate, std::string, double, bool, std::int64_t, SdkParameters>;

// One call an SDK stand-in took: the SDK ("BackOffice"), the method, the arguments in order, the handle it
// came through ("cached" or "one-off") and the wall-clock time in milliseconds.
struct SdkCall {
    std::string sink;
    std::string method;
    std::vector<SdkArgument> arguments;
    std::string handle;
    std::int64_t time = 0;
};

// Every SDK stand-in's calls of this run, in order. Engine::Application::Reset empties it.
class SdkCallLog {
public:
    SdkCallLog() = delete;

    static void Record(SdkCall call);
    // A call of an SDK stand-in without handles (handle "sdk"), made now.
    static void Record(std::string sink, std::string method, std::vector<SdkArgument> arguments);
    static const std::vector<SdkCall>& Calls();
    // Raised for every call recorded.
    static Engine::Event<const SdkCall&>& OnRecorded();
    // The oldest calls not taken yet, at most `limit` of them; each call is taken once.
    static std::vector<SdkCall> Take(std::size_t limit);

    // Calls in one batch at most.
    static constexpr std::size_t kBatch = 500;
    // Sends the calls to the local server's "POST /sdk/calls" at `url` from the next frame on: at most one
    // batch a second, the next once the last is answered. A refused or failed batch is logged and dropped.
    // The batch names its owner: the last game user id set on the back office, else "device".
    static void SendTo(std::string url);
    // While sending: calls wait to be sent or a batch is unanswered.
    static bool Sending();
    // The JSON body of a batch: {"owner": text, "calls": [{"sink", "method", "arguments", "handle",
    // "time"}]}, arguments as JSON null, text, number or bool, a parameter set as an array of [key, value].
    static std::string BatchText(const std::string& owner, const std::vector<SdkCall>& calls);
    // A key or id as a stand-in records it: its last four characters, the rest as "*" (all of a text of
    // eight characters or fewer).
    static std::string Masked(const std::string& secret);
};

}  // namespace Platform
