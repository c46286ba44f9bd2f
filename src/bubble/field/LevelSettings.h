#pragma once

#include <string>
#include <vector>

#include "engine/Json.h"

// The per-level record of the level file's "levelSettings".
struct LevelSettings {
    std::vector<int> allowedColors;  // the level's colours
    int minGroupSize = 0;            // smallest same-colour cluster of the colour generator
    int maxGroupSize = 0;            // largest same-colour cluster of the colour generator
    std::vector<int> gunQueue;       // fixed colours of the first shots
    int stepsCount = 0;              // moves of the level
    int norvanesPower = 0;           // totem capacity; 0 switches the totem off
    int difficulty = 0;              // carried, not used by the level logic
    std::string attempts;            // carried, not used by the level logic

    ENGINE_JSON_FIELDS(allowedColors, minGroupSize, maxGroupSize, gunQueue, stepsCount, norvanesPower,
                       difficulty, attempts)
};
