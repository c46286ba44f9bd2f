#pragma once

#include <cstdint>
#include <string>

#include "core/player_data/SaveUserData.h"

// The "state.save" body: the whole save, the language and the date of the server state it replaces.
struct SaveRequest {
    SaveUserData state;
    std::string lang;
    std::int64_t previous = 0;

    // {"state": the save, "lang": ..., "previous": ...}
    std::string ToString() const;
    // previous of an account's save date: 0 when there is none or it is not a decimal number.
    static std::int64_t PreviousOf(const std::optional<std::string>& saveDate);
};
