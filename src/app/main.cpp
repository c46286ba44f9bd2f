// The game: registers the scenes, opens "Entry" and steps the frame loop at a fixed step, headless or in a
// window.
//
//   norvanes [--window[=auto] | --headless] [--frames N] [--dt SECONDS] [--data DIR] [--device ID]
//            [--server URL] [--build-settings FILE] [--level N] [--autoplay[=lose|=story|=video|=bank]]
//            [--seed N] [--unpaced] [--game-clock] [--screens DIR] [--tap NAME]... [--set FIELD=VALUE]...
//            [--social ID] [--link URL] [--purchase KEY] [--legacy-tutorial KEY] [--tutorial-folder DIR]
//
// --window draws the game in a desktop window and takes its mouse, touch and keys; the window runs at the
// display's refresh with the engine's fixed step until it is closed (then --frames defaults to 0). Without a
// display (SDL's offscreen or dummy video driver is none) --window ends the run with an error; --window=auto
// then says so once and runs headless. Headless is the default. In a window the player taps the consent
// window's accept button; headless the runner accepts it as that tap would, answers the save-conflict
// popup by keeping the newer progress, presses on through a cut-scene's dialogue once each line is shown
// whole and closes its text prompt. Either way the runner declines the progress reset offer, and at the
// end a save upload in flight gets up to a second to arrive.
// --frames 0 runs until the game quits (SIGINT or SIGTERM asks it to quit). --level N makes N the player's
// level (as the cheat menu's level field does) once the island is up and starts it. --autoplay plays the
// player's level (the one --level made so), once a running cut-scene is over, through the island's play
// button, the task window and the
// complete window, and the run ends back on the island (or at a lost level's out-of-moves flow; then
// --frames defaults to 0). --autoplay=lose loses that level on
// purpose: the aim pops nothing, the out-of-moves window's free moves are taken once, its deal declined, and
// the try-again window left for the island. --autoplay=story plays the story: see StoryAutoplay. --server
// replaces the game server's base address of the configured environment (the content server too), e.g.
// http://127.0.0.1:8080/.
// --seed N seeds the game's random source, so that a run (an autoplayed level) replays move for move.
// --unpaced steps without waiting for real time (but for the network's reply while a request is in flight,
// at most dt a step): in a window each drawn frame runs one step; the game still steps dt.
// --screens DIR walks through every screen in a window with the window's own input, saves each as a PNG into
// DIR with an index page, and ends (exit status 1 when a screen did not come); it steps unpaced.
// --tap NAME taps, once the island is up, the active button or island building of that name through the
// pointer (in order when repeated); headless, the run ends 5 seconds after the last. --set FIELD=VALUE sets a
// progress field by its saved name before the island starts, in the development environment only.
// --legacy-tutorial KEY starts the legacy tutorial KEY once the island is up and has stayed a second without
// a guided tutorial or a cut-scene, as the tutorial console's start button does, and logs when it ends.
// --purchase KEY buys the store product KEY once the store is up, as a bank card does, and logs when it is
// granted and confirmed.
// --device ID plays as that device instead of the data folder's own (its file "device_id"; never logged).
// --tutorial-folder DIR, in the development environment only, is the folder of legacy tutorial files that the
// authors' editor lists and writes; the settings window's cheat menu then offers "Tutorials", the console.
// --build-settings reads the build settings (keys, links) from FILE instead of the built-in development file;
// so does the environment variable NORVANES_BUILD_SETTINGS. --help prints every option.

#include <cmath>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/BankAutoplay.h"
#include "app/GameScenes.h"
#include "app/RunnerSteps.h"
#include "app/ScreenTour.h"
#include "app/StandIns.h"
#include "app/VideoAutoplay.h"
#include "bubble/level/AutoPlayer.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/SessionAssistant.h"
#include "bubble/level/UIBubbleTaskWindow.h"
#include "bubble/level/UILevelCompleteWindow.h"
#include "bubble/level/UILevelProgressPanel.h"
#include "bubble/level/UIOutOfMovesWindow.h"
#include "bubble/level/UITryLevelAgainWindow.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/content/LevelTaskObject.h"
#include "core/player_data/StorageController.h"
#include "core/settings/BuildSettings.h"
#include "core/settings/BuiltInSettings.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/WebRequest.h"
#include "engine/render/FixedStep.h"
#include "engine/render/View.h"
#include "engine/ui/Button.h"
#include "events/UIAllLevelCompleteButton.h"
#include "events/UITheTowerOfLevelsPopup.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "journal/UIQuestJournalWindow.h"
#include "platform/Platform.h"
#include "shell/EntryScene.h"
#include "shell/StartLoading.h"
#include "store/IapController.h"
#include "story/UIQuestElement.h"
#include "story/UIQuestsContainer.h"
#include "tutorial/FUESystem.h"
#include "tutorial/TutorialCanvas.h"
#include "tutorial/legacy/FUEManager.h"
#include "tutorial/legacy/TutorialFolder.h"
#include "ui/UIGameController.h"
#include "ui/UIMainController.h"

