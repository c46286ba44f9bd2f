/*
 * Forwards each network constant to the settings or constants class that owns it and keeps no
 * copy.
 */
#include "core/ConstantsNetwork.h"

#include "core/BuildSettings.h"
#include "core/BuiltInSettings.h"
#include "core/Constants.h"

std::optional<std::string_view> ConstantsNetwork::SKEY() {
    return BuildSettings::Get().SKEY();
}

const char* ConstantsNetwork::PushDisableKey() {
    return Constants::PushDisableKey();
}

// The address comes from the general settings, which this call loads if nothing has asked for them
// yet.
std::string ConstantsNetwork::GetBaseURL() {
    return BuiltInSettings::GetGeneralSettings().GetBaseURL();
}

const std::vector<std::uint8_t>* ConstantsNetwork::GetServerKeyBytes() {
    return BuildSettings::Get().SKeyBytes();
}
