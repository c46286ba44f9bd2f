#pragma once

#include <string>

// Games-services leaderboard ids.
class ConstantsSocial {
public:
    ConstantsSocial() = delete;

    // Issued by the games service: a build setting; empty when the build settings are unavailable.
    static const std::string& LEADERBOARD_LEVELS_ID_ANDROID();
    static inline const std::string LEADERBOARD_LEVELS_ID_IOS = "levels_completed";
};
