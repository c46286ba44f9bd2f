/*
 * Forwards to the build settings, the general settings and Constants and keeps no copy, so the
 * key's view and byte pointer last only as long as the cached BuildSettings.
 */
#include "core/settings/ConstantsNetwork.h"

#include "core/settings/BuildSettings.h"
#include "core/settings/BuiltInSettings.h"
#include "core/settings/Constants.h"

std::optional<std::string_view> ConstantsNetwork::SKEY() {
    return BuildSettings::Get().SKEY();
}

const char* ConstantsNetwork::PushDisableKey() {
    return Constants::PushDisableKey();
}

std::string ConstantsNetwork::GetBaseURL() {
    return BuiltInSettings::GetGeneralSettings().GetBaseURL();
}

const std::vector<std::uint8_t>* ConstantsNetwork::GetServerKeyBytes() {
    return BuildSettings::Get().SKeyBytes();
}
