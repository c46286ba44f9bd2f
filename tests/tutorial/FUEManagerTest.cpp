#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "support/EngineTest.h"
#include "tutorial/FUEDataController.h"
#include "tutorial/FUEManager.h"
#include "tutorial/TutorialData.h"

using namespace FUE::Core;

namespace {

// What the canvas's parts were asked, in order.
using Calls = std::vector<std::string>;

std::string Join(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) text += (text.empty() ? "" : ",") + key;
    return text;
}

class RecordingBG : public BGController {
public:
    void ShowBG() override { calls->push_back("ShowBG"); }
    void HideBG() override { calls->push_back("HideBG"); }
    void BlockInput(Action click) override {
        calls->push_back(click ? "BlockInput(advance)" : "BlockInput()");
        touch = std::move(click);
    }
    void UnlockInput() override {
        calls->push_back("UnlockInput");
        touch = nullptr;
    }
    void AllowCenterInput(bool allow) override {
        calls->push_back(std::string("AllowCenterInput ") + (allow ? "on" : "off"));
    }
    Calls* calls = nullptr;
    Action touch;
};

class RecordingPopup : public PopupController {
public:
    void ShowPopup(const std::string& key, float margin, bool confirm) override {
        calls->push_back("ShowPopup " + key + " " + std::to_string(margin).substr(0, 4) +
                         (confirm ? " confirm" : ""));
    }
    void HidePopup() override { calls->push_back("HidePopup"); }
    Calls* calls = nullptr;
};

class RecordingTargets : public TargetController {
public:
    void ShowTargets(const std::vector<std::string>& keys, const std::vector<bool>&, const std::vector<bool>&,
                     Action click) override {
        calls->push_back("ShowTargets " + Join(keys));
        this->click = std::move(click);
    }
    void PointOnTargets(const std::vector<std::string>& keys, const std::string& pointer, float,
                        const std::string&, float, float) override {
        calls->push_back("PointOnTargets " + Join(keys) + " " + pointer);
    }
    void StopPointing() override { calls->push_back("StopPointing"); }
    void CameraOnTarget(const std::string& key) override { calls->push_back("CameraOnTarget " + key); }
    void ReleaseCamera() override { calls->push_back("ReleaseCamera"); }
    void HideTargets() override { calls->push_back("HideTargets"); }
    Calls* calls = nullptr;
    Action click;
};

class RecordingMenu : public GameMenuManager {
public:
    void DoCommand(const std::string& command) override { calls->push_back("DoCommand " + command); }
    void CloseAll() override { calls->push_back("CloseAll"); }
    Calls* calls = nullptr;
};

class RecordingAnalytics : public FUEAnalytics {
public:
    void FUEWasStarted(const std::string& key) override { calls->push_back("started " + key); }
    void FUEWasEnded(const std::string& key) override { calls->push_back("ended " + key); }
    void LastFUEWasCompleted(const std::string& key) override { calls->push_back("last " + key); }
    void FUEWasSkipped(const std::string& key) override { calls->push_back("skipped " + key); }
    void FUEStepWasStarted(const std::string& key, int step) override {
        calls->push_back("step started " + key + " " + std::to_string(step));
    }
    void FUEStepCompleted(const std::string& key, int step) override {
        calls->push_back("step completed " + key + " " + std::to_string(step));
    }
    Calls* calls = nullptr;
};

class MapLoader : public TutorialLoader {
public:
    std::optional<std::string> LoadJSONData(const std::string& key) override {
        const auto found = lists.find(key);
        if (found == lists.end()) return std::nullopt;
        return found->second;
    }
    std::vector<std::string> GetAllTutorialKeys() override {
        std::vector<std::string> keys;
        for (const auto& [key, text] : lists) keys.push_back(key);
        return keys;
    }
    std::map<std::string, std::string> lists;
};

// The two lists in memory, as the saver keeps them in its texts.
class MemorySaver : public TutorialSaver {
public:
    void MarkAsComplete(const std::string& key) override {
        if (!IsCompleted(key)) completed.push_back(key);
    }
    void MarkAsStarted(const std::string& key) override { started.push_back(key); }
    bool IsCompleted(const std::string& key) override {
        return std::count(completed.begin(), completed.end(), key);
    }
    bool IsStarted(const std::string& key) override {
        return std::count(started.begin(), started.end(), key);
    }
    std::vector<std::string> GetStartedTutorials() override { return started; }
    std::vector<std::string> GetCompletedTutorials() override { return completed; }
    void ClearAllStarted() override { started.clear(); }
    void RemoveStartedTutorial(const std::string& key) override { std::erase(started, key); }
    void ClearAllCompleted() override { completed.clear(); }
    std::vector<std::string> started, completed;
};

class FUEManagerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MakeCanvas({});
    }

    // The canvas with its parts; the manager is enabled last, with `started` in the saver's list.
    void MakeCanvas(std::vector<std::string> started) {
        canvas = Engine::GameObject::Create("FUECanvas");
        canvas->SetActive(false);
        loader = canvas->AddComponent<MapLoader>();
        saver = canvas->AddComponent<MemorySaver>();
        saver->started = std::move(started);
        data = canvas->AddComponent<FUEDataController>();
        data->_loader = loader;
        data->_saver = saver;
        bg = canvas->AddComponent<RecordingBG>();
        popup = canvas->AddComponent<RecordingPopup>();
        targets = canvas->AddComponent<RecordingTargets>();
        menu = canvas->AddComponent<RecordingMenu>();
        analytics = canvas->AddComponent<RecordingAnalytics>();
        bg->calls = popup->calls = targets->calls = menu->calls = analytics->calls = &calls;
        manager = canvas->AddComponent<FUEManager>();
        manager->_dataController = data;
        manager->_bgController = bg;
        manager->_popupController = popup;
        manager->_targetController = targets;
        manager->_gameMenuManager = menu;
        manager->_fueAnalytics = analytics;
        canvas->SetActive(true);
    }

    // A tutorial of those steps (JSON objects) under the key.
    void List(const std::string& key, const std::vector<std::string>& steps, bool delayed = false) {
        std::string list;
        for (const std::string& step : steps) list += (list.empty() ? "" : ",") + step;
        loader->lists[key] = R"({"key":")" + key + R"(","delayedSave":)" + (delayed ? "true" : "false") +
                             R"(,"stepsData":[)" + list + "]}";
    }
    // A touch on the blocker and a click on a highlight, as the overlay would pass them on.
    void Touch() {
        const Action touch = bg->touch;
        ASSERT_TRUE(touch);
        touch();
    }
    void Click() {
        const Action click = targets->click;
        ASSERT_TRUE(click);
        click();
    }
    // Starts the key, counting its end callback's runs.
    void Start(const std::string& key) {
        manager->StartTutorial(key, [this, key] { ends.push_back(key); });
    }

    Engine::GameObject* canvas = nullptr;
    MapLoader* loader = nullptr;
    MemorySaver* saver = nullptr;
    FUEDataController* data = nullptr;
    RecordingBG* bg = nullptr;
    RecordingPopup* popup = nullptr;
    RecordingTargets* targets = nullptr;
    RecordingMenu* menu = nullptr;
    RecordingAnalytics* analytics = nullptr;
    FUEManager* manager = nullptr;
    Calls calls;
    std::vector<std::string> ends;
};

}  // namespace

TEST_F(FUEManagerTest, AStepListReadsItsDefaultsAndIgnoresOtherNames) {
    const auto read = Engine::FromJson<TutorialData>(*Engine::ParseJson(
        R"({"key":"t","other":1,"stepsData":[{"waitTime":2,"targetKeys":["a","b","c"],"targetsToPoint":[false,true]}]})"));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->stepsData.size(), 1u);
    const TutorialData::StepData& step = read->stepsData[0];
    EXPECT_FALSE(read->delayedSave);
    EXPECT_FLOAT_EQ(step.waitTime, 2.0f);
    EXPECT_FLOAT_EQ(step.marginFromBottom, 0.5f);
    EXPECT_FLOAT_EQ(step.pointerScale, 1.0f);
    EXPECT_EQ(step.popupKey, "");
    EXPECT_FALSE(FlagAt(step.targetsToPoint, 0));
    EXPECT_TRUE(FlagAt(step.targetsToPoint, 1));
    EXPECT_FALSE(FlagAt(step.targetsToPoint, 2));
    EXPECT_FALSE(
        Engine::FromJson<TutorialData>(*Engine::ParseJson(R"({"stepsData":[{"waitTime":"long"}]})")));
}

