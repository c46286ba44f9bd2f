#include "analytics/DevToDevWrapper.h"

#include "analytics/AnalyticsSink.h"

namespace Norvanes::Analytics {

void DevToDevWrapper::Init() {
    tutorialNative_ = std::make_unique<DevToDevAnalytics::TutorialNative_Event>();
    quest_ = std::make_unique<Quest_Event>(AnalyticsSink::DEV_TO_DEV);
    currencyAccrualNative_ = std::make_unique<DevToDevAnalytics::CurrencyAccrualNative_Event>();
    inAppPurchaseNative_ = std::make_unique<DevToDevAnalytics::InAppPurchaseNative_Event>();
    endProgressionNative_ = std::make_unique<DevToDevAnalytics::EndProgressionNative_Event>();
    levelAttempts_ = std::make_unique<DevToDevAnalytics::LevelAttempts_Event>();
    startProgressionNative_ = std::make_unique<DevToDevAnalytics::StartProgressionNative_Event>();
    currencySpent_ = std::make_unique<DevToDevAnalytics::CurrencySpent_Event>();
    currencyReceived_ = std::make_unique<DevToDevAnalytics::CurrencyReceived_Event>();
    balance_ = std::make_unique<Balance_Event>(AnalyticsSink::DEV_TO_DEV);
    levelUpNative_ = std::make_unique<DevToDevAnalytics::LevelUpNative_Event>();
}

}  // namespace Norvanes::Analytics
