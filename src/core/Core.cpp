#include "core/Core.h"

#include <stdexcept>

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "analytics/DevToDevWrapper.h"
#include "analytics/LevelDataHelper.h"
#include "bubble/field/FieldController.h"
#include "bubble/level/HUDController.h"
#include "core/GameController.h"
#include "core/audio/AudioManager.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/player_data/StorageController.h"
#include "core/settings/BuiltInSettings.h"
#include "core/utils/NetworkUtilities.h"
#include "economy/BuyBooster_Balance_SO.h"
#include "economy/FailDealsBalance_SO.h"
#include "economy/SpecialOffersController.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "island/DirectStarter.h"
#include "island/Locations.h"
#include "journal/BuildingSettingsController.h"
#include "journal/DrakkarPacksController.h"
#include "journal/ShopController.h"
#include "journal/SouvinirsController.h"
#include "online/Achievements.h"
#include "online/DeepLinkingManager.h"
#include "online/GameServer.h"
#include "online/GameServerAPI.h"
#include "online/MessagesManager.h"
#include "online/NotificationsController.h"
#include "online/RequestsManager.h"
#include "online/Server.h"
#include "online/UserAccountController.h"
#include "platform/Platform.h"
#include "shell/SceneLoader.h"
#include "shell/StartLoading.h"
#include "store/AdsController.h"
#include "store/CrossvaneWrapper.h"
#include "store/IapController.h"
#include "story/TooltipsController.h"
#include "story/UICharacterDialogueWindow.h"
#include "tutorial/FUESystem.h"
#include "ui/UIGameController.h"
#include "ui/UIMainController.h"
#include "ui/UIQuitGamePopup.h"

using Norvanes::Analytics::LevelDataHelper;
namespace DevToDevAnalytics = Norvanes::Analytics::DevToDevAnalytics;
namespace BackOfficeAnalytics = Norvanes::Analytics::BackOfficeAnalytics;

namespace {

constexpr const char* kIslandScene = "Norvane(locastions)";
constexpr const char* kLevelScene = "VeviruvUvodeve";
constexpr const char* kBalanceSettingsFolder = "BalanceSettings";

struct CoreState {
    Core* instance = nullptr;
    Engine::Event<> onHandOverToIsland;
};

CoreState& State() {
    static CoreState state;
    Engine::Application::AddResetHandler("core", [] {
        state.instance = nullptr;
        state.onHandOverToIsland.Clear();
    });
    return state;
}

std::string ActiveSceneName() {
    const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : std::string();
}

}  // namespace

Core::Core() = default;
Core::~Core() = default;

Core* Core::Instance() {
    return State().instance;
}

bool Core::HasInstance() {
    return State().instance != nullptr;
}

Engine::Event<>& Core::OnHandOverToIsland() {
    return State().onHandOverToIsland;
}

Engine::RoutineHandle Core::WaitSeconds(float seconds, std::function<void()> callback) {
    auto wait = [](float s, std::function<void()> then) -> Engine::Routine {
        co_await Engine::WaitForSeconds(s);
        if (then) then();
    };
    return Instance()->StartRoutine(wait(seconds, std::move(callback)));
}

void Core::Awake() {
    CoreState& state = State();
    if (state.instance) return;  // a later copy of "Entry" keeps the first Core
    state.instance = this;
    Engine::DontDestroyOnLoad(&gameObject());
    Init();
}

