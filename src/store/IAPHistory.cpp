/*
 * Starts a purchase history with the current time as first launch.
 */
#include "store/IAPHistory.h"

#include "core/DateTimeUtils.h"

IAPHistory::IAPHistory() : _firstLaunchUnixTime(DateTimeUtils::GetCurrentTime()) {}
