/*
 * Turns a filled UnsyncContainer into one back-office event through a chained builder, whose last
 * call passes the event name "Unsync".
 */
#include "analytics/backoffice/Unsync_Event.h"

#include "analytics/backoffice/BackOfficeEvent.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

// Nothing is compared here: the caller must fill UnsyncCoins and UnsyncLevelMain beforehand, since
// fields left alone go out as 0 or empty text.
void Unsync_Event::Send(const UnsyncContainer& c) {
    // The new coins' key carries its trailing blank.
    BackOfficeEvent("Unsync_Event")
        .Int("LevelNew", "levelNew", c.LevelNew)
        .Int("LevelLast", "levelLast", c.LevelLast)
        .Int("Currency1New ", "currency_1_New", c.Currency_1_New)
        .Int("Currency1Last", "currency_1_Last", c.Currency_1_Last)
        .String("UnsyncCoins", "unsyncCoins", c.UnsyncCoins)
        .String("UnsyncLevelMain", "unsyncLevelMain", c.UnsyncLevelMain)
        .Int("IsDepositorClient", "isDepositior", c.IsDepositorClient)
        .Send(EVENT_NAME);
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