TEST_F(FUEManagerTest, NothingToRunCallsBackAtOnceAndStaysIdle) {
    List("done", {"{}"});
    saver->completed = {"done"};
    List("empty", {});
    loader->lists["broken"] = R"({"stepsData": 3})";
    for (const std::string key : {"", "done", "missing", "empty", "broken"}) {
        SCOPED_TRACE(key);
        ends.clear();
        Start(key);
        EXPECT_EQ(ends, std::vector<std::string>{key});
        EXPECT_FALSE(manager->IsActive);
    }
    EXPECT_TRUE(saver->started.empty());
    EXPECT_TRUE(calls.empty());
}

// Each step flag asks the canvas's parts in the engine's order (after the step's analytics).
TEST_F(FUEManagerTest, AStepAsksThePartsItsFlagsName) {
    const std::vector<std::pair<std::string, Calls>> cases = {
        {R"({"popupKey":"p","hideWorld":true,"clickAnywhere":true,"blockInput":true})",
         {"ShowBG", "BlockInput(advance)", "ShowPopup p 0.50"}},
        {R"({"blockInput":true,"allowCenterInput":true,"showConfirmBtn":true,"marginFromBottom":0.25})",
         {"BlockInput()", "ShowPopup  0.25 confirm"}},
        {R"({"allowCenterInput":true})", {"AllowCenterInput on", "ShowPopup  0.50"}},
        {R"({"waitTime":2})", {"BlockInput()", "ShowPopup  0.50"}},
        {R"({"waitTime":2,"clickAnywhere":true})", {"BlockInput(advance)", "ShowPopup  0.50"}},
        {R"({"targetKeys":["a","b","c"],"targetsToPoint":[false,true],"pointerType":"hand"})",
         {"ShowPopup  0.50", "ShowTargets a,b,c", "PointOnTargets b hand"}},
        {R"({"targetKeys":["a"],"targetsToPoint":[true],"cameraTargetKey":"Mill","cameraPointerType":"down"})",
         {"ShowPopup  0.50", "ShowTargets a", "PointOnTargets a ", "CameraOnTarget Mill",
          "PointOnTargets Mill down"}},
        {R"({"menuCommand":"open_journal"})", {"ShowPopup  0.50", "DoCommand open_journal"}},
    };
    for (const auto& [step, expected] : cases) {
        SCOPED_TRACE(step);
        List("t", {step, "{}"});
        calls.clear();
        Start("t");
        Calls shown = expected;
        shown.insert(shown.begin(), "step started t 0");
        shown.push_back("started t");
        EXPECT_EQ(calls, shown);
        manager->StopTutorial();
        saver->started.clear();  // else reported skipped at the next start
    }
}

// The first advance completes a one-step tutorial: its step closes once, with no next step.
TEST_F(FUEManagerTest, AOneStepTutorialCompletesAtTheFirstAdvance) {
    List("t", {R"({"popupKey":"p","hideWorld":true,"clickAnywhere":true})"});
    Start("t");
    EXPECT_TRUE(manager->IsActive);
    EXPECT_EQ(saver->started, std::vector<std::string>{"t"});
    calls.clear();
    Touch();
    EXPECT_EQ(calls, (Calls{"ended t", "last t", "step completed t 0", "HideBG", "AllowCenterInput off",
                            "UnlockInput", "HidePopup", "HideTargets", "ReleaseCamera"}));
    EXPECT_FALSE(manager->IsActive);
    EXPECT_EQ(ends, std::vector<std::string>{"t"});
    EXPECT_EQ(saver->completed, std::vector<std::string>{"t"});
    EXPECT_TRUE(saver->started.empty());
    EXPECT_TRUE(log->Contains("[FUE] Complete tutorial with key: t"));
    manager->NextStep();  // idle: nothing
    EXPECT_EQ(ends.size(), 1u);
}

// A step ends by the first of its ways; the others are cancelled with it.
TEST_F(FUEManagerTest, TheFirstEndOfAStepWinsAndCancelsTheOthers) {
    // A touch before the wait: the wait no longer advances the next step.
    List("touch", {R"({"clickAnywhere":true,"waitTime":2})", R"({"popupKey":"second"})", "{}"});
    Start("touch");
    Touch();
    TestSupport::Step(0.5f, 6);
    EXPECT_TRUE(manager->IsActive);
    EXPECT_TRUE(log->Contains("[FUE] Tutorial with key: touch started"));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "step started touch 1"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "step started touch 2"), 0);
    manager->StopTutorial();

    // A menu command cancels the wait: the step ends one second after the command.
    calls.clear();
    List("menu", {R"({"menuCommand":"shop","waitTime":0.5})", "{}"});
    Start("menu");
    TestSupport::Step(0.3f, 3);  // 0.9 s
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "step started menu 1"), 0);
    TestSupport::Step(0.2f, 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "step started menu 1"), 1);

    // A wait alone advances after its time; a click on a target too.
    calls.clear();
    List("wait", {R"({"waitTime":1})", R"({"targetKeys":["b"],"targetsToClick":[true]})"});
    Start("wait");
    TestSupport::Step(0.5f, 3);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "step started wait 1"), 1);
    Click();
    EXPECT_FALSE(manager->IsActive);
    EXPECT_EQ(ends, (std::vector<std::string>{"touch", "menu", "wait"}));
}

