/*
 * Writes small XML language files and a settings asset into a temporary folder, points the
 * engine's resources there and checks which language and texts Language ends up with. Language
 * loads on first use, so files, saved choice and device language have to be in place before the
 * first call; after that it takes SwitchLanguage or a fresh engine to load again. Labels and
 * listeners record the refresh and the broadcast that follow a load. The last tests turn to the
 * shipped files and to a settings bundle.
 */
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/localization/ILocalize.h"
#include "core/localization/Language.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Xml.h"
#include "platform/Platform.h"
#include "support/EngineTest.h"
#include "support/ShellFixture.h"
#include "support/TempDir.h"

using Platform::SystemLanguage;

namespace {

namespace fs = std::filesystem;

// Counts the refreshes and keeps the text of "Hello" it read during the last one.
class LocalizedLabel : public Engine::Component, public ILocalize {
public:
    // Reading a text inside the callback shows that the new language is already loaded when the
    // refresh arrives.
    void OnLanguageSwitch() override {
        ++refreshes;
        text = Language::Get("Hello", "Common");
    }
    int refreshes = 0;
    std::string text;
};

// Records the languages of the "ChangedLanguage" messages its object receives.
class LanguageListener : public Engine::Component {
public:
    LanguageListener() {
        // any_cast throws if the message carries anything but a LanguageCode, so the type of the
        // argument is checked along with its value.
        RegisterMessage(Language::kChangedLanguageMessage, [this](const Engine::MessageArg& arg) {
            heard.push_back(std::any_cast<LanguageCode>(arg));
        });
    }
    std::vector<LanguageCode> heard;
};

void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A language file of these entries, written as they stand.
std::string Entries(const std::vector<std::pair<std::string, std::string>>& entries) {
    // Nothing is escaped: markup in a value goes into the file as markup, and a caller who wants
    // entities has to write them.
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<language>\n";
    for (const auto& [key, value] : entries) text += "  <entry key=\"" + key + "\">" + value + "</entry>\n";
    return text + "</language>\n";
}

// Built-in resources of the test's own in a temporary data folder; the device reports no language until a
// test says otherwise.
class LanguageTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data = std::make_unique<TestSupport::TempDir>();
        Engine::Application::SetResourcesPath(Resources());
        device = std::make_shared<Platform::DesktopDeviceLanguage>();
        Platform::SetDeviceLanguage(device);
    }
    void TearDown() override {
        // The engine goes down first, then the path is cleared, and the folder is deleted last, so
        // the path is not left pointing at a folder that is gone.
        EngineTest::TearDown();
        Engine::Application::SetResourcesPath({});
        data.reset();
    }

    fs::path Resources() const { return data->Path() / "resources"; }

    void WriteSettings(const std::vector<std::string>& sheets, bool useSystemLanguage = true,
                       const std::string& defaultCode = "EN") {
        std::string titles;
        for (const auto& sheet : sheets) titles += (titles.empty() ? "\"" : ", \"") + sheet + "\"";
        WriteText(Resources() / "Languages" / "LocalizationSettings.asset",
                  "{\"$type\": \"LocalizationSettings\", \"sheetTitles\": [" + titles +
                      "], \"useSystemLanguagePerDefault\": " + (useSystemLanguage ? "true" : "false") +
                      ", \"defaultLangCode\": \"" + defaultCode + "\"}");
    }
    void WriteFile(const std::string& codeName, const std::string& sheet, const std::string& text) {
        WriteText(Resources() / "Languages" / (codeName + "_" + sheet + ".xml"), text);
    }
    // Sheets "Common" and "UI" for each language, "Hello" reading the code name.
    void WriteLanguages(const std::vector<std::string>& codeNames) {
        // A test that needs other settings calls WriteSettings again afterwards and replaces this
        // asset.
        WriteSettings({"Common", "UI"});
        for (const auto& code : codeNames) {
            WriteFile(code, "Common", Entries({{"Hello", "Hello " + code}}));
            WriteFile(code, "UI", Entries({{"Play", "Play " + code}}));
        }
    }

    std::unique_ptr<TestSupport::TempDir> data;
    std::shared_ptr<Platform::DesktopDeviceLanguage> device;
};

