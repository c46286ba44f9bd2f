#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "core/Core.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/localization/Language.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "online/GameServerAPI.h"
#include "online/Server.h"
#include "platform/Platform.h"
#include "shell/StartLoading.h"
#include "support/ContentServer.h"
#include "support/EngineTest.h"
#include "support/EntryCore.h"
#include "support/HandOver.h"
#include "support/NetworkSteps.h"
#include "support/SilentServer.h"
#include "support/TempDir.h"
#include "ui/UIGameController.h"
#include "ui/UILostConnectionPopup.h"
#include "ui/UIMainController.h"

namespace {

const std::vector<std::string> kInitialBundles = {"commonresources", "settings", "uibundle", "characters",
                                                  "audio",           "loc1rep",  "loc2def"};

bool Traced(const Core* core, const std::string& step) {
    const auto& trace = core->StartupTrace();
    return std::find(trace.begin(), trace.end(), step) != trace.end();
}

size_t CountMessage(const Engine::LogCapture& log, const std::string& message) {
    const auto messages = log.Messages();
    return static_cast<size_t>(std::count(messages.begin(), messages.end(), message));
}

}  // namespace

// The whole start-up of scene "Entry" against the packed content: login, bundle list, initial bundles, then
// the hand-over to the island's loading.
class StartupTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dataFolder = std::make_unique<TestSupport::TempDir>();
        Engine::Application::SetResourcesPath(NORVANES_SOURCE_DIR "/content/resources");
        Prepare();
    }
    void TearDown() override {
        EngineTest::TearDown();
        server.Stop();
        copyServer.reset();
        Engine::Application::SetResourcesPath({});
        dataFolder.reset();
    }

    // The scenes of a fresh engine on an HD device.
    void Prepare() {
        Game::RegisterScenes();
        auto device = std::make_shared<Platform::DesktopSystemInfo>();
        device->systemMemorySize = 4096;
        Platform::SetSystemInfo(device);
    }
    // Opens "Entry", starts its Core and counts the hand-overs of its start-up.
    Core* StartEntry() {
        handOver = std::make_unique<TestSupport::HandOverCounter>();
        return TestSupport::StartEntryCore();
    }
    bool WaitForHandOver() {
        return WaitFor([&] { return handOver->HandedOver(); });
    }
    bool WaitFor(const std::function<bool()>& condition, int maxFrames = 2000) {
        return TestSupport::StepUntilNetwork(condition, maxFrames);
    }
    void ExpectInitialBundlesLoaded(Core* core) {
        for (const auto& name : kInitialBundles)
            EXPECT_TRUE(core->AssetBundlesLoader()->IsAssetBundleLoaded(name)) << name;
        for (const char* name : {"loc1repsd", "loc2defsd"})
            EXPECT_FALSE(core->AssetBundlesLoader()->IsAssetBundleLoaded(name)) << name;
    }
    UILostConnectionPopup* Popup() {
        return UIMainController::Instance()->GetWindow<UILostConnectionPopup>();
    }
    // From the start screen's reset offer on to the island.
    bool GoOnToTheIsland() {
        UIMainController::Instance()->startLoading->Deceline();
        return TestSupport::StepUntil([] {
            const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
            return active && active->name() == SceneNames::kIsland && UIGameController::HasInstance();
        });
    }
    // Serves a copy of the packed content from the folder and starts once against it.
    void StartOnACopyOfTheContent(const std::filesystem::path& served) {
        std::filesystem::copy(TestSupport::PackedContent(), served, std::filesystem::copy_options::recursive);
        copyServer = std::make_unique<TestSupport::ContentServer>(served);
        ASSERT_TRUE(copyServer->StartAndUse());
        StartEntry();
        ASSERT_TRUE(WaitForHandOver());
    }
    // A fresh engine whose next start asks the server at baseUrl, with the log cleared.
    void Restart(const std::string& baseUrl) {
        Engine::Application::Reset();
        Prepare();
        TestSupport::UseServerBaseUrl(baseUrl);
        log->Clear();
    }

    std::unique_ptr<TestSupport::TempDir> dataFolder;
    std::unique_ptr<TestSupport::HandOverCounter> handOver;
    TestSupport::ContentServer server;
    std::unique_ptr<TestSupport::ContentServer> copyServer;  // on a copy of the packed content
};

