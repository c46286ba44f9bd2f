#pragma once

#include <string>

#include "core/player_data/BaseData.h"
#include "engine/JsonRecord.h"

// The player's A/B group.
class ABTestData : public BaseData {
public:
    std::string groupId;  // empty when none
    int level = 0;
    int variant = 0;

    ENGINE_JSON_FIELDS(groupId, level, variant)
};