// A start while one runs stops it first (its callback runs); a callback may start the next key at once.
TEST_F(FUEManagerTest, StartsAndEndCallbacksFollowOneAnother) {
    List("a", {R"({"clickAnywhere":true})"});
    List("b", {R"({"clickAnywhere":true})"});
    Start("a");
    Start("b");
    EXPECT_EQ(ends, std::vector<std::string>{"a"});
    EXPECT_TRUE(manager->IsActive);
    EXPECT_EQ(saver->started, (std::vector<std::string>{"a", "b"}));
    Touch();
    EXPECT_EQ(ends, (std::vector<std::string>{"a", "b"}));

    // Two queued keys: the second starts from the first one's end, then its own callback runs.
    List("c", {R"({"clickAnywhere":true})"});
    List("d", {R"({"clickAnywhere":true})"});
    ends.clear();
    manager->StartTutorial("c", [this] {
        ends.push_back("c");
        manager->StartTutorial("d", [this] { ends.push_back("d"); });
    });
    Touch();
    EXPECT_TRUE(manager->IsActive);
    Touch();
    EXPECT_EQ(ends, (std::vector<std::string>{"c", "d"}));
    EXPECT_FALSE(manager->IsActive);
}

// A delayed save holds the completion in memory until it is committed; lost to a restart, the tutorial is
// reported skipped and can run again.
TEST_F(FUEManagerTest, ADelayedSaveCountsOnlyOnceCommitted) {
    List("level", {R"({"clickAnywhere":true})"}, true);
    List("other", {"{}"});
    saver->completed = {"legacy_1"};  // a key of another engine
    Start("level");
    Touch();
    EXPECT_EQ(ends, std::vector<std::string>{"level"});
    EXPECT_TRUE(saver->completed == std::vector<std::string>{"legacy_1"});
    EXPECT_EQ(saver->started, std::vector<std::string>{"level"});
    EXPECT_FALSE(log->ContainsSubstring("Complete tutorial"));
    EXPECT_EQ(data->GetStoredTutorials(), std::vector<std::string>{"level"});

    // Another manager enabled meanwhile leaves the waiting key alone.
    canvas->SetActive(false);
    canvas->SetActive(true);
    EXPECT_EQ(saver->started, std::vector<std::string>{"level"});

    calls.clear();
    manager->SaveAllCompletedTutorials();
    EXPECT_EQ(calls, Calls{"ended level"});  // "other" is not completed: not the last
    EXPECT_EQ(saver->completed, (std::vector<std::string>{"legacy_1", "level"}));
    EXPECT_TRUE(saver->started.empty());
    EXPECT_EQ(data->GetStoredTutorials(), std::vector<std::string>{});

    // Lost to a restart: the stored list goes with the process, the started entry stays; the manager of the
    // next run reports it skipped once enabled, and it can run again.
    saver->completed = {"legacy_1"};
    Start("level");
    Touch();
    Engine::Application::Reset();
    calls.clear();
    MakeCanvas({"level"});
    EXPECT_EQ(calls, Calls{"skipped level"});
    EXPECT_TRUE(saver->started.empty());
    EXPECT_EQ(data->GetStoredTutorials(), std::nullopt);
    List("level", {R"({"clickAnywhere":true})"}, true);
    Start("level");
    EXPECT_TRUE(manager->IsActive);
}

// The last-tutorial report waits for every key the loader counts, whatever else the completed list holds.
TEST_F(FUEManagerTest, TheLastTutorialIsTheOneThatCompletesEveryKey) {
    List("a", {R"({"clickAnywhere":true})"});
    List("b", {R"({"clickAnywhere":true})"});
    saver->completed = {"legacy_1"};
    Start("a");
    Touch();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "last a"), 0);
    Start("b");
    Touch();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "last b"), 1);
}
