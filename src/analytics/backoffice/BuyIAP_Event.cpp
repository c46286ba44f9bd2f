/*
 * Sends a purchase record as the caller filled it, level values included, without looking up the
 * current level.
 */
#include "analytics/backoffice/BuyIAP_Event.h"

#include "analytics/backoffice/BackOfficeEvent.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

// A cleared source still keeps its SourceTypeId entry, and its log text is empty.
void BuyIAP_Event::Send(const BuyIapContainer& c) {
    BackOfficeEvent("BuyIAP_Event")
        .String("TypeCur", "typeCur", c.TypeCur)
        .String("PurchaseName", "purchaseName", c.PurchaseName)
        .Double("Price", "price", c.Price)
        .Int("NewDepositor", "newDepositor", c.NewDepositor)
        .Int("TypeId", "typeId", c.TypeId)
        .Int("LevelId", "levelId", c.LevelId)
        .String("SourceTypeId", "sourceTypeId", c.SourceTypeId)
        .Send(EVENT_NAME);
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
