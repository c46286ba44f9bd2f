/*
 * Binds the ad SDK's platform bridge to the game in both directions. Outgoing static calls check
 * the initialised flag, log an error if it is unset, and otherwise pass their arguments to the
 * bridge. Incoming messages reach the component on a persistent object, which parses their text
 * and raises the matching event. The flag, the component reference and the events share one state
 * object that an application reset destroys. Initialize has to come first for everything except
 * LogEnable and subscribing to events.
 */
#include "store/sdk/Crossvane.h"

#include <any>
#include <charconv>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "platform/Platform.h"

namespace CrossvaneSDK {

namespace {

using Platform::BridgeHandle;
using Platform::SdkArgument;

// Everything the binding remembers between calls, kept in one object so that a reset drops the
// flag, the instance and all subscriptions together.
struct BindingState {
    // The cached bridge handle: initialised exactly while it is present.
    bool initialized = false;
    // Set by Awake and cleared by OnDestroy; GetInstance only reads it.
    Engine::Ref<Crossvane> instance;
    Engine::Event<const std::string&> videoDidCache, videoWindowWillDisplay, videoWindowDidDisplay,
        videoDidDismiss, videoWindowWillClose, videoWindowDidClose, videoPostViewDidClick, videoReceiveReward;
    Engine::Event<const std::string&, AdError> videoDidFailToLoad;
    Engine::Event<const std::vector<MotivatedRewardInfo>&, bool&> receiveMotivatedRewards;
    Engine::Event<AdError> failedRequestMotivatedRewards;
};

// Created on first use. The reset handler frees the object, so the next call starts a new,
// uninitialised state and registers the handler again. References taken from here, including the
// events handed out below, must not be kept across a reset.
BindingState& State() {
    static std::unique_ptr<BindingState> state;
    if (!state) {
        state = std::make_unique<BindingState>();
        Engine::Application::AddResetHandler("crossvane", [] { state.reset(); });
    }
    return *state;
}

// False, with the operation's error logged, while not initialised.
bool Initialized(const char* operation) {
    if (State().initialized) return true;
    Engine::Debug::LogError(std::string("[Crossvane][") + operation +
                            "] Error: First you need to call the method \"Initialize\"");
    return false;
}

// The whole text as a decimal integer.
std::optional<int> Integer(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "12" gives 12 and "-3" gives -3, while "12x", " 12",
    // "+12" and a value too large for int give nothing.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The record in the JSON text; none for an absent text or any other. The text itself is never logged.
template <class Record>
std::optional<Record> ReadRecord(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    // The parser's message is collected but dropped, so each caller logs its own error without
    // quoting the text.
    std::string error;
    const std::optional<Engine::Json> json = Engine::ParseJson(*text, &error);
    return json ? Engine::FromJson<Record>(*json, &error) : std::nullopt;
}

void Raise(Engine::Event<const std::string&>& event, const std::string& placementId) {
    if (!event.Empty()) event.Raise(placementId);
}

}  // namespace

void Crossvane::Initialize(const std::string& appId) {
    // The receiving object is made before the bridge is called, so messages from the SDK have
    // somewhere to arrive.
    GetInstance();
    State().initialized = true;
    Platform::CrossvaneBridge().Call(BridgeHandle::Cached, InitializeMethod, {appId});
}

bool Crossvane::IsInitialized() {
    return State().initialized;
}

void Crossvane::CacheVideo(const std::string& placementId) {
    if (Initialized("CacheVideo"))
        Platform::CrossvaneBridge().Call(BridgeHandle::Cached, CacheVideoMethod, {placementId});
}

bool Crossvane::IsReadyVideo(const std::string& placementId) {
    // Before initialisation this logs the error and answers false without asking the bridge.
    return Initialized("IsReadyVideo") &&
           Platform::CrossvaneBridge().CallBool(BridgeHandle::Cached, IsReadyVideoMethod, {placementId});
}

void Crossvane::ShowVideo(const std::string& placementId) {
    if (Initialized("ShowVideo"))
        Platform::CrossvaneBridge().Call(BridgeHandle::Cached, ShowVideoMethod, {placementId});
}

void Crossvane::AppUserId(const std::string& value) {
    if (Initialized("AppUserId"))
        Platform::CrossvaneBridge().Call(BridgeHandle::Cached, SetAppUserId, {value});
}

void Crossvane::RequestMotivatedRewards() {
    if (Initialized("RequestMotivatedRewards"))
        Platform::CrossvaneBridge().Call(BridgeHandle::Cached, RequestMotivatedRewardsMethod, {});
}

void Crossvane::RemoveMotivatedRewards(const std::vector<std::string>& rewardIds) {
    // An empty list ends here without a bridge call.
    if (!Initialized("RemoveMotivatedRewards") || rewardIds.empty()) return;
    std::string joined;
    for (const std::string& id : rewardIds) {
        // The ids travel as one text separated by line breaks, and empty ones are left out: "a",
        // "" and "b" become "a", a line break and "b".
        if (id.empty()) continue;
        if (!joined.empty()) joined += '\n';
        joined += id;
    }
    Platform::CrossvaneBridge().Call(BridgeHandle::Cached, RemoveMotivatedRewardsMethod, {joined});
}

// The checks run in order and the first failure logs and ends the call: initialised, receipt
// present, signature present, order id readable.
void Crossvane::PurchaseEventAndroid(double price, const std::string& currency,
                                     const std::optional<std::string>& receipt,
                                     const std::optional<std::string>& signature) {
    if (!Initialized("Purchase")) return;
    if (!receipt || receipt->empty()) {
        Engine::Debug::LogError("[Crossvane][PurchaseEventAndroid] Error: receipt is null or empty");
        return;
    }
    if (!signature || signature->empty()) {
        Engine::Debug::LogError("[Crossvane][PurchaseEventAndroid] Error: signature is null or empty");
        return;
    }
    // The order is parsed only to prove that the receipt holds an order id. The bridge gets the
    // receipt text unchanged, because a signature matches only the exact text it was made for.
    const std::optional<OrderId> order = ReadRecord<OrderId>(receipt);
    if (!order || !order->orderId || order->orderId->empty()) {
        Engine::Debug::LogError("[Crossvane][PurchaseEventAndroid] Error: Can't parse receipt!");
        return;
    }
    Platform::CrossvaneBridge().Call(BridgeHandle::Cached, PurchaseMethod,
                                     {price, currency, *receipt, *signature});
}

void Crossvane::LogEnable(bool value) {
    // Logging can be switched before Initialize: a one-off handle serves the call until the cached
    // one exists.
    Platform::CrossvaneBridge().Call(State().initialized ? BridgeHandle::Cached : BridgeHandle::OneOff,
                                     SetLogEnableMethod, {value});
}

void Crossvane::PurchaseEvent(const PurchaseEventArgs* eventArgs) {
    if (!eventArgs) {
        Engine::Debug::LogError("[Crossvane][PurchaseEvent] Error: eventArgs is null!");
        return;
    }
    PurchaseEvent(eventArgs->purchasedProduct);
}

// The receipt is JSON inside JSON: its Payload field is itself a JSON text, whose fields hold the
// purchase data and the signature. Both levels must parse, or one general error is logged. Whether
// the SDK is initialised is checked last, in PurchaseEventAndroid, so a bad product reports its
// own error first.
void Crossvane::PurchaseEvent(const StoreProduct* product) {
    if (!product) {
        Engine::Debug::LogError("[Crossvane][PurchaseEvent] Error: product is null!");
        return;
    }
    if (!product->receipt) {
        Engine::Debug::LogError("[Crossvane][PurchaseEvent] Error: receipt is null!");
        return;
    }
    const std::optional<ReceiptAndroid> receipt = ReadRecord<ReceiptAndroid>(product->receipt);
    const std::optional<GetJson> payload = receipt ? ReadRecord<GetJson>(receipt->Payload) : std::nullopt;
    if (!payload) {
        Engine::Debug::LogError("[Crossvane][PurchaseEvent] Error!");
        return;
    }
    PurchaseEventAndroid(product->localizedPrice, product->isoCurrencyCode, payload->json,
                         payload->signature);
}

// This and the accessors below return the events held in the shared state. They work before
// Initialize, so handlers can be attached ahead of the first message; a reset drops them and they
// must be attached again.
Engine::Event<const std::string&>& Crossvane::VideoDidCache() {
    return State().videoDidCache;
}
Engine::Event<const std::string&, AdError>& Crossvane::VideoDidFailToLoad() {
    return State().videoDidFailToLoad;
}
Engine::Event<const std::string&>& Crossvane::VideoWindowWillDisplay() {
    return State().videoWindowWillDisplay;
}
Engine::Event<const std::string&>& Crossvane::VideoWindowDidDisplay() {
    return State().videoWindowDidDisplay;
}
Engine::Event<const std::string&>& Crossvane::VideoDidDismiss() {
    return State().videoDidDismiss;
}
Engine::Event<const std::string&>& Crossvane::VideoWindowWillClose() {
    return State().videoWindowWillClose;
}
Engine::Event<const std::string&>& Crossvane::VideoWindowDidClose() {
    return State().videoWindowDidClose;
}
Engine::Event<const std::string&>& Crossvane::VideoPostViewDidClick() {
    return State().videoPostViewDidClick;
}
Engine::Event<const std::string&>& Crossvane::VideoReceiveReward() {
    return State().videoReceiveReward;
}
Engine::Event<const std::vector<MotivatedRewardInfo>&, bool&>& Crossvane::ReceiveMotivatedRewards() {
    return State().receiveMotivatedRewards;
}
Engine::Event<AdError>& Crossvane::FailedRequestMotivatedRewards() {
    return State().failedRequestMotivatedRewards;
}

Crossvane* Crossvane::GetInstance() {
    if (Crossvane* instance = State().instance.Get()) return instance;
    // Relies on Awake running inside AddComponent: Awake stores the instance that the next line
    // returns.
    Engine::GameObject::Create(kObjectName)->AddComponent<Crossvane>();
    return State().instance.Get();
}

void Crossvane::Awake() {
    BindingState& state = State();
    // A second component destroys its own object and returns before it registers any message, so
    // the first one stays the only receiver.
    if (state.instance && state.instance.Get() != this) {
        Engine::Debug::LogWarning("[Crossvane][Awake] Warning! Duplicate object for Crossvane!");
        Engine::Destroy(gameObject());
        return;
    }
    state.instance = this;
    // The object has to survive scene changes, or the SDK's messages would lose their receiver.
    Engine::DontDestroyOnLoad(&gameObject());
    // The messages that carry one placement id raise their event with it.
    const std::pair<const char*, Engine::Event<const std::string&>* const> placementMessages[] = {
        {"videoDidCacheEvent", &state.videoDidCache},
        {"videoWindowWillDisplayEvent", &state.videoWindowWillDisplay},
        {"videoWindowDidDisplayEvent", &state.videoWindowDidDisplay},
        {"videoDidDismissEvent", &state.videoDidDismiss},
        {"videoWindowWillCloseEvent", &state.videoWindowWillClose},
        {"videoWindowDidCloseEvent", &state.videoWindowDidClose},
        {"videoPostViewDidClickEvent", &state.videoPostViewDidClick},
        {"videoReceiveRewardEvent", &state.videoReceiveReward}};
    // The captured pointers lead to events inside the state object and are valid as long as that
    // object lives. An argument that isn't a string is ignored.
    for (const auto& entry : placementMessages)
        RegisterMessage(entry.first, [event = entry.second](const Engine::MessageArg& arg) {
            if (const auto* text = std::any_cast<std::string>(&arg)) Raise(*event, *text);
        });
    const std::pair<const char*, void (Crossvane::*)(const std::string&)> textMessages[] = {
        {"videoDidFailToLoadEvent", &Crossvane::videoDidFailToLoadEvent},
        {"receiveMotivatedRewardsEvent", &Crossvane::receiveMotivatedRewardsEvent},
        {"failedRequestMotivatedRewardsEvent", &Crossvane::failedRequestMotivatedRewardsEvent}};
    for (const auto& entry : textMessages)
        RegisterMessage(entry.first, [this, handler = entry.second](const Engine::MessageArg& arg) {
            // Here an argument that isn't a string is passed on as empty text. The two failure
            // handlers drop it, while the rewards handler treats it as an empty list.
            const auto* text = std::any_cast<std::string>(&arg);
            (this->*handler)(text ? *text : std::string());
        });
}

void Crossvane::OnDestroy() {
    // Only a reset removes the kept object; the binding's state goes with it then.
    if (State().instance.Get() == this) State().instance = nullptr;
}

// The text is a placement id and an error code separated by a line break: "video1" and "3" raise
// the event with "video1" and code 3. Any other number of parts, or a code that isn't an integer,
// is dropped without a message. The code is cast as it comes, so handlers may see a value the enum
// doesn't name.
void Crossvane::videoDidFailToLoadEvent(const std::string& text) {
    auto& event = State().videoDidFailToLoad;
    if (event.Empty()) return;
    const std::vector<std::string> parts = Engine::Text::Split(text, "\n");
    if (parts.size() != 2) return;
    if (const std::optional<int> code = Integer(parts[1])) event.Raise(parts[0], static_cast<AdError>(*code));
}

void Crossvane::receiveMotivatedRewardsEvent(const std::string& text) {
    BindingState& state = State();
    // With no subscriber the message is left alone: nothing is parsed and no reward is removed.
    if (state.receiveMotivatedRewards.Empty()) return;
    const auto fail = [&state] {
        if (!state.failedRequestMotivatedRewards.Empty())
            state.failedRequestMotivatedRewards.Raise(AdError::InternalError);
    };
    std::vector<MotivatedRewardInfo> rewards;
    // Each line is one reward of three fields: "r1&arg=coins&arg=50" gives "r1", "coins" and 50.
    // Empty lines are skipped.
    for (const std::string& line : Engine::Text::Split(text, "\n")) {
        if (line.empty()) continue;
        const std::vector<std::string> parts = Engine::Text::Split(line, "&arg=");
        const std::optional<int> amount = parts.size() == 3 ? Integer(parts[2]) : std::nullopt;
        // One malformed line rejects the whole message. Subscribers get the failure event in place
        // of a partial list, and nothing is removed.
        if (!amount) {
            fail();
            return;
        }
        rewards.emplace_back(parts[0], parts[1], *amount);
    }
    // Subscribers answer through this flag, which they all share, so the last one to write it
    // decides. Left false, the rewards are not removed. An empty list is still raised, but asks
    // for no removal.
    bool forget = false;
    state.receiveMotivatedRewards.Raise(rewards, forget);
    if (!forget || rewards.empty()) return;
    std::vector<std::string> ids;
    for (const MotivatedRewardInfo& reward : rewards) ids.push_back(reward.RewardId());
    // The rewards have already been handed out by now, so an exception from the removal is logged
    // here and goes no further.
    try {
        RemoveMotivatedRewards(ids);
    } catch (const std::exception&) {
        Engine::Debug::LogError("[Crossvane][receiveMotivatedRewardsEvent] Error remove motivated rewards.");
    }
}

void Crossvane::failedRequestMotivatedRewardsEvent(const std::string& text) {
    auto& event = State().failedRequestMotivatedRewards;
    // Text that isn't a whole integer is dropped without raising the event.
    if (const std::optional<int> code = Integer(text); code && !event.Empty())
        event.Raise(static_cast<AdError>(*code));
}

}  // namespace CrossvaneSDK
