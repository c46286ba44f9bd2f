/*
 * Runs the game's start and answers the application's events. Awake keeps one instance and Init
 * makes the first services; unless the island starts directly, StartPlayGame then sends out the
 * login and the content request together. GoOnWithStart waits until both are settled, with
 * StartDeadline standing in for a slow login, and ContinueLoading makes the remaining services and
 * hands over to the start screen. The pause and quit handlers rely on the storage and services set
 * up on this path.
 */
#include "core/Core.h"

#include "core/GameController.h"
#include "core/SceneNames.h"
#include "core/audio/AudioManager.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/interfaces/IGameAnalytics.h"
#include "core/interfaces/IIslandScene.h"
#include "core/interfaces/ILevelScene.h"
#include "core/interfaces/IOnlineServices.h"
#include "core/interfaces/IStartScreen.h"
#include "core/modules/GameModule.h"
#include "core/player_data/StorageController.h"
#include "core/settings/BuiltInSettings.h"
#include "core/settings/BuyBooster_Balance_SO.h"
#include "core/settings/FailDealsBalance_SO.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "platform/Platform.h"

namespace {

constexpr const char* kBalanceSettingsFolder = "BalanceSettings";

struct CoreState {
    Core* instance = nullptr;
    Engine::Event<> onHandOverToIsland;
};

CoreState& State() {
    static CoreState state;
    // Without the reset the old instance pointer would remain, and the next Core's Awake would
    // return before Init.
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
    // The lambda captures nothing on purpose: parameters are copied into the coroutine's frame,
    // while captures would die with the lambda object when WaitSeconds returns. The routine runs
    // on the Core instance, so one must exist.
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
    // All modules register before the Start stage is made, and the direct-start test below already
    // needs a service from it.
    for (const auto& module : GameModule::All()) module->RegisterServices(services_);
    services_.Make(ServiceRegistry::Stage::Start);

    // On a direct start Init ends here, without login, content request or balance report.
    // Otherwise the callback runs at the very end of GoOnWithStart, after ContinueLoading.
    if (!Service<IIslandScene>()->IsDirectStart())
        StartPlayGame([this] {
            Tutorial_DevTodev_NativeEvent(Service<IGameAnalytics>()->FirstFueStep());
            StorageController()->SaveAll();
            BalanceAnalytics();
        });
}

// What the start waits for: the login with its save check, and the content.
struct Core::StartProgress {
    std::function<void()> onComplete;
    // Means that the start no longer waits for the login, not that it succeeded: the deadline sets
    // it too.
    bool loginEnded = false;
    bool contentIn = false;
    // Set once and never cleared, so the continuation runs a single time however many callbacks
    // arrive.
    bool goneOn = false;
};

void Core::StartPlayGame(std::function<void()> onComplete) {
    // The login and the bundle list go out together; past the deadline the start no longer waits for the
    // login, and the list's request has failed by then, so the content comes from what is stored.
    auto start = std::make_shared<StartProgress>();
    // The login callback, the content callback and the deadline routine share this object, so it
    // lives until the last of them lets go.
    start->onComplete = std::move(onComplete);
    Trace("GameServer.TryLogin");
    Service<IOnlineServices>()->TryLogin([this, start] {
        // A login answered past the deadline, after the start went on.
        const bool late = start->goneOn;
        // The late flag has to be read before GoOnWithStart can set goneOn, or a login in time
        // would be announced twice. If the deadline has passed but the content is still out, the
        // login is not late: the announcement comes when the content arrives.
        start->loginEnded = true;
        GoOnWithStart(*start);
        if (late) AnnounceLogin();
    });
    ProgressData* progress = StorageController()->Progress();
    // The flag lies in the player's progress, so the loading start is reported once and not at
    // each launch. ContinueLoading does the same for the finish.
    if (!progress->Analytics_Is_pre_loader_start) {
        Service<IGameAnalytics>()->BundleLoading("_start");
        progress->Analytics_Is_pre_loader_start = true;
    }
    Service<IStartScreen>()->ShowLoadingHint();
    Trace("Server.EnterGame");
    Service<IOnlineServices>()->EnterGame([this, start](bool) {
        // The result passed to the callback is ignored: any answer counts as content in, so a
        // failed request does not block the start.
        start->contentIn = true;
        GoOnWithStart(*start);
    });
    // TryLogin may have answered during the call itself, and then no deadline is needed.
    if (!start->loginEnded) StartRoutine(StartDeadline(start), "start deadline");
}

Engine::Routine Core::StartDeadline(std::shared_ptr<StartProgress> start) {
    const double started = Engine::DeviceClock::SteadySeconds();
    // Checked once per frame against a steady clock; the loop also ends as soon as the login
    // callback has set the flag.
    while (!start->loginEnded && Engine::DeviceClock::SteadySeconds() - started < kStartDeadline)
        co_await Engine::NextFrame();
    if (start->loginEnded) co_return;
    Engine::Debug::LogWarning("[x] Core >> the login has not ended within " +
                              std::to_string(static_cast<int>(kStartDeadline)) +
                              " s; the start goes on offline");
    // Stands in for the missing login. If the content is not in yet, the next call returns without
    // effect and the content callback carries the start on later.
    start->loginEnded = true;
    GoOnWithStart(*start);
}

void Core::GoOnWithStart(StartProgress& start) {
    // The two answers may come in either order. If the content arrives first, its call stops here
    // and the login's call goes on; a call after that stops at goneOn.
    if (!start.loginEnded || !start.contentIn || start.goneOn) return;
    // Set before the work below, so a call that comes back in from there cannot run the
    // continuation again.
    start.goneOn = true;
    ContinueLoading();
    // Announced after ContinueLoading, so that listeners find the services of the AfterLogin stage
    // already made.
    AnnounceLogin();
    if (start.onComplete) start.onComplete();
}

void Core::AnnounceLogin() {
    // Raised only when online, so a start that went on offline stays silent until a late login
    // succeeds.
    if (IOnlineServices* online = Service<IOnlineServices>(); online && online->IsOnline()) loggedIn_.Raise();
}

void Core::ContinueLoading() {
    Trace("ContinueLoading");
    ProgressData* progress = StorageController()->Progress();
    if (!progress->Analytics_Is_pre_loader_end) {
        Service<IGameAnalytics>()->BundleLoading("_finish");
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

    // A direct start needs the services and balances above, but skips the start screen, the music
    // and the hand-over event.
    if (Service<IIslandScene>()->IsDirectStart()) return;

    const GeneralSettings& settings = BuiltInSettings::GetGeneralSettings();
    // Either condition is enough: a development environment, or server test mode in any
    // environment.
    const bool offerReset =
        settings.environment == GeneralSettings::Environment::Development || settings.serverTestMode;
    Trace(offerReset ? "StartLoading.OnResetProgress" : "StartLoading.OnStartButtonClick");
    Service<IStartScreen>()->HandOver(_entryCanvas.Get(), offerReset);

    AudioManager::Instance()->UpdateMusicPlayers();
    AudioManager::Instance()->PlayMusic();
    Trace("AudioManager.PlayMusic");
    OnHandOverToIsland().Raise();
}

void Core::Tutorial_DevTodev_NativeEvent(int stepId) {
    ProgressData* progress = StorageController()->Progress();
    // The flag makes this a one-time event, and saving right after sending keeps a restart from
    // sending it again.
    if (progress->Analytics_IsFirstFueShowed) return;
    Service<IGameAnalytics>()->TutorialNative(stepId);
    progress->Analytics_IsFirstFueShowed = true;
    StorageController()->SaveAll();
}

void Core::BalanceAnalytics() {
    IOnlineServices* online = Service<IOnlineServices>();
    // The friend count needs a social login and is delivered through a callback; without the login
    // the report goes out at once with 0 friends.
    if (online->IsSocialLoggedIn())
        online->RequestFriendCount([this](int friends) { ContinueBalanceAnalytics(friends); });
    else
        ContinueBalanceAnalytics(0);
}

void Core::ContinueBalanceAnalytics(int friends) {
    // The progress is read here and not when the friends were requested, so the report shows the
    // balance at the time of sending.
    ProgressData* progress = StorageController()->Progress();
    IGameAnalytics::Balance balance;
    balance.coins = progress->GetCurrency(SoftCurrencyType::Coins);
    balance.runes = progress->GetCurrency(SoftCurrencyType::Runes);
    balance.lives = progress->Hearts;
    balance.levelType = progress->Analytics_LastPlayedLevelType;
    balance.levelId = progress->Analytics_LastPlayedLevelId;
    balance.isDepositor = StorageController()->IAPHistory()->IsDepositor() ? 1 : 0;
    balance.norvanesBolt = progress->GetBooster(BoosterType::NorvanesBolt);
    balance.dragonsBreath = progress->GetBooster(BoosterType::DragonsBreath);
    balance.windFlow = progress->GetBooster(BoosterType::WindFlow);
    balance.friends = friends;
    balance.drakkarsSent = progress->Analytics_DrakkarSentCount;
    Service<IGameAnalytics>()->SendBalance(balance);
}

void Core::OnLowMemory() {
    Engine::Debug::LogError("LOW MEMORY");
    Engine::Resources::UnloadUnusedAssets();
}

void Core::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) OnBackKey();
}

