/*
 * Turns a language code name in any letter case into its enum member by raising a to z to capitals
 * and matching exactly, so "en_us" finds EN_US.
 */
#include "core/localization/LocalizationSettings.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"

LanguageCode LocalizationSettings::GetLanguageEnum(std::string_view codeName) {
    std::string upper(codeName);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    if (const auto code = LanguageCodes::FromName(upper)) return *code;
    Engine::Debug::LogError("ERORR: There is no language: [" + upper + "]");
    return LanguageCode::EN;
}
