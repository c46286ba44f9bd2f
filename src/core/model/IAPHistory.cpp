#include "core/model/IAPHistory.h"

#include "core/utils/DateTimeUtils.h"

IAPHistory::IAPHistory() : _firstLaunchUnixTime(DateTimeUtils::GetCurrentTime()) {}
