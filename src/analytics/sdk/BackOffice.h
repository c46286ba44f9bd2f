#pragma once

#include <functional>
#include <optional>
#include <string>

#include "analytics/sdk/CustomParams.h"
#include "analytics/sdk/LevelAttemptInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/JsonRecord.h"

namespace BackOfficeSDK {

// The bridge's method names.
namespace MethodNames {
inline constexpr const char* AppOpen = "appOpen";
inline constexpr const char* Purchase = "purchase";
inline constexpr const char* SetGameUserId = "setGameUserId";
inline constexpr const char* SendEvent = "sendEvent";
inline constexpr const char* SetLogEnable = "setLogEnable";
inline constexpr const char* isInitialized = "isInitialized";
inline constexpr const char* SetTrackerId = "setTrackerId";
inline constexpr const char* SetReferrer = "setReferrer";
inline constexpr const char* SetPushToken = "setPushToken";
inline constexpr const char* ValidatePurchase = "validatePurchase";
inline constexpr const char* GetInstallUID = "getInstallUID";
}  // namespace MethodNames

enum class ValidatePurchaseStatus { NotValid = 0, Valid = 1, ValidAlreadySent = 2 };

using OnValidatePurchase =
    std::function<void(const std::optional<std::string>& transactionId, ValidatePurchaseStatus status)>;

// A store product as the validation reads it: its receipt text.
struct StoreProduct {
    std::optional<std::string> receipt;
};
// A store purchase event: the product bought.
struct PurchaseEventArgs {
    const StoreProduct* purchasedProduct = nullptr;
};

// The game's side of the back-office channel over the library's bridge (Platform::BackOfficeBridge). The
// channel opens with AppOpen and stays open for the process; the library answers through messages to the
// scene object "BackOffice", made at the first opening and kept over scene loads.
class BackOffice final : public Engine::Component {
public:
    static constexpr const char* kObjectName = "BackOffice";

    struct ReceiptAndroid {
        std::optional<std::string> Payload;
        ENGINE_JSON_FIELDS(Payload)
    };
    struct GetJson {
        std::optional<std::string> json;
        std::optional<std::string> signature;
        ENGINE_JSON_FIELDS(json, signature)
    };
    struct OrderId {
        std::optional<std::string> orderId;
        ENGINE_JSON_FIELDS(orderId)
    };

    // Opens the channel (again, when open): "appOpen" with the app id, the game user id and the device's
    // graphics vendor and name.
    static void AppOpen(const std::optional<std::string>& appId,
                        const std::optional<std::string>& gameUserId = std::nullopt);
    static bool IsOpened();

    // Each of these is dropped, with an error logged, while the channel is not open.
    static void Purchase(double price, const std::string& currency, const std::string& productId,
                         const std::optional<std::string>& transactionId);
    static void SetGameUserId(const std::string& value);
    static void SetTrackerId(const std::string& value);
    static void SetPushToken(const std::string& value);
    static void SetReferrer(const std::string& value);
    // No parameters pass three absent map texts. An event sent before the opening is lost.
    static void SendEvent(const std::string& eventName, const CustomParams* param);
    static void LevelAttempt(const LevelAttemptInfo& info);
    static void ProductMovement(const ProductMovementInfo& info);

    // These reach the bridge also before the opening, through a handle made for the call.
    static void SetLogEnable(bool value);
    static bool IsInitialized();
    // None before the opening.
    static std::optional<std::string> InstallUID();

    // iOS only: nothing here.
    static void SetClientVersion(const std::string&) {}
    static void ValidatePurchaseIOS(const std::string&, const OnValidatePurchase&) {}

    // The purchase's receipt checked by the library; the callback hears the order id and the status once,
    // NotValid for every failure here.
    static void ValidatePurchase(const PurchaseEventArgs* eventArgs, OnValidatePurchase callback);
    static void ValidatePurchase(const StoreProduct* product, OnValidatePurchase callback);
    static void ValidatePurchaseAndroid(const std::optional<std::string>& receipt,
                                        const std::optional<std::string>& signature,
                                        OnValidatePurchase callback);

    // Raised by "receiveInitialize".
    static Engine::Event<bool>& Initialize();
    // The component, made with its scene object when there is none.
    static BackOffice* GetInstance();

    // The library's messages.
    void receiveInitialize(const std::string& text);
    void receivePurchaseValidationStatus(const std::string& data);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace BackOfficeSDK
