#pragma once

#include <string>

#include "platform/SdkCallLog.h"

namespace Platform {

// What ends a progression (a level attempt) of the game-analytics service.
struct ProgressionEndParams {
    int difficulty = 0;
    bool successfulCompletion = false;
    int duration = 0;  // seconds
    SdkParameters spent;
    SdkParameters earned;
};

// The game-analytics service's SDK: custom events with typed parameters, its own reports and the user id.
class IGameAnalyticsSdk {
public:
    virtual ~IGameAnalyticsSdk() = default;
    virtual void CustomEvent(const std::string& name, const SdkParameters& parameters) = 0;
    virtual void Tutorial(int step) = 0;
    virtual void LevelUp(int level, const SdkParameters& resources) = 0;
    // accrualType: Earned 0, Purchased 1.
    virtual void CurrencyAccrual(int amount, const std::string& currencyName, int accrualType) = 0;
    virtual void InAppPurchase(const std::string& purchaseId, const std::string& purchaseType, int amount,
                               int price, const std::string& currency) = 0;
    virtual void RealPayment(const std::string& paymentId, float inAppPrice, const std::string& inAppName,
                             const std::string& inAppCurrencyISOCode) = 0;
    virtual void StartProgressionEvent(const std::string& name, const SdkParameters& parameters) = 0;
    virtual void EndProgressionEvent(const std::string& name, const ProgressionEndParams& parameters) = 0;
    virtual void SetUserId(const std::string& id) = 0;
};

// Desktop stand-in: records every call in the SDK call log (sink "DevToDev"), the arguments in the order
// above, a parameter set as one argument; whole numbers as whole numbers.
class DesktopGameAnalyticsSdk : public IGameAnalyticsSdk {
public:
    static constexpr const char* kSink = "DevToDev";

    void CustomEvent(const std::string& name, const SdkParameters& parameters) override;
    void Tutorial(int step) override;
    void LevelUp(int level, const SdkParameters& resources) override;
    void CurrencyAccrual(int amount, const std::string& currencyName, int accrualType) override;
    void InAppPurchase(const std::string& purchaseId, const std::string& purchaseType, int amount, int price,
                       const std::string& currency) override;
    void RealPayment(const std::string& paymentId, float inAppPrice, const std::string& inAppName,
                     const std::string& inAppCurrencyISOCode) override;
    void StartProgressionEvent(const std::string& name, const SdkParameters& parameters) override;
    void EndProgressionEvent(const std::string& name, const ProgressionEndParams& parameters) override;
    void SetUserId(const std::string& id) override;
};

}  // namespace Platform
