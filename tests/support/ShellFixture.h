#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/GameScenes.h"
#include "core/Core.h"
#include "core/content/AssetBundlesLoader.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "island/DirectStarter.h"
#include "support/BundleFiles.h"
#include "support/ContentServer.h"
#include "support/EngineTest.h"
#include "support/EntryCore.h"
#include "support/NetworkSteps.h"
#include "support/TempDir.h"
#include "ui/UILostConnectionPopup.h"
#include "ui/UIMainController.h"

// A Core started directly (no login, no start-up downloads) with its bundle loader, the shipped built-in
// resources, a temporary data folder and a content server on a content folder of the test's own bundles.
class ShellFixture : public TestSupport::EngineTest {
protected:
    static constexpr int kMajor = 2;  // of the shipped GeneralSettings

    void SetUp() override {
        EngineTest::SetUp();
        dataFolder = std::make_unique<TestSupport::TempDir>();
        Engine::Application::SetResourcesPath(NORVANES_SOURCE_DIR "/content/resources");
        server = std::make_unique<TestSupport::ContentServer>(ContentFolder());
        ASSERT_TRUE(server->Start());
        Game::RegisterScenes();
        DirectStarter::isDirectStart = true;
        core = TestSupport::StartEntryCore();
        ASSERT_NE(core, nullptr);
        loader = core->AssetBundlesLoader();
    }
    void TearDown() override {
        EngineTest::TearDown();
        server.reset();
        Engine::Application::SetResourcesPath({});
        dataFolder.reset();
    }

    std::filesystem::path ContentFolder() const { return dataFolder->Path() / "content"; }
    std::string BundleUrl(const std::string& name, int version = 1) const {
        return server->BaseUrl() + "v2-bundles/android/gv" + std::to_string(kMajor) + "/v" +
               std::to_string(version) + "/" + name + ".bundle";
    }
    static int FullVersion(int version = 1) { return kMajor * 100000 + version; }

    // Publishes a bundle of these entries on the content server; returns its size in bytes.
    int Publish(const std::string& name, const std::map<std::string, std::string>& entries, int version = 1) {
        const auto file = ContentFolder() / "v2-bundles" / "android" / ("gv" + std::to_string(kMajor)) /
                          ("v" + std::to_string(version)) / (name + ".bundle");
        TestSupport::WriteBundle(file, entries);
        return static_cast<int>(std::filesystem::file_size(file));
    }
    // Publishes a bundle holding one small text and lists it with its size.
    void PublishAndList(const std::string& name) {
        List(name, Publish(name, {{"Assets/" + name + ".txt", name}}));
    }
    void List(const std::string& name, int size, int version = 1) {
        loader->AddBundleParams({name, BundleUrl(name, version), version, size, "", FullVersion(version)});
    }

    bool WaitFor(const std::function<bool()>& condition) { return TestSupport::StepUntilNetwork(condition); }

    UILostConnectionPopup* Popup() {
        return UIMainController::Instance()->GetWindow<UILostConnectionPopup>();
    }

    std::unique_ptr<TestSupport::TempDir> dataFolder;
    std::unique_ptr<TestSupport::ContentServer> server;
    Core* core = nullptr;
    AssetBundlesLoader* loader = nullptr;
};