void Core::Init() {
    analyticsController_ = std::make_unique<Norvanes::Analytics::AnalyticsController>();
    Trace("AnalyticsController");
    analyticsController_->Init();
    Trace("AnalyticsController.Init");

    Engine::Application::OnLowMemory().Subscribe([this] { OnLowMemory(); });
    Trace("OnLowMemory");

    FacebookActions::InitFbSdk();
    Trace("FacebookActions.InitFbSdk");

    userAccountController_ = std::make_unique<::UserAccountController>();
    Trace("UserAccountController");
    storageController_ = std::make_unique<::StorageController>();
    Trace("StorageController");
    networkUtilities_ = std::make_unique<::NetworkUtilities>();
    Trace("NetworkUtilities");
    assetBundlesLoader_ = std::make_unique<::AssetBundlesLoader>();
    storageController_->SetAssetBundlesLoader(assetBundlesLoader_.get());
    Trace("AssetBundlesLoader");
    requestsManager_ = std::make_unique<::RequestsManager>();
    Trace("RequestsManager");

    gameServerAPI_ = gameObject().GetComponentInChildren<::GameServerAPI>(true);
    server_ = gameObject().GetComponentInChildren<::Server>(true);
    if (!gameServerAPI_ || !server_)
        throw std::runtime_error(
            "[ERROR] Core >> Init() needs the GameServerAPI and Server child components");
    Trace("GameServerAPI");
    gameServer_ = std::make_unique<::GameServer>(gameServerAPI_, storageController_.get());
    Trace("GameServer");
    storageController_->SetGameServer(gameServer_.get());
    Trace("StorageController.SetGameServer");

    Trace("Server");
    server_->Init(userAccountController_.get());
    Trace("Server.Init");

    gameController_ = std::make_unique<::GameController>(::GameController::Services{
        storageController_.get(), analyticsController_.get(), gameServer_.get(), this});
    Trace("GameController");

    crossvaneWrapper_ = std::make_unique<::CrossvaneWrapper>();
    Trace("CrossvaneWrapper");
    crossvaneWrapper_->Init();
    Trace("CrossvaneWrapper.Init");
    crossvaneWrapper_->CacheVideo("default");
    Trace("CrossvaneWrapper.CacheVideo");

    adsController_ = std::make_unique<::AdsController>();
    Trace("AdsController");
    adsController_->Init();
    Trace("AdsController.Init");

    if (!DirectStarter::isDirectStart)
        StartPlayGame([this] {
            Tutorial_DevTodev_NativeEvent(DevToDevAnalytics::TutorialNativeStepsIDs::StartFirstFue);
            storageController_->SaveAll();
            BalanceAnalytics();
        });
}

void Core::StartPlayGame(std::function<void()> onComplete) {
    Trace("GameServer.TryLogin");
    gameServer_->TryLogin([this, onComplete = std::move(onComplete)] {
        ProgressData* progress = storageController_->Progress();
        if (!progress->Analytics_Is_pre_loader_start) {
            analyticsController_->BackOffice()->Tutorial_V2()->SendEvent("bundle_loading", "", "_start");
            progress->Analytics_Is_pre_loader_start = true;
        }
        if (UIMainController* ui = UIMainController::Instance(); ui && ui->startLoading)
            ui->startLoading->ShowLoadingHint();
        Trace("Server.EnterGame");
        server_->EnterGame([this, onComplete](bool) {
            ContinueLoading();
            if (onComplete) onComplete();
        });
    });
}