namespace {

using namespace Engine;

volatile std::sig_atomic_t quitRequested = 0;

void OnSignal(int) {
    quitRequested = 1;
}

constexpr long long kHeadlessFrames = 600;
// Frames the island stays idle before --legacy-tutorial starts: a new player's opening starts after the HUD.
constexpr int kLegacySettleFrames = 60;
// Seconds a headless run with --tap goes on after its last tap.
constexpr double kAfterTaps = 5;
constexpr int kWindowWidth = 450;
constexpr int kWindowHeight = 800;

enum class WindowMode { Headless, Window, WindowIfDisplay };

struct Options {
    // -1: 600 headless, or no limit in a window or with --autoplay or --tap.
    long long frames = -1;
    WindowMode window = WindowMode::Headless;
    float dt = 1.0f / 60.0f;
    std::string dataPath;
    std::string device;
    std::string serverUrl;
    std::string buildSettings;
    int level = 0;
    bool autoplay = false;
    bool lose = false;
    bool story = false;
    bool video = false;
    bool bank = false;
    long long seed = -1;  // none: the device seeds the random source
    bool unpaced = false;
    bool gameClock = false;
    std::string screens;
    std::vector<std::string> taps;
    std::vector<std::string> sets;
    std::string social;
    std::string link;
    std::string purchase;
    std::string legacyTutorial;
    std::string tutorialFolder;
    bool help = false;
};

constexpr const char* kUsage =
    "usage: norvanes [--window[=auto] | --headless] [--frames N] [--dt SECONDS] [--data DIR] [--device ID]\n"
    "                [--server URL] [--build-settings FILE] [--level N] "
    "[--autoplay[=lose|=story|=video|=bank]]\n"
    "                [--seed N] [--unpaced] [--game-clock] [--screens DIR] [--tap NAME]...\n"
    "                [--set FIELD=VALUE]... [--social ID] [--link URL] [--purchase KEY]\n"
    "                [--legacy-tutorial KEY] [--tutorial-folder DIR] [--help]\n";
constexpr const char* kHelp = R"(
  --window           draw the game in a desktop window and take its mouse, touch and keys; without a
                     display the run ends with an error
  --window=auto      a window when a display is present, else headless (said once)
  --headless         no window (the default): the runner accepts the consent window as a tap would
  --frames N         stop after N frames; 0 runs until the game quits (SIGINT or SIGTERM asks it to).
                     Default: 600 headless, no limit in a window or with --autoplay or --tap
  --dt SECONDS       the fixed step of each frame (default 1/60)
  --data DIR         the data folder: the save, the settings and the downloaded bundles (default: the
                     platform's folder for the game)
  --device ID        play as that device instead of the data folder's own (a new folder is a new player)
  --server URL       the game and content server's base address, http:// or https:// ending in /
  --build-settings FILE
                     the build settings (keys, links) from FILE instead of the built-in development file;
                     so does the environment variable NORVANES_BUILD_SETTINGS
  --level N          make main level N (1 to 65) the player's level once the island is up and start it
  --autoplay         play the player's level (or the one --level named) through the island's play button,
                     the task window, the scripted aim and the complete window's Continue, with its rewards
                     and the next level; the run ends back on the island
  --autoplay=lose    lose that level on purpose: free moves taken once, the deal declined, the try-again
                     window left with its heart; the run ends back on the island
  --autoplay=story   play the story: accept each line, pay in the journal for the first task the runes
                     allow or press a finish button, play levels for runes when none is affordable; the
                     run ends when the journal has nothing left to pay for or finish, and fails when
                     a price is not covered and no main level is left
  --autoplay=video   unlock the videos as the story does, press the island's video button once it shows
                     and tap the reward chest; the run ends when the reward window has closed
  --autoplay=bank    press the coins button, buy the bank's first card of page 0 and close the bank once
                     its counter has counted up to the purchase's coins
  --seed N           seed the game's random source, so that a run replays move for move
  --unpaced          do not wait for real time (but for the network while a request is in flight)
  --game-clock       the device's clock moves with the game's steps from the real start, so that an
                     unpaced run passes a 300 s build timer in 300 s of game time
  --screens DIR      walk through every screen in a window, save each as a PNG into DIR with an index
                     page and screens.json, and end (exit status 1 when a screen did not come)
  --tap NAME         once the island is up, wait for an active button or an island building of that name
                     and tap it through the pointer (repeatable: in order; a name that does not come
                     within 20 seconds is logged and skipped). Headless, the run ends 5 seconds after
                     the last tap; --frames then defaults to no limit
  --set FIELD=VALUE  in the development environment only, set the progress field of that saved name
                     before the island starts, as the testers' cheat menu does (repeatable)
  --social ID        with --server, play as the player ID of the server's development social directory:
                     the social network answers from the directory, and once the island is up the player
                     logs in as the settings button would (the login is kept in the data folder)
  --link URL         the dynamic link URL opens the game: handed to the dynamic-links service once it
                     is set up
  --purchase KEY     buy the store product KEY once the store is up, as a bank card does
  --legacy-tutorial KEY
                     once the island is up and has stayed a second without a guided tutorial or a
                     cut-scene, start the legacy tutorial KEY as the tutorial console's start button does
  --tutorial-folder DIR
                     in the development environment only, the folder of legacy tutorial files
                     ("<key>.json") that the authors' editor lists and writes; the settings window's
                     cheat menu then has "Tutorials", which opens the tutorial console
  --help, -h         this text
)";

// The device's wall clock moved by the game's steps from the real start; time-outs still count real time.
class GameClock : public IClock {
public:
    std::int64_t UnixMilliseconds() const override {
        return start_ + static_cast<std::int64_t>(std::llround(stepped_ * 1000));
    }
    int UtcOffsetSeconds() const override { return system_.UtcOffsetSeconds(); }
    double SteadySeconds() const override { return system_.SteadySeconds(); }
    void Advance(double seconds) { stepped_ += seconds; }

private:
    SystemClock system_;
    std::int64_t start_ = system_.UnixMilliseconds();
    double stepped_ = 0;
};

bool IsServerUrl(std::string_view url) {
    return (url.starts_with("http://") || url.starts_with("https://")) && url.ends_with("/");
}

// Headless, the runner stands in for the player's tap on the built-in consent window: it accepts it when it
// shows.
void AcceptConsentWindow() {
    auto* window = FindObjectOfType<UIPrivacyPolicyWindow>();
    if (!window || !window->IsWindowVisible()) return;
    Debug::Log("[x] norvanes >> accepting the privacy policy in the built-in consent window");
    if (auto* accept = window->gameObject().GetComponentInChildren<UI::Button>()) accept->onClick().Raise();
}

// In Development the start screen offers a progress reset; the runner keeps the progress.
void DeclineProgressReset() {
    if (!UIMainController::HasInstance()) return;
    StartLoading* screen = UIMainController::Instance()->startLoading.Get();
    if (!screen || !screen->confirmPanel || !screen->confirmPanel->activeSelf()) return;
    Debug::Log("[x] norvanes >> keeping the progress: the reset offer is declined");
    screen->Deceline();
}

// Buys the product once the store is up, as a bank card does (the key is cleared then); logs when the
// purchase is granted and confirmed.
void BuyOnceTheStoreIsUp(std::string& key) {
    IapController* iap = Core::HasInstance() ? Core::Instance()->IapController() : nullptr;
    if (!iap || !iap->IsInitialized()) return;
    const IAPProduct* product = iap->ProductsStorage->GetItemByProductKey(key);
    if (!product) {
        Debug::LogError("[ERROR] norvanes >> --purchase: the store sells no " + key);
    } else {
        iap->OnPurchaseConfirmed.Subscribe([](const std::string& bought) {
            Debug::Log("[x] norvanes >> purchase " + bought + ": granted and confirmed");
        });
        Debug::Log("[x] norvanes >> buying " + key);
        iap->BuyProductID(product);
    }
    key.clear();
}

// Starts the legacy tutorial as the tutorial console's start button does; a canvas template without its
// engine is logged.
void StartLegacyTutorial(const std::string& key) {
    try {
        FUE_OLD::FUEManager::Instance().StartFUE(key, [] { Debug::Log("Tutorial complete"); });
    } catch (const std::exception& error) {
        Debug::LogError(std::string("[x] norvanes >> --legacy-tutorial: ") + error.what());
    }
}

// A quest's cut-scene runs on the island.
bool QuestRuns() {
    const LocationController* island = Locations::Instance() ? Locations::Instance()->LC.get() : nullptr;
    return island && island->IsQuestRun;
}

// The island is up once its HUD manager exists on the active island scene.
bool IslandIsUp() {
    const Scene* active = SceneManager::GetActiveScene();
    return active && active->name() == SceneNames::kIsland && UIGameController::HasInstance();
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        try {
            if (arg == "--window")
                options.window = WindowMode::Window;
            else if (arg == "--window=auto")
                options.window = WindowMode::WindowIfDisplay;
            else if (arg == "--headless")
                options.window = WindowMode::Headless;
            else if (arg == "--frames" && hasValue)
                options.frames = std::stoll(argv[++i]);
            else if (arg == "--dt" && hasValue)
                options.dt = std::stof(argv[++i]);
            else if (arg == "--data" && hasValue)
                options.dataPath = argv[++i];
            else if (arg == "--device" && hasValue)
                options.device = argv[++i];
            else if (arg == "--server" && hasValue)
                options.serverUrl = argv[++i];
            else if (arg == "--build-settings" && hasValue)
                options.buildSettings = argv[++i];
            else if (arg == "--level" && hasValue)
                options.level = std::stoi(argv[++i]);
            else if (arg == "--autoplay")
                options.autoplay = true;
            else if (arg == "--autoplay=lose")
                options.autoplay = options.lose = true;
            else if (arg == "--autoplay=story")
                options.autoplay = options.story = true;
            else if (arg == "--autoplay=video")
                options.autoplay = options.video = true;
            else if (arg == "--autoplay=bank")
                options.autoplay = options.bank = true;
            else if (arg == "--seed" && hasValue)
                options.seed = std::stoll(argv[++i]);
            else if (arg == "--unpaced")
                options.unpaced = true;
            else if (arg == "--game-clock")
                options.gameClock = true;
            else if (arg == "--tap" && hasValue)
                options.taps.emplace_back(argv[++i]);
            else if (arg == "--set" && hasValue)
                options.sets.emplace_back(argv[++i]);
            else if (arg == "--social" && hasValue)
                options.social = argv[++i];
            else if (arg == "--link" && hasValue)
                options.link = argv[++i];
            else if (arg == "--purchase" && hasValue)
                options.purchase = argv[++i];
            else if (arg == "--legacy-tutorial" && hasValue)
                options.legacyTutorial = argv[++i];
            else if (arg == "--tutorial-folder" && hasValue)
                options.tutorialFolder = argv[++i];
            else if (arg == "--screens" && hasValue) {
                options.screens = argv[++i];
                options.window = WindowMode::Window;
                options.unpaced = true;
            } else if (arg == "--help" || arg == "-h") {
                std::cout << kUsage << kHelp;
                options.help = true;
                return true;
            } else {
                std::cerr << kUsage;
                return false;
            }
        } catch (const std::exception&) {
            std::cerr << "norvanes: bad value for " << arg << "\n";
            return false;
        }
    }
    if (options.frames < -1 || !(options.dt > 0)) {
        std::cerr << "norvanes: --frames must be >= 0 and --dt > 0\n";
        return false;
    }
    if (options.level < 0) {
        std::cerr << "norvanes: --level takes a level number from 1\n";
        return false;
    }
    if (options.seed < -1 || options.seed > UINT32_MAX) {
        std::cerr << "norvanes: --seed takes a number from 0 to " << UINT32_MAX << "\n";
        return false;
    }
    if (!options.serverUrl.empty() && !IsServerUrl(options.serverUrl)) {
        std::cerr << "norvanes: --server must be an http:// or https:// address ending in /\n";
        return false;
    }
    if (!options.social.empty() && options.serverUrl.empty()) {
        std::cerr << "norvanes: --social needs --server, whose directory it takes\n";
        return false;
    }
    return true;
}

