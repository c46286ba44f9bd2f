/*
 * Takes the built content through the whole delivery path: a local server offers it, the engine
 * downloads it, and assets are read from the result. The manifest in the source tree supplies the
 * platform, major number and bundle versions from which the addresses are formed and against which
 * the served list is compared. Requests finish only while the engine is stepped, so each test
 * steps until the request is done before it reads a result.
 */
#include "core/settings/TutorialSettings_SO.h"
#include "engine/AssetBundle.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Resources.h"
#include "engine/WebRequest.h"
#include "support/ContentServer.h"
#include "support/EngineTest.h"
#include "support/NetworkSteps.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// One type serves for both copies of the sample, the one inside the bundle and the one in the
// resources folder.
struct SampleSettings : Engine::SettingsAsset {
    static constexpr std::string_view TypeName = "SampleSettings";
    std::string title;
    int count = 0;
    ENGINE_JSON_FIELDS(title, count)
};

// A missing file or text that does not parse yields a default Json instead of an error, so a
// caller notices only when it looks up a key.
Engine::Json ReadJson(const fs::path& file) {
    return Engine::ParseJson(Engine::Files::ReadText(file).value_or("")).value_or(Engine::Json());
}

// The content the build packed (build/<preset>/content), served by the devserver and read by the engine.
class ContentPipelineTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(server.Start());
    }
    void TearDown() override {
        Engine::Application::Reset();  // closes the connections kept for reuse, which would hold up Stop()
        server.Stop();
        EngineTest::TearDown();
    }

    TestSupport::TempDir temp;
    TestSupport::ContentServer server;
};

TEST_F(ContentPipelineTest, EveryListedBundleDownloadsAtItsListedSize) {
    const auto manifest = ReadJson(fs::path(NORVANES_SOURCE_DIR) / "content" / "bundles.json");
    const std::string platform = manifest["platform"];
    const std::string major = std::to_string(manifest["major"].get<int>());

    // The empty segment before the platform belongs to the list's address as it is requested here.
    const auto list = Engine::WebRequest::Get(server.BaseUrl() + "v2/bundles//" + platform + "/" + major);
    list->Send();
    ASSERT_TRUE(TestSupport::StepUntilNetwork([&] { return list->IsDone(); }));
    // Being done does not mean success, so this is checked before the text is parsed.
    ASSERT_TRUE(list->Succeeded()) << list->Error();
    const auto data = Engine::Json::parse(list->Text())["data"];
    // The loop below visits only served names, so a bundle left out of the reply would go
    // unnoticed without this count.
    ASSERT_EQ(data.size(), manifest["bundles"].size());

    for (const auto& [name, entry] : data.items()) {
        SCOPED_TRACE(name);
        const int version = entry["v"];
        EXPECT_EQ(version, manifest["bundles"][name].get<int>());
        // For platform android, major 12 and version 3 the settings bundle is at
        // v2-bundles/android/gv12/v3/settings.bundle.
        const std::string url = server.BaseUrl() + "v2-bundles/" + platform + "/gv" + major + "/v" +
                                std::to_string(version) + "/" + name + ".bundle";
        // The version and the listed size go along with the address, so the download is requested
        // with the same figures the list announces.
        const auto request = Engine::AssetBundle::LoadFromCacheOrDownload(url, version, entry["fs"]);
        ASSERT_TRUE(TestSupport::StepUntilNetwork([&] { return request->IsDone(); }));
        EXPECT_EQ(request->Error(), "");
    }
}

TEST_F(ContentPipelineTest, SampleAssetsReadBackFromBundleAndResources) {
    const auto manifest = ReadJson(fs::path(NORVANES_SOURCE_DIR) / "content" / "bundles.json");
    const std::string platform = manifest["platform"];
    const std::string major = std::to_string(manifest["major"].get<int>());
    const int version = manifest["bundles"]["settings"];
    const auto request = Engine::AssetBundle::LoadFromCacheOrDownload(
        server.BaseUrl() + "v2-bundles/" + platform + "/gv" + major + "/v" + std::to_string(version) +
            "/settings.bundle",
        version);
    ASSERT_TRUE(TestSupport::StepUntilNetwork([&] { return request->IsDone(); }));
    // The error text is printed when no bundle came; the assertion ends the test before the
    // pointer is used.
    ASSERT_NE(request->Bundle(), nullptr) << request->Error();
    const auto settings =
        request->Bundle()->LoadAsset<SampleSettings>("Assets/SettingsBundles/Samples/SampleSettings.asset");
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->title.empty());
    EXPECT_NE(request->Bundle()->LoadAsset<Engine::TextAsset>("Assets/SettingsBundles/Samples/sample.xml"),
              nullptr);
    // The resource manager reads the tutorial step ids from this bundle once it is loaded.
    EXPECT_NE(request->Bundle()->LoadAsset<Norvanes::Analytics::TutorialSettings_SO>(
                  "Assets/Resources/TutorialSettings.asset"),
              nullptr);

    // The build copies content/resources beside the game's executable.
    Engine::Application::SetResourcesPath(fs::path(NORVANES_BINARY_DIR) / "src" / "resources");
    // Resources are named relative to the folder set above and without an extension, whereas
    // assets in a bundle go by their full path.
    EXPECT_NE(Engine::Resources::Load<SampleSettings>("SampleSettings"), nullptr);
    EXPECT_NE(Engine::Resources::Load<Engine::TextAsset>("Samples/sample"), nullptr);
    // The path is set for the whole application, so it is cleared again. The two checks above are
    // EXPECTs, which let the test reach this line even when they fail.
    Engine::Application::SetResourcesPath({});
}

}  // namespace
