#pragma once

#include <cstdint>
#include <string>

#include "engine/JsonRecord.h"

// The body of "track.deposit": one store purchase for the game server to validate.
struct DepositDTO {
    // The player's bubble level when the record was made.
    int level = 0;
    // "android" for the Google Play store, "ios" for the App Store.
    std::string platform;
    // The store's receipt payload; never logged.
    std::string receipt;
    // The coins the product grants in total; 0 when the catalogue does not know it.
    int gold = 0;
    // ISO 4217 code of the store price.
    std::string iso;
    // The store's localised price.
    float amount = 0;
    ENGINE_JSON_FIELDS(level, platform, receipt, gold, iso, amount)

    std::string ToString() const;
};

// The outcome of a purchase validation.
enum class ValidationResult : std::int32_t { Success = 0, Failed = 1, Error = 2, SuccessTest = 3 };
