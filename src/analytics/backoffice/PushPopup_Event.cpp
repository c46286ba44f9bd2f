/*
 * Reports the answer to the push opt-in as 1 or 0. The caller gives only the answer; the level
 * context is read when the event is sent. Kind and id both follow the current level type, so they
 * describe the same level.
 */
#include "analytics/backoffice/PushPopup_Event.h"

#include "analytics/LevelDataHelper.h"
#include "analytics/backoffice/BackOfficeEvent.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

void PushPopup_Event::Send(bool accepted) {
    // The key carries its trailing blank on the wire.
    BackOfficeEvent("PushPopup_Event")
        .Int("Accept ", "accept", accepted ? 1 : 0)
        .Int("TypeId", "typeId",
             LevelDataHelper::Convert_AdvancedType_To_TypeIdAnalytics(LevelDataHelper::Get_LevelType()))
        .Int("LevelId", "levelId", LevelDataHelper::Get_LevelId_ByLevelType())
        .Int("IsDepositorClient", "IsDepositorClient", IsDepositorClient())
        .Send(EVENT_NAME);
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
