/*
 * Owns one object for each kind of game-analytics event and lends them out by raw pointer. Init
 * fills the owning members, and after that callers go through an accessor to reach the event they
 * want to send. The accessors neither create nor check anything, so Init has to come first. The
 * borrowed pointers stay valid until Init runs again or the wrapper is destroyed.
 */
#pragma once

#include <memory>

#include "analytics/devtodev/Balance_Event.h"
#include "analytics/devtodev/BuyIAP_Event.h"
#include "analytics/devtodev/CurrencyAccrualNative_Event.h"
#include "analytics/devtodev/CurrencyEvents.h"
#include "analytics/devtodev/EndProgressionNative_Event.h"
#include "analytics/devtodev/InAppPurchaseNative_Event.h"
#include "analytics/devtodev/LevelAttempts_Event.h"
#include "analytics/devtodev/LevelUpNative_Event.h"
#include "analytics/devtodev/Quest_Event.h"
#include "analytics/devtodev/RealPaymentNative_Event.h"
#include "analytics/devtodev/StartProgressionNative_Event.h"
#include "analytics/devtodev/TutorialNative_Event.h"

namespace Norvanes::Analytics {

// The registry of game-analytics event objects, made once by Init: the service's seven reports, then the six
// custom events.
class DevToDevWrapper {
public:
    // Adding an event takes four matching edits: its include, an accessor, a member and a line in
    // Init. Without the last one the accessor returns null.
    void Init();

    // Borrowed, not owned: callers must not delete the result. The accessors are const but return
    // a pointer to a non-const event, so an event can be sent through a const wrapper.
    DevToDevAnalytics::TutorialNative_Event* TutorialNative() const { return tutorialNative_.get(); }
    DevToDevAnalytics::LevelUpNative_Event* LevelUpNative() const { return levelUpNative_.get(); }
    DevToDevAnalytics::CurrencyAccrualNative_Event* CurrencyAccrualNative() const {
        return currencyAccrualNative_.get();
    }
    DevToDevAnalytics::InAppPurchaseNative_Event* InAppPurchaseNative() const {
        return inAppPurchaseNative_.get();
    }
    DevToDevAnalytics::RealPaymentNative_Event* RealPaymentNative() const { return realPaymentNative_.get(); }
    DevToDevAnalytics::StartProgressionNative_Event* StartProgressionNative() const {
        return startProgressionNative_.get();
    }
    DevToDevAnalytics::EndProgressionNative_Event* EndProgressionNative() const {
        return endProgressionNative_.get();
    }
    // From here on come the custom events, with the same ownership rules as the reports above.
    DevToDevAnalytics::BuyIAP_Event* BuyIap() const { return buyIap_.get(); }
    DevToDevAnalytics::LevelAttempts_Event* LevelAttempts() const { return levelAttempts_.get(); }
    DevToDevAnalytics::CurrencySpent_Event* CurrencySpent() const { return currencySpent_.get(); }
    DevToDevAnalytics::CurrencyReceived_Event* CurrencyReceived() const { return currencyReceived_.get(); }
    DevToDevAnalytics::Quest_Event* Quest() const { return quest_.get(); }
    DevToDevAnalytics::Balance_Event* Balance() const { return balance_.get(); }

private:
    // Default-constructed to null and filled by Init. The owning pointers make the wrapper movable
    // but not copyable, so there is a single owner for each event.
    std::unique_ptr<DevToDevAnalytics::TutorialNative_Event> tutorialNative_;
    std::unique_ptr<DevToDevAnalytics::LevelUpNative_Event> levelUpNative_;
    std::unique_ptr<DevToDevAnalytics::CurrencyAccrualNative_Event> currencyAccrualNative_;
    std::unique_ptr<DevToDevAnalytics::InAppPurchaseNative_Event> inAppPurchaseNative_;
    std::unique_ptr<DevToDevAnalytics::RealPaymentNative_Event> realPaymentNative_;
    std::unique_ptr<DevToDevAnalytics::StartProgressionNative_Event> startProgressionNative_;
    std::unique_ptr<DevToDevAnalytics::EndProgressionNative_Event> endProgressionNative_;
    std::unique_ptr<DevToDevAnalytics::BuyIAP_Event> buyIap_;
    std::unique_ptr<DevToDevAnalytics::LevelAttempts_Event> levelAttempts_;
    std::unique_ptr<DevToDevAnalytics::CurrencySpent_Event> currencySpent_;
    std::unique_ptr<DevToDevAnalytics::CurrencyReceived_Event> currencyReceived_;
    std::unique_ptr<DevToDevAnalytics::Quest_Event> quest_;
    std::unique_ptr<DevToDevAnalytics::Balance_Event> balance_;
};

}  // namespace Norvanes::Analytics
