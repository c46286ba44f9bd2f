#include "events/EventsModule.h"

#include "events/UIBanditRewardPopup.h"
#include "events/UIChestReward.h"
#include "events/UIEventSiegeWinPopup.h"
#include "events/UITheTowerOfLevelsPopup.h"
#include "events/UITowerOfLevelsRewardPopup.h"
#include "ui/PopupsDatabase.h"

void EventsModule::RegisterWindows(PopupsDatabase& windows) {
    windows.AddIslandWindow<UIChestReward>();
    windows.AddIslandWindow<UITowerOfLevelsRewardPopup>();
    windows.AddIslandWindow<UIEventSiegeWinPopup>();
    windows.AddIslandWindow<UIBanditRewardPopup>();
    windows.AddIslandWindow<UITheTowerOfLevelsPopup>();
}
