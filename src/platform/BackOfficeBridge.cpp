/*
 * Logs bridge calls and plays the library's side by queuing replies. `Call` stamps each reply with
 * the current frame, and `OnFrame` delivers it to the scene object on a later one, so a caller
 * never gets its answer inside its own call.
 */
#include "platform/BackOfficeBridge.h"

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Json.h"

namespace Platform {

namespace {

// The order id of a store receipt's purchase data; empty when it has none.
std::string OrderIdOf(const SdkArgument& receipt) {
    // An argument that is not text, text that does not parse, a non-object and a missing or
    // non-string "orderId" all end as an empty id.
    const auto* text = std::get_if<std::string>(&receipt);
    if (!text) return {};
    std::string error;
    const std::optional<Engine::Json> json = Engine::ParseJson(*text, &error);
    if (!json || !json->is_object()) return {};
    const auto it = json->find("orderId");
    return it != json->end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

void DesktopBackOfficeBridge::Record(BridgeHandle handle, const std::string& method,
                                     std::vector<SdkArgument> arguments) {
    SdkCallLog::Record({kSink, method, std::move(arguments),
                        handle == BridgeHandle::Cached ? "cached" : "one-off",
                        Engine::DeviceClock::UnixMilliseconds()});
}

void DesktopBackOfficeBridge::Call(BridgeHandle handle, const std::string& method,
                                   const std::vector<SdkArgument>& arguments) {
    Record(handle, method, arguments);
    const long long frame = Engine::Time::frameCount();
    if (method == "appOpen") {
        messages_.push_back({frame, "receiveInitialize", "true"});
    } else if (method == "validatePurchase" && !arguments.empty()) {
        const std::string orderId = OrderIdOf(arguments.front());
        const auto scripted = validationStatus.find(orderId);
        // An order "A1" scripted as 2 answers "A1\n2"; with no script it answers "A1\n1". A
        // receipt without an id is looked up under the empty string.
        const int status = scripted != validationStatus.end() ? scripted->second : 1;
        messages_.push_back(
            {frame, "receivePurchaseValidationStatus", orderId + "\n" + std::to_string(status)});
    }
}

bool DesktopBackOfficeBridge::CallBool(BridgeHandle handle, const std::string& method) {
    Record(handle, method, {});
    return method == "isInitialized" && isInitialized;
}

std::optional<std::string> DesktopBackOfficeBridge::CallText(BridgeHandle handle, const std::string& method) {
    Record(handle, method, {});
    return method == "getInstallUID" ? installUid : std::nullopt;
}

void DesktopBackOfficeBridge::OnFrame() {
    const long long frame = Engine::Time::frameCount();
    std::vector<Message> due;
    // Due replies are moved out before any is sent, because a receiver may call the bridge again
    // and grow `messages_` during the loop. Queue order is kept.
    std::erase_if(messages_, [&](Message& m) {
        if (m.frame >= frame) return false;
        due.push_back(std::move(m));
        return true;
    });
    for (const Message& m : due) {
        // Set before the message goes out, so a receiver that asks "isInitialized" already gets
        // true. This holds even when the scene object is not found and the message is dropped.
        if (m.method == "receiveInitialize") isInitialized = true;
        if (Engine::GameObject* target = Engine::GameObject::Find(kObject))
            target->SendMessage(m.method, Engine::MessageArg(m.text));
    }
}

}  // namespace Platform