// One start: the languages that have files, the saved choice (empty for none), what the device
// reports, the settings and the language expected.
struct StartCase {
    const char* name;
    std::vector<std::string> files;
    const char* saved;
    SystemLanguage system;
    const char* culture;
    bool useSystemLanguage;
    const char* defaultCode;
    LanguageCode expected;
};
// The case as its test name shows it.
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class StartLanguageTest : public LanguageTest, public ::testing::WithParamInterface<StartCase> {};

// A saved choice wins if it has a file and is in the filter. Otherwise the device language is
// mapped, Ukrainian to Russian and Italian to English, and the settings' default steps in when the
// mapped language has no files or the device language is switched off. Take a Ukrainian device,
// files for EN and FR, and default FR: RU is picked but has no file, so FR starts, although
// English is available.
TEST_P(StartLanguageTest, ChoosesTheStartLanguage) {
    const StartCase& c = GetParam();
    WriteLanguages(c.files);
    WriteSettings({"Common", "UI"}, c.useSystemLanguage, c.defaultCode);
    // An empty choice leaves the key unset, as on a first run.
    if (*c.saved) Engine::PlayerPrefs::SetString(Language::kLastLanguageKey, c.saved);
    device->systemLanguage = c.system;
    device->cultureLanguageName = c.culture;

    // The first call to Language in the test, which makes the choice; everything above has to come
    // before it.
    EXPECT_EQ(Language::CurrentLanguage(), c.expected);
    const std::string code(LanguageCodes::Name(c.expected));
    EXPECT_EQ(Language::Get("Hello", "Common"), "Hello " + code);
    // The language started with is stored too, replacing a saved choice that was ignored.
    EXPECT_EQ(Engine::PlayerPrefs::GetString(Language::kLastLanguageKey), code);
}