TEST_F(StartupTest, AgainstTheDevserverTheInitialBundlesArriveAndStartUpHandsOverToTheIsland) {
    ASSERT_TRUE(server.StartAndUse());
    Core* core = StartEntry();
    EXPECT_FALSE(handOver->HandedOver());

    ASSERT_TRUE(WaitForHandOver());
    ExpectInitialBundlesLoaded(core);
    EXPECT_TRUE(std::filesystem::exists(dataFolder->Path() / "bundles_2.json"));
    // The balance assets come from bundle "settings"; the development environment offers the reset first.
    EXPECT_NE(core->BuyBoosterBalance(), nullptr);
    EXPECT_NE(core->FailedDealsBalance(), nullptr);
    EXPECT_TRUE(Traced(core, "StartLoading.OnResetProgress"));
    EXPECT_EQ(handOver->Count(), 1);
    EXPECT_NE(Language::CurrentLanguage(), LanguageCode::N);
    EXPECT_FALSE(log->ContainsSubstring("WWW download"));
    EXPECT_FALSE(log->ContainsSubstring("<<<<<<<"));
}

TEST_F(StartupTest, WithoutAServerTheFirstLoadPopupRetriesUntilTheContentArrives) {
    TestSupport::UseServerBaseUrl(TestSupport::UnusedLoopbackUrl());
    Core* core = StartEntry();
    ASSERT_TRUE(WaitFor([&] { return Popup()->IsWindowCompletelyOpen(); }));
    EXPECT_EQ(CountMessage(*log, "<<<<<<< OpenPopupFirstLoad"), 1u);
    EXPECT_TRUE(log->Contains("Bundles file not exists"));

    const Engine::UI::Text& loading =
        *UIMainController::Instance()->startLoading->_loadingTextTransform->GetComponent<Engine::UI::Text>();
    const std::string connecting = Language::Get("StartLoading.Connecting", "UI");
    EXPECT_EQ(loading.text(), "0%");

    // The popup's button starts over; still no server, so the popup opens again, but only after the start
    // screen has said for a second that it is connecting.
    auto* button = Popup()->gameObject().GetComponentInChildren<Engine::UI::Button>();
    ASSERT_NE(button, nullptr);
    button->onClick().Raise();
    ASSERT_TRUE(WaitFor([&] { return loading.text() == connecting; }, 60));
    EXPECT_FALSE(connecting.empty());
    EXPECT_FALSE(Popup()->IsWindowVisible());
    const double shown = Engine::Time::unscaledTime();
    ASSERT_TRUE(WaitFor([&] { return Popup()->IsWindowVisible() || loading.text() != connecting; }));
    EXPECT_GE(Engine::Time::unscaledTime() - shown, 0.98);
    EXPECT_TRUE(Popup()->IsWindowVisible());
    EXPECT_EQ(CountMessage(*log, "<<<<<<< OpenPopupFirstLoad"), 2u);
    TestSupport::Step();
    EXPECT_EQ(loading.text(), "0%");
    EXPECT_FALSE(handOver->HandedOver());

    // With the server back the retry goes on to the bundles, whose progress the label shows.
    ASSERT_TRUE(server.StartAndUse());
    ASSERT_TRUE(WaitFor([&] { return Popup()->IsWindowCompletelyOpen(); }));
    button->onClick().Raise();
    ASSERT_TRUE(WaitForHandOver());
    ExpectInitialBundlesLoaded(core);
    EXPECT_FALSE(Popup()->IsWindowVisible());
    TestSupport::Step();
    EXPECT_NE(loading.text(), connecting);
}

TEST_F(StartupTest, ALaterStartWithoutAServerUsesTheStoredListAndTheCachedBundles) {
    ASSERT_TRUE(server.StartAndUse());
    StartEntry();
    ASSERT_TRUE(WaitForHandOver());

    Engine::Application::Reset();
    Prepare();
    TestSupport::UseServerBaseUrl(TestSupport::UnusedLoopbackUrl());
    log->Clear();
    Core* core = StartEntry();
    ASSERT_TRUE(WaitForHandOver());
    ExpectInitialBundlesLoaded(core);
    EXPECT_FALSE(log->ContainsSubstring("WWW download"));
    EXPECT_FALSE(log->ContainsSubstring("<<<<<<<"));
}

// Replies the start cannot use: the stored list is kept and serves a later start; a fresh start stores
// nothing and shows the first-load popup.
TEST_F(StartupTest, AnUnusableBundleListReplyKeepsTheStoredList) {
    const std::filesystem::path served = dataFolder->Path() / "served";
    ASSERT_NO_FATAL_FAILURE(StartOnACopyOfTheContent(served));
    const std::filesystem::path listFile = dataFolder->Path() / "bundles_2.json";
    const std::string stored = *Engine::Files::ReadText(listFile);

    for (const char* reply : {"<html>busy</html>", R"({"data":{}})",
                              R"({"data":{"uibundle":1,"audio":1,"commonresources":1,"characters":1}})"}) {
        SCOPED_TRACE(reply);
        std::ofstream(served / "v2/bundles/android/2.json", std::ios::trunc) << reply;
        for (const bool fresh : {false, true}) {
            Engine::Application::Reset();
            Prepare();
            TestSupport::UseServerBaseUrl(copyServer->BaseUrl());
            if (fresh) {
                ASSERT_TRUE(Engine::Files::Delete(listFile));
            }
            log->Clear();
            Core* core = StartEntry();
            if (fresh) {
                ASSERT_TRUE(WaitFor([&] { return Popup()->IsWindowCompletelyOpen(); }));
                EXPECT_EQ(CountMessage(*log, "<<<<<<< OpenPopupFirstLoad"), 1u);
                EXPECT_FALSE(Engine::Files::Exists(listFile));
                ASSERT_TRUE(Engine::Files::DurableReplace(listFile, Engine::AsBytes(stored)));
            } else {
                ASSERT_TRUE(WaitForHandOver());
                ExpectInitialBundlesLoaded(core);
                EXPECT_FALSE(log->ContainsSubstring("<<<<<<<"));
                EXPECT_EQ(Engine::Files::ReadText(listFile), stored);
            }
            EXPECT_TRUE(log->ContainsSubstring("is not a usable bundle list"));
        }
    }
}

