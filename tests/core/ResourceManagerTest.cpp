#include "core/content/ResourceManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <typeinfo>

#include "core/content/AssetBundleObject.h"
#include "core/content/AssetDataBase.h"
#include "core/settings/BuiltInSettings.h"
#include "core/settings/GameSettings.h"
#include "support/ShellFixture.h"

namespace {

constexpr const char* kBundleLanguagePath = "Assets/BubblesEditorAndLogic/Bubbles/Localization/Resources/";

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

struct TextDataBase : AssetDataBase<Engine::TextAsset, AssetBundleObject<Engine::TextAsset>> {
    static constexpr std::string_view TypeName = "TextDataBase";
    ENGINE_JSON_FIELDS(assetDatas)
};

}  // namespace

class ResourceManagerTest : public ShellFixture {
protected:
    // Built-in resources of the test's own.
    std::filesystem::path UseOwnResources() {
        const auto folder = dataFolder->Path() / "resources";
        std::filesystem::create_directories(folder);
        Engine::Application::SetResourcesPath(folder);
        return folder;
    }
    void LoadBundle(AssetBundlesLoader& from, const std::string& name) {
        from.LoadAssetBundle(name, true);
        ASSERT_TRUE(WaitFor([&] { return from.IsAssetBundleLoaded(name); }));
    }
};

TEST_F(ResourceManagerTest, GameSettingsComeFromBundleSettingsOnceItIsLoaded) {
    const auto builtIn = ResourceManager::GetGameSettings();
    ASSERT_NE(builtIn, nullptr);
    EXPECT_EQ(builtIn->maxHearts, 5);
    EXPECT_EQ(ResourceManager::GetGameSettings(), builtIn);
    EXPECT_EQ(builtIn.get(), &BuiltInSettings::GetGameSettings()) << "one built-in copy for every reader";

    List("settings", Publish("settings", {{"Assets/Resources/GameSettings.asset",
                                           R"({"$type":"GameSettings","maxHearts":7})"}}));
    LoadBundle(*loader, "settings");
    const auto fromBundle = ResourceManager::GetGameSettings();
    ASSERT_NE(fromBundle, nullptr);
    EXPECT_EQ(fromBundle->maxHearts, 7);
    EXPECT_EQ(builtIn->maxHearts, 5);  // an earlier caller keeps the built-in copy

    // A settings bundle without the asset gives nothing, not the built-in copy.
    loader->UnloadAssetBundle("settings", false);
    Publish("bare", {{"Assets/bare.txt", "bare"}});
    AssetBundlesLoader other;
    other.AddBundleParams({"settings", BundleUrl("bare"), 1, 0, "", FullVersion()});
    LoadBundle(other, "settings");
    EXPECT_EQ(ResourceManager::GetGameSettings(), nullptr);
    EXPECT_EQ(ResourceManager::GetProductData(), nullptr);
}

TEST_F(ResourceManagerTest, LanguageFilesComeFromTheBundleOnlyWhileCoreExistsAndTheBundleIsLoaded) {
    const std::string path = "Languages/XX_Test";
    const auto read = [&] {
        const auto file = ResourceManager::GetLanguageFile(path);
        return file ? file->Text() : std::string("(none)");
    };
    Engine::Application::Reset();  // no Core
    WriteFile(UseOwnResources() / "Languages" / "XX_Test.xml", "built-in");
    EXPECT_FALSE(Core::HasInstance());
    EXPECT_EQ(read(), "built-in");

    Game::RegisterScenes();
    loader = TestSupport::StartEntryCore()->AssetBundlesLoader();
    EXPECT_EQ(read(), "built-in");
    List("settings", Publish("settings", {{kBundleLanguagePath + path + ".xml", "bundle"}}));
    LoadBundle(*loader, "settings");
    EXPECT_EQ(read(), "bundle");
    EXPECT_EQ(ResourceManager::GetLanguageFile("Languages/XX_Missing"), nullptr);
}

