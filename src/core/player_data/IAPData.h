#pragma once

#include <string>
#include <vector>

#include "core/model/IAPHistory.h"
#include "core/player_data/BaseData.h"
#include "engine/JsonRecord.h"

// The purchase history and the ids (order id, else transaction id) of the store purchases granted, written in
// the grant's own save; changed in place by the purchase code. Older saves have no ids.
class IAPData : public BaseData {
public:
    ::IAPHistory IAPHistory;
    std::vector<std::string> grantedPurchases;

    ENGINE_JSON_FIELDS(IAPHistory, grantedPurchases)
};
