#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "online/FacebookActions.h"

namespace Norvanes::Analytics {
class AnalyticsController;
}
class UserAccountController;
class StorageController;
class NetworkUtilities;
class AssetBundlesLoader;
class RequestsManager;
class GameServerAPI;
class GameServer;
class Server;
class GameController;
class CrossvaneWrapper;
class AdsController;
class DeepLinkingManager;
class Achievements;
class TooltipsController;
class DrakkarPacksController;
class BuildingSettingsController;
class ShopController;
class SouvinirsController;
class MessagesManager;
class SceneLoader;
class SpecialOffersController;
class IapController;
class NotificationsController;
class BuyBooster_Balance_SO;
class FailDealsBalance_SO;
class StartLoading;

// The service locator and start-up driver: a component of scene "Entry", kept across scene loads, and the
// only owner of the long-lived services. It handles the back key, application pause, resume and quit, and the
// platform's low-memory warning.
class Core : public Engine::Component {
public:
    using FriendList = std::vector<FacebookActions::FriendInfo>;

    Core();
    ~Core() override;

    // The one Core: the first whose creation ran (it initialises itself then); null before that. Reading it
    // never starts anything.
    static Core* Instance();
    static bool HasInstance();
    // Raised once start-up has handed over to the start screen, which goes on to the island; the log's
    // start-up trace is not meant for waiting on.
    static Engine::Event<>& OnHandOverToIsland();
    // Calls back after that many seconds of game time, from a routine on the Core.
    static Engine::RoutineHandle WaitSeconds(float seconds, std::function<void()> callback);

    Norvanes::Analytics::AnalyticsController* AnalyticsController() const {
        return analyticsController_.get();
    }
    ::UserAccountController* UserAccountController() const { return userAccountController_.get(); }
    ::StorageController* StorageController() const { return storageController_.get(); }
    ::NetworkUtilities* NetworkUtilities() const { return networkUtilities_.get(); }
    ::AssetBundlesLoader* AssetBundlesLoader() const { return assetBundlesLoader_.get(); }
    ::RequestsManager* RequestsManager() const { return requestsManager_.get(); }
    ::GameServerAPI* GameServerAPI() const { return gameServerAPI_; }
    ::GameServer* GameServer() const { return gameServer_.get(); }
    ::Server* Server() const { return server_; }
    ::GameController* GameController() const { return gameController_.get(); }
    ::CrossvaneWrapper* CrossvaneWrapper() const { return crossvaneWrapper_.get(); }
    ::AdsController* AdsController() const { return adsController_.get(); }
    ::DeepLinkingManager* DeepLinkingManager() const { return deepLinkingManager_.get(); }
    ::Achievements* Achievements() const { return achievements_.get(); }
    ::TooltipsController* TooltipsController() const { return tooltipsController_.get(); }
    DrakkarPacksController* DrakkarPackController() const { return drakkarPackController_.get(); }
    ::BuildingSettingsController* BuildingSettingsController() const {
        return buildingSettingsController_.get();
    }
    ::ShopController* ShopController() const { return shopController_.get(); }
    ::SouvinirsController* SouvinirsController() const { return souvinirsController_.get(); }
    ::MessagesManager* MessagesManager() const { return messagesManager_.get(); }
    ::SceneLoader* SceneLoader() const { return sceneLoader_.get(); }
    SpecialOffersController* SpecialOffers() const { return specialOffers_.get(); }
    ::IapController* IapController() const { return iapController_.get(); }
    NotificationsController* Notifications() const { return notifications_.get(); }
    std::shared_ptr<BuyBooster_Balance_SO> BuyBoosterBalance() const { return buyBoosterBalance_; }
    std::shared_ptr<FailDealsBalance_SO> FailedDealsBalance() const { return failedDealsBalance_; }

    // Creates the first group of services and starts the login.
    void Init();
    // Login, content list and initial bundles; then ContinueLoading, then the completion.
    void StartPlayGame(std::function<void()> onComplete);
    // Creates the second group of services, loads the balance assets and hands over to the start screen.
    void ContinueLoading();
    // The start-up balance report, once per start.
    void BalanceAnalytics();
    void ContinueBalanceAnalytics(const FriendList* friends);
    // The game-analytics native tutorial step, once per save.
    void Tutorial_DevTodev_NativeEvent(int stepId);
    void OnLowMemory();

    // The services in the order this Core made them, with the calls that start them.
    const std::vector<std::string>& StartupTrace() const { return startupTrace_; }

    // Testing tools in Development (settings reset controls, the level pause window's test button).
    bool isShowReset = true;
    // The level being started or played is a special level.
    bool isAdvancedLevels = false;
    // The start screen that ContinueLoading hands over to.
    Engine::Ref<StartLoading> _entryCanvas;
    // A heart was taken for the running level because the application paused.
    bool isLifesSpended = false;
    // The try-again window's rewarded video is playing.
    bool IsWatchADS_TryLevelAgain = false;

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void Trace(std::string step) { startupTrace_.push_back(std::move(step)); }
    void OnBackKey();
    // In the level scene with the level's goal not reached.
    static bool IsUnfinishedLevel();
    // The island root exists and its cut-scene runner is not running.
    static bool CanSaveOnPause();

    std::unique_ptr<Norvanes::Analytics::AnalyticsController> analyticsController_;
    std::unique_ptr<::UserAccountController> userAccountController_;
    std::unique_ptr<::StorageController> storageController_;
    std::unique_ptr<::NetworkUtilities> networkUtilities_;
    std::unique_ptr<::AssetBundlesLoader> assetBundlesLoader_;
    std::unique_ptr<::RequestsManager> requestsManager_;
    ::GameServerAPI* gameServerAPI_ = nullptr;
    std::unique_ptr<::GameServer> gameServer_;
    ::Server* server_ = nullptr;
    std::unique_ptr<::GameController> gameController_;
    std::unique_ptr<::CrossvaneWrapper> crossvaneWrapper_;
    std::unique_ptr<::AdsController> adsController_;
    std::unique_ptr<::DeepLinkingManager> deepLinkingManager_;
    std::unique_ptr<::Achievements> achievements_;
    std::unique_ptr<::TooltipsController> tooltipsController_;
    std::unique_ptr<DrakkarPacksController> drakkarPackController_;
    std::unique_ptr<::BuildingSettingsController> buildingSettingsController_;
    std::unique_ptr<::ShopController> shopController_;
    std::unique_ptr<::SouvinirsController> souvinirsController_;
    std::unique_ptr<::MessagesManager> messagesManager_;
    std::unique_ptr<::SceneLoader> sceneLoader_;
    std::unique_ptr<SpecialOffersController> specialOffers_;
    std::unique_ptr<::IapController> iapController_;
    std::unique_ptr<NotificationsController> notifications_;
    std::shared_ptr<BuyBooster_Balance_SO> buyBoosterBalance_;
    std::shared_ptr<FailDealsBalance_SO> failedDealsBalance_;

    Engine::Subscription friendsReady_ = 0;
    std::vector<std::string> startupTrace_;
};
