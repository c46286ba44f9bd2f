#pragma once

#include <memory>

#include "analytics/devtodev/Balance_Event.h"
#include "analytics/devtodev/CurrencyAccrualNative_Event.h"
#include "analytics/devtodev/TutorialNative_Event.h"

namespace Norvanes::Analytics {

// The registry of game-analytics event objects, made once by Init.
class DevToDevWrapper {
public:
    void Init();

    DevToDevAnalytics::TutorialNative_Event* TutorialNative() const { return tutorialNative_.get(); }
    DevToDevAnalytics::CurrencyAccrualNative_Event* CurrencyAccrualNative() const {
        return currencyAccrualNative_.get();
    }
    DevToDevAnalytics::Balance_Event* Balance() const { return balance_.get(); }

private:
    std::unique_ptr<DevToDevAnalytics::TutorialNative_Event> tutorialNative_;
    std::unique_ptr<DevToDevAnalytics::CurrencyAccrualNative_Event> currencyAccrualNative_;
    std::unique_ptr<DevToDevAnalytics::Balance_Event> balance_;
};

}  // namespace Norvanes::Analytics
