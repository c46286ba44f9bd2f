/*
 * Sends a cross-promotion press under snake-case keys with camel-case log labels; a missing
 * GameShowed keeps its entry and is logged as empty text.
 */
#include "analytics/backoffice/CrossPromoIcon_Event.h"

#include "analytics/backoffice/BackOfficeEvent.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

void CrossPromoIcon_Event::Send(const CrossPromoIconContainer& c) {
    BackOfficeEvent("CrossPromoIcon_Event")
        .Int("level_id", "levelId", c.LevelId)
        .String("game_showed", "gameShowed", c.GameShowed)
        .Int("opened", "opened", c.Opened)
        .Send(EVENT_NAME);
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
