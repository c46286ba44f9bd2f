/*
 * Keeps the current language's texts in one shared state, loads them from one XML file per sheet
 * and tells the scene when they change. The public operations reach the state through S(), whose
 * first call runs FirstUse to list the languages with files and pick a start language. The
 * switches pass through Language::SwitchLanguage, which checks the code and leaves the loading to
 * DoSwitch. DoSwitch replaces all sheets before it notifies components and root objects, so
 * listeners already read the new texts. Lookups with Get and Has use only the loaded sheets and
 * touch no file.
 */
#include "core/localization/Language.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "core/content/ResourceManager.h"
#include "core/helpers/StringExtensions.h"
#include "core/localization/ILocalize.h"
#include "core/localization/LocalizationSettings.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Xml.h"
#include "platform/Platform.h"

namespace {

constexpr const char* kSettingsPath = "Languages/LocalizationSettings";

using Sheet = Language::Sheet;
using Sheets = std::unordered_map<std::string, Sheet, Language::TextHash, std::equal_to<>>;

struct State {
    // Set before FirstUse runs, because FirstUse switches the language and so enters S() again;
    // set afterwards, the setup would recurse without end.
    bool initialised = false;
    std::vector<std::string> languageFilter;
    std::vector<std::string> availableLanguages;
    // N means that no language is loaded yet; SwitchLanguage then takes its own fallback when a
    // request fails.
    LanguageCode currentLanguage = LanguageCode::N;
    std::optional<Sheets> currentEntrySheets;  // absent until the first switch
    // Never null once FirstUse has loaded it or put a default object in its place; DoSwitch and
    // Get dereference it without a check.
    std::shared_ptr<LocalizationSettings> settings;
};

void FirstUse(State& s);

// The state, set up on first use; Application::Reset drops it.
State& S() {
    static State state;
    Engine::Application::AddResetHandler("language", [] { state = {}; });
    if (!state.initialised) {
        state.initialised = true;
        FirstUse(state);
    }
    return state;
}

// Code name "EN" and sheet "Main" give "Languages/EN_Main".
std::string FilePath(std::string_view codeName, std::string_view sheet) {
    return "Languages/" + std::string(codeName) + "_" + std::string(sheet);
}

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A language needs both a file for the main sheet and a place in the filter. With a Polish file
// present, "PL" is still refused, since the filter does not list it.
bool IsAvailable(const State& s, std::string_view codeName) {
    return Contains(s.availableLanguages, codeName) && Contains(s.languageFilter, codeName);
}

// Only English, French, German, Russian, Spanish and Ukrainian reach the offered languages.
LanguageCode FromSystemLanguage(Platform::SystemLanguage language) {
    using enum LanguageCode;
    // Indexed by the numeric value of Platform::SystemLanguage, so the order must follow that
    // enumeration. The assertion below checks only the length, not the order.
    static constexpr std::array kCodes = {
        AF, AR, EU, BE, BG, CA, ZH, CS, DA, NL, EN, ET, FO, FI, FR, DE, EL, HE, HU,    IS,    ID, IT,
        JA, KO, LV, LT, NO, PL, PT, RO, RU, SH, SK, SL, ES, SV, TH, TR, UK, VI, ZH_CN, ZH_TW, N,
    };
    static_assert(kCodes.size() == static_cast<std::size_t>(Platform::SystemLanguage::Unknown) + 1);
    // A negative value turns into a huge index here and so ends as N, like one past the table.
    const auto index = static_cast<std::size_t>(language);
    return index < kCodes.size() ? kCodes[index] : N;
}

LanguageCode DeviceLanguage() {
    const Platform::IDeviceLanguage& device = Platform::DeviceLanguage();
    const LanguageCode code = FromSystemLanguage(device.GetSystemLanguage());
    if (code != LanguageCode::N) return code;
    const std::string culture = device.GetCultureLanguageName();
    // "iv" is the name of the invariant culture, which stands for no language. Returning N sends
    // the choice to Fallback, whereas GetLanguageEnum would turn an unknown name into EN.
    if (culture == "iv") return LanguageCode::N;
    return LocalizationSettings::GetLanguageEnum(culture);
}

// The start language when the device language is not available.
LanguageCode Fallback(const State& s, LanguageCode device, LanguageCode defaultLanguage) {
    // Asks only whether the file exists, not whether the filter offers the language.
    const auto has = [&](LanguageCode code) {
        return Contains(s.availableLanguages, LanguageCodes::Name(code));
    };
    switch (device) {
        // Ukrainian is not in the filter, so a Ukrainian device always arrives here and gets
        // Russian if its file exists, else the default language.
        case LanguageCode::UK:
        case LanguageCode::RU:
            return has(LanguageCode::RU) ? LanguageCode::RU : defaultLanguage;
        case LanguageCode::DE:
        case LanguageCode::ES:
        case LanguageCode::FR:
            return has(device) ? device : defaultLanguage;
        default:
            return has(LanguageCode::EN) ? LanguageCode::EN : defaultLanguage;
    }
}

void FirstUse(State& s) {
    // Must be filled before the first switch below, as IsAvailable refuses every language while
    // the filter is empty.
    s.languageFilter = {"EN", "RU", "FR", "DE", "ES"};
    s.settings = Engine::Resources::Load<LocalizationSettings>(kSettingsPath);
    if (!s.settings) s.settings = std::make_shared<LocalizationSettings>();

    const std::vector<std::string>& sheets = s.settings->sheetTitles;
    if (sheets.empty()) {
        Engine::Debug::Log("None available");
    } else {
        // Only the first sheet decides whether a language is available; a missing file of another
        // sheet shows up later, in DoSwitch, as an empty sheet.
        for (const std::string_view name : LanguageCodes::kNames)
            if (Engine::Resources::Exists(FilePath(name, sheets.front())))
                s.availableLanguages.emplace_back(name);
        Engine::Resources::UnloadUnusedAssets();
    }

    const LanguageCode defaultLanguage = LocalizationSettings::GetLanguageEnum(s.settings->defaultLangCode);
    const std::string saved = Engine::PlayerPrefs::GetString(Language::kLastLanguageKey);
    // A saved name that is no longer offered or has no file is passed over, and the choice goes on
    // as if nothing had been saved.
    if (!saved.empty() && IsAvailable(s, saved)) {
        Language::SwitchLanguage(saved);
        return;
    }
    if (!s.settings->useSystemLanguagePerDefault) {
        Language::SwitchLanguage(defaultLanguage);
        return;
    }
    const LanguageCode device = DeviceLanguage();
    if (IsAvailable(s, LanguageCodes::Name(device))) {
        Language::SwitchLanguage(device);
        return;
    }
    Language::SwitchLanguage(Fallback(s, device, defaultLanguage));
}

// The targets are collected before any is called, since a handler may create or destroy
// components. Each reference is resolved again just before its call, and a component gone by then
// is skipped.
void RefreshLocalized() {
    std::vector<Engine::Ref<Engine::Component>> targets;
    for (Engine::Component* component : Engine::AllComponents(false))
        if (dynamic_cast<ILocalize*>(component)) targets.emplace_back(component);
    for (const auto& target : targets)
        if (Engine::Component* component = target.Get())
            dynamic_cast<ILocalize*>(component)->OnLanguageSwitch();
}

// Sends the message to every active root object and its active descendants.
void BroadcastToRoots(std::string_view message, const Engine::MessageArg& argument) {
    std::vector<Engine::Ref<Engine::GameObject>> roots;
    std::unordered_set<const Engine::GameObject*> seen;
    for (Engine::Component* component : Engine::AllComponents(false)) {
        Engine::GameObject& root = component->transform().root().gameObject();
        // Components of one hierarchy share a root, so three components under the same root still
        // lead to one broadcast.
        if (seen.insert(&root).second) roots.emplace_back(&root);
    }
    for (const auto& root : roots)
        if (Engine::GameObject* object = root.Get()) object->BroadcastMessage(message, argument);
}

void DoSwitch(State& s, LanguageCode code) {
    const std::string codeName(LanguageCodes::Name(code));
    // Every switch is remembered, including the automatic ones of the first use, so the next start
    // finds this language as the saved choice.
    Engine::PlayerPrefs::SetString(Language::kLastLanguageKey, codeName);
    s.currentLanguage = code;
    // Drops all texts of the previous language at once; none of them remain as a substitute for a
    // file that fails to load.
    Sheets& sheets = s.currentEntrySheets.emplace();
    for (const std::string& sheet : s.settings->sheetTitles) {
        // The sheet is registered before its file is read. If the file is missing, empty or
        // broken, the sheet stays loaded but empty, and Get answers "#!#key#!#" instead of an
        // empty text.
        Sheet& entries = sheets[sheet] = Sheet();
        const std::string path = FilePath(codeName, sheet);
        const std::shared_ptr<Engine::TextAsset> file = ResourceManager::GetLanguageFile(path);
        if (!file || file->Text().empty()) continue;
        std::string error;
        if (std::optional<Sheet> read = Language::ReadSheet(file->Text(), error))
            entries = std::move(*read);
        else
            Engine::Debug::LogError("Language file " + path + " is broken and left out: " + error);
    }
    RefreshLocalized();
    BroadcastToRoots(Language::kChangedLanguageMessage, code);
}

}  // namespace

