#pragma once

#include <string>
#include <string_view>

#include "engine/Asset.h"
#include "engine/Json.h"

// Built-in settings asset "LivesSettings": the hearts icon.
struct LivesSettings : Engine::SettingsAsset {
    static constexpr std::string_view TypeName = "LivesSettings";

    std::string icon;

    ENGINE_JSON_FIELDS(icon)
};