TEST_F(ResourceManagerTest, BuiltInResourcesAreLoadedOnceAndMissingOnesLookedUpAgain) {
    const auto folder = UseOwnResources();
    WriteFile(folder / "Texts" / "hello.txt", "hello");
    const auto hello = ResourceManager::GetResource<Engine::TextAsset>("Texts", "hello");
    ASSERT_NE(hello, nullptr);
    EXPECT_EQ(hello->Text(), "hello");
    // An empty name loads the path itself; the same key gives the same object.
    EXPECT_EQ(ResourceManager::GetResource<Engine::TextAsset>("Texts/hello"), hello);
    EXPECT_EQ(ResourceManager::GetResource<Engine::SettingsAsset>("Texts/hello"), nullptr);

    EXPECT_EQ(ResourceManager::GetResource<Engine::TextAsset>("Texts", "later"), nullptr);
    WriteFile(folder / "Texts" / "later.txt", "later");
    const auto later = ResourceManager::GetResource<Engine::TextAsset>("Texts", "later");
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->Text(), "later");
}

TEST_F(ResourceManagerTest, AssetReferencesNameBuiltInAssets) {
    const auto folder = UseOwnResources();
    WriteFile(folder / "Texts" / "hello.txt", "hello");
    WriteFile(folder / "AssetReferences" / "Greeting.asset",
              R"({"$type":"AssetReferenceSO","asset":"Texts/hello"})");
    WriteFile(folder / "AssetReferences" / "Broken.asset",
              R"({"$type":"AssetReferenceSO","asset":"Texts/none"})");

    const auto greeting = ResourceManager::GetAssetByReference<Engine::TextAsset>("Greeting");
    ASSERT_NE(greeting, nullptr);
    EXPECT_EQ(greeting->Text(), "hello");
    EXPECT_THROW(ResourceManager::GetAssetByReference<Engine::SettingsAsset>("Greeting"), std::bad_cast);

    for (const char* reference : {"Broken", "Nothing"}) {
        SCOPED_TRACE(reference);
        EXPECT_EQ(ResourceManager::GetAssetByReference<Engine::TextAsset>(reference), nullptr);
        EXPECT_TRUE(log->Contains(std::string("asset is null ") + reference));
    }
}

TEST_F(ResourceManagerTest, DatabaseEntriesResolveByReferenceOrFromTheirBundle) {
    const auto folder = UseOwnResources();
    WriteFile(folder / "Texts" / "hello.txt", "hello");
    WriteFile(folder / "AssetReferences" / "Greeting.asset",
              R"({"$type":"AssetReferenceSO","asset":"Texts/hello"})");
    WriteFile(folder / "Texts.asset", R"({"$type":"TextDataBase","assetDatas":[
        {"name":"greeting","bundleName":"","bundlePath":"Greeting"},
        {"name":"rules","bundleName":"settings","bundlePath":"Assets/rules.txt"},
        {"name":"greeting","bundleName":"settings","bundlePath":"Assets/rules.txt"}]})");
    const auto database = ResourceManager::GetResource<TextDataBase>("Texts");
    ASSERT_NE(database, nullptr);

    const auto greeting = database->GetAsset("greeting");  // the first entry of that name
    ASSERT_NE(greeting, nullptr);
    EXPECT_EQ(greeting->Text(), "hello");
    EXPECT_EQ(database->GetAsset("greeting"), greeting);
    EXPECT_EQ(database->GetAsset("nothing"), nullptr);
    EXPECT_TRUE(log->Contains("Not found object nothing"));

    // A bundle entry needs its bundle loaded.
    EXPECT_THROW(database->GetAsset("rules"), std::out_of_range);
    List("settings", Publish("settings", {{"Assets/rules.txt", "rules"}}));
    LoadBundle(*loader, "settings");
    const auto rules = database->GetAsset("rules");
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->Text(), "rules");
}