std::optional<Language::Sheet> Language::ReadSheet(std::string_view text, std::string& error) {
    const auto document = Engine::XmlDocument::Parse(text, &error);
    if (!document) return std::nullopt;
    Sheet entries;
    for (const Engine::XmlElement& entry : document->ElementsNamed("entry")) {
        // The key is the value of the entry's first attribute, whatever that attribute is called,
        // so attribute order in the files matters.
        std::string key = entry.FirstAttributeValue();
        std::optional<std::string> content = entry.Text();
        if (!content) {
            // One such entry rejects the whole sheet, including the entries already read.
            error = "the entry \"" + key + "\" holds elements";
            return std::nullopt;
        }
        // When a key occurs twice in a file, the later entry wins.
        entries.insert_or_assign(std::move(key), StringExtensions::UnescapeXML(std::move(*content)));
    }
    return entries;
}

const std::vector<std::string>& Language::languageFilter() {
    return S().languageFilter;
}

const std::vector<std::string>& Language::availableLanguages() {
    // The reference points into the shared state: after an application reset the list is empty
    // until the next use sets it up again.
    return S().availableLanguages;
}

std::string Language::Get(std::string_view key, std::string_view sheet) {
    const State& s = S();
    if (!s.currentEntrySheets) return {};
    const auto found = s.currentEntrySheets->find(sheet);
    if (found == s.currentEntrySheets->end()) return {};
    const auto text = found->second.find(key);
    if (text == found->second.end()) return "#!#" + std::string(key) + "#!#";
    return text->second;
}