void Core::OnBackKey() {
    Service<IIslandScene>()->OnBackKey();
    // The island scene gets the key in every scene, while the level service is asked only when the
    // level scene is active.
    if (ActiveSceneName() == SceneNames::kLevel) Service<ILevelScene>()->CloseAllOpenedWindow();
}

bool Core::IsUnfinishedLevel() const {
    // The scene test comes first, so the goal is queried only inside a level.
    return ActiveSceneName() == SceneNames::kLevel && !Service<ILevelScene>()->IsGoalReached();
}

bool Core::CanSaveOnPause() const {
    return Service<IIslandScene>()->CanSave();
}

void Core::OnApplicationPause(bool paused) {
    Platform::AdMediation().OnPause(paused);
    // A pause can come before the start has set up storage and notifications. Ad mediation is told
    // even then, which is why its call stands above this check.
    if (!StorageController() || !StorageController()->Progress() || !Notifications()) return;
    if (paused) {
        Service<IOnlineServices>()->ScheduleAllLocalNotifications();
        // Comes before the save, so that whatever it changes in the progress is written too.
        GameController()->LevelHeartOnPause(IsUnfinishedLevel(), IsWatchADS_TryLevelAgain, isLifesSpended);
        // The island scene can forbid saving; the notifications and the heart step above happen
        // regardless.
        if (CanSaveOnPause()) {
            StorageController()->SaveAll();
            StorageController()->SaveGlobal();
        }
    } else {
        // The counterpart of the pause branch: the notifications scheduled there are withdrawn now
        // that the player is back. Nothing is saved here.
        Service<IOnlineServices>()->CancelAllLocalNotifications();
        GameController()->LevelHeartOnResume(IsUnfinishedLevel(), IsWatchADS_TryLevelAgain, isLifesSpended);
    }
}

void Core::OnApplicationQuit() {
    Engine::Debug::Log("[x] Core >> quitting in scene " + ActiveSceneName());
    // Quitting during an early start leaves nothing to schedule or save, so the handler stops
    // after the log line.
    if (!StorageController() || !StorageController()->Progress() || !Notifications()) return;
    Service<IOnlineServices>()->ScheduleAllLocalNotifications();
    // As on pause, the heart step precedes the save, but quitting does not pass on whether an ad
    // is being watched.
    GameController()->LevelHeartOnQuit(IsUnfinishedLevel(), isLifesSpended);
    if (CanSaveOnPause()) {
        StorageController()->SaveAll();
        StorageController()->SaveGlobal();
    }
}
