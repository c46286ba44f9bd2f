/*
 * Keeps one object for each kind of back-office event and lends it out through a getter. The
 * unique_ptr members own the objects; they are null until Init fills them. A caller reaches the
 * wrapper through AnalyticsController::BackOffice, picks an event object and sends through it, as
 * AnalyticsActions does with Tutorial_V2. The event headers are included in full because the
 * wrapper has no destructor of its own, and the implicit one must see complete types to delete the
 * members.
 */
#pragma once

#include <memory>

#include "analytics/backoffice/Ad_Event.h"
#include "analytics/backoffice/Balance_Event.h"
#include "analytics/backoffice/BuyIAP_Event.h"
#include "analytics/backoffice/CrossPromoIcon_Event.h"
#include "analytics/backoffice/CurrencyEvents.h"
#include "analytics/backoffice/DragonTricks_Event.h"
#include "analytics/backoffice/Fb_Events.h"
#include "analytics/backoffice/JournalSouvenirs_Events.h"
#include "analytics/backoffice/LevelAttemptsStart_Event.h"
#include "analytics/backoffice/LevelAttempts_Event.h"
#include "analytics/backoffice/LevelSetup_Event.h"
#include "analytics/backoffice/Lives_Events.h"
#include "analytics/backoffice/Location_Event.h"
#include "analytics/backoffice/MoreGames_Events.h"
#include "analytics/backoffice/ProductMovement_Event.h"
#include "analytics/backoffice/PushPopup_Event.h"
#include "analytics/backoffice/Quest_Event.h"
#include "analytics/backoffice/RateApp_Event.h"
#include "analytics/backoffice/Share_Event.h"
#include "analytics/backoffice/Special_Event.h"
#include "analytics/backoffice/TradeShops_Event.h"
#include "analytics/backoffice/Tutorial_v2_Event.h"
#include "analytics/backoffice/Unsync_Event.h"

namespace Norvanes::Analytics {

// The registry of back-office event objects, one of each kind, made once by Init in the order of the
// properties.
class BackOfficeWrapper {
public:
    // Must run before a getter's result is used, as until then every getter returns null. No
    // constructor does this, so whoever creates the wrapper has to call it.
    void Init();