// clang-format off
const StartCase kStartCases[] = {
    {"UkrainianDeviceGetsRussian", {"EN", "RU"}, "", SystemLanguage::Ukrainian, "uk", true, "EN", LanguageCode::RU},
    {"ItalianDeviceGetsEnglish", {"EN", "RU"}, "", SystemLanguage::Italian, "it", true, "RU", LanguageCode::EN},
    {"SavedChoiceWins", {"EN", "RU", "DE"}, "DE", SystemLanguage::Russian, "ru", true, "EN", LanguageCode::DE},
    {"SavedChoiceWithoutItsFileIsIgnored", {"EN", "FR"}, "DE", SystemLanguage::French, "fr", true, "EN",
     LanguageCode::FR},
    {"SavedChoiceOutsideTheFilterIsIgnored", {"EN", "IT"}, "IT", SystemLanguage::Italian, "it", true, "EN",
     LanguageCode::EN},
    {"UnknownSystemLanguageAsksTheCulture", {"EN", "ES"}, "", SystemLanguage::Unknown, "es", true, "EN",
     LanguageCode::ES},
    {"InvariantCultureGetsEnglish", {"EN", "RU"}, "", SystemLanguage::Unknown, "iv", true, "RU", LanguageCode::EN},
    {"DeviceLanguageOffGetsTheDefault", {"EN", "FR"}, "", SystemLanguage::English, "en", false, "FR",
     LanguageCode::FR},
    {"GermanDeviceWithoutGermanFilesGetsTheDefault", {"EN", "ES"}, "", SystemLanguage::German, "de", true, "ES",
     LanguageCode::ES},
    {"UkrainianDeviceWithoutRussianFilesGetsTheDefault", {"EN", "FR"}, "", SystemLanguage::Ukrainian, "uk", true,
     "FR", LanguageCode::FR},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Language, StartLanguageTest, ::testing::ValuesIn(kStartCases),
                         [](const ::testing::TestParamInfo<StartCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(LanguageTest, ProbesTheMainSheetOfEveryLanguage) {
    WriteLanguages({"RU", "EN", "IT"});
    WriteFile("DE", "UI", Entries({{"Play", "Spielen"}}));  // not the main sheet

    // Sorted by code whatever the order of writing, and IT is listed although the filter leaves it
    // out. The filter in turn keeps its own order and names languages without files.
    EXPECT_EQ(Language::availableLanguages(), (std::vector<std::string>{"EN", "IT", "RU"}));
    EXPECT_EQ(Language::languageFilter(), (std::vector<std::string>{"EN", "RU", "FR", "DE", "ES"}));
}

TEST_F(LanguageTest, LooksTextsUpByKeyAndSheet) {
    WriteSettings({"Common", "UI", "Journal"});
    WriteFile("EN", "Common", Entries({{"Title", "Hello"}, {"Blank", ""}}));
    WriteFile("EN", "UI", Entries({{"Play", "Play now"}}));  // "Journal" has no file

    struct Case {
        const char* key;
        const char* sheet;
        const char* text;
        bool has;
    };
    // Three answers are told apart: the text, the key between #!# marks when a sheet of the
    // settings lacks it, and an empty string when the settings do not name the sheet. Journal is
    // named but has no file, so it gives the marks; Quests is not named. A blank text also reads
    // as empty, and only Has tells it from an unknown sheet. Keys and sheet names are
    // case-sensitive.
    for (const Case& c : {
             Case{"Title", "Common", "Hello", true},
             Case{"Blank", "Common", "", true},
             Case{"Play", "UI", "Play now", true},
             Case{"Missing", "Common", "#!#Missing#!#", false},
             Case{"title", "Common", "#!#title#!#", false},
             Case{"Title", "Journal", "#!#Title#!#", false},
             Case{"Title", "Quests", "", false},
             Case{"Title", "common", "", false},
         }) {
        EXPECT_EQ(Language::Get(c.key, c.sheet), c.text) << c.key << " in " << c.sheet;
        EXPECT_EQ(Language::Has(c.key, c.sheet), c.has) << c.key << " in " << c.sheet;
    }
    EXPECT_EQ(Language::Get("Title"), "Hello");
}

TEST_F(LanguageTest, NothingLoadedGivesEmptyTexts) {
    struct Case {
        const char* name;
        bool withSettings;
        const char* logLine;
    };
    for (const Case& c :
         {Case{"no settings asset", false, "None available"}, Case{"no language files", true,
                                                                   "Please verify that you have the file: "
                                                                   "Resources/Languages/EN"}}) {
        // Each case needs an engine in which Language has not loaded yet, and an empty log, or
        // lines of the case before could satisfy the checks.
        Engine::Application::Reset();
        log->Clear();
        fs::remove_all(Resources());
        if (c.withSettings) WriteSettings({"Common"});

        EXPECT_EQ(Language::Get("Title", "Common"), "") << c.name;
        EXPECT_FALSE(Language::Has("Title", "Common")) << c.name;
        EXPECT_EQ(Language::CurrentLanguage(), LanguageCode::N) << c.name;
        EXPECT_TRUE(Language::availableLanguages().empty()) << c.name;
        EXPECT_TRUE(log->Contains("Could not switch from language N to EN")) << c.name;
        EXPECT_TRUE(log->Contains(c.logLine)) << c.name;
        EXPECT_FALSE(Language::SwitchLanguage(LanguageCode::EN)) << c.name;
    }
}

TEST_F(LanguageTest, ReadsEveryEntryElementOfTheFile) {
    WriteSettings({"Common"});
    // The key is the value of the first attribute, whatever its name, and entries count at any
    // depth: the nested one is found as "Nested", not as "Other".
    WriteFile("EN", "Common", R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <entry name="Plain">
     Hello world  </entry>
  <group><entry id="Nested" key="Other">Deep</entry></group>
  <entry key="Twice">first</entry>
  <entry key="Twice">second</entry>
  <entry key="Entities">&amp;lt;b&amp;gt; &amp;quot;Tom&amp;apos;s&amp;quot; &lt;i&gt;</entry>
  <entry key="Double">&amp;amp;lt;</entry>
  <entry key="Cdata"><![CDATA[a < b]]></entry>
  <entry>No key</entry>
  <note key="Note">not an entry</note>
</root>)");

    EXPECT_EQ(Language::Get("Plain", "Common"), "Hello world");
    EXPECT_EQ(Language::Get("Nested", "Common"), "Deep");
    // The later of two equal keys wins.
    EXPECT_EQ(Language::Get("Twice", "Common"), "second");
    // Decoded twice: the XML parser turns &amp;lt; into &lt;, and a second pass turns that into a
    // less-than sign. The singly escaped part is already right after the first pass.
    EXPECT_EQ(Language::Get("Entities", "Common"), "<b> \"Tom's\" <i>");
    // &amp;amp;lt; becomes &amp;lt; in the parser and &lt; in the second pass, which does not
    // decode its own output again.
    EXPECT_EQ(Language::Get("Double", "Common"), "&lt;");
    EXPECT_EQ(Language::Get("Cdata", "Common"), "a < b");
    // An entry without attributes is kept under the empty key.
    EXPECT_EQ(Language::Get("", "Common"), "No key");
    EXPECT_FALSE(Language::Has("Note", "Common"));
    EXPECT_FALSE(Language::Has("Other", "Common"));
}

TEST_F(LanguageTest, ABrokenFileLeavesOnlyItsSheetOut) {
    // The first text is not well-formed, as its entry is never closed; the second is, but has an
    // element inside an entry. Both are refused alike.
    for (const char* broken : {"<language><entry key=\"Play\">Play</language>",
                               "<language><entry key=\"Play\">Play <b>now</b></entry></language>"}) {
        Engine::Application::Reset();
        log->Clear();
        WriteSettings({"Common", "UI"});
        WriteFile("EN", "Common", Entries({{"Hello", "Hello EN"}}));
        WriteFile("EN", "UI", broken);
        // Created before the first use of Language, so that they witness the load at the start.
        auto* label = Engine::GameObject::Create("Label")->AddComponent<LocalizedLabel>();
        auto* listener = Engine::GameObject::Create("Listener")->AddComponent<LanguageListener>();

        EXPECT_EQ(Language::CurrentLanguage(), LanguageCode::EN) << broken;
        EXPECT_EQ(Language::Get("Hello", "Common"), "Hello EN") << broken;
        EXPECT_EQ(Language::Get("Play", "UI"), "#!#Play#!#") << broken;
        EXPECT_TRUE(log->ContainsSubstring("Language file Languages/EN_UI is broken")) << broken;
        EXPECT_EQ(log->Count(Engine::LogType::Error), 1u) << broken;
        // One broken sheet neither stops the refresh nor causes a second one.
        EXPECT_EQ(label->refreshes, 1) << broken;
        EXPECT_EQ(label->text, "Hello EN") << broken;
        EXPECT_EQ(listener->heard, std::vector<LanguageCode>{LanguageCode::EN}) << broken;
    }
}

TEST_F(LanguageTest, ASwitchReloadsRefreshesAndBroadcasts) {
    WriteLanguages({"EN", "RU"});
    Engine::GameObject* root = Engine::GameObject::Create("Root");
    // Placed under a parent, so the refresh and the broadcast have to reach children as well.
    auto* label = Engine::GameObject::Create("Label", &root->transform())->AddComponent<LocalizedLabel>();
    auto* listener =
        Engine::GameObject::Create("Listener", &root->transform())->AddComponent<LanguageListener>();
    Engine::GameObject* hidden = Engine::GameObject::Create("Hidden");
    auto* hiddenLabel = hidden->AddComponent<LocalizedLabel>();
    auto* hiddenListener = hidden->AddComponent<LanguageListener>();
    // Inactive before the first load, so these two miss every refresh and message.
    hidden->SetActive(false);
    ASSERT_EQ(Language::CurrentLanguage(), LanguageCode::EN);

    EXPECT_TRUE(Language::SwitchLanguage("ru"));
    EXPECT_EQ(Language::CurrentLanguage(), LanguageCode::RU);
    EXPECT_EQ(Language::Get("Play", "UI"), "Play RU");
    EXPECT_EQ(label->text, "Hello RU");
    EXPECT_EQ(Engine::PlayerPrefs::GetString(Language::kLastLanguageKey), "RU");

    EXPECT_TRUE(Language::SwitchLanguage(LanguageCode::RU));  // the current language reloads too
    // The start, the switch to "ru" and the repeated one.
    EXPECT_EQ(label->refreshes, 3);
    EXPECT_EQ(listener->heard,
              (std::vector<LanguageCode>{LanguageCode::EN, LanguageCode::RU, LanguageCode::RU}));
    EXPECT_EQ(hiddenLabel->refreshes, 0);
    EXPECT_TRUE(hiddenListener->heard.empty());
}

TEST_F(LanguageTest, ARefusedSwitchChangesNothing) {
    WriteLanguages({"EN", "RU", "IT"});
    auto* label = Engine::GameObject::Create("Label")->AddComponent<LocalizedLabel>();
    ASSERT_EQ(Language::CurrentLanguage(), LanguageCode::EN);

    // DE has no files; IT has them but is outside the filter.
    for (const LanguageCode refused : {LanguageCode::DE, LanguageCode::IT}) {
        EXPECT_FALSE(Language::SwitchLanguage(refused));
        const std::string name(LanguageCodes::Name(refused));
        EXPECT_TRUE(log->Contains("Could not switch from language EN to " + name));
    }
    EXPECT_EQ(Language::CurrentLanguage(), LanguageCode::EN);
    EXPECT_EQ(Language::Get("Hello", "Common"), "Hello EN");
    EXPECT_EQ(label->refreshes, 1);

    // Moves away from English first, otherwise the fallback to it would not show.
    ASSERT_TRUE(Language::SwitchLanguage(LanguageCode::RU));
    EXPECT_TRUE(Language::SwitchLanguage("xx"));  // no such language: English
    EXPECT_TRUE(log->Contains("ERORR: There is no language: [XX]"));
    EXPECT_EQ(Language::CurrentLanguage(), LanguageCode::EN);
}

TEST_F(LanguageTest, TheFirstSwitchFallsBackToTheFirstAvailableLanguage) {
    WriteLanguages({"IT", "PT"});
    // Replaces the settings: the default DE has no files, and neither IT nor PT is in the filter.
    WriteSettings({"Common", "UI"}, false, "DE");

    // At the start the first available language is taken even from outside the filter; a later
    // switch is held to the filter and fails.
    EXPECT_EQ(Language::CurrentLanguage(), LanguageCode::IT);
    EXPECT_EQ(Language::Get("Hello", "Common"), "Hello IT");
    EXPECT_TRUE(log->Contains("Could not switch from language N to DE"));
    EXPECT_TRUE(log->Contains("Switched to IT instead"));
    EXPECT_FALSE(Language::SwitchLanguage(LanguageCode::PT));  // outside the filter
    EXPECT_EQ(Language::CurrentLanguage(), LanguageCode::IT);
}

// The keys of every "entry" of a language file.
std::set<std::string> KeysOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto document = Engine::XmlDocument::Parse(text);
    // An unreadable or broken file leaves the set empty, so it cannot equal the keys of a filled
    // English file.
    std::set<std::string> keys;
    if (document)
        for (const auto& entry : document->ElementsNamed("entry")) keys.insert(entry.FirstAttributeValue());
    return keys;
}

TEST_F(LanguageTest, TheShippedFilesHoldEveryTextInEveryLanguage) {
    // Uses the source tree in place of the temporary folder; the macro must be a string literal,
    // as it is joined to the one after it.
    const fs::path content = NORVANES_SOURCE_DIR "/content";
    const fs::path builtIn = content / "resources/Languages";
    const fs::path bundleCopies =
        content / "bundles/settings/Assets/BubblesEditorAndLogic/Bubbles/Localization/Resources/Languages";
    // Has to come before the first use of Language, or the start would look in the temporary
    // folder.
    Engine::Application::SetResourcesPath(content / "resources");
    ASSERT_EQ(Language::availableLanguages(), (std::vector<std::string>{"DE", "EN", "ES", "FR", "RU"}));

    // English is the reference. The sets are compared for equality below, so a key too many in
    // another language fails just like a missing one.
    const std::map<std::string, std::set<std::string>> english = {
        {"Common", KeysOf(builtIn / "EN_Common.xml")},
        {"UI", KeysOf(builtIn / "EN_UI.xml")},
        {"SpecialOffers", KeysOf(builtIn / "EN_SpecialOffers.xml")},
        {"Facebook", KeysOf(builtIn / "EN_Facebook.xml")},
        {"Journal", KeysOf(builtIn / "EN_Journal.xml")}};
    for (int i = 0; i < 15; ++i)
        EXPECT_TRUE(english.at("UI").contains("LoadingHints.Hint_" + std::to_string(i)));
    for (const char* key : {"LoadingScreen.Loading...", "LoadingScreen.Loading",
                            "LoadingScreen.ResourcesLoading...", "LoadingScreen.ResourcesLoading",
                            "LoadingScreen.LocationsLoading...", "LoadingScreen.LocationsLoading"})
        EXPECT_TRUE(english.at("Common").contains(key)) << key;
    for (const char* key : {"FacebookInviteFriends", "FacebookIncomingRequest", "FacebookIncomingGift"})
        EXPECT_TRUE(english.at("Facebook").contains(key)) << key;
    EXPECT_TRUE(english.at("Journal").contains("AnimalArea.Unavailable.Name"));

    // English has to be current here, since the hints of the other languages are compared with
    // this text.
    const std::string englishHint = Language::Get("LoadingHints.Hint_0", "UI");
    for (const std::string language : {"EN", "RU", "FR", "DE", "ES"}) {
        ASSERT_TRUE(Language::SwitchLanguage(language));
        for (const auto& [sheet, keys] : english) {
            const std::string file = language + "_" + sheet + ".xml";
            EXPECT_EQ(KeysOf(builtIn / file), keys) << file;
            // The copies in the bundle content must match too, because a switch reads the bundle's
            // files once that bundle is loaded.
            EXPECT_EQ(KeysOf(bundleCopies / file), keys) << "bundle copy of " << file;
            for (const std::string& key : keys) {
                const std::string text = Language::Get(key, sheet);
                // An empty result means a blank text or a sheet the settings do not name, and the
                // marks mean that the key was not loaded.
                EXPECT_FALSE(text.empty() || text.starts_with("#!#")) << key << " in " << file;
            }
        }
        if (language != "EN") {
            // Catches a file that still holds the English hint.
            EXPECT_NE(Language::Get("LoadingHints.Hint_0", "UI"), englishHint) << language;
        }
    }
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

// Once bundle "settings" is loaded, a switch reads the bundle's files: a sheet the bundle lacks is empty.
class LanguageBundleTest : public ShellFixture {};

TEST_F(LanguageBundleTest, TheReloadAfterTheBundlesReadsTheSettingsBundle) {
    // Loads the built-in files first, so the later change of text has to come from the reload.
    ASSERT_EQ(Language::Get("LoadingScreen.Loading", "Common"), "Loading");
    List("settings", Publish("settings", {{"Assets/BubblesEditorAndLogic/Bubbles/Localization/Resources/"
                                           "Languages/EN_Common.xml",
                                           Entries({{"LoadingScreen.Loading", "Loading the bundle"}})}}));
    loader->LoadAssetBundle("settings", true);
    ASSERT_TRUE(WaitFor([&] { return loader->IsAssetBundleLoaded("settings"); }));
    EXPECT_EQ(Language::Get("LoadingScreen.Loading", "Common"), "Loading");  // until the reload

    // Switching to the current language is enough to reload.
    ASSERT_TRUE(Language::SwitchLanguage(Language::CurrentLanguage()));
    EXPECT_EQ(Language::Get("LoadingScreen.Loading", "Common"), "Loading the bundle");
    // The bundle has no UI file, and the built-in one is not used in its place.
    EXPECT_EQ(Language::Get("LoadingHints.Hint_0", "UI"), "#!#LoadingHints.Hint_0#!#");
}

}  // namespace
