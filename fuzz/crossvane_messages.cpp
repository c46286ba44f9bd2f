// The Crossvane SDK's messages: any text into each of them is read without failing. A load failure raises at
// most one event with a known-form placement; a reward list is delivered whole or fails once with
// InternalError, never both, and a delivered list's ids reach the SDK's forget call.

#include <fuzzer/FuzzedDataProvider.h>

#include "FuzzSupport.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "platform/Platform.h"
#include "store/sdk/Crossvane.h"

using CrossvaneSDK::AdError;
using CrossvaneSDK::Crossvane;
using CrossvaneSDK::MotivatedRewardInfo;

// Sends one text through every message in turn and counts the events that come back. The handlers
// capture this call's local counters by reference, so they are valid only until it returns, and
// they are subscribed before the first message is sent.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    Engine::Application::Reset();
    Engine::SceneManager::Register("Plain", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene("Plain");
    FuzzedDataProvider in(data, size);
    // The whole input is a single string, so the placement handlers can compare what they hear
    // with exactly what was sent.
    const std::string text = in.ConsumeRemainingBytesAsString();

    Crossvane::Initialize("app");
    int loadFailures = 0, deliveries = 0, failures = 0, placements = 0;
    Crossvane::VideoDidFailToLoad().Subscribe([&](const std::string& placement, AdError) {
        ++loadFailures;
        FUZZ_CHECK(placement.find('\n') == std::string::npos);
    });
    Crossvane::ReceiveMotivatedRewards().Subscribe(
        [&](const std::vector<MotivatedRewardInfo>& rewards, bool& forget) {
            ++deliveries;
            for (const MotivatedRewardInfo& reward : rewards)
                FUZZ_CHECK(reward.RewardId().find('\n') == std::string::npos &&
                           reward.AppName().find("&arg=") == std::string::npos);
            // The parameter is a reference: setting it answers the raiser of the event, which asks
            // whether the delivered rewards are to be forgotten.
            forget = true;
        });
    Crossvane::FailedRequestMotivatedRewards().Subscribe([&](AdError) { ++failures; });
    // The list holds the addresses of the functions that return the events, so event() must be
    // called to reach the event itself. All eight share one counter.
    for (auto* event :
         {&Crossvane::VideoDidCache, &Crossvane::VideoWindowWillDisplay, &Crossvane::VideoWindowDidDisplay,
          &Crossvane::VideoDidDismiss, &Crossvane::VideoWindowWillClose, &Crossvane::VideoWindowDidClose,
          &Crossvane::VideoPostViewDidClick, &Crossvane::VideoReceiveReward})
        event().Subscribe([&](const std::string& placement) {
            ++placements;
            FUZZ_CHECK(placement == text);
        });

    Engine::GameObject* object = Engine::GameObject::Find(Crossvane::kObjectName);
    // The object is looked up by name after Initialize; stopping here on null keeps the calls
    // below from dereferencing it.
    FUZZ_CHECK(object);
    for (const char* message :
         {"videoDidCacheEvent", "videoWindowWillDisplayEvent", "videoWindowDidDisplayEvent",
          "videoDidDismissEvent", "videoWindowWillCloseEvent", "videoWindowDidCloseEvent",
          "videoPostViewDidClickEvent", "videoReceiveRewardEvent"})
        object->SendMessage(message, Engine::MessageArg(text));
    // Eight messages, each raising its event once, give a total of 8.
    FUZZ_CHECK(placements == 8);
    object->SendMessage("videoDidFailToLoadEvent", Engine::MessageArg(text));
    FUZZ_CHECK(loadFailures <= 1);
    object->SendMessage("receiveMotivatedRewardsEvent", Engine::MessageArg(text));
    // Exactly one of the two outcomes: 1 + 0 or 0 + 1. Load failures have a counter of their own
    // and do not disturb the sum.
    FUZZ_CHECK(deliveries + failures == 1);
    // The reward list may already have left failures at 1, so only the increase is checked: going
    // from 1 to 2 is one event.
    const int before = failures;
    object->SendMessage("failedRequestMotivatedRewardsEvent", Engine::MessageArg(text));
    FUZZ_CHECK(failures - before <= 1);
    return 0;
}
