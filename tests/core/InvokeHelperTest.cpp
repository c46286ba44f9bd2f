/*
 * Checks deferred calls made through InvokeHelper, and EventHelper::SafeCall, which passes over
 * unset functions. A test schedules an action with a target and a delay or frame instruction, then
 * drives frames with Step, which is when the actions run. The target may be null; when one is
 * given, its destruction cancels the call. Locals captured by reference have to live until the
 * last step that can run the action.
 */
#include "core/helpers/InvokeHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/helpers/EventHelper.h"
#include "engine/Application.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"

namespace {

using TestSupport::Step;

// Records its LateUpdate, to place end-of-frame calls within the frame.
class Lamp : public Engine::Component {
public:
    std::vector<std::string>* trace = nullptr;
    int lit = 0;
    void Light() { ++lit; }

protected:
    void LateUpdate() override {
        if (trace) trace->push_back("late");
    }
};

class InvokeHelperTest : public TestSupport::EngineTest {
protected:
    // Two empty scenes, so that one can be loaded over the other.
    void SetUp() override {
        EngineTest::SetUp();
        Engine::SceneManager::Register("Island", [](Engine::Scene&) {});
        Engine::SceneManager::Register("Level", [](Engine::Scene&) {});
        Engine::SceneManager::LoadScene("Island");
    }
    Lamp* MakeLamp() { return Engine::GameObject::Create("Lamp")->AddComponent<Lamp>(); }
};

TEST_F(InvokeHelperTest, DelayedCallRunsOnceAfterGameTimeAndNeverWithinTheCall) {
    int calls = 0;
    InvokeHelper::Invoke(
        nullptr, [&] { ++calls; }, 0.0f);
    // Even a delay of zero waits for the next step.
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(InvokeHelper::HasInstance());
    EXPECT_EQ(InvokeHelper::Instance()->gameObject().name(), "InvokeHelper");
    Step();
    EXPECT_EQ(calls, 1);

    InvokeHelper::Invoke(
        nullptr, [&] { ++calls; }, 1.0f);
    Step(0.5f);
    EXPECT_EQ(calls, 1);
    // With the time scale at zero the three steps add no game time, so the call stays at 0.5 of
    // its 1.0 s.
    Engine::Time::SetTimeScale(0);
    Step(1.0f, 3);
    EXPECT_EQ(calls, 1);
    Engine::Time::SetTimeScale(1);
    Step(0.5f, 2);
    EXPECT_EQ(calls, 2);
    Step(1.0f, 3);
    EXPECT_EQ(calls, 2);
}

TEST_F(InvokeHelperTest, ArgumentReachesTheAction) {
    std::vector<int> got;
    InvokeHelper::Invoke<int>(
        nullptr, [&](int v) { got.push_back(v); }, 7, 0.25f);
    InvokeHelper::Invoke<std::string>(
        nullptr, [&](std::string s) { got.push_back(static_cast<int>(s.size())); }, "four",
        Engine::NextFrame());
    Step(0.2f);
    // After 0.2 s only the next-frame call has run, storing the length of "four"; the 0.25 s call
    // follows in the step that reaches 0.4 s.
    EXPECT_EQ(got, std::vector<int>{4});
    Step(0.2f);
    EXPECT_EQ(got, (std::vector<int>{4, 7}));
}

TEST_F(InvokeHelperTest, EndOfFrameCallRunsAfterTheFramesLateUpdate) {
    std::vector<std::string> trace;
    Lamp* lamp = MakeLamp();
    lamp->trace = &trace;
    InvokeHelper::Invoke(
        lamp, [&] { trace.push_back("deferred"); }, Engine::EndOfFrame());
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"late", "deferred"}));
}

TEST_F(InvokeHelperTest, CallWhoseTargetIsDestroyedIsSkipped) {
    Lamp* doomed = MakeLamp();
    Lamp* kept = MakeLamp();
    InvokeHelper::Invoke(
        doomed, [doomed] { doomed->Light(); }, 0.5f);
    InvokeHelper::Invoke<int>(
        doomed, [doomed](int n) { doomed->lit += n; }, 3, Engine::EndOfFrame());
    InvokeHelper::Invoke(
        kept, [kept] { kept->Light(); }, 0.5f);
    // Both actions hold the bare pointer to the lamp, so running them after this would touch freed
    // memory; the target given to Invoke is what holds them back.
    Engine::DestroyImmediate(&doomed->gameObject());
    Step(0.5f, 2);
    EXPECT_EQ(kept->lit, 1);
    EXPECT_EQ(log->Count(Engine::LogType::Exception), 0u);
}

TEST_F(InvokeHelperTest, CallsOutliveTheSceneThatScheduledThem) {
    Lamp* lamp = MakeLamp();
    int calls = 0;
    InvokeHelper::Invoke(
        nullptr, [&] { ++calls; }, 1.0f);
    InvokeHelper::Invoke(
        lamp, [&] { ++calls; }, 1.0f);
    Engine::SceneManager::LoadScene("Level");
    Step(0.6f, 2);
    // The call without a target ran; the other was dropped because its lamp went with the Island
    // scene.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(InvokeHelper::HasInstance());
}

TEST_F(InvokeHelperTest, FailingActionEndsOnlyItsOwnCall) {
    int calls = 0;
    InvokeHelper::Invoke(
        nullptr, [] { throw std::runtime_error("boom"); }, 0.0f);
    // An empty std::function throws when called; the call scheduled after it must run
    // nevertheless.
    InvokeHelper::Invoke(nullptr, std::function<void()>{}, 0.0f);
    InvokeHelper::Invoke(
        nullptr, [&] { ++calls; }, 0.0f);
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log->ContainsSubstring("boom"));
}

// The count is written through the pointer after each suspension, so the int must outlive the
// routine.
Engine::Routine Countdown(int* ticks) {
    for (int i = 0; i < 3; ++i) {
        co_await Engine::NextFrame();
        ++*ticks;
    }
}

TEST_F(InvokeHelperTest, RoutineRunsOnTheHelperAfterItsCallerIsGone) {
    int ticks = 0;
    Lamp* caller = MakeLamp();
    // The caller is not handed over, so destroying it cannot stop the routine. Five steps for
    // three ticks also show that it ends.
    InvokeHelper::Invoke(Countdown(&ticks));
    Engine::DestroyImmediate(&caller->gameObject());
    Step(1.0f / 60, 5);
    EXPECT_EQ(ticks, 3);
}

TEST_F(InvokeHelperTest, SafeCallCallsOnlyWhatIsSet) {
    int plain = 0;
    int sum = 0;
    EventHelper::SafeCall(std::function<void()>{});
    EventHelper::SafeCall(std::function<void(int)>{}, 5);
    EventHelper::SafeCall(std::function<void()>{[&] { ++plain; }});
    EventHelper::SafeCall(std::function<void(int)>{[&](int v) { sum += v; }}, 5);

    Engine::Event<> bare;
    Engine::Event<int> valued;
    EventHelper::SafeCall(bare);
    // Raised before anyone subscribes, so this 1 is lost and the sum is 5 + 2 = 7.
    EventHelper::SafeCall(valued, 1);
    bare.Subscribe([&] { ++plain; });
    valued.Subscribe([&](int v) { sum += v; });
    EventHelper::SafeCall(bare);
    EventHelper::SafeCall(valued, 2);
    EXPECT_EQ(plain, 2);
    EXPECT_EQ(sum, 7);
}

}  // namespace
