#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/Event.h"

namespace Platform {

// An argument of an SDK call as it was passed: a text (monostate for an absent one), a number or a switch.
using SdkArgument = std::variant<std::monostate, std::string, double, bool>;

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
    // "time"}]}, arguments as JSON null, text, number or bool.
    static std::string BatchText(const std::string& owner, const std::vector<SdkCall>& calls);
};

}  // namespace Platform
