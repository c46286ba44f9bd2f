/*
 * Supplies the values of Constants that are known only at run time. The account keys are built
 * from the environment in the general settings, while the pass phrase and links are forwarded from
 * BuildSettings. The first use of either may therefore load an asset or file.
 */
#include "core/settings/Constants.h"

#include "core/settings/BuildSettings.h"
#include "core/settings/BuiltInSettings.h"

namespace {

// The environment is looked up on each call, so the result follows the current settings: "game_id"
// becomes "p_game_id" in Production and "of_game_id" in Office.
std::string EnvironmentKey(const char* key) {
    switch (BuiltInSettings::GetGeneralSettings().environment) {
        case GeneralSettings::Environment::Production:
            return std::string("p_") + key;
        case GeneralSettings::Environment::Office:
            return std::string("of_") + key;
        default:
            return key;
    }
}

}  // namespace

std::string Constants::GetKeyGameId() {
    return EnvironmentKey("game_id");
}

std::string Constants::GetKeyGameToken() {
    return EnvironmentKey("game_token");
}

std::string Constants::GetKeyGameFakeDeviceId() {
    return EnvironmentKey("fake_device_id");
}

// The view points into the cached build settings and is valid only as long as they are.
std::optional<std::string_view> Constants::PP() {
    return BuildSettings::Get().PP();
}

// This and the links below are references into the same cached object, so copy the text if it must
// outlive a reset.
const std::string& Constants::LINK_RATE_US_GOOGLE_PLAY() {
    return BuildSettings::Get().LINK_RATE_US_GOOGLE_PLAY;
}

const std::string& Constants::LINK_RATE_US_APP_STORE() {
    return BuildSettings::Get().LINK_RATE_US_APP_STORE;
}

const std::string& Constants::LINK_RATE_US_FACEBOOK() {
    return BuildSettings::Get().LINK_RATE_US_FACEBOOK;
}

const std::string& Constants::LINK_FACEBOOK() {
    return BuildSettings::Get().LINK_FACEBOOK;
}

const std::string& Constants::LINK_YOUTUBE() {
    return BuildSettings::Get().LINK_YOUTUBE;
}

const std::string& Constants::LINK_INSTAGRAM() {
    return BuildSettings::Get().LINK_INSTAGRAM;
}

const std::string& Constants::LINK_TWITTER() {
    return BuildSettings::Get().LINK_TWITTER;
}

const std::string& Constants::LINK_PELLOMAR() {
    return BuildSettings::Get().LINK_PELLOMAR;
}

const std::string& Constants::FACEBOOK_GROUP_ID() {
    return BuildSettings::Get().FACEBOOK_GROUP_ID;
}

const std::string& Constants::FACEBOOK_APP_LINKS_URL() {
    return BuildSettings::Get().FACEBOOK_APP_LINKS_URL;
}

const std::string& Constants::MAIL_ISSUE_REPORT() {
    return BuildSettings::Get().MAIL_ISSUE_REPORT;
}