// Makes the level the player's level, as the cheat menu's level field does; false, logged, when bundle
// "settings" has no such main level.
bool MakePlayersLevel(int level) {
    Core* core = Core::Instance();
    if (!core->AssetBundlesLoader()->GetTaskAsset("MainLevelTasks", std::to_string(level))) {
        Debug::LogError("[x] norvanes >> there is no main level " + std::to_string(level));
        return false;
    }
    core->StorageController()->Progress()->BubblesLevel = level;
    core->isAdvancedLevels = false;
    return true;
}

// Starts the player's level as the island's play button would.
void StartLevel(int level) {
    Debug::Log("[x] norvanes >> starting level " + std::to_string(level));
    Core::Instance()->GameController()->StartBubbleLevel();
}

// Presses the button of that name under the object as a tap would; false when it has none.
bool Press(GameObject& root, std::string_view name) {
    for (auto* button : root.GetComponentsInChildren<UI::Button>())
        if (button->gameObject().name() == name) {
            button->onClick().Raise();
            return true;
        }
    return false;
}

// Without --level, --autoplay plays the player's level as a player presses through its windows: a window the
// island left open closed, the island's play button, the task window's play button, the scripted aim, the
// complete window's Continue, and back on the island the run ends once the hint prompt has had its turn (past
// the last main level: the tower's button and its map's play button, and the run ends at the map again). A
// lost level ends it at its out-of-moves flow. Losing on purpose, the walk goes through the out-of-moves
// window (free moves once, then the deal declined) and the try-again window's leave.
class WindowsAutoplay {
public:
    explicit WindowsAutoplay(bool lose) : lose_(lose) {}

