/*
 * Reads the Android leaderboard id from the cached build settings.
 */
#include "core/settings/ConstantsSocial.h"

#include "core/settings/BuildSettings.h"

const std::string& ConstantsSocial::LEADERBOARD_LEVELS_ID_ANDROID() {
    return BuildSettings::Get().LEADERBOARD_LEVELS_ID_ANDROID;
}
