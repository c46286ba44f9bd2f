#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/localization/LanguageCode.h"
#include "engine/Asset.h"
#include "engine/Json.h"

// Which sheets every language switch loads (the first is the main sheet) and how the start language is chosen
// (built-in resource "Languages/LocalizationSettings").
struct LocalizationSettings : Engine::SettingsAsset {
    static constexpr std::string_view TypeName = "LocalizationSettings";

    std::vector<std::string> sheetTitles;
    bool useSystemLanguagePerDefault = true;
    std::string defaultLangCode = "EN";

    ENGINE_JSON_FIELDS(sheetTitles, useSystemLanguagePerDefault, defaultLangCode)

    // The language of that code name in any letter case; EN, with an error logged, when there is none.
    static LanguageCode GetLanguageEnum(std::string_view codeName);
};