    // One look after a frame; true once the walk is over.
    bool Step() {
        switch (stage_) {
            case Stage::Island:
                if (!IslandIsUp() || Game::CutSceneRuns()) break;
                // A window the island left open (a prompt's) is closed first, as the back key does.
                if (UIGameController::Instance()->IsHaveOpenedWindows()) {
                    Debug::Log("[x] norvanes >> closing the island's open window before playing");
                    UIGameController::Instance()->CloseAllOpenedWindow();
                    break;
                }
                // Past the last main level the tower's button stands in for the play button.
                if (TowerShown()) {
                    if (!Press(UIGameController::Instance()->AllLevelCompleteButton->gameObject(),
                               "TowerButton"))
                        break;
                    tower_ = true;
                    before_ = Balance();
                    stage_ = Stage::TowerMap;
                    break;
                }
                if (!Press(UIGameController::Instance()->gameObject(), "PlayButton")) break;
                before_ = Balance();
                stage_ = Stage::TaskWindow;
                break;
            case Stage::TowerMap:
                if (auto* map = FindObjectOfType<UITheTowerOfLevelsPopup>();
                    map && map->IsWindowCompletelyOpen() && !map->cantCloseWindow) {
                    Press(map->gameObject(), "Continue");
                    level_ = Core::Instance()->GameController()->advancedLevelNum;
                    Debug::Log("[x] norvanes >> tower map: playing level " + std::to_string(level_));
                    stage_ = Stage::Level;
                }
                break;
            case Stage::TaskWindow:
                if (auto* task = FindObjectOfType<UIBubbleTaskWindow>();
                    task && task->IsWindowCompletelyOpen()) {
                    level_ = Core::Instance()->GameController()->GetBubblesLevel();
                    Debug::Log("[x] norvanes >> task window: level " + std::to_string(level_));
                    Press(task->gameObject(), "Play");
                    stage_ = Stage::Level;
                }
                break;
            case Stage::Level:
                if (SessionAssistant::Instance()) {
                    hearts_ = Core::Instance()->GameController()->GetHearts();
                    Play();
                    stage_ = Stage::Playing;
                }
                break;
            case Stage::Playing:
                if (!player_ || player_->result() == AutoPlayer::Result::Lost) {
                    stage_ = lose_ ? Stage::OutOfMoves : Stage::Lost;
                } else if (auto* window = FindObjectOfType<UILevelCompleteWindow>();
                           window && window->IsWindowCompletelyOpen()) {
                    const UILevelProgressPanel* panel = HUDController::Instance()->progressPanel.Get();
                    const int base = panel->isNqInHand ? 20 : 15;
                    Debug::Log("[x] norvanes >> level " + std::to_string(level_) + " won after " +
                               std::to_string(player_->moves()) + " moves: " + std::to_string(base) + " + " +
                               std::to_string(panel->coinsCount - base) + " coins");
                    Press(window->gameObject(), "Continue");
                    stage_ = Stage::Back;
                }
                break;
            case Stage::Back:
                if (IslandIsUp()) {
                    const auto [coins, runes] = Balance();
                    Debug::Log("[x] norvanes >> back on the island at level " +
                               std::to_string(Core::Instance()->GameController()->GetBubblesLevel()) + ": +" +
                               std::to_string(coins - before_.first) + " coins, +" +
                               std::to_string(runes - before_.second) +
                               (runes - before_.second == 1 ? " rune" : " runes"));
                    backAt_ = Time::time();
                    stage_ = tower_ ? Stage::TowerAgain : Stage::Prompt;
                }
                break;
            case Stage::TowerAgain:
                // Back from a tower level the map shows the won level on its floor (opened by the return, or
                // by the button).
                if (auto* map = FindObjectOfType<UITheTowerOfLevelsPopup>();
                    map && map->IsWindowCompletelyOpen())
                    return true;
                if (!Game::CutSceneRuns() && !UIGameController::Instance()->IsHaveOpenedWindows() &&
                    TowerShown())
                    Press(UIGameController::Instance()->AllLevelCompleteButton->gameObject(), "TowerButton");
                break;
            case Stage::Prompt:
                // The hint prompt comes 1.05 s after the curtain has closed; the walk ends once the window
                // it opened (if any) is fully open.
                if (Time::time() - backAt_ >= kPromptTurn && !WindowOpening()) {
                    Debug::Log("[x] norvanes >> after the prompt's turn: " +
                               std::to_string(UIGameController::Instance()->GetOpenedWindowsCount()) +
                               " island windows open");
                    return true;
                }
                break;
            case Stage::Lost:
                return !(SessionAssistant::Instance() &&
                         SessionAssistant::Instance()->IsOutOfMovesFlowRunning());
            case Stage::OutOfMoves:
                if (auto* window = FindObjectOfType<UIOutOfMovesWindow>();
                    window && window->IsWindowCompletelyOpen() && !window->isClicked) {
                    if (window->freeButton && window->freeButton->activeSelf()) {
                        Debug::Log("[x] norvanes >> out of moves: 5 free moves taken");
                        Press(window->gameObject(), "Free");
                        Play();
                        stage_ = Stage::Playing;
                    } else {
                        Debug::Log("[x] norvanes >> out of moves: the deal of " +
                                   std::to_string(window->_actualDeal.price) + " coins declined");
                        Press(window->gameObject(), "Close");
                        stage_ = Stage::TryAgain;
                    }
                }
                break;
            case Stage::TryAgain:
                if (auto* window = FindObjectOfType<UITryLevelAgainWindow>();
                    window && window->IsWindowCompletelyOpen() && !window->isButtonClicked) {
                    const int hearts = Core::Instance()->GameController()->GetHearts();
                    Debug::Log("[x] norvanes >> try again: " + std::to_string(hearts_ - hearts) +
                               " heart taken, " + std::to_string(hearts) + " left; leaving");
                    Press(window->gameObject(), "Leave");
                    stage_ = Stage::LostBack;
                }
                break;
            case Stage::LostBack:
                if (IslandIsUp()) {
                    Debug::Log("[x] norvanes >> back on the island at level " +
                               std::to_string(Core::Instance()->GameController()->GetBubblesLevel()) +
                               ", winning streak " +
                               std::to_string(Core::Instance()->GameController()->GetWinningStreakValue()));
                    return true;
                }
                break;
        }
        return false;
    }

private:
    enum class Stage {
        Island,
        TowerMap,
        TaskWindow,
        Level,
        Playing,
        Back,
        Prompt,
        Lost,
        OutOfMoves,
        TryAgain,
        LostBack,
        TowerAgain
    };
    // Seconds of game time after the return that the curtain's close and the prompt's wait take.
    static constexpr double kPromptTurn = 3;

