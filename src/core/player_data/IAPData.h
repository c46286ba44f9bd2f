#pragma once

#include "core/model/IAPHistory.h"
#include "core/player_data/BaseData.h"
#include "engine/JsonRecord.h"

// The purchase history; changed in place by the purchase code.
class IAPData : public BaseData {
public:
    ::IAPHistory IAPHistory;

    ENGINE_JSON_FIELDS(IAPHistory)
};
