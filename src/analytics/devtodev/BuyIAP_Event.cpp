/*
 * Reports a purchase as a custom event by listing the container's fields for SendCustomEvent,
 * which also logs them.
 */
#include "analytics/devtodev/BuyIAP_Event.h"

#include "analytics/devtodev/DevToDevEvent.h"

namespace Norvanes::Analytics::DevToDevAnalytics {

// Price stays a double on its way to the service, while the two ids are widened to 64-bit integers
// by DevToDevParam.
void BuyIAP_Event::Send(const BuyIapContainer& c) {
    SendCustomEvent(EVENT_NAME, "BuyIAP_Event",
                    {{"TypeCur", "typeCur", c.TypeCur},
                     {"PurchaseName", "purchaseName", c.PurchaseName},
                     {"Price", "price", c.Price},
                     {"TypeId", "typeId", c.TypeId},
                     {"LevelId", "levelId", c.LevelId},
                     {"SourceTypeId", "sourceTypeId", c.SourceTypeId}});
}

}  // namespace Norvanes::Analytics::DevToDevAnalytics