    static bool TowerShown() {
        const UIAllLevelCompleteButton* tower = UIGameController::Instance()->AllLevelCompleteButton.Get();
        return tower && tower->IsNeedShow_TowerOfLevels();
    }

    static bool WindowOpening() {
        for (const UIBaseWindow* window : FindObjectsOfType<UIBaseWindow>())
            if (window->CurrentState == UIBaseWindow::WindowState::OpenAnimation) return true;
        return false;
    }

    // A new scripted aim on the running level (the last one ended with the moves).
    void Play() {
        if (player_) Destroy(player_.Get());
        player_ = SessionAssistant::Instance()->gameObject().AddComponent<AutoPlayer>();
        player_->playFreeBooster = !lose_;
        player_->popNothing = lose_;
    }

    static std::pair<int, int> Balance() {
        const GameController* game = Core::Instance()->GameController();
        return {game->GetCurrency(SoftCurrencyType::Coins), game->GetCurrency(SoftCurrencyType::Runes)};
    }

    bool lose_ = false;
    bool tower_ = false;
    Stage stage_ = Stage::Island;
    int level_ = 0;
    int hearts_ = 0;
    std::pair<int, int> before_;
    double backAt_ = 0;
    Ref<AutoPlayer> player_;
};

// --autoplay=story plays the story as a player would: headless the runner presses on through each line; on
// the idle island it opens the journal and presses the finish button of the first card that shows one, or
// pays in runes for the first card it can afford; when it can afford none it plays the player's level
// through the windows for runes (also while a build's timer runs). It ends when no card is left to pay for
// or finish, or when a press left its quest where it was; it fails when a price is not covered and no main
// level is left to play.
class StoryAutoplay {
public:
    // True once the walk stopped on a price no level is left to pay.
    bool failed() const { return failed_; }

