#pragma once

#include <memory>

#include "analytics/Balance_Event.h"
#include "analytics/Quest_Event.h"
#include "analytics/backoffice/Ad_Event.h"
#include "analytics/backoffice/CrossPromoIcon_Event.h"
#include "analytics/backoffice/CurrencyEvents.h"
#include "analytics/backoffice/DragonTricks_Event.h"
#include "analytics/backoffice/LevelAttemptsStart_Event.h"
#include "analytics/backoffice/LevelAttempts_Event.h"
#include "analytics/backoffice/LevelSetup_Event.h"
#include "analytics/backoffice/ProductMovement_Event.h"
#include "analytics/backoffice/RateApp_Event.h"
#include "analytics/backoffice/Special_Event.h"
#include "analytics/backoffice/TradeShops_Event.h"
#include "analytics/backoffice/Tutorial_v2_Event.h"
#include "analytics/backoffice/Unsync_Event.h"

namespace Norvanes::Analytics {

// The registry of back-office event objects, made once by Init.
class BackOfficeWrapper {
public:
    void Init();

    BackOfficeAnalytics::LevelSetup_Event* LevelSetup() const { return levelSetup_.get(); }
    BackOfficeAnalytics::LevelAttempts_Event* LevelAttempts() const { return levelAttempts_.get(); }
    BackOfficeAnalytics::LevelAttemptsStart_Event* LevelAttemptsStart() const {
        return levelAttemptsStart_.get();
    }
    BackOfficeAnalytics::CurrencySpent_Event* CurrencySpent() const { return currencySpent_.get(); }
    BackOfficeAnalytics::CurrencyReceived_Event* CurrencyReceived() const { return currencyReceived_.get(); }
    Balance_Event* Balance() const { return balance_.get(); }
    BackOfficeAnalytics::ProductMovement_Event* ProductMovement() const { return productMovement_.get(); }
    BackOfficeAnalytics::Tutorial_v2_Event* Tutorial_V2() const { return tutorialV2_.get(); }
    BackOfficeAnalytics::RateApp_Event* RateApp() const { return rateApp_.get(); }
    BackOfficeAnalytics::Unsync_Event* Unsync() const { return unsync_.get(); }
    Quest_Event* Quest() const { return quest_.get(); }
    BackOfficeAnalytics::Ad_Event* Ad() const { return ad_.get(); }
    BackOfficeAnalytics::CrossPromoIcon_Event* CrossPromoIcon() const { return crossPromoIcon_.get(); }
    BackOfficeAnalytics::DragonTricks_Event* DragonTricks() const { return dragonTricks_.get(); }
    BackOfficeAnalytics::Special_Event* Special() const { return special_.get(); }
    BackOfficeAnalytics::TradeShops_Event* TradeShops() const { return tradeShops_.get(); }

private:
    std::unique_ptr<BackOfficeAnalytics::LevelSetup_Event> levelSetup_;
    std::unique_ptr<BackOfficeAnalytics::LevelAttempts_Event> levelAttempts_;
    std::unique_ptr<BackOfficeAnalytics::LevelAttemptsStart_Event> levelAttemptsStart_;
    std::unique_ptr<BackOfficeAnalytics::CurrencySpent_Event> currencySpent_;
    std::unique_ptr<BackOfficeAnalytics::CurrencyReceived_Event> currencyReceived_;
    std::unique_ptr<Balance_Event> balance_;
    std::unique_ptr<BackOfficeAnalytics::ProductMovement_Event> productMovement_;
    std::unique_ptr<BackOfficeAnalytics::Tutorial_v2_Event> tutorialV2_;
    std::unique_ptr<BackOfficeAnalytics::RateApp_Event> rateApp_;
    std::unique_ptr<BackOfficeAnalytics::Unsync_Event> unsync_;
    std::unique_ptr<Quest_Event> quest_;
    std::unique_ptr<BackOfficeAnalytics::Ad_Event> ad_;
    std::unique_ptr<BackOfficeAnalytics::CrossPromoIcon_Event> crossPromoIcon_;
    std::unique_ptr<BackOfficeAnalytics::DragonTricks_Event> dragonTricks_;
    std::unique_ptr<BackOfficeAnalytics::Special_Event> special_;
    std::unique_ptr<BackOfficeAnalytics::TradeShops_Event> tradeShops_;
};

}  // namespace Norvanes::Analytics
