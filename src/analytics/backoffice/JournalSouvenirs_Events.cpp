/*
 * Reports a souvenir install with a fixed count of 1. The main level id is read at the moment of
 * sending, so the caller passes nothing.
 */
#include "analytics/backoffice/JournalSouvenirs_Events.h"

#include "analytics/LevelDataHelper.h"
#include "analytics/backoffice/BackOfficeEvent.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

void JournalSouvenirs_Events::Send() {
    BackOfficeEvent("JournalSouvenirs_Event")
        .Int("InstallSouvenir", "installSouvenir", 1)
        .Int("LevelId", "levelId", LevelDataHelper::Get_LevelId_Main())
        .Send(EVENT_NAME, " | ");
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