    // One look after a frame; true once nothing is left.
    bool Step() {
        if (level_) {
            if (level_->Step()) level_.reset();
            return false;
        }
        UIQuestJournalWindow* journal = Journal();
        if (!journal) return false;
        switch (stage_) {
            case Stage::Idle:
                if (!IslandIdle(*journal)) break;
                // A window a hint prompt opened after a level is closed first, as the back key does.
                if (UIGameController::Instance()->IsHaveOpenedWindows()) {
                    if (idleFrames_ == 0) Debug::Log("[x] norvanes >> closing the island's open window");
                    UIGameController::Instance()->CloseAllOpenedWindow();
                    // A wait for builds goes on.
                    idleFrames_ = std::max(idleFrames_, 1);
                    break;
                }
                if (++idleFrames_ < kSettleFrames) break;
                idleFrames_ = 0;
                UIGameController::Instance()->OpenJournal();
                stage_ = Stage::Journal;
                break;
            case Stage::Journal:
                if (!journal->IsWindowCompletelyOpen()) break;
                stage_ = Stage::Idle;
                return Choose(*journal);
        }
        return false;
    }

private:
    enum class Stage { Idle, Journal };
    // Frames the island stays idle before the journal opens: a quest's start closes the journal first.
    static constexpr int kSettleFrames = 30;
    static constexpr int kBuildWaitFrames = 600;

    static UIQuestJournalWindow* Journal() {
        if (!IslandIsUp()) return nullptr;
        return UIGameController::Instance()->GetWindow<UIQuestJournalWindow>();
    }

    static bool IslandIdle(const UIQuestJournalWindow& journal) {
        const LocationController* island = Locations::Instance() ? Locations::Instance()->LC.get() : nullptr;
        return island && !island->IsQuestRun && !Game::CutSceneRuns() && !journal.isQuestButtonClick;
    }

    // Finishes or pays for the first card that allows it; otherwise a level, or the end.
    bool Choose(UIQuestJournalWindow& journal) {
        auto* list = journal.questJournal
                         ? dynamic_cast<UIQuestsContainer*>(journal.questJournal->questsContainer.Get())
                         : nullptr;
        std::vector<UIQuestElement*> cards;
        if (list && list->elementsRoot)
            for (UIQuestElement* card : list->elementsRoot->GetComponentsInChildren<UIQuestElement>())
                // A card still playing its done animation has left the list.
                if (card->GetQuest() && card->Group() &&
                    list->GetQuestElement(card->Group()->GroupId()) == card)
                    cards.push_back(card);
        for (UIQuestElement* card : cards)
            if (card->goFinishZeroQuest && card->goFinishZeroQuest->activeSelf()) {
                if (Again(*card)) return true;
                Debug::Log("[x] norvanes >> finishing " + card->questId);
                card->OnButtonFinishClick();
                return false;
            }
        for (UIQuestElement* card : cards) {
            if (card->GetQuest()->Status != Assets::Scripts::Quests::Quest::State::Available ||
                !UIJournal_TasksTab::CanPay(*card))
                continue;
            if (Again(*card)) return true;
            const int runes = card->GetQuest()->PriceStars;
            Debug::Log("[x] norvanes >> paying for " + card->questId + ": " + std::to_string(runes) +
                       (runes == 1 ? " rune" : " runes"));
            card->OnButtonCompleteByRuneClick();
            return false;
        }
        journal.CloseWindow();
        if (cards.empty()) {
            Debug::Log("[x] norvanes >> the journal has nothing left to pay for or finish");
            return true;
        }
        GameController* game = Core::Instance()->GameController();
        const int level = game->GetBubblesLevel();
        if (!Core::Instance()->AssetBundlesLoader()->GetTaskAsset("MainLevelTasks", std::to_string(level))) {
            // A build's timer runs out on its own; an unpaid price can no longer be earned.
            for (UIQuestElement* card : cards)
                if (card->GetQuest()->Status == Assets::Scripts::Quests::Quest::State::Available) {
                    const std::map<int, int> price = card->Price();
                    const auto runes = price.find(static_cast<int>(SoftCurrencyType::Runes));
                    const int cost = runes == price.end() ? 0 : runes->second;
                    Debug::LogError("[x] norvanes >> " + card->questId + " costs " + std::to_string(cost) +
                                    (cost == 1 ? " rune, " : " runes, ") +
                                    std::to_string(game->GetCurrency(SoftCurrencyType::Runes)) +
                                    " held, and there is no main level " + std::to_string(level) +
                                    " left to play for more; stopping");
                    failed_ = true;
                    return true;
                }
            // Only builds are left: their timers run a while before the journal is worth a look again.
            idleFrames_ = -kBuildWaitFrames;
            return false;
        }
        level_.emplace(false);
        return false;
    }

