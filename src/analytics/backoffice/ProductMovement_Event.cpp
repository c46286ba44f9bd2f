/*
 * Sends one product movement: what moved, how much, the new balance, and what triggered it where.
 * The chain is split around the level id because that key can be left out, and the remaining keys
 * follow in either case.
 */
#include "analytics/backoffice/ProductMovement_Event.h"

#include "analytics/backoffice/BackOfficeEvent.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

void ProductMovement_Event::Send(const ProductMovementContainer& c) {
    BackOfficeEvent event("ProductMovement_Event");
    event.String("ProductType", "productType", c.ProductType)
        .Int("ProductAmount", "productAmount", c.ProductAmount)
        .Int("ProductBalance", "productBalance", c.ProductBalance)
        .String("Action", "action", c.Action)
        .String("TriggerId", "triggerId", c.TriggerId)
        .String("TriggerSourceId", "triggerSourceId", c.TriggerSourceId)
        .Int("UserCost", "userCost", c.UserCost);
    // Label adds to the log line without adding a key, so the back office gets no LevelId here,
    // rather than a misleading 0.
    if (c.IsSkipedLevelId)
        event.Label("levelId", std::to_string(c.LevelId));
    else
        event.Int("LevelId", "levelId", c.LevelId);
    event.Int("BundleVer", "bundleVer", c.BundleVer)
        .Int("IsDepositorClient", "isDepositorClient", c.IsDepositorClient)
        .Send(EVENT_NAME);
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
