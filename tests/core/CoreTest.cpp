/*
 * Tests the start-up of Core and how it reacts to pause, quit, the back key and low memory.
 * CoreTest looks at the start itself: the order of the trace, the log and the screen that takes
 * over. CoreSceneTest adds small level and island scenes whose callbacks hand their objects to the
 * fixture, then sends application signals and reads the player's progress. StartEntry comes first
 * in nearly all of this, since the progress and the services are reached through the Core it
 * returns. Each test that needs another start resets the engine and registers the scenes again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "bubble/field/FieldController.h"
#include "core/GameController.h"
#include "core/SceneNames.h"
#include "core/audio/AudioManager.h"
#include "core/player_data/StorageController.h"
#include "core/settings/BuiltInSettings.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "island/Locations.h"
#include "online/GameServer.h"
#include "online/GameServerAPI.h"
#include "online/Server.h"
#include "platform/Platform.h"
#include "shell/StartLoading.h"
#include "story/UICharacterDialogueWindow.h"
#include "support/CoreFixture.h"
#include "tutorial/FUEManager.h"
#include "ui/UIGameController.h"
#include "ui/UIMainController.h"
#include "ui/UIQuitGamePopup.h"

using Engine::Application;
using Engine::GameObject;
using Engine::SceneManager;

namespace {

// Reads Core::Instance in its creation callback and remembers what it got.
class InstanceReader : public Engine::Component {
public:
    Core* seen = nullptr;

protected:
    // Runs while the component is being added, so `seen` keeps what Instance gave at that point of
    // the scene's construction. It stays null if there was no Core yet.
    void Awake() override { seen = Core::Instance(); }
};

// Start-up funnel steps sent before the login are lost with this line; no login happens here.
constexpr std::string_view kBackOfficeNotOpen =
    "before sending an event, you need to call the method \"AppOpen\"";

// Errors but the bundle list's size line, which a development build logs as an error on purpose, and the
// back office's refusals of the events sent before its opening.
std::vector<std::string> UnexpectedErrors(const Engine::LogCapture& log) {
    // The size line is matched by its beginning and the refusal by its end, because the rest of
    // those messages varies. Any other error is returned in log order, so a failed comparison
    // prints the messages themselves.
    std::vector<std::string> out;
    for (const auto& entry : log.Entries())
        if (entry.type == Engine::LogType::Error && !entry.message.starts_with("bytes.Length: ") &&
            !entry.message.ends_with(kBackOfficeNotOpen))
            out.push_back(entry.message);
    return out;
}

// Compares whole messages; a line that merely contains the text does not count.
size_t CountMessage(const Engine::LogCapture& log, const std::string& message) {
    size_t n = 0;
    for (const auto& entry : log.Entries()) n += entry.message == message ? 1 : 0;
    return n;
}

// Index of the first log line equal to `message`, or -1.
long IndexOf(const Engine::LogCapture& log, const std::string& message) {
    const auto& entries = log.Entries();
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].message == message) return static_cast<long>(i);
    // -1 is smaller than any real index, so an order check with "less than" needs a check that its
    // first index was found.
    return -1;
}

}  // namespace

class CoreTest : public CoreFixture {};

TEST_F(CoreTest, StartUpCreatesEveryServiceInOrderAndReachesContinueLoading) {
    Core* core = StartEntry();
    ASSERT_NE(core, nullptr);

    // The whole trace in exact order. StartEntry stops stepping once "ContinueLoading" is in the
    // trace and nothing here steps further, so the entries after it must have been added by then
    // too. A service added to the start-up needs its entry here, at the place where it starts.
    const std::vector<std::string> expected = {"AnalyticsController",
                                               "AnalyticsController.Init",
                                               "OnLowMemory",
                                               "FacebookActions.InitFbSdk",
                                               "UserAccountController",
                                               "StorageController",
                                               "NetworkUtilities",
                                               "AssetBundlesLoader",
                                               "RequestsManager",
                                               "RequestData.Apply",
                                               "GameServerAPI",
                                               "GameServer",
                                               "StorageController.SetGameServer",
                                               "Server",
                                               "Server.Init",
                                               "GameController",
                                               "CrossvaneWrapper",
                                               "CrossvaneWrapper.Init",
                                               "CrossvaneWrapper.CacheVideo",
                                               "AdsController",
                                               "AdsController.Init",
                                               "GameServer.TryLogin",
                                               "Server.EnterGame",
                                               "ContinueLoading",
                                               "DeepLinkingManager",
                                               "Achievements",
                                               "TooltipsController",
                                               "DrakkarPacksController",
                                               "DrakkarPacksController.Init",
                                               "BuildingSettingsController",
                                               "BuildingSettingsController.Init",
                                               "ShopController",
                                               "ShopController.Init",
                                               "SouvinirsController",
                                               "SouvinirsController.Init",
                                               "MessagesManager",
                                               "MessagesManager.Init",
                                               "SceneLoader",
                                               "SpecialOffersController",
                                               "IapController",
                                               "NotificationsController",
                                               "EventControllerHost",
                                               "GameController.Update",
                                               "GameController.InitABTesting",
                                               "BuyBoosterBalance",
                                               "FailedDealsBalance",
                                               "StartLoading.OnResetProgress",
                                               "AudioManager.PlayMusic"};
    EXPECT_EQ(core->StartupTrace(), expected);

    // Every service is there, and the balance assets came with bundle "settings".
    EXPECT_NE(core->AnalyticsController(), nullptr);
    EXPECT_NE(core->GameServerAPI(), nullptr);
    EXPECT_NE(core->Server(), nullptr);
    EXPECT_NE(core->GameController(), nullptr);
    EXPECT_NE(core->Notifications(), nullptr);
    EXPECT_NE(core->IapController(), nullptr);
    EXPECT_NE(core->BuyBoosterBalance(), nullptr);
    EXPECT_NE(core->FailedDealsBalance(), nullptr);
    EXPECT_TRUE(core->GameServer()->ABTestGroupIds().empty());

    // The log tells the same story: the hub, both pre-loader funnel steps, then the balance report of a new
    // save.
    const long init = IndexOf(*log, "[x] AnalyticsController.Init()");
    const long start =
        IndexOf(*log, "[x] ANALYTICS (BackOffice) >> Tutorial_v2_Event >> | stepId = bundle_loading_start");
    const long finish =
        IndexOf(*log, "[x] ANALYTICS (BackOffice) >> Tutorial_v2_Event >> | stepId = bundle_loading_finish");
    // The figures are those of a new save: 300 coins, 5 runes, 5 lives, level 1. The search is for
    // the full line, so a changed starting balance or a reordered field makes the index -1.
    const long balance =
        IndexOf(*log,
                "[x] ANALYTICS (BackOffice) >> Balance_Event >> | coins = 300 | runes = 5 | lives = 5 | "
                "typeId = 1 | levelId = 1 | IsDepositorClient = 0 | booster_1 = 0 | booster_2 = 0 | "
                "booster_3 = 0 | friends = 0 | leaderboardPosition = 0 | drakkarsSent = 0");
    // The same report for the second receiver, without the IsDepositorClient and friends fields.
    const long devBalance =
        IndexOf(*log,
                "[x] ANALYTICS (DevToDev) >> Balance_Event >> | coins = 300 | runes = 5 | lives = 5 | "
                "typeId = 1 | levelId = 1 | booster_1 = 0 | booster_2 = 0 | booster_3 = 0 | "
                "leaderboardPosition = 0 | drakkarsSent = 0");
    // Only the first index needs this check. Each later one must be greater than the one before
    // it, so a missing line, with its -1, breaks the chain.
    ASSERT_GE(init, 0);
    EXPECT_LT(init, start);
    EXPECT_LT(start, finish);
    EXPECT_LT(finish, balance);
    EXPECT_LT(balance, devBalance);
    EXPECT_EQ(UnexpectedErrors(*log), std::vector<std::string>{});

    // The saved progress must agree with the log: the pre-loader flags stand for the start and
    // finish lines found above.
    const ProgressData* progress = core->StorageController()->Progress();
    EXPECT_TRUE(progress->Analytics_Is_pre_loader_start);
    EXPECT_TRUE(progress->Analytics_Is_pre_loader_end);
    EXPECT_TRUE(progress->Analytics_IsFirstFueShowed);

    // Development: the start screen offers the progress reset; Core survives scene loads.
    auto* startLoading = UIMainController::Instance()->startLoading.Get();
    ASSERT_NE(startLoading, nullptr);
    EXPECT_TRUE(startLoading->confirmPanel->activeSelf());
    EXPECT_EQ(core->gameObject().scene()->name(), "DontDestroyOnLoad");

    // Music starts with the start music.
    AudioManager* audio = AudioManager::Instance();
    ASSERT_TRUE(audio->gameMusic);
    EXPECT_TRUE(audio->gameMusic->isPlaying());
    // Without this check the comparison below would also pass if both clips were null.
    ASSERT_NE(audio->entrySceneMusic, nullptr);
    EXPECT_EQ(audio->gameMusic->clip(), audio->entrySceneMusic);
}

TEST_F(CoreTest, ReadingInstanceStartsNothingAndCoreInitsOnceInItsOwnCreation) {
    SceneManager::Register("Readers", [](Engine::Scene&) {
        // The order of the calls is the point of this scene: two readers first, then the servers,
        // then Core, then one more reader on another object. Moving Core up would change what the
        // early readers see.
        GameObject* object = GameObject::Create("Core");
        object->AddComponent<InstanceReader>();
        object->AddComponent<InstanceReader>();
        // The two server components are in place before Core is added, because Core does its
        // start-up inside its own creation.
        GameObject::Create("GameServerAPI", &object->transform())->AddComponent<GameServerAPI>();
        GameObject::Create("Server", &object->transform())->AddComponent<Server>();
        object->AddComponent<Core>();
        GameObject::Create("Late")->AddComponent<InstanceReader>();
    });
    SceneManager::LoadScene("Readers");

    Core* core = Core::Instance();
    ASSERT_NE(core, nullptr);
    const auto readers = Engine::FindObjectsOfType<InstanceReader>();
    ASSERT_EQ(readers.size(), 3u);
    // The two created before Core found none; the one after found the started Core.
    size_t early = 0;
    // The search may return the readers in any order, so the late one is told apart by its
    // object's name and the early ones are counted.
    for (auto* reader : readers) {
        if (reader->gameObject().name() == "Late")
            EXPECT_EQ(reader->seen, core);
        else
            early += reader->seen == nullptr ? 1 : 0;
    }
    EXPECT_EQ(early, 2u);
    // Instance was read by three readers and by the test, yet the initialisation was logged once.
    EXPECT_EQ(CountMessage(*log, "[x] AnalyticsController.Init()"), 1u);
}

TEST_F(CoreTest, CoreOfAReloadedEntrySceneDoesNotInitAgain) {
    Core* first = StartEntry();
    // From here on two Cores exist. The first stays the instance; the second must leave its trace
    // empty and add no second initialisation line.
    TestSupport::StartEntryCore();

    const auto cores = Engine::FindObjectsOfType<Core>();
    ASSERT_EQ(cores.size(), 2u);
    EXPECT_EQ(Core::Instance(), first);
    // The order of the search result is open, so the second Core is whichever is not the first.
    const Core* second = cores[0] == first ? cores[1] : cores[0];
    EXPECT_TRUE(second->StartupTrace().empty());
    EXPECT_EQ(CountMessage(*log, "[x] AnalyticsController.Init()"), 1u);
}

TEST_F(CoreTest, StartScreenHandOverFollowsEnvironmentAndServerTestMode) {
    using Env = GeneralSettings::Environment;
    struct Case {
        Env environment;
        bool serverTestMode;
        bool offersReset;
    };
    // The reset is offered in Development or whenever the server test mode is on. Production and
    // Office without test mode go straight on through the start button's handler.
    for (const Case& c : {Case{Env::Development, false, true}, Case{Env::Development, true, true},
                          Case{Env::Production, false, false}, Case{Env::Production, true, true},
                          Case{Env::Office, false, false}, Case{Env::Office, true, true}}) {
        // Packs the case into one number for the failure message: an environment of value 1 with
        // test mode reads 11, without it 10.
        SCOPED_TRACE(static_cast<int>(c.environment) * 10 + c.serverTestMode);
        // Core picks its hand-over during start-up, so each case needs a fresh engine with the
        // scenes registered again. The settings are changed after the reset and before StartEntry,
        // in time for the start to read them.
        Application::Reset();
        Game::RegisterScenes();
        GeneralSettings& settings = BuiltInSettings::GetGeneralSettings();
        settings.environment = c.environment;
        settings.serverTestMode = c.serverTestMode;

        const auto& trace = StartEntry()->StartupTrace();
        const std::string handOver =
            c.offersReset ? "StartLoading.OnResetProgress" : "StartLoading.OnStartButtonClick";
        EXPECT_NE(std::find(trace.begin(), trace.end(), handOver), trace.end());
        EXPECT_EQ(UIMainController::Instance()->startLoading->confirmPanel->activeSelf(), c.offersReset);
    }
}

TEST_F(CoreTest, DirectStartSkipsLoginAndPauseThenOnlyInformsAdMediation) {
    // The test keeps its own share of the object so that it can read the recorded pause states
    // later. It is installed before the start, when Core sets up its ads controller.
    auto ads = std::make_shared<Platform::DesktopAdMediation>();
    Platform::SetAdMediation(ads);
    // Must be set before StartEntry, which looks at the flag to decide whether to wait for
    // "ContinueLoading". On a direct start that entry does not come.
    DirectStarter::isDirectStart = true;
    Core* core = StartEntry();

    // The trace ends where the login would follow. The notifications belong to the part after
    // "ContinueLoading", so they are null here.
    EXPECT_EQ(core->StartupTrace().back(), "AdsController.Init");
    EXPECT_EQ(core->Notifications(), nullptr);
    const int saveTime = core->StorageController()->Progress()->SaveTime;
    // SaveTime counts whole seconds. Without moving the clock, a save on pause could carry the
    // same time as the old one and go unnoticed.
    clock->AdvanceSeconds(60);
    Application::SetPaused(true);
    Application::SetPaused(false);
    EXPECT_EQ(ads->pauseStates, (std::vector<bool>{true, false}));
    EXPECT_EQ(core->StorageController()->Progress()->SaveTime, saveTime);

    Application::Reset();  // the development flag does not outlive the run
    EXPECT_FALSE(DirectStarter::isDirectStart);
}

// The level and island scenes, as far as pause, quit and the back key look at them.
class CoreSceneTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        Restart();
    }

    // Registers the two scenes and starts the entry scene of a fresh engine.
    void Restart() {
        // The scene callbacks fill these pointers, so they are null until their scene loads. The
        // heart test relies on it: a null gun means that no level is open. After a reset the old
        // values would point to destroyed objects.
        gun = nullptr;
        island = nullptr;
        windows = nullptr;
        // Called after Game::RegisterScenes, by SetUp and by the heart test alike, so these
        // registrations come last for their names.
        SceneManager::Register(SceneNames::kLevel, [this](Engine::Scene&) {
            GameObject* fieldObject = GameObject::Create("FieldController");
            auto* field = fieldObject->AddComponent<FieldController>();
            field->gun = GameObject::Create("Gun", &fieldObject->transform())->AddComponent<GunController>();
            gun = field->gun.Get();
        });
        SceneManager::Register(SceneNames::kIsland, [this](Engine::Scene&) {
            island = GameObject::Create("Locations")->AddComponent<Locations>();
            // The locations are initialised before the windows are created; the cut-scene tests
            // then reach the action manager through `LC`.
            island->Init();
            windows = GameObject::Create("UIGameController")->AddComponent<UIGameController>();
        });
        core = StartEntry();
        // The progress belongs to the Core just started and is fetched again on each restart. Do
        // not keep it across a reset.
        progress = core->StorageController()->Progress();
    }

    // Runs pause (P), resume (R) and quit (Q) in the given order.
    void Run(const std::string& signals) {
        // Letters other than P, R and Q are ignored, so a typing error in a case would silently
        // leave out a signal.
        for (char signal : signals) {
            if (signal == 'P') Application::SetPaused(true);
            if (signal == 'R') Application::SetPaused(false);
            if (signal == 'Q') Application::Quit();
        }
    }
    void PressBack() {
        // The injected key is handled during the step that follows, so one call is one press that
        // has taken effect on return.
        Engine::Input::InjectKeyPress(Engine::KeyCode::Escape);
        TestSupport::Step();
    }

    Core* core = nullptr;
    ProgressData* progress = nullptr;
    GunController* gun = nullptr;
    Locations* island = nullptr;
    UIGameController* windows = nullptr;
};

TEST_F(CoreSceneTest, PauseResumeAndQuitTakeAndGiveBackTheLevelHeart) {
    struct Case {
        const char* name;
        bool inLevel;
        int hearts;
        bool won;
        bool watchingVideo;
        bool endless;
        const char* signals;
        int heartsAfter;
    };
    // Pause takes a heart in an unfinished level, resume returns it, and quit takes one unless a
    // pause already did. "PRQ" with 2 hearts goes 2, 1, 2, 1; "PQ" with 1 goes 1, 0, 0. A won
    // level and the island cost nothing. The try-again video holds back the pause but not the
    // quit, and endless hearts leave nothing for the resume to return.
    const Case cases[] = {
        {"pause in an unfinished level", true, 1, false, false, false, "P", 0},
        {"resume gives it back", true, 1, false, false, false, "PR", 1},
        {"quit after pause takes no second heart", true, 1, false, false, false, "PQ", 0},
        {"quit after resume takes one", true, 2, false, false, false, "PRQ", 1},
        {"won level", true, 3, true, false, false, "PRQ", 3},
        {"try-again video", true, 3, false, true, false, "PR", 3},
        {"try-again video does not hold back quit", true, 3, false, true, false, "Q", 2},
        {"island", false, 3, false, false, false, "PRQ", 3},
        {"resume with 5 hearts", true, 5, false, false, false, "R", 5},
        {"resume with a negative count", true, -1, false, false, false, "R", -1},
        {"resume at 4 gives nothing when the pause took none", true, 4, false, false, true, "PR", 4},
        {"quit without hearts", true, 0, false, false, false, "Q", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneManager::LoadScene(c.inLevel ? SceneNames::kLevel : SceneNames::kIsland);
        // Comes before the fields are set, so whatever this signal changes is overwritten and the
        // case starts from its own numbers.
        Application::SetPaused(false);
        // Only the level scene creates a gun; in the island case the pointer is still null.
        if (gun) gun->isCompleteTarget = c.won;
        core->IsWatchADS_TryLevelAgain = c.watchingVideo;
        // Marks that no heart has been taken yet. With the flag left on, a quit would count as
        // already paid for.
        core->isLifesSpended = false;
        progress->dayBonus_IsEndlessHearts = c.endless;
        progress->Hearts = c.hearts;

        Run(c.signals);
        EXPECT_EQ(progress->Hearts, c.heartsAfter);

        Application::Reset();  // the next case starts over: quitting cannot be undone
        Game::RegisterScenes();
        Restart();
    }
}

TEST_F(CoreSceneTest, PauseAndQuitSaveOnlyOnTheIslandWithoutACutScene) {
    // The clock in whole seconds, the unit in which SaveTime is kept.
    const auto now = [&] { return static_cast<int>(clock->UnixMilliseconds() / 1000); };
    SceneManager::LoadScene(SceneNames::kIsland);
    // Stands for a running cut scene. While it is set, neither pause nor quit may write a save.
    island->LC->ActionManager()->IsRunning = true;
    // Makes a save visible: one written now would be 100 s later than the value read next.
    clock->AdvanceSeconds(100);
    const int before = progress->SaveTime;
    Run("PR");
    EXPECT_EQ(progress->SaveTime, before);

    island->LC->ActionManager()->IsRunning = false;
    Run("P");
    EXPECT_EQ(progress->SaveTime, now());

    // The pause above saved at the current time. The cut scene is on again and 100 s pass, so if
    // the quit saves nothing, SaveTime stays exactly 100 s behind the clock.
    island->LC->ActionManager()->IsRunning = true;
    clock->AdvanceSeconds(100);
    Run("Q");
    EXPECT_EQ(progress->SaveTime, now() - 100);
}

TEST_F(CoreSceneTest, BackKeyOnTheIslandOpensTheQuitPopupUnlessATutorialRuns) {
    SceneManager::LoadScene(SceneNames::kIsland);
    auto* tutorial = GameObject::Create("FUE")->AddComponent<FUE::Core::FUEManager>();
    // An active tutorial keeps the back key from opening the popup. Once it is inactive, the same
    // press opens it.
    tutorial->IsActive = true;
    PressBack();
    auto* quit = windows->GetWindow<UIQuitGamePopup>();
    EXPECT_FALSE(quit->IsWindowCompletelyOpen());

    tutorial->IsActive = false;
    PressBack();
    // Asks only whether the popup is visible, since it has had a single step to open.
    EXPECT_TRUE(quit->IsWindowVisible());
}

TEST_F(CoreSceneTest, BackKeyDuringACutSceneDialogueAcceptsOrSkips) {
    SceneManager::LoadScene(SceneNames::kIsland);
    // Stands for the cut scene in progress. Back then goes to the dialogue instead of the quit
    // popup, which the last check confirms.
    island->LC->IsQuestRun = true;
    auto* dialogue = windows->GetWindow<UICharacterDialogueWindow>();
    GameObject* accept = GameObject::Create("Accept", &dialogue->transform());
    // The dialogue decides by this object: while it is active, back accepts and hides it; once it
    // is hidden, back skips.
    dialogue->goAcceptButton = accept;
    int accepted = 0, skipped = 0;
    dialogue->acceptCallback = [&] { ++accepted; };
    dialogue->skipCallback = [&] { ++skipped; };

    PressBack();  // no dialogue started yet
    EXPECT_EQ(accepted + skipped, 0);

    // From here the presses count. The second press of the test calls the accept callback and
    // hides the button, the third finds it hidden and calls the skip callback.
    dialogue->isDialogueStart = true;
    PressBack();
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(accept->activeSelf());
    PressBack();  // the accept button is hidden now
    EXPECT_EQ(skipped, 1);
    EXPECT_FALSE(windows->GetWindow<UIQuitGamePopup>()->IsWindowCompletelyOpen());
}

TEST_F(CoreSceneTest, LowMemoryIsLoggedAsAnError) {
    Application::LowMemory();
    EXPECT_EQ(CountMessage(*log, "LOW MEMORY"), 1u);
    // The exact list shows two things: the message was logged as an error, and the start-up before
    // it left no other unexpected one.
    EXPECT_EQ(UnexpectedErrors(*log), std::vector<std::string>{"LOW MEMORY"});
}

TEST_F(CoreSceneTest, WaitSecondsCountsGameTime) {
    int calls = 0;
    Core::WaitSeconds(1.0f, [&] { ++calls; });
    // With the scale at 0, four steps of 0.5 s add no game time, so the 1 s wait does not move
    // although 2 s were stepped.
    Engine::Time::SetTimeScale(0);
    TestSupport::Step(0.5f, 4);
    EXPECT_EQ(calls, 0);
    Engine::Time::SetTimeScale(1);
    // Three steps make 1.5 s of game time, half a second more than the wait needs. The count of 1
    // also shows that the callback does not repeat.
    TestSupport::Step(0.5f, 3);
    EXPECT_EQ(calls, 1);
}
