#include "analytics/DevToDevWrapper.h"

namespace Norvanes::Analytics {

void DevToDevWrapper::Init() {
    tutorialNative_ = std::make_unique<DevToDevAnalytics::TutorialNative_Event>();
    currencyAccrualNative_ = std::make_unique<DevToDevAnalytics::CurrencyAccrualNative_Event>();
    balance_ = std::make_unique<DevToDevAnalytics::Balance_Event>();
}

}  // namespace Norvanes::Analytics