    // The card's quest is where the last press left it: a quest that nothing moves on (one without its
    // graphs) ends the walk.
    bool Again(const UIQuestElement& card) {
        const auto status = card.GetQuest()->Status;
        if (card.questId == lastQuest_ && status == lastStatus_) {
            Debug::Log("[x] norvanes >> " + card.questId + " did not move on after the last press; stopping");
            return true;
        }
        lastQuest_ = card.questId;
        lastStatus_ = status;
        return false;
    }

    Stage stage_ = Stage::Idle;
    int idleFrames_ = 0;
    std::optional<WindowsAutoplay> level_;
    std::string lastQuest_;
    Assets::Scripts::Quests::Quest::State lastStatus_{};
    bool failed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    // Piped, the log still comes line by line, in order with the errors.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Options options;
    if (!ParseOptions(argc, argv, options)) return 2;
    if (options.help) return 0;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    using namespace Engine;
    if (options.seed >= 0) Random::Seed(static_cast<std::uint32_t>(options.seed));
    if (!options.dataPath.empty()) Application::SetPersistentDataPath(options.dataPath);
    if (!options.device.empty()) {
        auto device = std::make_shared<Platform::DesktopSystemInfo>();
        device->deviceUniqueIdentifier = options.device;
        Platform::SetSystemInfo(std::move(device));
    }
    if (!options.buildSettings.empty()) BuildSettings::SetFile(options.buildSettings);
    if (!options.tutorialFolder.empty()) {
        if (BuiltInSettings::GetGeneralSettings().environment != GeneralSettings::Environment::Development) {
            Debug::LogError("[x] norvanes >> --tutorial-folder works in the development environment only");
        } else {
            FUE_OLD::TutorialFolder::SetPath(options.tutorialFolder);
            Debug::Log("[x] norvanes >> tutorial folder " + options.tutorialFolder);
        }
    }
    if (!options.serverUrl.empty()) {
        GeneralSettings& settings = BuiltInSettings::GetGeneralSettings();
        const auto environment = static_cast<std::size_t>(settings.environment);
        if (settings.serverBaseUrls.size() <= environment) settings.serverBaseUrls.resize(environment + 1);
        settings.serverBaseUrls[environment] = options.serverUrl;
        Debug::Log("[x] norvanes >> server " + options.serverUrl);
        Platform::SdkCallLog::SendTo(options.serverUrl + "sdk/calls");
    }
    std::shared_ptr<GameClock> gameClock;
    if (options.gameClock) {
        gameClock = std::make_shared<GameClock>();
        DeviceClock::Set(gameClock);
        Debug::Log("[x] norvanes >> the device clock moves with the game's steps from " +
                   std::to_string(DeviceClock::UnixSeconds()));
    }
    long long frame = 0;
    Core::OnHandOverToIsland().Subscribe([&frame, &options] {
        Debug::Log("[x] norvanes >> initial bundles loaded; start-up hands over to the island at frame " +
                   std::to_string(frame + 1));
        if (options.sets.empty()) return;
        if (BuiltInSettings::GetGeneralSettings().environment != GeneralSettings::Environment::Development) {
            Debug::LogError("[x] norvanes >> --set works in the development environment only; nothing set");
            return;
        }
        StorageController* storage = Core::Instance()->StorageController();
        bool changed = false;
        for (const std::string& assignment : options.sets)
            changed = Game::SetProgressField(*storage->Progress(), assignment) || changed;
        if (changed) storage->SaveAll();
    });
    Game::RegisterScenes();
    Game::RegisterStandIns();
    std::optional<Game::SocialRun> socialRun;
    if (!options.social.empty()) socialRun.emplace(options.social, options.serverUrl);
    std::unique_ptr<Render::View> view;
    if (options.window != WindowMode::Headless) {
        std::string whyNot;
        view = Render::View::OpenWindow("Norvanes", kWindowWidth, kWindowHeight, &whyNot);
        if (view) {
            view->scene().SetSpriteShapes(Game::StandInShape);
        } else if (options.window == WindowMode::Window) {
            Debug::LogError("[x] norvanes >> --window: " + whyNot);
            return 1;
        } else {
            Debug::LogWarning("[x] norvanes >> " + whyNot + ": running headless");
        }
    }
    const long long frames = options.frames != -1                                ? options.frames
                             : view || options.autoplay || !options.taps.empty() ? 0
                                                                                 : kHeadlessFrames;
    SceneManager::LoadScene(SceneNames::kEntry);
    Debug::Log("[x] norvanes >> started, data folder " + Application::PersistentDataPath().string());
    std::unique_ptr<Game::ScreenTour> tour;
    if (!options.screens.empty()) tour = std::make_unique<Game::ScreenTour>(*view, options.screens);

