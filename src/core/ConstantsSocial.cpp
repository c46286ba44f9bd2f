/*
 * Hands out the leaderboard id by reference from the build settings.
 */
#include "core/ConstantsSocial.h"

#include "core/BuildSettings.h"

const std::string& ConstantsSocial::LEADERBOARD_LEVELS_ID_ANDROID() {
    return BuildSettings::Get().LEADERBOARD_LEVELS_ID_ANDROID;
}
