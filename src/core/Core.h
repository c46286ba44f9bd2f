#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/modules/ServiceRegistry.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"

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
namespace Norvanes::ADS {
class AdsController;
class CrossvaneWrapper;
}  // namespace Norvanes::ADS
class DeepLinkingManager;
class Achievements;
namespace Tooltips {
class TooltipsController;
}
class DrakkarPacksController;
class BuildingSettingsController;
namespace Shop {
class ShopController;
}  // namespace Shop
namespace Souvenirs {
class SouvinirsController;
}  // namespace Souvenirs
class MessagesManager;
class SceneLoader;
class SpecialOffersController;
class IapController;
class NotificationsController;
class BuyBooster_Balance_SO;
class FailDealsBalance_SO;
class StartLoading;
class ISavesConflictPrompt;
class ICurrencyReport;

// The service locator and start-up driver: a component of scene "Entry", kept across scene loads. It holds
// the long-lived services, which the game's modules register and its start-up makes. It handles the back key,
// application pause, resume and quit, and the platform's low-memory warning.
class Core : public Engine::Component {
public:
    Core();
    ~Core() override;

    // The one Core: the first whose creation ran (it initialises itself then); null before that. Reading it
    // never starts anything.
    static Core* Instance();
    static bool HasInstance();
    // Raised once start-up has handed over to the start screen, which goes on to the island; the log's
    // start-up trace is not meant for waiting on.
    static Engine::Event<>& OnHandOverToIsland();
    // Raised after each Ok login, once the content is in and the start has gone on.
    Engine::Event<>& OnLoggedIn() { return loggedIn_; }
    // Calls back after that many seconds of game time, from a routine on the Core.
    static Engine::RoutineHandle WaitSeconds(float seconds, std::function<void()> callback);

    Norvanes::Analytics::AnalyticsController* AnalyticsController() const {
        return services_.Get<Norvanes::Analytics::AnalyticsController>();
    }
    ::UserAccountController* UserAccountController() const {
        return services_.Get<::UserAccountController>();
    }
    ::StorageController* StorageController() const { return services_.Get<::StorageController>(); }
    ::NetworkUtilities* NetworkUtilities() const { return services_.Get<::NetworkUtilities>(); }
    ::AssetBundlesLoader* AssetBundlesLoader() const { return services_.Get<::AssetBundlesLoader>(); }
    ::RequestsManager* RequestsManager() const { return services_.Get<::RequestsManager>(); }
    ::GameServerAPI* GameServerAPI() const { return services_.Get<::GameServerAPI>(); }
    ::GameServer* GameServer() const { return services_.Get<::GameServer>(); }
    ::Server* Server() const { return services_.Get<::Server>(); }
    ::GameController* GameController() const { return services_.Get<::GameController>(); }
    Norvanes::ADS::CrossvaneWrapper* CrossvaneWrapper() const {
        return services_.Get<Norvanes::ADS::CrossvaneWrapper>();
    }
    Norvanes::ADS::AdsController* AdsController() const {
        return services_.Get<Norvanes::ADS::AdsController>();
    }
    ::DeepLinkingManager* DeepLinkingManager() const { return services_.Get<::DeepLinkingManager>(); }
    ::Achievements* Achievements() const { return services_.Get<::Achievements>(); }
    Tooltips::TooltipsController* TooltipsController() const {
        return services_.Get<Tooltips::TooltipsController>();
    }
    DrakkarPacksController* DrakkarPackController() const { return services_.Get<DrakkarPacksController>(); }
    ::BuildingSettingsController* BuildingSettingsController() const {
        return services_.Get<::BuildingSettingsController>();
    }
    Shop::ShopController* ShopController() const { return services_.Get<Shop::ShopController>(); }
    Souvenirs::SouvinirsController* SouvinirsController() const {
        return services_.Get<Souvenirs::SouvinirsController>();
    }
    ::MessagesManager* MessagesManager() const { return services_.Get<::MessagesManager>(); }
    ::SceneLoader* SceneLoader() const { return services_.Get<::SceneLoader>(); }
    SpecialOffersController* SpecialOffers() const { return services_.Get<SpecialOffersController>(); }
    ::IapController* IapController() const { return services_.Get<::IapController>(); }
    ISavesConflictPrompt* SavesConflictPrompt() const { return services_.Get<ISavesConflictPrompt>(); }
    ICurrencyReport* CurrencyReport() const { return services_.Get<ICurrencyReport>(); }
    NotificationsController* Notifications() const { return services_.Get<NotificationsController>(); }
    // Any service by its type: the interfaces that core asks of the modules above it among them.
    template <class T>
    T* Service() const {
        return services_.Get<T>();
    }
    std::shared_ptr<BuyBooster_Balance_SO> BuyBoosterBalance() const { return buyBoosterBalance_; }
    std::shared_ptr<FailDealsBalance_SO> FailedDealsBalance() const { return failedDealsBalance_; }

    // Creates the first group of services and starts the login.
    void Init();
    // Seconds of real time the start waits for the login and its save check; the bundle list's request
    // fails at the same time.
    static constexpr double kStartDeadline = 30;

    // The login and, beside it, the content list and initial bundles; once both are done, or the content
    // with the login past the deadline, ContinueLoading, then the completion.
    void StartPlayGame(std::function<void()> onComplete);
    // Creates the second group of services, loads the balance assets and hands over to the start screen.
    void ContinueLoading();
    // The start-up balance report, once per start.
    void BalanceAnalytics();
    // With the size of the social network's friend list (0 without one).
    void ContinueBalanceAnalytics(int friends);
    // The game-analytics native tutorial step, once per save.
    void Tutorial_DevTodev_NativeEvent(int stepId);
    void OnLowMemory();

    // The services in the order this Core made them, with the calls that start them.
    const std::vector<std::string>& StartupTrace() const { return services_.StartupTrace(); }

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
    struct StartProgress;
    Engine::Routine StartDeadline(std::shared_ptr<StartProgress> start);
    void GoOnWithStart(StartProgress& start);
    // Raises OnLoggedIn when the login was answered Ok.
    void AnnounceLogin();
    void Trace(std::string step) { services_.Trace(std::move(step)); }
    void OnBackKey();
    // In the level scene with the level's goal not reached.
    bool IsUnfinishedLevel() const;
    // The island root exists and its cut-scene runner is not running.
    bool CanSaveOnPause() const;

    // Before the services, which may listen to it.
    Engine::Event<> loggedIn_;
    ServiceRegistry services_;
    std::shared_ptr<BuyBooster_Balance_SO> buyBoosterBalance_;
    std::shared_ptr<FailDealsBalance_SO> failedDealsBalance_;
};
