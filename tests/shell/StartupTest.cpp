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
    std::filesystem::copy(TestSupport::PackedContent(), served, std::filesystem::copy_options::recursive);
    copyServer = std::make_unique<TestSupport::ContentServer>(served);
    ASSERT_TRUE(copyServer->StartAndUse());
    StartEntry();
    ASSERT_TRUE(WaitForHandOver());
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

// A server that takes every request and never answers: each request of the start fails at its time-out in
// real time, and the start goes on as without a server, from the stored list and the cached bundles, or
// with the first-load popup when nothing is stored.
TEST_F(StartupTest, AServerThatNeverAnswersTimesOutAndTheStartGoesOnFromWhatIsStored) {
    ASSERT_TRUE(server.StartAndUse());
    StartEntry();
    ASSERT_TRUE(WaitForHandOver());
    const TestSupport::SilentServer silent;

    for (const bool fresh : {false, true}) {
        SCOPED_TRACE(fresh ? "fresh data folder" : "stored list and cached bundles");
        Engine::Application::Reset();
        Prepare();
        TestSupport::UseServerBaseUrl(silent.BaseUrl());
        if (fresh) {
            ASSERT_TRUE(Engine::Files::Delete(dataFolder->Path() / "bundles_2.json"));
        }
        log->Clear();
        Core* core = StartEntry();
        const auto goneOn = [&] { return handOver->HandedOver() || Popup()->IsWindowCompletelyOpen(); };
        // The login fails first, at its own time-out; the start's requests go out after it.
        clock->AdvanceSeconds(GameServerAPI::kRequestTimeout);
        ASSERT_TRUE(WaitFor([&] { return log->Contains("[x] GameServer >> OnFirstLogin() >> no login"); }));

        // Frames alone, however long, never end the wait; real time up to the time-out does not either.
        EXPECT_FALSE(TestSupport::StepUntilNetwork(goneOn, 20, 30.0f));
        clock->AdvanceSeconds(Server::kRequestTimeout - 1);
        EXPECT_FALSE(TestSupport::StepUntilNetwork(goneOn, 5));
        clock->AdvanceSeconds(1);
        ASSERT_TRUE(WaitFor(goneOn));
        if (fresh) {
            EXPECT_EQ(CountMessage(*log, "<<<<<<< OpenPopupFirstLoad"), 1u);
            EXPECT_FALSE(handOver->HandedOver());
        } else {
            ExpectInitialBundlesLoaded(core);
            EXPECT_FALSE(log->ContainsSubstring("<<<<<<<"));
            // On to the island.
            UIMainController::Instance()->startLoading->Deceline();
            ASSERT_TRUE(TestSupport::StepUntil([] {
                const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
                return active && active->name() == Game::kIslandScene && UIGameController::HasInstance();
            }));
        }
    }
}
