#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analytics/sdk/BackOffice.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace CrossvaneSDK {

enum class AdError {
    ErrorNone = 0,
    ErrorNoAds = 1,
    ErrorNoFreeDiskSpace = 2,
    ErrorNoConnectionToServer = 3,
    InternalError = 4
};

// One reward the SDK reports for a promoted app.
class MotivatedRewardInfo {
public:
    MotivatedRewardInfo(std::string rewardId, std::string appName, int amountOfReward)
        : rewardId_(std::move(rewardId)), appName_(std::move(appName)), amountOfReward_(amountOfReward) {}
    const std::string& RewardId() const { return rewardId_; }
    const std::string& AppName() const { return appName_; }
    int AmountOfReward() const { return amountOfReward_; }

private:
    std::string rewardId_, appName_;
    int amountOfReward_;
};

// A store product as the purchase report reads it.
struct StoreProduct {
    std::optional<std::string> receipt;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
};
// A store purchase event: the product bought.
struct PurchaseEventArgs {
    const StoreProduct* purchasedProduct = nullptr;
};

// The game's side of the Crossvane SDK over its bridge (Platform::CrossvaneBridge). Initialised from the
// first Initialize for the rest of the process; the SDK answers through messages to the scene object
// "Crossvane", made then and kept over scene loads, which raise the static events below.
class Crossvane final : public Engine::Component {
public:
    static constexpr const char* kObjectName = "Crossvane";
    // The bridge class on Android.
    static constexpr const char* AndroidClassPath = "com.crossvane.sdk.unity.CrossvaneBridge";

    static constexpr const char* InitializeMethod = "initialize";
    static constexpr const char* CacheVideoMethod = "cacheVideo";
    static constexpr const char* IsReadyVideoMethod = "isReadyVideo";
    static constexpr const char* ShowVideoMethod = "showVideo";
    static constexpr const char* SetAppUserId = "setAppUserId";
    static constexpr const char* RequestMotivatedRewardsMethod = "requestMotivatedRewards";
    static constexpr const char* RemoveMotivatedRewardsMethod = "removeMotivatedRewards";
    static constexpr const char* PurchaseMethod = "eventPurchase";
    static constexpr const char* SetLogEnableMethod = "setLogEnable";

    // The records of a store receipt, the same as the back office reads.
    using ReceiptAndroid = BackOfficeSDK::BackOffice::ReceiptAndroid;
    using GetJson = BackOfficeSDK::BackOffice::GetJson;
    using OrderId = BackOfficeSDK::BackOffice::OrderId;

    static void Initialize(const std::string& appId);
    static bool IsInitialized();
    // Each of these logs its error and does nothing else while not initialised.
    static void CacheVideo(const std::string& placementId);
    // False while not initialised.
    static bool IsReadyVideo(const std::string& placementId);
    static void ShowVideo(const std::string& placementId);
    static void AppUserId(const std::string& value);
    static void RequestMotivatedRewards();
    // Sends the non-empty ids joined by line feeds; an empty list sends nothing.
    static void RemoveMotivatedRewards(const std::vector<std::string>& rewardIds);
    static void PurchaseEventAndroid(double price, const std::string& currency,
                                     const std::optional<std::string>& receipt,
                                     const std::optional<std::string>& signature);
    // Also before initialising, through a handle made for the call.
    static void LogEnable(bool value);
    // iOS only: nothing here.
    static void PurchaseEventIOS(double, const std::string&, const std::string&) {}
    // Reads the Android receipt of the purchase event's product, or of the product, and reports it.
    static void PurchaseEvent(const PurchaseEventArgs* eventArgs);
    static void PurchaseEvent(const StoreProduct* product);

    static Engine::Event<const std::string&>& VideoDidCache();
    static Engine::Event<const std::string&, AdError>& VideoDidFailToLoad();
    static Engine::Event<const std::string&>& VideoWindowWillDisplay();
    static Engine::Event<const std::string&>& VideoWindowDidDisplay();
    static Engine::Event<const std::string&>& VideoDidDismiss();
    static Engine::Event<const std::string&>& VideoWindowWillClose();
    static Engine::Event<const std::string&>& VideoWindowDidClose();
    static Engine::Event<const std::string&>& VideoPostViewDidClick();
    static Engine::Event<const std::string&>& VideoReceiveReward();
    // The listener answers through the bool: of several, the last one's answer counts. True has the SDK
    // forget the delivered rewards.
    static Engine::Event<const std::vector<MotivatedRewardInfo>&, bool&>& ReceiveMotivatedRewards();
    static Engine::Event<AdError>& FailedRequestMotivatedRewards();

    // The component, made with its scene object when there is none.
    static Crossvane* GetInstance();

    // The SDK's messages.
    void videoDidFailToLoadEvent(const std::string& text);
    void receiveMotivatedRewardsEvent(const std::string& text);
    void failedRequestMotivatedRewardsEvent(const std::string& text);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace CrossvaneSDK
