/*
 * Forwards a soft-currency purchase to the SDK's own purchase call, then logs it.
 */
#include "analytics/devtodev/InAppPurchaseNative_Event.h"

#include "analytics/devtodev/DevToDevEvent.h"
#include "engine/Log.h"
#include "platform/Platform.h"

namespace Norvanes::Analytics::DevToDevAnalytics {

void InAppPurchaseNative_Event::Send(const InAppPurchaseNativeContainer& c) {
    // The arguments go by position, so id and type, both texts, must keep this order. The rows
    // below serve the log alone and therefore have empty keys.
    Platform::GameAnalyticsSdk().InAppPurchase(c.Id, c.Type, c.Amount, c.Price, c.Currency);
    Engine::Debug::Log(LogLine("InAppPurchaseNative_Event", {{"", "id", c.Id},
                                                             {"", "type", c.Type},
                                                             {"", "amount", c.Amount},
                                                             {"", "price", c.Price},
                                                             {"", "currency", c.Currency}}));
}

}  // namespace Norvanes::Analytics::DevToDevAnalytics
