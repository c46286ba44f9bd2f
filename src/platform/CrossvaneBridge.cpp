/*
 * Simulates a video SDK with a queue of timed messages. `Call` logs the request and queues its
 * answers through `Send`; `OnFrame` delivers those that are due to the scene object. `cached_`
 * links the two halves: a delivered cache message adds a placement, and `Show` takes it out.
 */
#include "platform/CrossvaneBridge.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

namespace Platform {

namespace {

// A missing or non-text argument reads as empty, so calls without arguments are accepted.
std::string TextOf(const std::vector<SdkArgument>& arguments, std::size_t index) {
    const auto* text = index < arguments.size() ? std::get_if<std::string>(&arguments[index]) : nullptr;
    return text ? *text : std::string();
}

}  // namespace

void DesktopCrossvaneBridge::Record(BridgeHandle handle, const std::string& method,
                                    std::vector<SdkArgument> arguments) {
    // Masks text from the third argument on; the first two and any non-text values are logged as
    // given. `arguments` is a copy, so the caller's values stay intact.
    if (method == "eventPurchase")
        for (std::size_t i = 2; i < arguments.size(); ++i)
            if (const auto* text = std::get_if<std::string>(&arguments[i]))
                arguments[i] = SdkCallLog::Masked(*text);
    SdkCallLog::Record({kSink, method, std::move(arguments),
                        handle == BridgeHandle::Cached ? "cached" : "one-off",
                        Engine::DeviceClock::UnixMilliseconds()});
}

void DesktopCrossvaneBridge::Send(double delay, std::string method, std::string text) {
    messages_.push_back({Engine::Time::frameCount(), Engine::Time::unscaledTime() + delay, std::move(method),
                         std::move(text)});
}

void DesktopCrossvaneBridge::Call(BridgeHandle handle, const std::string& method,
                                  const std::vector<SdkArgument>& arguments) {
    Record(handle, method, arguments);
    const std::string placement = TextOf(arguments, 0);
    if (method == "cacheVideo") {
        // A scripted code takes precedence over `noVideo`: placement "p" with code 3 answers
        // "p\n3", while `noVideo` alone answers "p\n1".
        const auto failure = loadFailures.find(placement);
        if (noVideo || failure != loadFailures.end())
            Send(kCacheSeconds, "videoDidFailToLoadEvent",
                 placement + "\n" + std::to_string(failure != loadFailures.end() ? failure->second : 1));
        else
            Send(kCacheSeconds, "videoDidCacheEvent", placement);
    } else if (method == "showVideo") {
        Show(placement);
    } else if (method == "requestMotivatedRewards") {
        // One line per reward, its three parts joined by "&arg=". With no rewards an empty text is
        // still sent.
        std::string lines;
        for (const MotivatedReward& reward : motivatedRewards)
            lines +=
                reward.rewardId + "&arg=" + reward.appName + "&arg=" + std::to_string(reward.amount) + "\n";
        Send(0, "receiveMotivatedRewardsEvent", lines);
    } else if (method == "removeMotivatedRewards") {
        // Here the first argument is not a placement but a list of reward ids, one per line.
        const std::vector<std::string> ids = Engine::Text::Split(placement, "\n");
        std::erase_if(motivatedRewards, [&](const MotivatedReward& reward) {
            return std::find(ids.begin(), ids.end(), reward.rewardId) != ids.end();
        });
    }
}

bool DesktopCrossvaneBridge::CallBool(BridgeHandle handle, const std::string& method,
                                      const std::vector<SdkArgument>& arguments) {
    Record(handle, method, arguments);
    // While `noVideo` is set this is false even for a cached placement, which stays in `cached_`.
    return method == "isReadyVideo" && !noVideo && IsCached(TextOf(arguments, 0));
}

void DesktopCrossvaneBridge::Show(const std::string& placement) {
    // The placement is used up when the show starts, not when it closes, so a second show needs a
    // new caching even during playback.
    if (!cached_.erase(placement)) {
        Send(0, "videoDidFailToLoadEvent", placement + "\n1");
        return;
    }
    shown.push_back(placement);
    Send(0, "videoWindowWillDisplayEvent", placement);
    Send(0, "videoWindowDidDisplayEvent", placement);
    // The reward is queued ahead of the closing messages. All share the same delay and go out in
    // queue order, so a listener learns of the reward before the close.
    if (rewarded) Send(kPlaySeconds, "videoReceiveRewardEvent", placement);
    Send(kPlaySeconds, "videoWindowWillCloseEvent", placement);
    Send(kPlaySeconds, "videoWindowDidCloseEvent", placement);
    Send(kPlaySeconds, "videoDidDismissEvent", placement);
}

void DesktopCrossvaneBridge::OnFrame() {
    const long long frame = Engine::Time::frameCount();
    const double now = Engine::Time::unscaledTime();
    std::vector<Message> due;
    std::erase_if(messages_, [&](Message& m) {
        // Both conditions must hold. A zero delay still waits for the next frame, and a video
        // shown at 10.0 s closes on the first later frame at or after 12.0 s, in unscaled time.
        if (m.frame >= frame || m.at > now) return false;
        due.push_back(std::move(m));
        return true;
    });
    for (const Message& m : due) {
        // Recorded before the message is sent, so a receiver can query or show the placement from
        // within its handler.
        if (m.method == "videoDidCacheEvent") cached_.insert(m.text);
        if (Engine::GameObject* target = Engine::GameObject::Find(kObject))
            target->SendMessage(m.method, Engine::MessageArg(m.text));
    }
}

}  // namespace Platform