    bool islandUp = false;
    bool noSuchLevel = false;
    std::optional<WindowsAutoplay> windowsAutoplay;
    std::optional<StoryAutoplay> storyAutoplay;
    std::optional<Game::VideoAutoplay> videoAutoplay;
    std::optional<Game::BankAutoplay> bankAutoplay;
    if (options.story)
        storyAutoplay.emplace();
    else if (options.video)
        videoAutoplay.emplace();
    else if (options.bank)
        bankAutoplay.emplace();
    else if (options.autoplay)
        windowsAutoplay.emplace(options.lose);
    Game::ScriptedTaps taps(options.taps, options.dt);
    Game::CutSceneJournal cutSceneJournal;
    // A person in a window plays the tutorial; a run that plays for itself (headless, autoplayed, scripted or
    // touring) ends each step as a player would, and its scripted walks wait while a tutorial runs.
    FUE::TutorialAutoplay tutorialAutoplay;
    const bool playsTutorial = !view || options.autoplay || !options.taps.empty() || tour;
    double afterTaps = kAfterTaps;
    int legacySettled = 0;  // frames the island has been idle
    const auto running = [&] { return !Application::IsQuitting() && (frames == 0 || frame < frames); };
    // One engine step; waits up to networkWaitMs for the network first, so that downloads arrive within
    // the frames. Unpaced, it waits only while requests are in flight: a game that waits on the network
    // sleeps on its sockets instead of stepping through the wait.
    const int stepMs = static_cast<int>(options.dt * 1000);
    const auto step = [&](int networkWaitMs) {
        if (options.unpaced && WebRequest::InFlightCount() > 0) networkWaitMs = stepMs;
        curl_multi_poll(WebRequest::MultiHandle(), nullptr, 0, networkWaitMs, nullptr);
        if (!view) {
            AcceptConsentWindow();
            Game::AnswerSavesConflict();
            Game::AnswerCutScene(&taps);
            cutSceneJournal.Step();
        }
        DeclineProgressReset();
        Application::Frame(options.dt);
        if (gameClock) gameClock->Advance(options.dt);
        ++frame;
        if (!islandUp && IslandIsUp()) {
            islandUp = true;
            const UIGameController* hud = UIGameController::Instance();
            Debug::Log("[x] norvanes >> the island is up with its HUD at frame " + std::to_string(frame) +
                       ": hearts " +
                       (hud->heartsCountTextElement ? hud->heartsCountTextElement->text() : "") + ", level " +
                       (hud->bubblesLevelTextElement ? hud->bubblesLevelTextElement->text() : ""));
            if (options.level > 0 && !MakePlayersLevel(options.level)) {
                noSuchLevel = true;
                Application::Quit();
            } else if (options.level > 0 && !options.autoplay) {
                StartLevel(options.level);
            }
        }
        if (socialRun) socialRun->Step(islandUp);
        if (!options.purchase.empty()) BuyOnceTheStoreIsUp(options.purchase);
        if (!options.link.empty()) {
            auto* links = dynamic_cast<Platform::DesktopDynamicLinks*>(&Platform::DynamicLinks());
            if (links && links->IsListening()) {
                links->Receive(options.link);
                options.link.clear();
            }
        }
        // The tutorial comes with Core: its canvas template is registered by Core's modules.
        const bool tutorialUp = Core::HasInstance();
        if (playsTutorial && tutorialUp) tutorialAutoplay.Step();
        const FUE::Core::FUEManager* tutorial = tutorialUp ? FUE::FUESystem::FUEManager() : nullptr;
        const bool walk = islandUp && !(tutorial && tutorial->IsActive);
        legacySettled = walk && !Game::CutSceneRuns() && !QuestRuns() ? legacySettled + 1 : 0;
        if (legacySettled >= kLegacySettleFrames && !options.legacyTutorial.empty()) {
            Debug::Log("[x] norvanes >> starting the legacy tutorial " + options.legacyTutorial +
                       " at frame " + std::to_string(frame));
            StartLegacyTutorial(options.legacyTutorial);
            options.legacyTutorial.clear();
        }
        // The autoplayed level, the player's own or the one --level made so, goes through its windows.
        if (walk && !noSuchLevel && windowsAutoplay && windowsAutoplay->Step()) Application::Quit();
        if (walk && storyAutoplay && storyAutoplay->Step()) Application::Quit();
        if (walk && videoAutoplay && videoAutoplay->Step(options.dt)) Application::Quit();
        if (walk && bankAutoplay && bankAutoplay->Step(options.dt)) Application::Quit();
        // Headless, the run ends a while after the last scripted tap, once what it started has played out.
        if (islandUp && taps.Step(socialRun && socialRun->LoginPending()) && !options.taps.empty() && !view &&
            (afterTaps -= options.dt) <= 0)
            Application::Quit();
    };
    Render::FixedStep fixedStep(options.dt);
    double shown = view ? Render::View::Seconds() : 0;
    while (running()) {
        if (quitRequested) {
            Application::Quit();
            break;
        }
        if (!view) {
            step(options.unpaced ? 0 : stepMs);
            continue;
        }
        const double now = Render::View::Seconds();
        view->PumpEvents();
        if (options.unpaced) {
            step(0);
        } else {
            for (int steps = fixedStep.Advance(now - shown); steps > 0 && running(); --steps) step(0);
            shown = now;
        }
        // A still screen is not drawn again; the tour saves every frame it draws, so it draws each.
        if (tour) view->Invalidate();
        const bool drawn = view->Draw();
        if (tour) {
            tour->AfterDraw();
            if (tour->finished()) Application::Quit();
        }
        if (drawn) view->Present();
        if (!options.unpaced) view->WaitForRefresh(now);
    }
    if (!Application::IsQuitting()) Application::Quit();
    Game::FinishUploads(options.dt);
    Application::Reset();
    view.reset();
    Debug::Log("[x] norvanes >> stopped after " + std::to_string(frame) + " frames");
    return noSuchLevel || (storyAutoplay && storyAutoplay->failed()) || (tour && !tour->succeeded()) ? 1 : 0;
}
