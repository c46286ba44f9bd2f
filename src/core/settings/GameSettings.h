/*
 * Holds balance values as plain data with no logic of its own, so limits and units are left to the
 * code that reads them. The initializers are what a newly built object contains before any JSON is
 * applied: zero for the numbers and empty text, except for the SD postfix.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/Asset.h"
#include "engine/Json.h"

// Balance settings asset: hearts, social reminders and level limits.
struct GameSettings : Engine::SettingsAsset {
    static constexpr std::string_view TypeName = "GameSettings";

    std::string BundlesPostfixHD;
    std::string BundlesPostfixSD = "sd";
    int maxHearts = 0;
    int heartRecoveryTime = 0;  // seconds to restore one heart
    int inviteFriendsMinLevel = 0;
    int levels_between_invite_friends = 0;
    int max_display_attempts_invite_friends = 0;
    int facebook_login_reward_coins = 0;
    int facebook_reminder_min_level = 0;
    int levels_between_facebook_reminder = 0;
    int max_display_attempts_facebook_reminder = 0;
    int facebook_reminder_button_lifetime = 0;
    int maxBubblesLevel = 0;
    std::string maxQuestID;
    float flyCoinTime = 0.0f;  // seconds

    // Members take part in the JSON mapping through this list, so a new setting has to be declared
    // above and named here too.
    ENGINE_JSON_FIELDS(BundlesPostfixHD, BundlesPostfixSD, maxHearts, heartRecoveryTime,
                       inviteFriendsMinLevel, levels_between_invite_friends,
                       max_display_attempts_invite_friends, facebook_login_reward_coins,
                       facebook_reminder_min_level, levels_between_facebook_reminder,
                       max_display_attempts_facebook_reminder, facebook_reminder_button_lifetime,
                       maxBubblesLevel, maxQuestID, flyCoinTime)
};
