/*
 * Covers the settings read from asset files, the build settings with their secrets, and the
 * Constants classes that draw on both. The fixture points the resource path at the shipped folder;
 * a test that needs other content writes it to a temporary folder and switches the path. Settings
 * are loaded on first use and cached as mutable objects, so a test may change a field and see the
 * effect through Constants. Application::Reset drops the cache, which matters when a new file has
 * to be picked up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/content/ResourceManager.h"
#include "core/settings/BuildSettings.h"
#include "core/settings/BuiltInSettings.h"
#include "core/settings/Constants.h"
#include "core/settings/ConstantsNetwork.h"
#include "core/settings/ConstantsSocial.h"
#include "core/settings/TutorialSettings_SO.h"
#include "engine/Application.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace {

using Environment = GeneralSettings::Environment;

const std::filesystem::path kShippedResources = NORVANES_SOURCE_DIR "/content/resources";

class SettingsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetResourcesPath(kShippedResources);
    }
    // Tests may have moved the path to the temporary folder, which belongs to this fixture, so the
    // shared path is put back.
    void TearDown() override {
        EngineTest::TearDown();
        Engine::Application::SetResourcesPath(kShippedResources);
    }

    // Makes a resources folder holding only the given file.
    void UseResources(const std::string& fileName, const std::string& content) {
        // The unnamed stream is closed at the end of this statement, so the content is written out
        // before the path changes. A second call with the same name overwrites the file.
        std::ofstream(dir / fileName) << content;
        Engine::Application::SetResourcesPath(dir.Path());
    }

    TestSupport::TempDir dir;
};

bool IsDigits(const std::string& text) {
    // all_of is true for empty text, hence the first test. The parameter is unsigned char because
    // isdigit has undefined behaviour for most negative values.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

TEST_F(SettingsTest, ShippedAssetsLoadAndMeetTheConfigurationRules) {
    const GeneralSettings& general = BuiltInSettings::GetGeneralSettings();
    ASSERT_EQ(general.serverBaseUrls.size(), 3u);
    for (const auto& url : general.serverBaseUrls) {
        EXPECT_TRUE(url.starts_with("http://") || url.starts_with("https://")) << url;
        EXPECT_TRUE(url.ends_with("/")) << url;
    }
    EXPECT_TRUE(IsDigits(general.androidVersionCode));
    EXPECT_GT(general.GetBuildNumber(), 0);
    EXPECT_GT(BuiltInSettings::GetGameSettings().maxHearts, 0);
    EXPECT_EQ(BuiltInSettings::GetCurrencySettings().availableCurrency.size(), 2u);
    const auto tutorial = ResourceManager::GetTutorialSettings();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_FALSE(tutorial->_steps.empty());
    EXPECT_TRUE(BuildSettings::Get().SecretsAvailable());
    EXPECT_FALSE(Constants::LINK_RATE_US_GOOGLE_PLAY().empty());
    EXPECT_FALSE(ConstantsSocial::LEADERBOARD_LEVELS_ID_ANDROID().empty());
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(SettingsTest, AccountKeysCarryTheEnvironmentPrefix) {
    struct Case {
        Environment environment;
        const char* id;
        const char* token;
        const char* fakeDeviceId;
    };
    // The last row is a number outside the enum; it gets the unprefixed keys, the same as
    // Development.
    const Case cases[] = {
        {Environment::Development, "game_id", "game_token", "fake_device_id"},
        {Environment::Production, "p_game_id", "p_game_token", "p_fake_device_id"},
        {Environment::Office, "of_game_id", "of_game_token", "of_fake_device_id"},
        {static_cast<Environment>(7), "game_id", "game_token", "fake_device_id"},
    };
    for (const auto& c : cases) {
        BuiltInSettings::GetGeneralSettings().environment = c.environment;
        EXPECT_EQ(Constants::GetKeyGameId(), c.id);
        EXPECT_EQ(Constants::GetKeyGameToken(), c.token);
        EXPECT_EQ(Constants::GetKeyGameFakeDeviceId(), c.fakeDeviceId);
    }
}

TEST_F(SettingsTest, MajorBundleVersionIntAddsTheIterations) {
    GeneralSettings settings;
    settings.majorBundleVersion = GeneralSettings::MajorBundleVersion::Production;
    settings.bundleVersion = 12;
    // With the default iteration of 10 the result is 12 * 10 + 4 = 124; with 100 and Dev it is 12
    // * 100 + 2 = 1202.
    EXPECT_EQ(settings.MajorBundleVersionInt(), 124);
    settings.BUNDLE_VERSION_ITERATION = 100;
    settings.majorBundleVersion = GeneralSettings::MajorBundleVersion::Dev;
    EXPECT_EQ(settings.MajorBundleVersionInt(), 1202);
}

TEST_F(SettingsTest, DebugModeTruthTable) {
    struct Case {
        Environment environment;
        bool serverDebugMode;
        bool debugMode;
        bool expected;
    };
    // serverDebugMode turns debug on in all three environments. _debugMode alone does so in
    // Development and Office but is ignored in Production.
    const Case cases[] = {
        {Environment::Development, false, false, false}, {Environment::Development, false, true, true},
        {Environment::Development, true, false, true},   {Environment::Development, true, true, true},
        {Environment::Office, false, false, false},      {Environment::Office, false, true, true},
        {Environment::Office, true, false, true},        {Environment::Office, true, true, true},
        {Environment::Production, false, false, false},  {Environment::Production, false, true, false},
        {Environment::Production, true, false, true},    {Environment::Production, true, true, true},
    };
    for (const auto& c : cases) {
        GeneralSettings settings;
        settings.environment = c.environment;
        settings.serverDebugMode = c.serverDebugMode;
        settings._debugMode = c.debugMode;
        EXPECT_EQ(settings.DebugMode(), c.expected)
            << static_cast<int>(c.environment) << " server " << c.serverDebugMode << " build " << c.debugMode;
        EXPECT_EQ(settings.IsProductionBuild(), c.environment == Environment::Production);
    }
}

TEST_F(SettingsTest, BaseUrlIsTheEntryOfTheEnvironment) {
    GeneralSettings& settings = BuiltInSettings::GetGeneralSettings();
    settings.serverBaseUrls = {"http://dev/", "https://prod/", "https://office/"};
    settings.environment = Environment::Office;
    EXPECT_EQ(ConstantsNetwork::GetBaseURL(), "https://office/");

    // Office is 2, so a list cut to two entries has no such index; the lookup yields an empty
    // address and a log line in place of reading past the end.
    settings.serverBaseUrls.resize(2);
    EXPECT_EQ(ConstantsNetwork::GetBaseURL(), "");
    EXPECT_TRUE(log->Contains("GeneralSettings has no server base address for environment 2"));
}

TEST_F(SettingsTest, BuildNumberOfAVersionCodeThatIsNoNumberIsZero) {
    GeneralSettings settings;
    // Standard parsers such as stoi would accept 12a and skip a leading space; here the whole text
    // has to be a number. Zero stands for a failed parse, and the four codes account for the four
    // logged errors.
    for (const char* code : {"", "12a", " 12", "-"}) {
        settings.androidVersionCode = code;
        EXPECT_EQ(settings.GetBuildNumber(), 0) << code;
    }
    EXPECT_EQ(log->Count(Engine::LogType::Error), 4u);
    settings.androidVersionCode = "1042";
    EXPECT_EQ(settings.GetBuildNumber(), 1042);
}

TEST_F(SettingsTest, MissingSettingsAssetReadsAsANewAsset) {
    UseResources("Other.asset", "{}");
    const GameSettings& game = BuiltInSettings::GetGameSettings();
    EXPECT_EQ(game.maxHearts, 0);
    EXPECT_EQ(game.BundlesPostfixSD, "sd");
    EXPECT_TRUE(log->ContainsSubstring("GameSettings is missing or broken"));
    // The fallback object is cached too: a second call returns the same address, so the earlier
    // reference stays good.
    EXPECT_EQ(&BuiltInSettings::GetGameSettings(), &game);
}

TEST_F(SettingsTest, SettingsAssetKeepsDefaultsOfMissingMembersAndIgnoresUnknownOnes) {
    // Environment 2 is Office. The members left out here keep their initial values, such as an
    // iteration of 10, and neither they nor the unknown one cause an error.
    UseResources("GeneralSettings.asset",
                 R"({"$type":"GeneralSettings","environment":2,"bundleVersion":3,"unknown":[1,2]})");
    const GeneralSettings& general = BuiltInSettings::GetGeneralSettings();
    EXPECT_EQ(general.environment, Environment::Office);
    EXPECT_EQ(general.bundleVersion, 3);
    EXPECT_TRUE(general.bankDebugMode);
    EXPECT_TRUE(general.disableAssetBundlesInEditMode);
    EXPECT_EQ(general.BUNDLE_VERSION_ITERATION, 10);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(SettingsTest, CachedSettingsAreDroppedWhenTheEngineResets) {
    // Alters the cached object, not the file. After Reset the next call loads the file again and
    // finds Development, so take a new reference after a Reset.
    BuiltInSettings::GetGeneralSettings().environment = Environment::Production;
    Engine::Application::Reset();
    EXPECT_EQ(BuiltInSettings::GetGeneralSettings().environment, Environment::Development);
}

TEST_F(SettingsTest, ServerKeyBytesAreTheKeyAndTheSameObjectEveryTime) {
    const auto* first = ConstantsNetwork::GetServerKeyBytes();
    ASSERT_NE(first, nullptr);
    const auto key = ConstantsNetwork::SKEY();
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(std::string(first->begin(), first->end()), *key);
    EXPECT_EQ(ConstantsNetwork::GetServerKeyBytes(), first);
}

TEST_F(SettingsTest, UnusableBuildSettingsLeaveTheSecretsUnavailableAndAreNotLogged) {
    // The key must be exactly 128 letters or digits. The last case has 127 letters and one symbol,
    // so its length is right and the symbol alone is at fault.
    const std::string validKey(128, 'k');
    struct Case {
        const char* what;
        std::string content;
        const char* message;
    };
    const Case cases[] = {
        {"broken JSON", R"({"PP": "abcdefghijklmnop",)", "is not a JSON object"},
        {"short pass phrase",
         R"({"PP":"secretpp","initVector":"0123456789abcdef","SKEY":")" + validKey + R"("})",
         "Build setting PP must be 16 ASCII characters"},
        {"no vector", R"({"PP":"abcdefghijklmnop","SKEY":")" + validKey + R"("})",
         "Build setting initVector must be 16 ASCII characters"},
        {"key with a symbol",
         R"({"PP":"abcdefghijklmnop","initVector":"0123456789abcdef","SKEY":")" + std::string(127, 'k') +
             R"(!"})",
         "Build setting SKEY must be 128 letters and digits"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UseResources("BuildSettings.json", c.content);
        // One unusable value withholds all the secrets: with a short PP, the well-formed SKEY and
        // initVector are empty too.
        EXPECT_FALSE(Constants::PP().has_value());
        EXPECT_FALSE(ConstantsNetwork::SKEY().has_value());
        EXPECT_FALSE(BuildSettings::Get().initVector().has_value());
        EXPECT_EQ(ConstantsNetwork::GetServerKeyBytes(), nullptr);
        EXPECT_TRUE(log->ContainsSubstring(c.message));
        // Messages name the setting but must not quote it. The third check looks for a run of
        // eight letters, so even part of the key in the log is caught.
        EXPECT_FALSE(log->ContainsSubstring("secretpp"));
        EXPECT_FALSE(log->ContainsSubstring("abcdefghijklmnop"));
        EXPECT_FALSE(log->ContainsSubstring("kkkkkkkk"));
        // The cached result would otherwise answer for the next file, and old messages could
        // satisfy its check.
        Engine::Application::Reset();
        log->Clear();
    }
}

TEST_F(SettingsTest, AFileOutsideTheResourcesReplacesTheDevelopmentValues) {
    const std::string key(128, 'r');
    const std::filesystem::path release = dir / "release.json";
    std::ofstream(release) << R"({"PP":"releasepassphras","initVector":"releasevector000","SKEY":")" + key +
                                  R"(","LINK_FACEBOOK":"https://release.example"})";
    struct Case {
        const char* how;
        bool byVariable;
    };
    for (const Case& c : {Case{"named by the runner", false}, Case{"named by the environment", true}}) {
        SCOPED_TRACE(c.how);
        if (c.byVariable)
            setenv(BuildSettings::kFileVariable, release.c_str(), 1);
        else
            BuildSettings::SetFile(release);
        EXPECT_EQ(Constants::PP(), "releasepassphras");
        EXPECT_EQ(ConstantsNetwork::SKEY(), key);
        EXPECT_EQ(Constants::LINK_FACEBOOK(), "https://release.example");
        // Clears both sources, whichever was used, so that the next round and the rest of the test
        // start without them.
        BuildSettings::SetFile({});
        unsetenv(BuildSettings::kFileVariable);
    }

    // A named file that cannot be read leaves the secrets unavailable rather than falling back.
    BuildSettings::SetFile(dir / "missing.json");
    EXPECT_FALSE(BuildSettings::Get().SecretsAvailable());
    EXPECT_TRUE(log->ContainsSubstring("missing.json cannot be read"));
    EXPECT_FALSE(log->ContainsSubstring("rrrrrrrr"));
    // An empty path goes back to the file in the resources, and the secrets are found again
    // without an engine reset.
    BuildSettings::SetFile({});
    EXPECT_TRUE(BuildSettings::Get().SecretsAvailable());
}

TEST_F(SettingsTest, MissingBuildSettingsFileIsAnError) {
    UseResources("Other.json", "{}");
    EXPECT_FALSE(BuildSettings::Get().SecretsAvailable());
    // Links come back as plain strings even with no file, whereas the secrets are optionals that a
    // caller has to test.
    EXPECT_EQ(Constants::LINK_FACEBOOK(), "");
    EXPECT_TRUE(log->ContainsSubstring("The build settings file BuildSettings is missing"));
}

}  // namespace