void Core::ContinueLoading() {
    Trace("ContinueLoading");
    deepLinkingManager_ = std::make_unique<::DeepLinkingManager>();
    Trace("DeepLinkingManager");

    ProgressData* progress = storageController_->Progress();
    if (!progress->Analytics_Is_pre_loader_end) {
        analyticsController_->BackOffice()->Tutorial_V2()->SendEvent("bundle_loading", "", "_finish");
        progress->Analytics_Is_pre_loader_end = true;
    }

    achievements_ = std::make_unique<::Achievements>(storageController_.get());
    Trace("Achievements");
    tooltipsController_ = std::make_unique<::TooltipsController>();
    Trace("TooltipsController");
    drakkarPackController_ = std::make_unique<DrakkarPacksController>();
    Trace("DrakkarPacksController");
    drakkarPackController_->Init();
    Trace("DrakkarPacksController.Init");
    buildingSettingsController_ = std::make_unique<::BuildingSettingsController>();
    Trace("BuildingSettingsController");
    shopController_ = std::make_unique<::ShopController>();
    Trace("ShopController");
    souvinirsController_ = std::make_unique<::SouvinirsController>();
    Trace("SouvinirsController");
    messagesManager_ = std::make_unique<::MessagesManager>(server_, gameServer_.get());
    Trace("MessagesManager");
    messagesManager_->Init();
    Trace("MessagesManager.Init");
    sceneLoader_ = std::make_unique<::SceneLoader>();
    Trace("SceneLoader");
    specialOffers_ = std::make_unique<SpecialOffersController>();
    Trace("SpecialOffersController");
    iapController_ = std::make_unique<::IapController>(gameServer_.get(), server_, storageController_.get());
    Trace("IapController");
    notifications_ = std::make_unique<NotificationsController>();
    Trace("NotificationsController");

    StartRoutine(gameController_->Update(), "hearts");
    Trace("GameController.Update");
    gameController_->InitABTesting();
    Trace("GameController.InitABTesting");

    buyBoosterBalance_ =
        assetBundlesLoader_->Get_BuyBoosterBalance(kBalanceSettingsFolder, "BuyBooster_Balance");
    gameController_->SetBoosterBalance(buyBoosterBalance_);
    Trace("BuyBoosterBalance");
    failedDealsBalance_ =
        assetBundlesLoader_->Get_FailDealsBalance(kBalanceSettingsFolder, "FailDeals_Balance");
    Trace("FailedDealsBalance");

    if (DirectStarter::isDirectStart) return;

    const GeneralSettings& settings = BuiltInSettings::GetGeneralSettings();
    if (settings.environment != GeneralSettings::Environment::Development && !settings.serverTestMode) {
        Trace("StartLoading.OnStartButtonClick");
        if (_entryCanvas) _entryCanvas->OnStartButtonClick();
    } else {
        Trace("StartLoading.OnResetProgress");
        if (_entryCanvas) _entryCanvas->OnResetProgress();
    }

    AudioManager::Instance()->UpdateMusicPlayers();
    AudioManager::Instance()->PlayMusic();
    Trace("AudioManager.PlayMusic");
    OnHandOverToIsland().Raise();
}

void Core::Tutorial_DevTodev_NativeEvent(int stepId) {
    ProgressData* progress = storageController_->Progress();
    if (progress->Analytics_IsFirstFueShowed) return;
    analyticsController_->DevToDev()->TutorialNative()->Send(stepId);
    progress->Analytics_IsFirstFueShowed = true;
    storageController_->SaveAll();
}

void Core::BalanceAnalytics() {
    if (FacebookActions::IsFacebookLoggedIn()) {
        friendsReady_ = FacebookActions::OnFacebookFriendsReady().Subscribe(
            [this](const FriendList* friends) { ContinueBalanceAnalytics(friends); });
        FacebookActions::FacebookGetFriendsList();
    } else {
        ContinueBalanceAnalytics(nullptr);
    }
}

void Core::ContinueBalanceAnalytics(const FriendList* friends) {
    ProgressData* progress = storageController_->Progress();
    const int coins = progress->GetCurrency(SoftCurrencyType::Coins);
    const int runes = progress->GetCurrency(SoftCurrencyType::Runes);
    const int lives = progress->Hearts;
    const int typeId = LevelDataHelper::Convert_AdvancedType_To_TypeIdAnalytics(
        static_cast<AdvancedType>(progress->Analytics_LastPlayedLevelType));
    const int levelId = progress->Analytics_LastPlayedLevelId;
    const int isDepositor = storageController_->IAPHistory()->IsDepositor() ? 1 : 0;
    const int bolt = progress->GetBooster(BoosterType::NorvanesBolt);
    const int breath = progress->GetBooster(BoosterType::DragonsBreath);
    const int windFlow = progress->GetBooster(BoosterType::WindFlow);
    const int friendsCount = friends ? static_cast<int>(friends->size()) : 0;
    const int drakkarsSent = progress->Analytics_DrakkarSentCount;

    FacebookActions::OnFacebookFriendsReady().Unsubscribe(friendsReady_);
    friendsReady_ = 0;

    BackOfficeAnalytics::BalanceContainer backOffice;
    backOffice.Coins = coins;
    backOffice.Runes = runes;
    backOffice.Lives = lives;
    backOffice.TypeId = typeId;
    backOffice.LevelId = levelId;
    backOffice.IsDepositorClient = isDepositor;
    backOffice.Booster_1 = bolt;
    backOffice.Booster_2 = breath;
    backOffice.Booster_3 = windFlow;
    backOffice.Friends = friendsCount;
    backOffice.LeaderboardPosition = 0;
    backOffice.DrakkarsSent = drakkarsSent;
    analyticsController_->BackOffice()->Balance()->Send(backOffice);

    DevToDevAnalytics::BalanceContainer devToDev;
    devToDev.Coins = coins;
    devToDev.Runes = runes;
    devToDev.Lives = lives;
    devToDev.TypeId = typeId;
    devToDev.LevelId = levelId;
    devToDev.Booster_1 = bolt;
    devToDev.Booster_2 = breath;
    devToDev.Booster_3 = windFlow;
    devToDev.LeaderboardPosition = 0;
    devToDev.DrakkarsSent = drakkarsSent;
    analyticsController_->DevToDev()->Balance()->Send(devToDev);
}

