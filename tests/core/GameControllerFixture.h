#pragma once

#include <memory>

#include "analytics/AnalyticsController.h"
#include "analytics/GameAnalytics.h"
#include "core/GameController.h"
#include "core/SceneNames.h"
#include "core/player_data/StorageController.h"
#include "core/settings/BuiltInSettings.h"
#include "core/settings/BuyBooster_Balance_SO.h"
#include "core/utils/DateTimeUtils.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "support/StorageFixture.h"

// A GameController made as Core::Init makes it, over its own storage and analytics, with the booster balance
// below handed over directly and the hearts routine running on a host object. The level and island scenes
// are registered empty.
class GameControllerFixture : public StorageFixture {
protected:
    void SetUp() override {
        StorageFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(Start(5, 1800));
    }
    void TearDown() override {
        Stop();
        StorageFixture::TearDown();
    }

    // A fresh engine and facade with these balance settings, over the same data folder.
    void Restart(int maxHearts, int heartRecoveryTime) {
        Stop();
        Engine::Application::Reset();
        ASSERT_NO_FATAL_FAILURE(Start(maxHearts, heartRecoveryTime));
    }

    int Now() const { return DateTimeUtils::GetCurrentTime(); }
    // Clears the save stamp, so that Saved() tells whether a local save ran since.
    void ForgetSaves() { progress->SaveTime = 0; }
    bool Saved() const { return progress->SaveTime != 0; }

    std::unique_ptr<StorageController> storage;
    std::unique_ptr<Norvanes::Analytics::AnalyticsController> analytics;
    std::unique_ptr<Norvanes::Analytics::GameAnalytics> reports;
    std::unique_ptr<GameController> game;
    ProgressData* progress = nullptr;

private:
    class RoutineHost : public Engine::Component {};

    void Start(int maxHearts, int heartRecoveryTime) {
        GameSettings& settings = BuiltInSettings::GetGameSettings();
        settings.maxHearts = maxHearts;
        settings.heartRecoveryTime = heartRecoveryTime;
        Engine::SceneManager::Register(SceneNames::kIsland, [](Engine::Scene&) {});
        Engine::SceneManager::Register(SceneNames::kLevel, [](Engine::Scene&) {});

        storage = std::make_unique<StorageController>();
        analytics = std::make_unique<Norvanes::Analytics::AnalyticsController>();
        analytics->Init();
        reports = std::make_unique<Norvanes::Analytics::GameAnalytics>(*analytics);
        auto* host = Engine::GameObject::Create("RoutineHost")->AddComponent<RoutineHost>();
        Engine::DontDestroyOnLoad(&host->gameObject());
        game = std::make_unique<GameController>(
            GameController::Services{storage.get(), reports.get(), nullptr, host});
        game->SetBoosterBalance(BoosterBalance());
        progress = storage->Progress();
        host->StartRoutine(game->Update(), "hearts");
    }
    void Stop() {
        game.reset();
        reports.reset();
        analytics.reset();
        storage.reset();
        progress = nullptr;
    }

    // Price 300 and unlock level 8 for NorvanesBolt, 150 and 11 for DragonsBreath; no entry for WindFlow.
    static std::shared_ptr<BuyBooster_Balance_SO> BoosterBalance() {
        auto balance = std::make_shared<BuyBooster_Balance_SO>();
        balance->boosters.resize(2);
        balance->boosters[0].type = BoosterType::NorvanesBolt;
        balance->boosters[0].coins = 300;
        balance->boosters[0].minMatch3Level = 8;
        balance->boosters[1].type = BoosterType::DragonsBreath;
        balance->boosters[1].coins = 150;
        balance->boosters[1].minMatch3Level = 11;
        return balance;
    }
};