// A server that takes every request and never answers: the login and the bundle list go out together and
// the start goes on at its one deadline in real time, as without a server, from the stored list and the
// cached bundles, or with the first-load popup when nothing is stored.
TEST_F(StartupTest, AServerThatNeverAnswersHoldsTheStartNoLongerThanItsDeadline) {
    ASSERT_TRUE(server.StartAndUse());
    StartEntry();
    ASSERT_TRUE(WaitForHandOver());
    const TestSupport::SilentServer silent;

    for (const bool fresh : {false, true}) {
        SCOPED_TRACE(fresh ? "fresh data folder" : "stored list and cached bundles");
        Restart(silent.BaseUrl());
        if (fresh) {
            ASSERT_TRUE(Engine::Files::Delete(dataFolder->Path() / "bundles_2.json"));
        }
        const double started = clock->SteadySeconds();
        Core* core = StartEntry();
        const auto goneOn = [&] { return handOver->HandedOver() || Popup()->IsWindowCompletelyOpen(); };

        // Frames alone, however long, never end the wait; real time short of the deadline does not either.
        EXPECT_FALSE(TestSupport::StepUntilNetwork(goneOn, 20, 30.0f));
        clock->AdvanceSeconds(Core::kStartDeadline - 1);
        EXPECT_FALSE(TestSupport::StepUntilNetwork(goneOn, 5));
        clock->AdvanceSeconds(1);
        ASSERT_TRUE(WaitFor(goneOn));
        EXPECT_EQ(clock->SteadySeconds() - started, Core::kStartDeadline);
        EXPECT_TRUE(log->Contains("[x] GameServer >> OnFirstLogin() >> no login"));
        if (fresh) {
            EXPECT_EQ(CountMessage(*log, "<<<<<<< OpenPopupFirstLoad"), 1u);
            EXPECT_FALSE(handOver->HandedOver());
        } else {
            ExpectInitialBundlesLoaded(core);
            EXPECT_FALSE(log->ContainsSubstring("<<<<<<<"));
            ASSERT_TRUE(GoOnToTheIsland());
        }
    }
}

// A slow game server: the login answers after 20 s and its save check not at all, while the content comes at
// once. The start waits for them up to its deadline and then goes on offline.
TEST_F(StartupTest, ASlowGameServerHoldsTheStartNoLongerThanItsDeadline) {
    copyServer =
        std::make_unique<TestSupport::ContentServer>(TestSupport::PackedContent(), TestSupport::SignedGame());
    ASSERT_TRUE(copyServer->StartAndUse());
    StartEntry();
    ASSERT_TRUE(WaitForHandOver());
    ASSERT_TRUE(log->Contains("[x] GameServer >> OnFirstLogin() >> Ok"));

    Restart(copyServer->BaseUrl());
    DevServer& game = copyServer->server();
    game.Script("link.login", DevServer::ScriptedReply::Kind::Hold);
    game.Script("state.load", DevServer::ScriptedReply::Kind::Hold);
    game.ClearRequests();
    Core* core = StartEntry();
    const auto handedOver = [&] { return handOver->HandedOver(); };
    EXPECT_FALSE(TestSupport::StepUntilNetwork(handedOver, 30));
    ExpectInitialBundlesLoaded(core);  // the content is in; the start waits for the login

    clock->AdvanceSeconds(20);
    game.ReleaseHeld();
    const auto saveCheckSent = [&] {
        const auto requests = game.Requests();
        return std::any_of(requests.begin(), requests.end(),
                           [](const DevServer::RecordedRequest& r) { return r.path == "/v2/state.load"; });
    };
    ASSERT_TRUE(WaitFor(saveCheckSent));
    ASSERT_TRUE(log->Contains("[x] GameServer >> OnFirstLogin() >> Ok"));
    EXPECT_FALSE(TestSupport::StepUntilNetwork(handedOver, 10));
    clock->AdvanceSeconds(Core::kStartDeadline - 20);
    ASSERT_TRUE(WaitFor(handedOver));
    EXPECT_TRUE(log->Contains("[x] Core >> the login has not ended within 30 s; the start goes on offline"));
    ASSERT_TRUE(GoOnToTheIsland());
    game.ReleaseHeld();
}

