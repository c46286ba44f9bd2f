/*
 * Reports Facebook connects and disconnects with the same two level values, differing only in
 * event name and log label.
 */
#include "analytics/backoffice/Fb_Events.h"

#include "analytics/LevelDataHelper.h"
#include "analytics/backoffice/BackOfficeEvent.h"
#include "core/Core.h"
#include "core/player_data/StorageController.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

namespace {

// Both values come straight from the saved progress, so even inside a level scene they name the
// last level recorded there. A stored kind that the conversion does not know is sent as 0, with
// the level id unchanged.
void SendLastPlayedLevel(const char* eventName, const char* label) {
    const ProgressData* progress = Core::Instance()->StorageController()->Progress();
    BackOfficeEvent(label)
        .Int("TypeId", "typeId",
             LevelDataHelper::Convert_AdvancedType_To_TypeIdAnalytics(
                 static_cast<AdvancedType>(progress->Analytics_LastPlayedLevelType)))
        .Int("LevelId", "levelId", progress->Analytics_LastPlayedLevelId)
        .Send(eventName);
}

}  // namespace

void FbConnect_Event::Send() {
    SendLastPlayedLevel(EVENT_NAME, "FbConnect_Event");
}

void FbDisconnect_Event::Send() {
    SendLastPlayedLevel(EVENT_NAME, "FbDisconnect_Event");
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
