#pragma once

#include "core/player_data/BaseData.h"
#include "engine/JsonRecord.h"
#include "store/IAPHistory.h"

// The purchase history; changed in place by the purchase code.
class IAPData : public BaseData {
public:
    ::IAPHistory IAPHistory;

    ENGINE_JSON_FIELDS(IAPHistory)
};
