#include "platform/SdkCallLog.h"

#include <algorithm>
#include <memory>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/WebRequest.h"

namespace Platform {

namespace {

struct Log {
    std::vector<SdkCall> calls;
    // Index of the first call not taken yet, never above calls.size(); the two are reset together
    // to keep it so.
    std::size_t taken = 0;
    Engine::Event<const SdkCall&> recorded;
    // Sending: the server's address (none: not sending), the batch in flight and when the last one went.
    std::string url;
    std::shared_ptr<Engine::WebRequest> request;
    // Far enough in the past that the first batch does not wait out the one-second gap.
    double lastSent = -1e9;
    bool announced = false;
    std::string owner = "device";
};

// Runs once a frame while an address is set. It first settles the batch in flight, then starts
// another if a second has passed since the last start and calls are waiting. With 1200 calls
// waiting, the batches hold 500, 500 and 200.
void SendNext(Log& log) {
    if (log.request) {
        if (!log.request->IsDone()) return;
        if (!log.request->Succeeded())
            Engine::Debug::LogError("[x] SdkCallLog >> the local server refused a batch, dropped: " +
                                    log.request->Error());
        log.request.reset();
    }
    const double now = Engine::DeviceClock::SteadySeconds();
    if (now - log.lastSent < 1.0 || log.taken == log.calls.size()) return;
    // Take counts the calls as taken before the answer is known, which is why a refused batch is
    // not sent again.
    const std::vector<SdkCall> batch = SdkCallLog::Take(SdkCallLog::kBatch);
    if (!log.announced) {
        Engine::Debug::Log("[x] SdkCallLog >> the local server records this run's SDK calls");
        log.announced = true;
    }
    log.lastSent = now;
    log.request = Engine::WebRequest::Post(log.url, SdkCallLog::BatchText(log.owner, batch));
    log.request->SetRequestHeader("Content-Type", "application/json");
    log.request->SetTimeout(10);
    log.request->Send();
}

// The system is looked up on each access, so the log registers itself on first use and again
// whenever the application no longer has it.
Log& State() {
    static Log log;
    if (!Engine::Application::HasSystem("sdk call log"))
        Engine::Application::AddSystem(
            Engine::FramePhase::Network, "sdk call log",
            [] {
                // Without an address the calls just pile up; a later SendTo starts with the oldest
                // one not taken.
                if (!log.url.empty()) SendNext(log);
            },
            [] {
                log.calls.clear();
                log.taken = 0;
                log.url.clear();
                log.request.reset();
                log.lastSent = -1e9;
                log.announced = false;
                log.owner = "device";
            });
    return log;
}

}  // namespace

void SdkCallLog::Record(SdkCall call) {
    Log& log = State();
    // Only a text as first argument changes the owner; a null or a number leaves the earlier one.
    if (call.method == "setGameUserId" && !call.arguments.empty())
        if (const auto* id = std::get_if<std::string>(&call.arguments.front())) log.owner = *id;
    log.calls.push_back(std::move(call));
    // Raised after the call is stored, so a listener already finds it at the end of Calls.
    log.recorded.Raise(log.calls.back());
}

void SdkCallLog::Record(std::string sink, std::string method, std::vector<SdkArgument> arguments) {
    Record({std::move(sink), std::move(method), std::move(arguments), "sdk",
            Engine::DeviceClock::UnixMilliseconds()});
}

const std::vector<SdkCall>& SdkCallLog::Calls() {
    return State().calls;
}

Engine::Event<const SdkCall&>& SdkCallLog::OnRecorded() {
    return State().recorded;
}

std::vector<SdkCall> SdkCallLog::Take(std::size_t limit) {
    Log& log = State();
    const std::size_t count = std::min(limit, log.calls.size() - log.taken);
    std::vector<SdkCall> taken(log.calls.begin() + static_cast<std::ptrdiff_t>(log.taken),
                               log.calls.begin() + static_cast<std::ptrdiff_t>(log.taken + count));
    log.taken += count;
    return taken;
}

void SdkCallLog::SendTo(std::string url) {
    State().url = std::move(url);
}

bool SdkCallLog::Sending() {
    const Log& log = State();
    // A finished request still counts until SendNext has looked at its outcome and dropped it.
    return !log.url.empty() && (log.request || log.taken < log.calls.size());
}

namespace {

Engine::Json ValueJson(const SdkValue& value) {
    return std::visit(
        [](const auto& v) -> Engine::Json {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
                return nullptr;
            else
                return v;
        },
        value);
}

}  // namespace

std::string SdkCallLog::BatchText(const std::string& owner, const std::vector<SdkCall>& calls) {
    Engine::Json list = Engine::Json::array();
    for (const SdkCall& call : calls) {
        Engine::Json arguments = Engine::Json::array();
        for (const SdkArgument& argument : call.arguments)
            std::visit(
                [&](const auto& value) {
                    using T = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<T, std::monostate>) {
                        arguments.push_back(nullptr);
                    } else if constexpr (std::is_same_v<T, SdkParameters>) {
                        // An array of pairs keeps the order and any repeated key, which a JSON
                        // object would not: level 3, then win true gives
                        // [["level",3],["win",true]].
                        Engine::Json set = Engine::Json::array();
                        for (const auto& [key, entry] : value)
                            set.push_back(Engine::Json::array({key, ValueJson(entry)}));
                        arguments.push_back(std::move(set));
                    } else {
                        arguments.push_back(value);
                    }
                },
                argument);
        list.push_back({{"sink", call.sink},
                        {"method", call.method},
                        {"arguments", std::move(arguments)},
                        {"handle", call.handle},
                        {"time", call.time}});
    }
    return Engine::DumpJson(Engine::Json{{"owner", owner}, {"calls", std::move(list)}});
}

std::string SdkCallLog::Masked(const std::string& secret) {
    constexpr std::size_t kShown = 4;
    // The limit of twice the shown length keeps more hidden than shown: nine characters show four
    // and hide five, while eight are hidden entirely. The length itself is kept.
    if (secret.size() <= 2 * kShown) return std::string(secret.size(), '*');
    return std::string(secret.size() - kShown, '*') + secret.substr(secret.size() - kShown);
}

}  // namespace Platform
