/*
 * Fills the registry of back-office event objects that the header's getters hand out.
 * AnalyticsController::Init calls this directly after constructing the wrapper, so code that goes
 * through an initialised controller finds the objects in place.
 */
#include "analytics/BackOfficeWrapper.h"

namespace Norvanes::Analytics {

// Meant to run once per wrapper. A second call would replace every object and destroy the old one,
// and pointers taken from the getters earlier would then dangle.
void BackOfficeWrapper::Init() {
    buyIap_ = std::make_unique<BackOfficeAnalytics::BuyIAP_Event>();
    levelAttemptsStart_ = std::make_unique<BackOfficeAnalytics::LevelAttemptsStart_Event>();
    levelSetup_ = std::make_unique<BackOfficeAnalytics::LevelSetup_Event>();
    levelAttempts_ = std::make_unique<BackOfficeAnalytics::LevelAttempts_Event>();
    currencySpent_ = std::make_unique<BackOfficeAnalytics::CurrencySpent_Event>();
    currencyReceived_ = std::make_unique<BackOfficeAnalytics::CurrencyReceived_Event>();
    quest_ = std::make_unique<BackOfficeAnalytics::Quest_Event>();
    special_ = std::make_unique<BackOfficeAnalytics::Special_Event>();
    balance_ = std::make_unique<BackOfficeAnalytics::Balance_Event>();
    pushPopup_ = std::make_unique<BackOfficeAnalytics::PushPopup_Event>();
    ad_ = std::make_unique<BackOfficeAnalytics::Ad_Event>();
    location_ = std::make_unique<BackOfficeAnalytics::Location_Event>();
    askLives_ = std::make_unique<BackOfficeAnalytics::AskLives_Event>();
    sendLives_ = std::make_unique<BackOfficeAnalytics::SendLives_Event>();
    fbConnect_ = std::make_unique<BackOfficeAnalytics::FbConnect_Event>();
    fbDisconnect_ = std::make_unique<BackOfficeAnalytics::FbDisconnect_Event>();
    rateApp_ = std::make_unique<BackOfficeAnalytics::RateApp_Event>();
    share_ = std::make_unique<BackOfficeAnalytics::Share_Event>();
    unsync_ = std::make_unique<BackOfficeAnalytics::Unsync_Event>();
    journalSouvenirs_ = std::make_unique<BackOfficeAnalytics::JournalSouvenirs_Events>();
    dragonTricks_ = std::make_unique<BackOfficeAnalytics::DragonTricks_Event>();
    tradeShops_ = std::make_unique<BackOfficeAnalytics::TradeShops_Event>();
    productMovement_ = std::make_unique<BackOfficeAnalytics::ProductMovement_Event>();
    // AnalyticsController::AnalyticsActions sends the tutorial start step through this object
    // without a null check, so it has to exist before the controller's PostInit.
    tutorialV2_ = std::make_unique<BackOfficeAnalytics::Tutorial_v2_Event>();
    moreGamesOpen_ = std::make_unique<BackOfficeAnalytics::MoreGamesOpen_Event>();
    moreGamesAction_ = std::make_unique<BackOfficeAnalytics::MoreGamesAction_Event>();
    crossPromoIcon_ = std::make_unique<BackOfficeAnalytics::CrossPromoIcon_Event>();
}

}  // namespace Norvanes::Analytics
