/*
 * Runs a `FUECycles` hint frame by frame and checks what it asks of the pointers. The first
 * fixture wires the hint by hand to an in-memory loader and a recording target controller, so a
 * test fills `lists`, starts a key, steps time and compares `calls`. The second fixture builds the
 * tutorial canvas from the shipped resources and goes through `FUESystem`, to check how the hint
 * and a guided tutorial share the screen.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "support/EngineTest.h"
#include "tutorial/FUECycles.h"
#include "tutorial/FUEDataController.h"
#include "tutorial/FUESystem.h"
#include "tutorial/TutorialCanvas.h"

namespace {

using namespace FUE;

class MapLoader : public Core::TutorialLoader {
public:
    // A key absent from `lists` gives nullopt, which is how a test plays a missing tutorial.
    std::optional<std::string> LoadJSONData(const std::string& key) override {
        const auto found = lists.find(key);
        if (found == lists.end()) return std::nullopt;
        return found->second;
    }
    std::vector<std::string> GetAllTutorialKeys() override { return {}; }
    std::map<std::string, std::string> lists;
};

// Records what the hint asks of the pointers: "a,b" for a step's targets, "stop" for an end of pointing.
class RecordingTargets : public Core::TargetController {
public:
    // Only pointing and its end are recorded; the other overrides stay empty so that `calls` can
    // be compared whole.
    void ShowTargets(const std::vector<std::string>&, const std::vector<bool>&, const std::vector<bool>&,
                     Core::Action) override {}
    void PointOnTargets(const std::vector<std::string>& keys, const std::string&, float, const std::string&,
                        float, float) override {
        std::string line;
        for (const std::string& key : keys) line += (line.empty() ? "" : ",") + key;
        calls.push_back(line);
    }
    void StopPointing() override { calls.push_back("stop"); }
    void CameraOnTarget(const std::string&) override {}
    void ReleaseCamera() override {}
    void HideTargets() override {}
    std::vector<std::string> calls;
};

// A list of steps, each pointing at its own target for its wait.
std::string Steps(const std::vector<std::pair<std::string, float>>& steps) {
    // {"A", 2} becomes {"targetKeys":["A"],"pointerType":"hand","waitTime":2.000000}. Names go in
    // unescaped, so a quote or backslash in one would break the JSON.
    std::string list = R"({"stepsData":[)";
    for (std::size_t i = 0; i < steps.size(); ++i)
        list += (i ? "," : "") + std::string(R"({"targetKeys":[")") + steps[i].first +
                R"("],"pointerType":"hand","waitTime":)" + std::to_string(steps[i].second) + "}";
    return list + "]}";
}

constexpr float kFrame = 1.0f / 60;

void Wait(double seconds) {
    // The cast truncates, so adding 0.5 rounds to the nearest frame: 0.5 s gives 30 frames and 1.9
    // s gives 114, even when the quotient falls just short of the whole number.
    TestSupport::Step(kFrame, static_cast<int>(seconds / kFrame + 0.5));
}

class FUECyclesTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::GameObject* object = Engine::GameObject::Create("FUECanvas");
        loader = object->AddComponent<MapLoader>();
        auto* data = object->AddComponent<Core::FUEDataController>();
        data->_loader = loader;
        targets = object->AddComponent<RecordingTargets>();
        cycles = object->AddComponent<FUECycles>();
        // The references are set by hand before a test starts a key, since this object is not
        // built from the canvas.
        cycles->_dataController = data;
        cycles->_targetController = targets;
    }

    MapLoader* loader = nullptr;
    RecordingTargets* targets = nullptr;
    FUECycles* cycles = nullptr;
};

TEST_F(FUECyclesTest, ASecondKeyStopsTheFirstsPointersBeforeItsFirstStep) {
    loader->lists = {{"first", Steps({{"A", 2}, {"B", 2}})}, {"second", Steps({{"C", 2}})}};
    cycles->StartTutorial("first");
    Wait(0.5);
    cycles->StartTutorial("second");
    // Both starts point within the call itself: no frame is stepped between the second start and
    // this check.
    EXPECT_EQ(targets->calls, (std::vector<std::string>{"A", "stop", "C"}));
    EXPECT_TRUE(log->Contains("[FUE] Cycle tutorial with key: second started"));
    // The first one's wait went with it: only the second's ends, 2 s after it started.
    Wait(1.9);
    // The first key's step would have ended 1.5 s into this wait and pointed at B; the calls
    // compared at the end show no B.
    EXPECT_TRUE(cycles->IsActive());
    Wait(0.2);
    EXPECT_FALSE(cycles->IsActive());
    EXPECT_EQ(targets->calls, (std::vector<std::string>{"A", "stop", "C", "stop"}));
}

// With waits of 1 s each, 1.1 s leads into step 1 (B). The 3 s spent hidden would be enough to
// finish B and C, yet the hint halts at step 2.
TEST_F(FUECyclesTest, HiddenItAdvancesOneStepAndShownItGivesThatStepAFullWait) {
    loader->lists = {{"three", Steps({{"A", 1}, {"B", 1}, {"C", 1}})}};
    cycles->StartTutorial("three");
    Wait(1.1);
    ASSERT_EQ(cycles->CurrentStep(), 1);
    cycles->Hide(true);
    EXPECT_TRUE(cycles->IsHidden());
    Wait(3);
    EXPECT_EQ(cycles->CurrentStep(), 2);
    EXPECT_TRUE(cycles->IsActive());
    // Two stops follow B and C is absent: the step index moved on while hidden, but nothing was
    // pointed at.
    EXPECT_EQ(targets->calls, (std::vector<std::string>{"A", "stop", "B", "stop", "stop"}));
    cycles->Hide(false);
    EXPECT_EQ(targets->calls.back(), "C");
    // C's wait counts from the moment it is shown: still active after 0.9 s, over after 1.1 s.
    Wait(0.9);
    EXPECT_TRUE(cycles->IsActive());
    Wait(0.2);
    EXPECT_FALSE(cycles->IsActive());
    EXPECT_FALSE(cycles->IsHidden());
}

TEST_F(FUECyclesTest, AStepWithoutAWaitPointsUntilStopped) {
    loader->lists = {{"still", Steps({{"A", 0}})}};
    cycles->StartTutorial("still");
    // Half a minute of frames brings neither an end nor a repeated pointing call.
    Wait(30);
    EXPECT_TRUE(cycles->IsActive());
    EXPECT_EQ(targets->calls, (std::vector<std::string>{"A"}));
    cycles->StopTutorial();
    EXPECT_FALSE(cycles->IsActive());
    EXPECT_EQ(targets->calls, (std::vector<std::string>{"A", "stop"}));
    // Nothing to start: no key, no list.
    for (const char* key : {"", "missing"}) cycles->StartTutorial(key);
    EXPECT_FALSE(cycles->IsActive());
}

// The shipped hints on the tutorial canvas: one starts only while no guided tutorial runs, and a guided
// tutorial hides it.
class FUECyclesOnCanvasTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetResourcesPath(NORVANES_SOURCE_DIR "/content/resources");
        FUE::TutorialCanvas::Build();
    }
    // The path is global to the process, so it is reset for the tests that follow, after the base
    // fixture has torn down.
    void TearDown() override {
        EngineTest::TearDown();
        Engine::Application::SetResourcesPath({});
    }
};

TEST_F(FUECyclesOnCanvasTest, AGuidedTutorialHidesTheHintAndRefusesANewOne) {
    FUECycles* cycles = FUESystem::FUECycles();
    ASSERT_TRUE(cycles);
    FUESystem::StartFUECycle("cycle_journal_button");
    // The hint has to be running first, otherwise the hidden state checked below would not come
    // from the guided tutorial.
    ASSERT_TRUE(cycles->IsActive());
    ASSERT_TRUE(FUESystem::StartTutorial("tutorial_8a", {}));
    EXPECT_TRUE(cycles->IsHidden());
    FUESystem::StartFUECycle("cycle_play_button");
    // A start logs its key, so the absent line shows that the second hint was refused and not
    // merely hidden.
    EXPECT_FALSE(log->ContainsSubstring("Cycle tutorial with key: cycle_play_button"));
    FUESystem::StopFUECycle();
    // A hidden hint can still be stopped.
    EXPECT_FALSE(cycles->IsActive());
}

}  // namespace
