#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "core/GameController.h"
#include "core/SceneNames.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/player_data/StorageController.h"
#include "core/settings/BuiltInSettings.h"
#include "engine/Scene.h"
#include "support/BundleFiles.h"
#include "support/ContentServer.h"
#include "support/CoreFixture.h"
#include "support/NetworkSteps.h"

// A Core past ContinueLoading without the login, for the level flow and the analytics that read the level
// through Core: started directly, its bundle "settings" (holding the booster balance below) loaded from a
// loopback content server, then ContinueLoading, which starts the hearts routine. The level and island scenes
// are registered empty.
class StartedCoreFixture : public CoreFixture {
protected:
    // Price 300 and unlock level 8 for NorvanesBolt, 150 and 11 for DragonsBreath; no entry for WindFlow.
    static constexpr const char* kBoosterBalance = R"({"$type": "BuyBooster_Balance_SO", "boosters": [
        {"type": 2, "coins": 300, "minMatch3Level": 8},
        {"type": 1, "coins": 150, "minMatch3Level": 11}]})";

    void SetUp() override {
        CoreFixture::SetUp();
        server = std::make_unique<TestSupport::ContentServer>(dataFolder->Path() / "content");
        ASSERT_TRUE(server->Start());
        ASSERT_NO_FATAL_FAILURE(Start(5, 1800));
    }
    void TearDown() override {
        CoreFixture::TearDown();
        server.reset();
    }

    // Further assets of bundle "settings" (path inside the bundle -> bytes).
    virtual std::map<std::string, std::string> MoreSettingsAssets() const { return {}; }

    // Clears the save stamp, so that Saved() tells whether a local save ran since.
    void ForgetSaves() { progress->SaveTime = 0; }
    bool Saved() const { return progress->SaveTime != 0; }

    std::unique_ptr<TestSupport::ContentServer> server;
    Core* core = nullptr;
    GameController* game = nullptr;
    ProgressData* progress = nullptr;

private:
    void Start(int maxHearts, int heartRecoveryTime) {
        GameSettings& settings = BuiltInSettings::GetGameSettings();
        settings.maxHearts = maxHearts;
        settings.heartRecoveryTime = heartRecoveryTime;
        Engine::SceneManager::Register(SceneNames::kIsland, [](Engine::Scene&) {});
        Engine::SceneManager::Register(SceneNames::kLevel, [](Engine::Scene&) {});
        DirectStarter::isDirectStart = true;
        core = StartEntry();
        ASSERT_NE(core, nullptr);
        LoadSettingsBundle();
        core->ContinueLoading();
        game = core->GameController();
        progress = core->StorageController()->Progress();
    }

    void LoadSettingsBundle() {
        const int major = BuiltInSettings::GetGeneralSettings().MajorBundleVersionInt();
        const std::string path = "v2-bundles/android/gv" + std::to_string(major) + "/v1/settings.bundle";
        const auto file = dataFolder->Path() / "content" / path;
        const std::string folder = "Assets/SettingsBundles/BalanceSettings/";
        std::map<std::string, std::string> assets = MoreSettingsAssets();
        assets[folder + "BuyBooster_Balance.asset"] = kBoosterBalance;
        assets.try_emplace(folder + "FailDeals_Balance.asset", R"({"$type": "FailDealsBalance_SO"})");
        TestSupport::WriteBundle(file, assets);
        AssetBundlesLoader* loader = core->AssetBundlesLoader();
        loader->AddBundleParams({"settings", server->BaseUrl() + path, 1,
                                 static_cast<int>(std::filesystem::file_size(file)), "", major * 100000 + 1});
        loader->LoadAssetBundle("settings", true);
        ASSERT_TRUE(TestSupport::StepUntilNetwork([&] { return loader->IsAssetBundleLoaded("settings"); }));
    }
};