    // This getter and those below return borrowed pointers: the caller must not delete them or
    // keep them after the wrapper is gone. Their const covers only the wrapper, so a const wrapper
    // still hands out event objects that can be changed.
    BackOfficeAnalytics::BuyIAP_Event* BuyIap() const { return buyIap_.get(); }
    BackOfficeAnalytics::LevelAttemptsStart_Event* LevelAttemptsStart() const {
        return levelAttemptsStart_.get();
    }
    BackOfficeAnalytics::LevelSetup_Event* LevelSetup() const { return levelSetup_.get(); }
    // Easily confused with LevelAttemptsStart, but the two return different types held in
    // different members.
    BackOfficeAnalytics::LevelAttempts_Event* LevelAttempts() const { return levelAttempts_.get(); }
    BackOfficeAnalytics::CurrencySpent_Event* CurrencySpent() const { return currencySpent_.get(); }
    BackOfficeAnalytics::CurrencyReceived_Event* CurrencyReceived() const { return currencyReceived_.get(); }
    BackOfficeAnalytics::Quest_Event* Quest() const { return quest_.get(); }
    BackOfficeAnalytics::Special_Event* Special() const { return special_.get(); }
    BackOfficeAnalytics::Balance_Event* Balance() const { return balance_.get(); }
    BackOfficeAnalytics::PushPopup_Event* PushPopup() const { return pushPopup_.get(); }
    BackOfficeAnalytics::Ad_Event* Ad() const { return ad_.get(); }
    BackOfficeAnalytics::Location_Event* Location() const { return location_.get(); }
    BackOfficeAnalytics::AskLives_Event* AskLives() const { return askLives_.get(); }
    BackOfficeAnalytics::SendLives_Event* SendLives() const { return sendLives_.get(); }
    BackOfficeAnalytics::FbConnect_Event* FbConnect() const { return fbConnect_.get(); }
    BackOfficeAnalytics::FbDisconnect_Event* FbDisconnect() const { return fbDisconnect_.get(); }
    BackOfficeAnalytics::RateApp_Event* RateApp() const { return rateApp_.get(); }
    BackOfficeAnalytics::Share_Event* Share() const { return share_.get(); }
    BackOfficeAnalytics::Unsync_Event* Unsync() const { return unsync_.get(); }
    // The type name is plural, unlike the other event types here, yet this too is a single object.
    BackOfficeAnalytics::JournalSouvenirs_Events* JournalSouvenirs() const { return journalSouvenirs_.get(); }
    BackOfficeAnalytics::DragonTricks_Event* DragonTricks() const { return dragonTricks_.get(); }
    BackOfficeAnalytics::TradeShops_Event* TradeShops() const { return tradeShops_.get(); }
    BackOfficeAnalytics::ProductMovement_Event* ProductMovement() const { return productMovement_.get(); }
    BackOfficeAnalytics::Tutorial_v2_Event* Tutorial_V2() const { return tutorialV2_.get(); }
    BackOfficeAnalytics::MoreGamesOpen_Event* MoreGamesOpen() const { return moreGamesOpen_.get(); }
    BackOfficeAnalytics::MoreGamesAction_Event* MoreGamesAction() const { return moreGamesAction_.get(); }
    BackOfficeAnalytics::CrossPromoIcon_Event* CrossPromoIcon() const { return crossPromoIcon_.get(); }

private:
    // The members start out null without an initialiser, as unique_ptr does by default. They also
    // make the wrapper movable but not copyable, so each event object has exactly one owner. On
    // destruction they go in reverse order, crossPromoIcon_ first and buyIap_ last.
    std::unique_ptr<BackOfficeAnalytics::BuyIAP_Event> buyIap_;
    std::unique_ptr<BackOfficeAnalytics::LevelAttemptsStart_Event> levelAttemptsStart_;
    std::unique_ptr<BackOfficeAnalytics::LevelSetup_Event> levelSetup_;
    std::unique_ptr<BackOfficeAnalytics::LevelAttempts_Event> levelAttempts_;
    std::unique_ptr<BackOfficeAnalytics::CurrencySpent_Event> currencySpent_;
    std::unique_ptr<BackOfficeAnalytics::CurrencyReceived_Event> currencyReceived_;
    std::unique_ptr<BackOfficeAnalytics::Quest_Event> quest_;
    std::unique_ptr<BackOfficeAnalytics::Special_Event> special_;
    std::unique_ptr<BackOfficeAnalytics::Balance_Event> balance_;
    std::unique_ptr<BackOfficeAnalytics::PushPopup_Event> pushPopup_;
    std::unique_ptr<BackOfficeAnalytics::Ad_Event> ad_;
    std::unique_ptr<BackOfficeAnalytics::Location_Event> location_;
    std::unique_ptr<BackOfficeAnalytics::AskLives_Event> askLives_;
    std::unique_ptr<BackOfficeAnalytics::SendLives_Event> sendLives_;
    std::unique_ptr<BackOfficeAnalytics::FbConnect_Event> fbConnect_;
    std::unique_ptr<BackOfficeAnalytics::FbDisconnect_Event> fbDisconnect_;
    std::unique_ptr<BackOfficeAnalytics::RateApp_Event> rateApp_;
    std::unique_ptr<BackOfficeAnalytics::Share_Event> share_;
    std::unique_ptr<BackOfficeAnalytics::Unsync_Event> unsync_;
    std::unique_ptr<BackOfficeAnalytics::JournalSouvenirs_Events> journalSouvenirs_;
    std::unique_ptr<BackOfficeAnalytics::DragonTricks_Event> dragonTricks_;
    std::unique_ptr<BackOfficeAnalytics::TradeShops_Event> tradeShops_;
    std::unique_ptr<BackOfficeAnalytics::ProductMovement_Event> productMovement_;
    std::unique_ptr<BackOfficeAnalytics::Tutorial_v2_Event> tutorialV2_;
    std::unique_ptr<BackOfficeAnalytics::MoreGamesOpen_Event> moreGamesOpen_;
    std::unique_ptr<BackOfficeAnalytics::MoreGamesAction_Event> moreGamesAction_;
    // A new event kind needs its include, a getter, a member here and a make_unique line in Init.
    // The compiler does not notice when the last is forgotten; the getter then simply returns
    // null.
    std::unique_ptr<BackOfficeAnalytics::CrossPromoIcon_Event> crossPromoIcon_;
};

}  // namespace Norvanes::Analytics