void Core::OnLowMemory() {
    Engine::Debug::LogError("LOW MEMORY");
    Engine::Resources::UnloadUnusedAssets();
}

void Core::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) OnBackKey();
}

void Core::OnBackKey() {
    Locations* island = Locations::Instance();
    const auto questRuns = [&] { return island && island->LC && island->LC->IsQuestRun; };
    if (questRuns() && ActiveSceneName() == kIslandScene) {
        if (UIGameController* windows = UIGameController::Instance()) {
            auto* dialogue = windows->GetWindow<UICharacterDialogueWindow>();
            if (dialogue && dialogue->isDialogueStart) {
                if (dialogue->goAcceptButton && dialogue->goAcceptButton->activeInHierarchy())
                    dialogue->OnAcceptedButtonClick();
                else
                    dialogue->OnSkipButtonClick();
            }
        }
    }
    if (island && !questRuns() && ActiveSceneName() == kIslandScene) {
        if (UIGameController* windows = UIGameController::Instance();
            windows && !windows->CloseAllOpenedWindow()) {
            const FUE::Core::FUEManager* tutorial = FUE::FUESystem::FUEManager();
            if (!tutorial || !tutorial->IsActive)
                if (auto* quit = windows->GetWindow<UIQuitGamePopup>()) quit->OpenWindow();
        }
    }
    if (ActiveSceneName() == kLevelScene) HUDController::Instance()->CloseAllOpenedWindow();
}

bool Core::IsUnfinishedLevel() {
    if (ActiveSceneName() != kLevelScene) return false;
    const FieldController* field = FieldController::Instance();
    return !(field && field->gun && field->gun->isCompleteTarget);
}

bool Core::CanSaveOnPause() {
    const Locations* island = Locations::Instance();
    return island && island->LC && !island->LC->ActionManager()->IsRunning;
}

void Core::OnApplicationPause(bool paused) {
    Platform::AdMediation().OnPause(paused);
    if (!storageController_ || !storageController_->Progress() || !notifications_) return;
    if (paused) {
        notifications_->ScheduleAllLocalNotifications();
        gameController_->LevelHeartOnPause(IsUnfinishedLevel(), IsWatchADS_TryLevelAgain, isLifesSpended);
        if (CanSaveOnPause()) {
            storageController_->SaveAll();
            storageController_->SaveGlobal();
        }
    } else {
        notifications_->CancelAllLocalNotifications();
        gameController_->LevelHeartOnResume(IsUnfinishedLevel(), IsWatchADS_TryLevelAgain, isLifesSpended);
    }
}

void Core::OnApplicationQuit() {
    Engine::Debug::Log(ActiveSceneName() + (storageController_ ? "StorageController" : ""));
    if (!storageController_ || !storageController_->Progress() || !notifications_) return;
    notifications_->ScheduleAllLocalNotifications();
    gameController_->LevelHeartOnQuit(IsUnfinishedLevel(), isLifesSpended);
    if (CanSaveOnPause()) {
        storageController_->SaveAll();
        storageController_->SaveGlobal();
    }
}