// A newer bundle list is stored only once the bundles it names for the start have arrived: a newer bundle
// that does not come leaves the start to the cached version and the stored list as it was, and a later
// start without a server reaches the island from the cache.
TEST_F(StartupTest, ANewerBundleListIsStoredOnlyOnceItsBundlesAreCached) {
    const std::filesystem::path served = dataFolder->Path() / "served";
    ASSERT_NO_FATAL_FAILURE(StartOnACopyOfTheContent(served));
    const std::filesystem::path listFile = dataFolder->Path() / "bundles_2.json";
    const std::string stored = *Engine::Files::ReadText(listFile);

    // The newer list: "settings" one version on is garbage of its listed size, "audio" one version on arrives
    // whole.
    const std::filesystem::path bundles = served / "v2-bundles/android/gv2";
    const std::filesystem::path servedList = served / "v2/bundles/android/2.json";
    Engine::Json newer = *Engine::ParseJson(*Engine::Files::ReadText(servedList));
    const int shipped = newer["data"]["settings"]["v"].get<int>();
    const std::string shippedSettings = "v" + std::to_string(shipped) + "/settings.bundle";
    const std::string newerSettings = "v" + std::to_string(shipped + 1) + "/settings.bundle";
    std::filesystem::create_directories(bundles / ("v" + std::to_string(shipped + 1)));
    const int shippedAudio = newer["data"]["audio"]["v"].get<int>();
    const std::string newerAudio = "v" + std::to_string(shippedAudio + 1);
    std::filesystem::create_directories(bundles / newerAudio);
    std::ofstream(bundles / newerSettings, std::ios::binary) << std::string(100, 'x');
    std::filesystem::copy_file(bundles / ("v" + std::to_string(shippedAudio)) / "audio.bundle",
                               bundles / newerAudio / "audio.bundle");
    newer["data"]["settings"] = {{"v", shipped + 1}, {"fs", 100}};
    newer["data"]["audio"]["v"] = shippedAudio + 1;
    std::ofstream(servedList, std::ios::trunc) << Engine::DumpJson(newer);

    Restart(copyServer->BaseUrl());
    Core* core = StartEntry();
    ASSERT_TRUE(WaitForHandOver());
    ExpectInitialBundlesLoaded(core);
    EXPECT_FALSE(log->ContainsSubstring("<<<<<<<"));
    EXPECT_TRUE(
        log->ContainsSubstring("WWW download settings had an error: The download is not a readable bundle"));
    EXPECT_TRUE(
        log->ContainsSubstring("; the cached version " + std::to_string(200000 + shipped) + " is used"));
    EXPECT_TRUE(core->AssetBundlesLoader()->IsLoadedAtListedVersion("audio"));
    EXPECT_TRUE(log->Contains(
        "The new bundle list is not stored: the start runs on cached versions of some of its bundles"));
    EXPECT_EQ(Engine::Files::ReadText(listFile), stored);

    // With a server that never answers, the stored list names the shipped "audio", which the newer one
    // replaced in the cache: the cached copy serves at once, and the start goes on at its deadline.
    const TestSupport::SilentServer silent;
    Restart(silent.BaseUrl());
    core = StartEntry();
    clock->AdvanceSeconds(Core::kStartDeadline);
    ASSERT_TRUE(WaitForHandOver());
    ExpectInitialBundlesLoaded(core);
    EXPECT_FALSE(log->ContainsSubstring("<<<<<<<"));
    EXPECT_FALSE(log->ContainsSubstring("WWW download"));
    EXPECT_TRUE(log->Contains("The bundle audio is taken from the cache at version " +
                              std::to_string(200000 + shippedAudio + 1) +
                              ": the stored list's version is not there"));
    ASSERT_TRUE(GoOnToTheIsland());

    // Once the newer bundles come whole, the newer list is stored.
    std::filesystem::copy_file(bundles / shippedSettings, bundles / newerSettings,
                               std::filesystem::copy_options::overwrite_existing);
    newer["data"]["settings"]["fs"] = std::filesystem::file_size(bundles / newerSettings);
    const std::string newerText = Engine::DumpJson(newer);
    std::ofstream(servedList, std::ios::trunc) << newerText;
    Restart(copyServer->BaseUrl());
    core = StartEntry();
    ASSERT_TRUE(WaitForHandOver());
    EXPECT_TRUE(core->AssetBundlesLoader()->InitialBundlesAtListedVersions());
    EXPECT_EQ(Engine::Files::ReadText(listFile), newerText);
}
