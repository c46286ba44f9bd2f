/*
 * Creates the thirteen event objects that DevToDevWrapper hands out.
 */
#include "analytics/DevToDevWrapper.h"

namespace Norvanes::Analytics {

// Must run before an accessor's result is used, since the pointers are null until then. A second
// call replaces the objects and destroys the old ones, so a pointer taken earlier would dangle.
void DevToDevWrapper::Init() {
    using namespace DevToDevAnalytics;
    tutorialNative_ = std::make_unique<TutorialNative_Event>();
    levelUpNative_ = std::make_unique<LevelUpNative_Event>();
    currencyAccrualNative_ = std::make_unique<CurrencyAccrualNative_Event>();
    inAppPurchaseNative_ = std::make_unique<InAppPurchaseNative_Event>();
    realPaymentNative_ = std::make_unique<RealPaymentNative_Event>();
    startProgressionNative_ = std::make_unique<StartProgressionNative_Event>();
    endProgressionNative_ = std::make_unique<EndProgressionNative_Event>();
    buyIap_ = std::make_unique<BuyIAP_Event>();
    levelAttempts_ = std::make_unique<LevelAttempts_Event>();
    currencySpent_ = std::make_unique<CurrencySpent_Event>();
    currencyReceived_ = std::make_unique<CurrencyReceived_Event>();
    quest_ = std::make_unique<Quest_Event>();
    // Inside the using-directive this is the event from the devtodev folder, which needs no sink
    // name, unlike the Balance_Event built with one.
    balance_ = std::make_unique<Balance_Event>();
}

}  // namespace Norvanes::Analytics
