/*
 * Plays whole main levels with the core started, from the opening animation through the task panel
 * into play, and then through the pause, quit and try-again windows. The fixture writes level
 * tasks and a tutorial list to a temporary folder, builds the field scene and the HUD on top, and
 * starts a level through the session. From there the tests press buttons and step time, and read
 * the results from the field, the gun, the HUD and the player's progress. Whether the field is
 * ready is the state the windows pass among themselves: a window that takes it away must give it
 * back or leave the level. Frame counts follow the animations, so changing an animation's or the
 * timer's length means changing the steps here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/LevelHud.h"
#include "bubble/level/SessionAssistant.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/level/UICollectTaskInfo.h"
#include "bubble/level/UIPauseWindow.h"
#include "bubble/level/UIQuitLevelWindow.h"
#include "bubble/level/UITaskPanelWindow.h"
#include "bubble/level/UITryLevelAgainWindow.h"
#include "core/audio/AudioManager.h"
#include "core/localization/Language.h"
#include "core/settings/BuiltInSettings.h"
#include "core/settings/Constants.h"
#include "engine/Json.h"
#include "engine/PlayerPrefs.h"
#include "engine/Text.h"
#include "engine/audio/AudioSource.h"
#include "support/FieldTest.h"
#include "support/StartedCoreFixture.h"
#include "support/Windows.h"
#include "tutorial/FUESystem.h"
#include "tutorial/TutorialCanvas.h"
#include "ui/UITweenMoveAnimation.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::Step;

constexpr float kFrame = 1.0f / 60;

// A main level's task asset: a line of eleven bubbles of three colours (and `extra` cells on line 1), 20
// moves, the goal `target`.
std::pair<std::string, std::string> LevelTask(int level, const std::string& target,
                                              const std::string& extra = {}) {
    // Colours repeat by row as 1, 2, 3: row 0 gets 1, row 4 gets 2 and row 10 gets 2. No two
    // neighbours on the line share a colour.
    std::string items;
    for (int row = 0; row < 11; ++row)
        items += std::string(row ? "," : "") + R"({"row": )" + std::to_string(row) +
                 R"(, "mechanics": [{"id": "RegularBubbles", "data": {"color": )" +
                 std::to_string(1 + row % 3) + R"(, "group": -1}}]})";
    std::string field = R"([{"line": 0, "items": [)" + items + "]}";
    if (!extra.empty()) field += R"(, {"line": 1, "items": [)" + extra + "]}";
    // The level data is JSON kept as a string inside the asset's JSON. It is put together as text
    // first, and DumpJson then escapes its quotes.
    const std::string data =
        R"({"levelSettings": {"allowedColors": [1, 2, 3], "stepsCount": 20}, "target": {"id": ")" + target +
        R"("}, "mechanicsSettings": [], "field": )" + field + "]}";
    return {"Assets/SettingsBundles/MainLevelTasks/" + std::to_string(level) + ".asset",
            Engine::DumpJson(Engine::Json{{"$type", "LevelTaskObject"}, {"levelData", data}})};
}

constexpr const char* kTurtle =
    R"({"row": 3, "mechanics": [{"id": "Turtles", "data": {"isRelocate": false, "color": 0, "number": 1, "group": 0}}]})";
constexpr const char* kBandit =
    R"({"row": 4, "mechanics": [{"id": "Bandit", "data": {"id": 1, "type": 2, "color": 2}}]})";

// A tutorial engine that knows some keys as completed: those end at once, any other runs until Finish.
class TestTutorial : public FUE::Core::FUEManager {
public:
    bool StartTutorial(const std::string& key, std::function<void()> onEnd) override {
        // Recorded before the completed check, so the list shows what was asked for and not only
        // what ran.
        started.push_back(key);
        if (completed.count(key)) {
            // A completed key reports its end inside this call, which lets the queue ask for the
            // next key before StartTutorial has returned.
            if (onEnd) onEnd();
            return true;
        }
        // The tutorial now counts as running until Finish, and the callback is kept for then.
        IsActive = true;
        onEnd_ = std::move(onEnd);
        return true;
    }
    void Finish() {
        IsActive = false;
        // The callback is moved out before it runs, because it may start the next tutorial, which
        // stores a new onEnd_. For the same reason IsActive is cleared first: otherwise the next
        // tutorial's true would be overwritten.
        if (auto end = std::move(onEnd_)) end();
    }

    std::set<std::string> completed;
    std::vector<std::string> started;

private:
    std::function<void()> onEnd_;
};

// The level HUD with Core and levels 1 (bubbles), 2 (turtles) and 3 (a bandit) in the settings bundle; the
// built-in core tutorial list lists "tutorial_1" and "tutorial_1b" for main level 1 and "tutorial_b3" for
// the third bandit level.
class LevelPanels : public StartedCoreFixture {
protected:
    std::map<std::string, std::string> MoreSettingsAssets() const override {
        return {LevelTask(1, "DestroyAllBubbles"), LevelTask(2, "Turtles", kTurtle),
                LevelTask(3, "Bandit", kBandit)};
    }
    void SetUp() override {
        StartedCoreFixture::SetUp();
        const fs::path resources = dataFolder->Path() / "resources";
        // The real resources are copied so that the tutorial list can be replaced without touching
        // the source tree.
        fs::copy(NORVANES_SOURCE_DIR "/content/resources", resources, fs::copy_options::recursive);
        // The list mixes in keys that must not run: tutorial_2x stands between the two keys of
        // level 1, and tutorial_b3x is a second key for the same advanced level.
        std::ofstream(resources / "FUEData" / "FUECoreLevelsList.asset") << R"({"$type": "CoreFUELevelsList",
            "fueForLevelsList": [{"fueKey": "tutorial_1", "level": "1"}, {"fueKey": "tutorial_2x", "level": "2"},
                                 {"fueKey": "tutorial_1b", "level": "1"}],
            "fueForAdvancedLevelsList": [{"fueKey": "tutorial_b3", "level": "3"}, {"fueKey": "tutorial_b3x", "level": "3"}]})";
        // The path is switched before the scene and the HUD are built, so that they load from the
        // copy.
        Engine::Application::SetResourcesPath(resources);
        scene = TestSupport::BuildFieldScene();
        field = scene.field;
        gun = scene.gun;
        session = scene.session;
        // The music source is added by hand, for the pause window's music switch to act on.
        session->music = session->gameObject().AddComponent<Engine::AudioSource>();
        hud = &LevelHud::Build(nullptr);
        Step(kFrame);  // the HUD starts
    }
    // Starts main level n; the task panel takes over.
    void Start(int level) {
        // Progress and session are set to the same number, so the level being played is also the
        // player's current one.
        progress->BubblesLevel = level;
        session->levelNumber = level;
        session->StartSession();
        // A fatal assertion leaves only this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_EQ(field->loadResult, LevelLoadResult::Loaded);
    }
    // Level 1 started and past its task panel.
    void Play() {
        ASSERT_NO_FATAL_FAILURE(Start(1));
        // Nobody closes the task panel here; the wait lasts through the hero's animation, the
        // panel's timer and its close.
        ASSERT_TRUE(TestSupport::StepUntil([this] { return field->isFieldReady(); }, 600));
    }
    // Searches the objects instead of calling GetWindow, which would make a panel and hide that
    // the old one was destroyed.
    UITaskPanelWindow* Panel() const {
        const auto panels = hud->gameObject().GetComponentsInChildren<UITaskPanelWindow>(true);
        return panels.empty() ? nullptr : panels.front();
    }
    template <class T>
    T* Open() const {
        // The search also finds hidden windows, so being found is not enough: a window that is
        // there but not visible gives null.
        const auto windows = hud->gameObject().GetComponentsInChildren<T>(true);
        return !windows.empty() && windows.front()->IsWindowVisible() ? windows.front() : nullptr;
    }
    static std::string Playing(Engine::SkeletonAnimation* character) {
        const auto entry = character->animationState().GetCurrent(0);
        return entry ? entry->animationName() : "";
    }
    // Counts exact matches in the list of played sounds, so a sound started twice shows up as 2.
    static int Heard(const std::string& name) {
        const auto played = TestSupport::LevelSounds();
        return static_cast<int>(std::count(played.begin(), played.end(), TestSupport::PlayedSound{name, 2}));
    }
    static std::string Text(const Engine::GameObject& row) {
        const auto* info = row.GetComponent<UICollectTaskInfo>();
        return info && info->Counter ? info->Counter->text() : "";
    }
    // One entry for each child of the container, null for a child without the component, so the
    // size is the true number of children.
    std::vector<const UICollectTaskInfo*> Rows(const Engine::Ref<Engine::GameObject>& container) const {
        std::vector<const UICollectTaskInfo*> rows;
        for (int i = 0; i < container->transform().childCount(); ++i)
            rows.push_back(
                container->transform().GetChild(i)->gameObject().GetComponent<UICollectTaskInfo>());
        return rows;
    }

    TestSupport::FieldScene scene;
    FieldController* field = nullptr;
    GunController* gun = nullptr;
    SessionAssistant* session = nullptr;
    HUDController* hud = nullptr;
};

// The hero's "Level Start" plays in full; then the panel holds the field for 1.5 s and its close releases it.
TEST_F(LevelPanels, OnATurtleLevelThePanelFollowsTheHeroAndItsCloseReleasesTheField) {
    ASSERT_NO_FATAL_FAILURE(Start(2));
    EXPECT_EQ(Playing(hud->Zodev.Get()), "Level Start");
    EXPECT_EQ(Heard("LevelStart"), 1);
    EXPECT_FALSE(hud->Bandit->gameObject().activeSelf());
    // The hero's animation ends between frames 55 and 65, and the panel opens with its end.
    Step(kFrame, 55);
    EXPECT_FALSE(Open<UITaskPanelWindow>()) << "not before the hero's animation has played";
    Step(kFrame, 10);
    UITaskPanelWindow* panel = Open<UITaskPanelWindow>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(Playing(hud->Zodev.Get()), "Idle");
    EXPECT_FALSE(field->isFieldReady());
    // The description's key is the goal id with a prefix here; the bandit level uses BossFight
    // instead of its id.
    EXPECT_EQ(panel->taskDescription->text(), Language::Get("TargetType.Turtles", "UI"));
    const auto rows = Rows(panel->levelTasksContainer);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->Icon->sprite(), "task_turtles");
    // The panel opened at about frame 60 and its 1.5 s are 90 frames, so it closes at about frame
    // 150: still open at 145, closing at 155.
    Step(kFrame, 80);
    EXPECT_TRUE(Open<UITaskPanelWindow>()) << "1.5 s";
    EXPECT_FALSE(field->isFieldReady());
    Step(kFrame, 10);
    EXPECT_FALSE(Open<UITaskPanelWindow>()) << "closing";
    EXPECT_FALSE(field->isFieldReady()) << "until the close has ended";
    // The close has an animation of its own, and the field is released only at its end.
    EXPECT_TRUE(TestSupport::StepUntil([this] { return field->isFieldReady(); }, 20));
    EXPECT_TRUE(log->Contains("[x] UITaskPanelWindow >> closed by its timer; the field is released"));
    // The destruction follows the release, so a few more frames pass before the panel is looked
    // for.
    Step(kFrame, 2);
    EXPECT_FALSE(Panel()) << "destroyed at the end of its close";
    // A retry does not show it again: the retry's scroll makes the field ready.
    session->RetrySession();
    EXPECT_FALSE(Open<UITaskPanelWindow>());
    EXPECT_TRUE(TestSupport::StepUntil([this] { return field->isFieldReady(); }, 120));
    EXPECT_FALSE(Panel());
}

TEST_F(LevelPanels, OnABanditLevelTheBanditAppearsThenIdlesAndThePanelNamesTheFight) {
    ASSERT_NO_FATAL_FAILURE(Start(3));
    // The bandit's object is active here, while the turtle level keeps it switched off.
    EXPECT_TRUE(hud->Bandit->gameObject().activeSelf());
    EXPECT_EQ(Playing(hud->Bandit.Get()), "Appear");
    EXPECT_EQ(Heard("BanditAppear"), 1);
    // The same wait covers two things: the bandit has gone from Appear to Idle, and the hero's
    // animation has ended, so the panel is open.
    Step(kFrame, 65);
    EXPECT_EQ(Playing(hud->Bandit.Get()), "Idle");
    UITaskPanelWindow* panel = Open<UITaskPanelWindow>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->taskDescription->text(), Language::Get("TargetType.BossFight", "UI"));
    EXPECT_EQ(Rows(panel->levelTasksContainer).at(0)->Icon->sprite(), "task_bandit");
}

// The level's tutorial starts as the timer's close begins; the field is released at the close's end.
TEST_F(LevelPanels, TheTimersCloseStartsTheLevelsTutorial) {
    // The test engine has to stand under the canvas's name before the level starts, so that the
    // level's tutorial requests go to it.
    auto* tutorial = Engine::GameObject::Create(FUE::TutorialCanvas::kName)->AddComponent<TestTutorial>();
    ASSERT_NO_FATAL_FAILURE(Start(1));
    // Frame 145 is just before the timer's close at about 150, and frame 155 just after it.
    Step(kFrame, 60 + 85);
    EXPECT_TRUE(tutorial->started.empty());
    Step(kFrame, 10);
    EXPECT_EQ(tutorial->started, (std::vector<std::string>{"tutorial_1"}));
    // The field becomes ready although tutorial_1 is still running: a close by the timer does not
    // leave the field to the tutorial, as a tap does.
    EXPECT_TRUE(TestSupport::StepUntil([this] { return field->isFieldReady(); }, 20));
    // Ending the first tutorial lets the queue ask for the level's next key, with no help from the
    // panel.
    tutorial->Finish();
    EXPECT_EQ(tutorial->started, (std::vector<std::string>{"tutorial_1", "tutorial_1b"}))
        << "the queue goes on";
}

// A tap closes the panel at once and stops its timer, so that no second close releases a field that the
// tutorial holds.
TEST_F(LevelPanels, ATapClosesThePanelStopsItsTimerAndLeavesTheFieldToTheTutorial) {
    auto* tutorial = Engine::GameObject::Create(FUE::TutorialCanvas::kName)->AddComponent<TestTutorial>();
    ASSERT_NO_FATAL_FAILURE(Start(1));
    // Frame 140, about ten frames before the timer would close the panel by itself, so a timer
    // left running would go off during the steps below.
    Step(kFrame, 65 + 75);
    UITaskPanelWindow* panel = Open<UITaskPanelWindow>();
    ASSERT_TRUE(panel);
    // The panel's own object is the button, hence its own name is pressed.
    ASSERT_TRUE(TestSupport::Press(panel->gameObject(), panel->gameObject().name()));
    EXPECT_FALSE(panel->timer.IsRunning());
    Step(kFrame, 30);
    EXPECT_EQ(tutorial->started, (std::vector<std::string>{"tutorial_1"}));
    EXPECT_FALSE(Panel());
    // Well past the timer's end; a second close in this time would have released the field.
    Step(kFrame, 120);
    EXPECT_FALSE(field->isFieldReady()) << "the tutorial holds the field";
    EXPECT_TRUE(log->Contains("[x] UITaskPanelWindow >> closed by a tap; the tutorial holds the field"));
}

TEST_F(LevelPanels, WithoutATutorialATapReleasesTheField) {
    ASSERT_NO_FATAL_FAILURE(Start(1));
    // The panel is open by now and its timer has about 70 frames to go, so the release within 20
    // frames can only come from the back key.
    Step(kFrame, 80);
    ASSERT_TRUE(Open<UITaskPanelWindow>());
    hud->CloseAllOpenedWindow();  // the back key acts as the tap
    EXPECT_TRUE(TestSupport::StepUntil([this] { return field->isFieldReady(); }, 20));
    EXPECT_TRUE(log->Contains("[x] UITaskPanelWindow >> closed by a tap; the field is released"));
    EXPECT_EQ(FUE::FUESystem::RequestedTutorials(), (std::vector<std::string>{"tutorial_1", "tutorial_1b"}))
        << "asked for, though the canvas made for the scene has no step list for them";
}

// The core list's keys of a level run in list order, completed ones passing at once; a special level takes
// only the first key of the special list, and a new start drops what was still queued.
TEST_F(LevelPanels, TheCoreTutorialQueueRunsTheLevelsKeysInOrder) {
    auto* tutorial = Engine::GameObject::Create(FUE::TutorialCanvas::kName)->AddComponent<TestTutorial>();
    tutorial->completed = {"tutorial_1"};
    FUE::FUESystem::StartCoreTutorial(1, false);
    // tutorial_1 is completed and ends within its start, so one call asks for both keys;
    // tutorial_1b is then the one running.
    EXPECT_EQ(tutorial->started, (std::vector<std::string>{"tutorial_1", "tutorial_1b"}));
    tutorial->Finish();
    tutorial->completed.clear();
    tutorial->started.clear();
    // For level 3 as a special level the list holds two keys, yet finishing the first asks for no
    // second.
    FUE::FUESystem::StartCoreTutorial(3, true);
    tutorial->Finish();
    EXPECT_EQ(tutorial->started, (std::vector<std::string>{"tutorial_b3"}));
    tutorial->started.clear();
    FUE::FUESystem::StartCoreTutorial(1, false);
    // Level 7 has no keys in the list, but starting it still empties the queue, so finishing
    // tutorial_1 does not lead on to tutorial_1b.
    FUE::FUESystem::StartCoreTutorial(7, false);
    tutorial->Finish();
    EXPECT_EQ(tutorial->started, (std::vector<std::string>{"tutorial_1"})) << "the second key was dropped";
}

// The row needs only the engine, so these checks run without core, field or HUD.
class CollectTaskInfo : public TestSupport::EngineTest {};

TEST_F(CollectTaskInfo, ShowsWhatIsLeftOfANeedAndKeepsItsIconForAnUnknownKind) {
    Engine::GameObject* row = Engine::GameObject::Create("Row");
    auto* info = row->AddComponent<UICollectTaskInfo>();
    info->Sprites = {"a", "b"};
    info->Icon = row->AddComponent<Engine::UI::Image>();
    info->Counter =
        Engine::GameObject::Create("Counter", &row->transform())->AddComponent<Engine::UI::Text>();
    struct Case {
        int count, need;
        const char* shown;
    };
    // With a need, the counter shows what is missing: 10 less 3 is 7. A need of 0 means there is
    // none, and the count itself is shown: 3.
    for (const Case c : {Case{3, 10, "7"}, Case{3, 0, "3"}}) {
        info->SetData(c.count, c.need);
        EXPECT_EQ(info->Counter->text(), c.shown);
    }
    info->SetIcon(1);
    // There are two sprites, so 2 is one past the last index; the call must leave both Id and the
    // icon as SetIcon(1) set them.
    info->SetIcon(2);
    EXPECT_EQ(info->Id, 1);
    EXPECT_EQ(info->Icon->sprite(), "b");
    Engine::Destroy(*row);
}

// The pause window over a running level 1.
class PauseWindow : public LevelPanels {
protected:
    void SetUp() override {
        LevelPanels::SetUp();
        ASSERT_NO_FATAL_FAILURE(Play());
    }
    // Goes through the real button and its guards, so a refused pause gives null. Tests therefore
    // check the result before using it.
    UIPauseWindow* Pause() {
        EXPECT_TRUE(TestSupport::Press(hud->gameObject(), "PauseButton"));
        return Open<UIPauseWindow>();
    }
    // Home, then the quit window once the pause window has closed.
    UIQuitLevelWindow* Home() {
        UIPauseWindow* pause = Pause();
        if (!pause) return nullptr;
        pause->GoToLocation();
        // The windows follow one another: one step closes the pause window, and the next gives the
        // quit window time to appear.
        Step(0.5f, 2);
        return Open<UIQuitLevelWindow>();
    }
};

TEST_F(PauseWindow, ThePauseButtonPausesAndContinueGoesBack) {
    UIPauseWindow* pause = Pause();
    ASSERT_TRUE(pause);
    EXPECT_FALSE(field->isFieldReady());
    EXPECT_FALSE(gun->gameObject().activeSelf());
    Step(0.5f, 1);
    // The two HUD parts change places: the user panel is hidden and the header shown during a
    // pause, and Continue turns both back.
    EXPECT_FALSE(hud->UserPanelTrans->isElementShown);
    EXPECT_TRUE(hud->headerAnim->isElementShown);
    pause->Continue();
    Step(0.5f, 2);
    EXPECT_TRUE(field->isFieldReady());
    EXPECT_TRUE(gun->gameObject().activeSelf());
    EXPECT_TRUE(hud->UserPanelTrans->isElementShown);
    EXPECT_FALSE(hud->headerAnim->isElementShown);
    EXPECT_FALSE(Open<UIPauseWindow>());
}

TEST_F(PauseWindow, TheTitleFollowsTheLevelKind) {
    // Two totals are prepared, and the cases tell which one a title uses. The tower ignores the
    // session's number 2 and shows 7, one more than its progress of 6; Drakkar and Market show the
    // session's number with the count of 9. A bandit session numbered 3 is titled as level 4.
    game->CurrentAdvancedLevelsCount = 9;
    progress->TowerOfLevels_CurrentProgress = 6;
    const std::string level = Language::Get("PauseInBS.Title.Level", "UI");
    const std::string advanced = Language::Get("AnvancedGoalsPopup.Title", "UI");
    struct Case {
        AdvancedType type;
        int number;
        std::string title;
    };
    const Case cases[] = {{AdvancedType::Default, 12, Engine::Text::Format(level, 12)},
                          {AdvancedType::Bandit, 3, Engine::Text::Format(level, 4)},
                          {AdvancedType::TheTowerOfLevels, 2, Engine::Text::Format(advanced, 7, 10)},
                          {AdvancedType::Drakkar, 5, Engine::Text::Format(advanced, 5, 9)},
                          {AdvancedType::Market, 2, Engine::Text::Format(advanced, 2, 9)}};
    UIPauseWindow* pause = Pause();
    ASSERT_TRUE(pause);
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        // Only the type and the number are changed under the open window, which is all the title
        // needs, so no other level has to be loaded.
        session->type = c.type;
        session->levelNumber = c.number;
        pause->SetTittle();
        EXPECT_EQ(pause->levelNum->text(), c.title);
    }
}

TEST_F(PauseWindow, ShowsOneGoalRowHoweverOftenItOpens) {
    UIPauseWindow* pause = Pause();
    ASSERT_TRUE(pause);
    // Opened a second time without a close in between: the row must be replaced, not added to. The
    // close and the new pause below check the ordinary way as well.
    pause->OpenWindow();
    auto rows = Rows(pause->levelTasksContainer);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->Icon->sprite(), "task_bubbles");
    EXPECT_EQ(rows[0]->Counter->text(), std::to_string(field->BubblesCount()));
    pause->CloseWindowByButton();
    Step(0.5f, 2);
    EXPECT_TRUE(field->isFieldReady());
    pause = Pause();
    ASSERT_TRUE(pause);
    EXPECT_EQ(Rows(pause->levelTasksContainer).size(), 1u);
}

struct QuitCase {
    const char* name;
    // The test only takes hearts away to get here, so the number must not be above what the player
    // starts with.
    int hearts;
    bool endless;
    int heartsAfter;
    int losingStreakAfter;
};
// The case as its test name shows it.
void PrintTo(const QuitCase& c, std::ostream* os) {
    *os << c.name;
}

class QuitLevel : public PauseWindow, public testing::WithParamInterface<QuitCase> {};

// Quit ends the winning streak in every case; a heart goes only when there is one to take, and the losing
// streak grows only with it (or with endless hearts).
TEST_P(QuitLevel, TakesAHeartWhenThereIsOneAndEndsTheWinningStreak) {
    const QuitCase& c = GetParam();
    while (game->GetHearts() > c.hearts) game->TrySubstractHeart();
    // Set after the hearts have been brought down, because endless hearts are meant to keep the
    // count where it is.
    progress->dayBonus_IsEndlessHearts = c.endless;
    progress->WinningStreak = 3;
    progress->LosingStreak = 1;
    UIQuitLevelWindow* quit = Home();
    ASSERT_TRUE(quit);
    EXPECT_FALSE(Open<UIPauseWindow>());
    // With endless hearts there is no loss to warn about, so the text about lives is hidden.
    EXPECT_EQ(quit->livesText->activeSelf(), !c.endless);
    EXPECT_FALSE(field->isFieldReady());
    // Clears the record of earlier saves, so that Saved() below answers for the quit alone.
    ForgetSaves();
    TestSupport::Press(quit->gameObject(), "Quit");
    EXPECT_EQ(game->GetHearts(), c.heartsAfter);
    EXPECT_EQ(progress->WinningStreak, 0);
    EXPECT_EQ(progress->LosingStreak, c.losingStreakAfter);
    EXPECT_TRUE(Saved()) << "left for the island";
    EXPECT_FALSE(field->isFieldReady());
    EXPECT_TRUE(field->GetAllItems().empty());
}

// Starting from a losing streak of 1: with three hearts one goes and the streak becomes 2; with
// none nothing is taken and the streak stays 1; with endless hearts the three remain and the
// streak still becomes 2.
INSTANTIATE_TEST_SUITE_P(Hearts, QuitLevel,
                         testing::Values(QuitCase{"Three", 3, false, 2, 2}, QuitCase{"None", 0, false, 0, 1},
                                         QuitCase{"Endless", 3, true, 3, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PauseWindow, HomeThenPlayContinuesTheLevel) {
    UIQuitLevelWindow* quit = Home();
    ASSERT_TRUE(quit);
    const int hearts = game->GetHearts();
    TestSupport::Press(quit->gameObject(), "Play");
    // Play leads straight back into the level, not to the pause window that came before.
    Step(0.5f, 2);
    EXPECT_FALSE(Open<UIQuitLevelWindow>());
    EXPECT_TRUE(field->isFieldReady());
    EXPECT_TRUE(gun->gameObject().activeSelf());
    EXPECT_TRUE(hud->UserPanelTrans->isElementShown);
    EXPECT_FALSE(hud->headerAnim->isElementShown);
    EXPECT_EQ(game->GetHearts(), hearts);
}

TEST_F(PauseWindow, RestartHandsOverToTheTryAgainWindowWhichTakesTheHeart) {
    while (game->GetHearts() > 3) game->TrySubstractHeart();
    UIPauseWindow* pause = Pause();
    ASSERT_TRUE(pause);
    TestSupport::Press(pause->gameObject(), "Restart");
    // The press alone costs nothing. The heart is gone only after the try-again window has taken
    // over, which also shows that just one is taken.
    EXPECT_EQ(game->GetHearts(), 3);
    Step(0.5f, 2);
    EXPECT_FALSE(Open<UIPauseWindow>());
    EXPECT_TRUE(Open<UITryLevelAgainWindow>());
    EXPECT_EQ(game->GetHearts(), 2);
}

// A button of the pause window by its name.
struct PauseAction {
    const char* name;
    // A pointer to the method, so that one test body can serve both buttons.
    void (UIPauseWindow::*press)();
};
void PrintTo(const PauseAction& action, std::ostream* os) {
    *os << action.name;
}

class BelowZeroHearts : public PauseWindow, public testing::WithParamInterface<PauseAction> {};

// The island loads at once and takes the level's objects: only what is found then is looked at.
TEST_P(BelowZeroHearts, RestartAndHomeLeaveForTheIsland) {
    // Below zero is a different state from zero: with 0 hearts Home still opens the quit window,
    // while at -1 both buttons leave the level without a further window.
    progress->Hearts = -1;
    UIPauseWindow* pause = Pause();
    ASSERT_TRUE(pause);
    ForgetSaves();
    (pause->*GetParam().press)();
    EXPECT_TRUE(Saved());
    Step(0.5f, 2);
    EXPECT_FALSE(Engine::FindObjectOfType<UITryLevelAgainWindow>(true));
    EXPECT_FALSE(Engine::FindObjectOfType<UIQuitLevelWindow>(true));
    // Leaving in this state takes no heart, so the count does not sink any further.
    EXPECT_EQ(progress->Hearts, -1);
}

INSTANTIATE_TEST_SUITE_P(Buttons, BelowZeroHearts,
                         testing::Values(PauseAction{"Restart", &UIPauseWindow::RestartLevel},
                                         PauseAction{"Home", &UIPauseWindow::GoToLocation}));

struct TestButtonCase {
    const char* name;
    GeneralSettings::Environment environment;
    // Read in Development only; the server's test mode decides elsewhere.
    bool showReset;
    bool serverTestMode;
    bool shown;
};
// The case as its test name shows it.
void PrintTo(const TestButtonCase& c, std::ostream* os) {
    *os << c.name;
}

class PauseTestButton : public PauseWindow, public testing::WithParamInterface<TestButtonCase> {};

TEST_P(PauseTestButton, ShowsInDevelopmentWithTheResetAndElsewhereInTheServersTestMode) {
    const TestButtonCase& c = GetParam();
    GeneralSettings& settings = BuiltInSettings::GetGeneralSettings();
    // These settings are shared by the whole process, so their values are kept and put back as
    // soon as the window has opened. That happens before ASSERT_TRUE, which would leave the test
    // with the changed settings still in place.
    const auto environment = settings.environment;
    const bool testMode = settings.serverTestMode;
    settings.environment = c.environment;
    settings.serverTestMode = c.serverTestMode;
    core->isShowReset = c.showReset;
    UIPauseWindow* pause = Pause();
    settings.environment = environment;
    settings.serverTestMode = testMode;
    ASSERT_TRUE(pause);
    EXPECT_EQ(pause->testButton->activeSelf(), c.shown);
}

// The two flags are opposite in each case, so a button that followed the wrong one would give the
// opposite result.
INSTANTIATE_TEST_SUITE_P(
    Builds, PauseTestButton,
    testing::Values(
        TestButtonCase{"Production", GeneralSettings::Environment::Production, true, false, false},
        TestButtonCase{"ProductionTestMode", GeneralSettings::Environment::Production, false, true, true},
        TestButtonCase{"Development", GeneralSettings::Environment::Development, true, false, true},
        TestButtonCase{"DevelopmentNoReset", GeneralSettings::Environment::Development, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PauseWindow, TheTestButtonCompletesTheLevelWithoutRewards) {
    const int coins = game->GetCoins();
    const int chest = progress->currentLevelInChest;
    progress->LosingStreak = 2;
    UIPauseWindow* pause = Pause();
    ASSERT_TRUE(pause);
    ForgetSaves();
    // The level counts as won for progress: level 1 becomes 2, the chest gains one level and the
    // losing streak of 2 ends, while the coins stay the same.
    pause->CompleteLevel();
    EXPECT_EQ(progress->BubblesLevel, 2);
    EXPECT_EQ(progress->currentLevelInChest, chest + 1);
    EXPECT_EQ(progress->LosingStreak, 0);
    EXPECT_EQ(game->GetCoins(), coins);
    EXPECT_TRUE(Saved());
    EXPECT_TRUE(field->GetAllItems().empty());
}

// A switch turned off silences its level source at once, tells the audio manager and stores the choice;
// turned on, the reverse.
TEST_F(PauseWindow, TheSwitchesSilenceTheLevelsSourcesAndStoreTheChoice) {
    struct Case {
        const char* on;
        const char* off;
        const char* pref;
        // Pointers to members let one loop run the same checks on the sound and the music switch.
        Engine::Ref<Engine::UI::Toggle> UIPauseWindow::*toggle;
        Engine::AudioSource* source;
        bool (AudioManager::*isOn)() const;
    };
    const Case cases[] = {{"Sound ON", "Sound OFF", Constants::PLAYER_PREFS_MUTE_SOUND,
                           &UIPauseWindow::muteSound, session->sound.Get(), &AudioManager::IsSoundOn},
                          {"Music ON", "Music OFF", Constants::PLAYER_PREFS_MUTE_MUSIC,
                           &UIPauseWindow::muteMusic, session->music.Get(), &AudioManager::IsMusicOn}};
    AudioManager* audio = AudioManager::Instance();
    // Both are turned on before the window opens, since the toggles take their state from the
    // audio manager at opening.
    audio->SwitchSound(true, false);
    audio->SwitchMusic(true, false);
    UIPauseWindow* pause = Pause();
    ASSERT_TRUE(pause);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.off);
        Engine::UI::Toggle& toggle = *(pause->*c.toggle);
        EXPECT_TRUE(toggle.isOn());
        toggle.SetIsOn(false);
        EXPECT_FLOAT_EQ(c.source->volume(), 0);
        EXPECT_FALSE((audio->*c.isOn)());
        // The preference stores the mute, so off is 1 and on is 0. The default of -1 would show
        // that nothing had been stored.
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(c.pref, -1), 1);
        toggle.SetIsOn(true);
        EXPECT_FLOAT_EQ(c.source->volume(), 1);
        EXPECT_TRUE((audio->*c.isOn)());
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(c.pref, -1), 0);
        // By now both switches of the toggle have happened, so both lines must be in the log, and
        // as entries of type Error.
        for (const char* line : {c.on, c.off}) {
            const auto& entries = log->Entries();
            EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [line](const Engine::LogEntry& e) {
                return e.message == line && e.type == Engine::LogType::Error;
            })) << line;
        }
    }
    // The change is made behind the open window, so only a fresh opening can pick it up.
    audio->SwitchSound(false, false);
    pause->CloseWindowByButton();
    Step(0.5f, 2);
    pause = Pause();
    ASSERT_TRUE(pause);
    EXPECT_FALSE(pause->muteSound->isOn()) << "the next opening shows the stored choice";
}

// Retries subscribe nothing twice: after three, running out of moves starts one out-of-moves flow.
TEST_F(PauseWindow, ThreeRetriesLeaveOneOutOfMovesFlow) {
    for (int i = 0; i < 3; ++i) {
        session->RetrySession();
        // Each retry has to be through before the next, as the field becomes ready only when its
        // scroll has ended.
        ASSERT_TRUE(TestSupport::StepUntil([this] { return field->isFieldReady(); }, 120));
    }
    gun->SetStepsCount(0);
    // The event is raised once by hand. A listener left over from an earlier start would begin a
    // flow of its own and play the sound again.
    gun->OnOutOfSteps.Raise();
    Step(kFrame, 3);
    EXPECT_EQ(Heard("LevelLose"), 1);
}

}  // namespace
