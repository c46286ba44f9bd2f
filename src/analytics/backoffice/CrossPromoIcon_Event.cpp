#include "analytics/backoffice/CrossPromoIcon_Event.h"

#include "analytics/backoffice/BackOfficeEvent.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

void CrossPromoIcon_Event::Send(const CrossPromoIconContainer& c) {
    BackOfficeEvent(EVENT_NAME, "CrossPromoIcon_Event")
        .Int("level_id", "levelId", c.LevelId)
        .Text("game_showed", "gameShowed", c.GameShowed)
        .Int("opened", "opened", c.Opened)
        .Send();
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