std::string Language::Get(std::string_view key) {
    const State& s = S();
    return s.settings->sheetTitles.empty() ? std::string() : Get(key, s.settings->sheetTitles.front());
}

bool Language::Has(std::string_view key, std::string_view sheet) {
    const State& s = S();
    if (!s.currentEntrySheets) return false;
    const auto found = s.currentEntrySheets->find(sheet);
    return found != s.currentEntrySheets->end() && found->second.contains(key);
}

LanguageCode Language::CurrentLanguage() {
    return S().currentLanguage;
}

bool Language::SwitchLanguage(LanguageCode code) {
    // If this is the first use, S() has already loaded the start language by now, and the
    // requested one is loaded after it.
    State& s = S();
    const std::string requested(LanguageCodes::Name(code));
    if (IsAvailable(s, requested)) {
        DoSwitch(s, code);
        return true;
    }
    Engine::Debug::LogError("Could not switch from language " +
                            std::string(LanguageCodes::Name(s.currentLanguage)) + " to " + requested);
    // With a language already loaded, a refused request changes nothing and the current texts
    // stay.
    if (s.currentLanguage == LanguageCode::N) {
        if (!s.availableLanguages.empty()) {
            const LanguageCode first = LocalizationSettings::GetLanguageEnum(s.availableLanguages.front());
            // The filter is not consulted here, so this may load a language the menu does not
            // offer. The result is still false, because the requested language was not loaded.
            DoSwitch(s, first);
            Engine::Debug::LogError("Switched to " + std::string(LanguageCodes::Name(first)) + " instead");
        } else {
            Engine::Debug::LogError("Please verify that you have the file: Resources/Languages/" + requested);
        }
    }
    return false;
}

bool Language::SwitchLanguage(std::string_view codeName) {
    return SwitchLanguage(LocalizationSettings::GetLanguageEnum(codeName));
}
