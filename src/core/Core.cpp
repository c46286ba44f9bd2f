#include "core/Core.h"

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "analytics/DevToDevWrapper.h"
#include "analytics/LevelDataHelper.h"
#include "bubble/field/FieldController.h"
#include "bubble/level/HUDController.h"
#include "core/GameController.h"
#include "core/audio/AudioManager.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/modules/GameModule.h"
#include "core/player_data/StorageController.h"
#include "core/settings/BuiltInSettings.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "island/DirectStarter.h"
#include "island/Locations.h"
#include "online/GameServer.h"
#include "online/NotificationsController.h"
#include "online/Server.h"
#include "platform/Platform.h"
#include "shell/StartLoading.h"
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
    for (const auto& module : GameModule::All()) module->RegisterServices(services_);
    services_.Make(ServiceRegistry::Stage::Start);

    if (!DirectStarter::isDirectStart)
        StartPlayGame([this] {
            Tutorial_DevTodev_NativeEvent(DevToDevAnalytics::TutorialNativeStepsIDs::StartFirstFue);
            StorageController()->SaveAll();
            BalanceAnalytics();
        });
}

void Core::StartPlayGame(std::function<void()> onComplete) {
    Trace("GameServer.TryLogin");
    GameServer()->TryLogin([this, onComplete = std::move(onComplete)] {
        ProgressData* progress = StorageController()->Progress();
        if (!progress->Analytics_Is_pre_loader_start) {
            AnalyticsController()->BackOffice()->Tutorial_V2()->SendEvent("bundle_loading", "", "_start");
            progress->Analytics_Is_pre_loader_start = true;
        }
        if (UIMainController* ui = UIMainController::Instance(); ui && ui->startLoading)
            ui->startLoading->ShowLoadingHint();
        Trace("Server.EnterGame");
        Server()->EnterGame([this, onComplete](bool) {
            ContinueLoading();
            if (onComplete) onComplete();
        });
    });
}

void Core::ContinueLoading() {
    Trace("ContinueLoading");
    ProgressData* progress = StorageController()->Progress();
    if (!progress->Analytics_Is_pre_loader_end) {
        AnalyticsController()->BackOffice()->Tutorial_V2()->SendEvent("bundle_loading", "", "_finish");
        progress->Analytics_Is_pre_loader_end = true;
    }
    services_.Make(ServiceRegistry::Stage::AfterLogin);

    StartRoutine(GameController()->Update(), "hearts");
    Trace("GameController.Update");
    GameController()->InitABTesting();
    Trace("GameController.InitABTesting");

    buyBoosterBalance_ =
        AssetBundlesLoader()->Get_BuyBoosterBalance(kBalanceSettingsFolder, "BuyBooster_Balance");
    GameController()->SetBoosterBalance(buyBoosterBalance_);
    Trace("BuyBoosterBalance");
    failedDealsBalance_ =
        AssetBundlesLoader()->Get_FailDealsBalance(kBalanceSettingsFolder, "FailDeals_Balance");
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
    ProgressData* progress = StorageController()->Progress();
    if (progress->Analytics_IsFirstFueShowed) return;
    AnalyticsController()->DevToDev()->TutorialNative()->Send(stepId);
    progress->Analytics_IsFirstFueShowed = true;
    StorageController()->SaveAll();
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
    ProgressData* progress = StorageController()->Progress();
    const int coins = progress->GetCurrency(SoftCurrencyType::Coins);
    const int runes = progress->GetCurrency(SoftCurrencyType::Runes);
    const int lives = progress->Hearts;
    const int typeId = LevelDataHelper::Convert_AdvancedType_To_TypeIdAnalytics(
        static_cast<AdvancedType>(progress->Analytics_LastPlayedLevelType));
    const int levelId = progress->Analytics_LastPlayedLevelId;
    const int isDepositor = StorageController()->IAPHistory()->IsDepositor() ? 1 : 0;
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
    AnalyticsController()->BackOffice()->Balance()->Send(backOffice);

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
    AnalyticsController()->DevToDev()->Balance()->Send(devToDev);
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
    if (!StorageController() || !StorageController()->Progress() || !Notifications()) return;
    if (paused) {
        Notifications()->ScheduleAllLocalNotifications();
        GameController()->LevelHeartOnPause(IsUnfinishedLevel(), IsWatchADS_TryLevelAgain, isLifesSpended);
        if (CanSaveOnPause()) {
            StorageController()->SaveAll();
            StorageController()->SaveGlobal();
        }
    } else {
        Notifications()->CancelAllLocalNotifications();
        GameController()->LevelHeartOnResume(IsUnfinishedLevel(), IsWatchADS_TryLevelAgain, isLifesSpended);
    }
}

void Core::OnApplicationQuit() {
    Engine::Debug::Log(ActiveSceneName() + (StorageController() ? "StorageController" : ""));
    if (!StorageController() || !StorageController()->Progress() || !Notifications()) return;
    Notifications()->ScheduleAllLocalNotifications();
    GameController()->LevelHeartOnQuit(IsUnfinishedLevel(), isLifesSpended);
    if (CanSaveOnPause()) {
        StorageController()->SaveAll();
        StorageController()->SaveGlobal();
    }
}
