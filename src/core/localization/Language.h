#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/localization/LanguageCode.h"

// Texts by key and sheet in the current language. One XML file per language and sheet ("Languages/" + code
// name + "_" + sheet) is read through ResourceManager::GetLanguageFile. The first use of any operation
// chooses the start language: the saved choice, else the device language, else a fallback. Every switch
// reloads all sheets of the settings asset, refreshes the ILocalize components of active objects and
// broadcasts "ChangedLanguage" (with the LanguageCode) to the active root objects.
class Language {
public:
    Language() = delete;

    // The preference that holds the code name of the last language switched to.
    static constexpr const char* kLastLanguageKey = "Qantri_lastLanguage";
    static constexpr const char* kChangedLanguageMessage = "ChangedLanguage";

    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    // The texts of one sheet by key.
    using Sheet = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;
    // The unescaped texts of one language file; nullopt, with the reason, when it is not well-formed or an
    // "entry" holds elements.
    static std::optional<Sheet> ReadSheet(std::string_view text, std::string& error);

    // The languages the game offers, in menu order.
    static const std::vector<std::string>& languageFilter();
    // The code names whose built-in file of the main sheet exists, in enumeration order.
    static const std::vector<std::string>& availableLanguages();

    // The text of the key: empty before the first switch and for a sheet that is not loaded; "#!#" + key +
    // "#!#" when a loaded sheet lacks the key.
    static std::string Get(std::string_view key, std::string_view sheet);
    // Get in the main sheet (the settings asset's first).
    static std::string Get(std::string_view key);
    // False before the first switch and for a sheet that is not loaded.
    static bool Has(std::string_view key, std::string_view sheet);

    // N before the first switch.
    static LanguageCode CurrentLanguage();
    // Reloads the language when it is offered and available (the current one too) and returns true. Otherwise
    // logs an error and returns false; while no language is loaded yet it loads the first available one.
    static bool SwitchLanguage(LanguageCode code);
    // The same for a code name in any letter case (an unknown name means EN).
    static bool SwitchLanguage(std::string_view codeName);
};
