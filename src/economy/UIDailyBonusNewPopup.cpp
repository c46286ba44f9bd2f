#include "economy/UIDailyBonusNewPopup.h"

#include <cstdlib>

#include "core/Core.h"
#include "core/player_data/StorageController.h"

namespace {

int WholeDaysBetween(int timestamp, int savedTime) {
    return static_cast<int>(std::llabs(static_cast<long long>(timestamp) - savedTime) / 86400);
}

}  // namespace

int UIDailyBonusNewPopup::GetDeltaDays(int timestamp) {
    return WholeDaysBetween(timestamp,
                            Core::Instance()->StorageController()->Progress()->dayBonus_LastSavedDay);
}

int UIDailyBonusNewPopup::GetDelta_AutoShowedDays(int timestamp) {
    return WholeDaysBetween(
        timestamp, Core::Instance()->StorageController()->Progress()->dayBonus_AutoShowed_LastSavedTime);
}
