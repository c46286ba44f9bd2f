/*
 * Connects the game to the back-office SDK through the platform bridge. AppOpen creates the
 * receiving object and opens the channel; until then events and identity setters are logged and
 * dropped. Purchase validation is asynchronous: the callback waits under its order id until the
 * platform sends a message back to the object, which finds it and runs it once. All of this shares
 * one ChannelState, which lives until the application's reset.
 */
#include "analytics/sdk/BackOffice.h"

#include <any>
#include <cctype>
#include <charconv>
#include <map>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "platform/Platform.h"

namespace BackOfficeSDK {

namespace {

using Platform::BridgeHandle;
using Platform::SdkArgument;

// Everything the static methods share. Keeping it in one object lets a reset drop the open flag,
// the waiting callbacks and the subscribers together.
struct ChannelState {
    // The cached bridge handle: the channel is open exactly while it is present.
    bool opened = false;
    // Validations still waiting for an answer, by order id.
    std::map<std::string, OnValidatePurchase> callbacks;
    Engine::Ref<BackOffice> instance;
    Engine::Event<bool> initialize;
};

// Builds the state on first use and registers the handler that drops it on reset; the next call
// then starts over with a closed channel. References taken from here do not outlive a reset.
ChannelState& State() {
    static std::unique_ptr<ChannelState> state;
    if (!state) {
        state = std::make_unique<ChannelState>();
        Engine::Application::AddResetHandler("back office", [] { state.reset(); });
    }
    return *state;
}

const char* const kBeforeOpening = " Error: before sending an event, you need to call the method \"AppOpen\"";

// Calls through the cached handle; logs and drops the call while there is none.
void CallOpened(const char* operation, const char* method, std::vector<SdkArgument> arguments) {
    if (!State().opened) {
        Engine::Debug::LogError(std::string("[BackOffice][") + operation + "]" + kBeforeOpening);
        return;
    }
    Platform::BackOfficeBridge().Call(BridgeHandle::Cached, method, arguments);
}

// Keeps a null text apart from an empty one: null becomes an argument without a value.
SdkArgument Text(const std::optional<std::string>& text) {
    return text ? SdkArgument(*text) : SdkArgument();
}

const char* const kValidate = "[BackOffice][ValidatePurchase] Error";
const char* const kValidateAndroid = "[BackOffice][ValidatePurchaseAndroid] Error";

// The record in the JSON text; none (the failure logged under `step`) when the text is no such record.
template <class Record>
std::optional<Record> ReadRecord(const std::optional<std::string>& text, const char* step) {
    // A null text ends here without a log entry; only text that fails to parse or to convert is
    // logged.
    if (!text) return std::nullopt;
    std::string error;
    const std::optional<Engine::Json> json = Engine::ParseJson(*text, &error);
    std::optional<Record> record = json ? Engine::FromJson<Record>(*json, &error) : std::nullopt;
    if (!record) Engine::Debug::LogError(std::string(step) + "! " + error);
    return record;
}

}  // namespace

void BackOffice::AppOpen(const std::optional<std::string>& appId,
                         const std::optional<std::string>& gameUserId) {
    // The receiving object is created before the bridge call, so that it is there when the
    // platform's messages arrive.
    GetInstance();
    State().opened = true;
    const Platform::ISystemInfo& system = Platform::SystemInfo();
    const std::string device = system.GraphicsDeviceVendor() + " " + system.GraphicsDeviceName();
    Platform::BackOfficeBridge().Call(BridgeHandle::Cached, MethodNames::AppOpen,
                                      {Text(appId), Text(gameUserId), device});
}

bool BackOffice::IsOpened() {
    return State().opened;
}

void BackOffice::Purchase(double price, const std::string& currency, const std::string& productId,
                          const std::optional<std::string>& transactionId) {
    // A missing transaction id is sent as empty text here, unlike the ids in AppOpen, which stay
    // null.
    CallOpened("Purchase", MethodNames::Purchase, {price, currency, productId, transactionId.value_or("")});
}

void BackOffice::SetGameUserId(const std::string& value) {
    CallOpened("GameUserId", MethodNames::SetGameUserId, {value});
}

void BackOffice::SetTrackerId(const std::string& value) {
    CallOpened("TrackerId", MethodNames::SetTrackerId, {value});
}

void BackOffice::SetPushToken(const std::string& value) {
    CallOpened("PushToken", MethodNames::SetPushToken, {value});
}

void BackOffice::SetReferrer(const std::string& value) {
    CallOpened("Referrer", MethodNames::SetReferrer, {value});
}

void BackOffice::SendEvent(const std::string& eventName, const CustomParams* param) {
    if (!param) {
        // The argument count stays at four without parameters, with three empty values in place of
        // the maps.
        CallOpened("SendEvent", MethodNames::SendEvent, {eventName, {}, {}, {}});
        return;
    }
    CallOpened("SendEvent", MethodNames::SendEvent,
               {eventName, param->DoubleMap(), param->LongMap(), param->StringMap()});
}

void BackOffice::LevelAttempt(const LevelAttemptInfo& info) {
    const CustomParams param = info.toCustomParams();
    SendEvent("EventsLevelAttempts", &param);
}

void BackOffice::ProductMovement(const ProductMovementInfo& info) {
    const CustomParams param = info.toCustomParams();
    SendEvent("EventsProductMovement", &param);
}

void BackOffice::SetLogEnable(bool value) {
    // Usable before AppOpen: while the channel is closed, the call goes through a one-off handle
    // instead of the cached one.
    Platform::BackOfficeBridge().Call(State().opened ? BridgeHandle::Cached : BridgeHandle::OneOff,
                                      MethodNames::SetLogEnable, {value});
}

bool BackOffice::IsInitialized() {
    return Platform::BackOfficeBridge().CallBool(State().opened ? BridgeHandle::Cached : BridgeHandle::OneOff,
                                                 MethodNames::isInitialized);
}

std::optional<std::string> BackOffice::InstallUID() {
    // There is no one-off path here, so the id is absent until AppOpen has run.
    if (!State().opened) return std::nullopt;
    return Platform::BackOfficeBridge().CallText(BridgeHandle::Cached, MethodNames::GetInstallUID);
}

// Null eventArgs are only logged, and the callback does not run.
void BackOffice::ValidatePurchase(const PurchaseEventArgs* eventArgs, OnValidatePurchase callback) {
    if (!eventArgs) {
        Engine::Debug::LogError(std::string(kValidate) + ": eventArgs is null!");
        return;
    }
    ValidatePurchase(eventArgs->purchasedProduct, std::move(callback));
}

void BackOffice::ValidatePurchase(const StoreProduct* product, OnValidatePurchase callback) {
    if (!product) {
        Engine::Debug::LogError(std::string(kValidate) + ": product is null!");
        return;
    }
    // The receipt is nested: its JSON holds a Payload text, which is JSON again and holds the
    // purchase json and its signature. Each layer needs its own read, and a failure in either
    // leaves payload empty.
    const std::optional<ReceiptAndroid> receipt = ReadRecord<ReceiptAndroid>(product->receipt, kValidate);
    const std::optional<GetJson> payload =
        receipt ? ReadRecord<GetJson>(receipt->Payload, kValidate) : std::nullopt;
    if (!payload) {
        // An unreadable receipt is no valid purchase: the caller hears so rather than nothing.
        if (callback) callback(std::nullopt, ValidatePurchaseStatus::NotValid);
        return;
    }
    ValidatePurchaseAndroid(payload->json, payload->signature, std::move(callback));
}

// Checks everything locally before asking the platform. From the callback check on, each early
// exit answers NotValid, and passes the order id along once it has been read. Only a request that
// passes all checks is left waiting for a message.
void BackOffice::ValidatePurchaseAndroid(const std::optional<std::string>& receipt,
                                         const std::optional<std::string>& signature,
                                         OnValidatePurchase callback) {
    if (!callback) {
        Engine::Debug::LogError(std::string(kValidateAndroid) + ": Callback is null!");
        return;
    }
    const std::optional<OrderId> order = ReadRecord<OrderId>(receipt, kValidateAndroid);
    if (!order || !order->orderId) {
        Engine::Debug::LogError(std::string(kValidateAndroid) + ": Can't parse receipt!");
        callback(std::nullopt, ValidatePurchaseStatus::NotValid);
        return;
    }
    const std::string& orderId = *order->orderId;
    if (!State().opened) {
        Engine::Debug::LogError(std::string(kValidateAndroid) +
                                ": before validate purchase, you need to call the method \"AppOpen\"");
        callback(orderId, ValidatePurchaseStatus::NotValid);
        return;
    }
    if (!signature) {
        Engine::Debug::LogError(std::string(kValidateAndroid) + ": signature is null!");
        callback(orderId, ValidatePurchaseStatus::NotValid);
        return;
    }
    if (orderId.empty()) {
        Engine::Debug::LogError(std::string(kValidateAndroid) + ": Receipt doesn't contain orderId!");
        callback(orderId, ValidatePurchaseStatus::NotValid);
        return;
    }
    // Stored before the bridge call so that even an immediate answer finds it. A second request
    // for the same order id replaces the callback still waiting.
    State().callbacks[orderId] = std::move(callback);
    // Dereferencing receipt is valid here because ReadRecord yields no order for a null text, and
    // signature was checked above.
    Platform::BackOfficeBridge().Call(BridgeHandle::Cached, MethodNames::ValidatePurchase,
                                      {*receipt, *signature});
}

Engine::Event<bool>& BackOffice::Initialize() {
    return State().initialize;
}

// Creates the object on demand. The new component is not stored here: Awake registers it in the
// state, and the last line reads it from there.
BackOffice* BackOffice::GetInstance() {
    if (BackOffice* instance = State().instance.Get()) return instance;
    Engine::GameObject::Create(kObjectName)->AddComponent<BackOffice>();
    return State().instance.Get();
}

void BackOffice::Awake() {
    ChannelState& state = State();
    // The first object wins. A later one destroys itself and returns before registering messages,
    // so the instance in use is untouched.
    if (state.instance && state.instance.Get() != this) {
        Engine::Debug::LogWarning("[BackOffice][Awake] Warning! Duplicate object for BackOffice!");
        Engine::Destroy(gameObject());
        return;
    }
    state.instance = this;
    Engine::DontDestroyOnLoad(&gameObject());
    // The names must match those the platform sends to. Each handler expects a std::string; an
    // argument of another type makes any_cast throw, and the catch turns that into a log entry.
    RegisterMessage("receiveInitialize", [this](const Engine::MessageArg& arg) {
        try {
            receiveInitialize(std::any_cast<std::string>(arg));
        } catch (const std::exception& e) {
            Engine::Debug::LogError(std::string("[BackOffice][receiveInitialize] Error:") + e.what());
        }
    });
    RegisterMessage("receivePurchaseValidationStatus", [this](const Engine::MessageArg& arg) {
        try {
            receivePurchaseValidationStatus(std::any_cast<std::string>(arg));
        } catch (const std::exception& e) {
            Engine::Debug::LogError(std::string("[BackOffice][receivePurchaseValidationStatus] Error:") +
                                    e.what());
        }
    });
}

void BackOffice::OnDestroy() {
    // Only a reset removes the kept object; the channel's state goes with it then.
    if (State().instance.Get() == this) State().instance = nullptr;
}

// Trimming and lowering make " True" count as true; any other word, or empty text, raises the
// event with false.
void BackOffice::receiveInitialize(const std::string& text) {
    std::string word = Engine::Text::Trim(text);
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    State().initialize.Raise(word == "true");
}

void BackOffice::receivePurchaseValidationStatus(const std::string& data) {
    // The message is the order id, one line break and the status number. Without a break, or with
    // more than one, it is ignored and the callback keeps waiting.
    const std::size_t split = data.find('\n');
    if (split == std::string::npos || data.find('\n', split + 1) != std::string::npos) return;
    const std::string orderId = data.substr(0, split);
    const std::string_view statusText = std::string_view(data).substr(split + 1);
    // "A17\n2" gives order A17 with status 2. The number must fill the whole rest of the text, so
    // "2x" falls back to 0, as does 7, which is out of range.
    int status = 0;
    const auto [end, error] =
        std::from_chars(statusText.data(), statusText.data() + statusText.size(), status);
    // An unreadable or unknown status is no valid purchase.
    if (error != std::errc() || end != statusText.data() + statusText.size() || status < 0 || status > 2)
        status = 0;
    ChannelState& state = State();
    const auto found = state.callbacks.find(orderId);
    if (found == state.callbacks.end()) return;
    // The entry is removed before the callback runs, so the callback may start a new validation of
    // the same order without losing its entry, and a repeated message finds nothing to run.
    const OnValidatePurchase callback = std::move(found->second);
    state.callbacks.erase(found);
    callback(orderId, static_cast<ValidatePurchaseStatus>(status));
}

}  // namespace BackOfficeSDK
