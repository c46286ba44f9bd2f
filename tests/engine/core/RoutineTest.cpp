#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "support/EngineTest.h"

using namespace Engine;
using TestSupport::Step;

namespace {

class Host : public Component {};

class Routines : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    Host* host = nullptr;
    std::vector<std::string> trace;
    long long Frame() const { return Time::frameCount(); }
};

Routine Waits(std::vector<std::string>& t) {
    t.push_back("start@" + std::to_string(Time::frameCount()));
    co_await NextFrame();
    t.push_back("next@" + std::to_string(Time::frameCount()));
    co_await EndOfFrame();
    t.push_back("end@" + std::to_string(Time::frameCount()));
    co_await WaitForSeconds(0.5);
    t.push_back("scaled@" + std::to_string(Time::frameCount()));
}

TEST_F(Routines, FirstStepRunsAtOnceThenFrameWaits) {
    RoutineHandle h = host->StartRoutine(Waits(trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"start@0"}));
    EXPECT_TRUE(h.IsRunning());
    Step(0.1f, 10);
    // next frame, then that frame's end, then 0.5 s of scaled time from 0.1 s: 0.6 s is reached at frame 6.
    EXPECT_EQ(trace, (std::vector<std::string>{"start@0", "next@1", "end@1", "scaled@6"}));
    EXPECT_FALSE(h.IsRunning());
}

Routine Sleep(std::vector<std::string>& t, std::string tag, double seconds, bool real) {
    if (real)
        co_await WaitForSecondsRealtime(seconds);
    else
        co_await WaitForSeconds(seconds);
    t.push_back(tag + "@" + std::to_string(Time::frameCount()));
}

// Writes the frame's fixed steps and updates into the trace.
class StepRecorder : public Component {
public:
    std::vector<std::string>* trace = nullptr;
    void FixedUpdate() override { trace->push_back("fixed@" + std::to_string(Time::frameCount())); }
    void Update() override { trace->push_back("update@" + std::to_string(Time::frameCount())); }
};

Routine FixedWaits(std::vector<std::string>& t) {
    co_await WaitForFixedUpdate();
    t.push_back("resumed@" + std::to_string(Time::frameCount()));
    co_await WaitForFixedUpdate();
    t.push_back("again@" + std::to_string(Time::frameCount()));
}

// Frames of 0.015 s over fixed steps of 0.02 s: the first frame runs none, the next two one each. A fixed
// wait passes over the frame without a step and resumes after the next frame's, before its updates; waiting
// again there takes the next frame's.
TEST_F(Routines, FixedUpdateWaitsResumeAfterAFramesFixedSteps) {
    GameObject::Create("steps")->AddComponent<StepRecorder>()->trace = &trace;
    host->StartRoutine(FixedWaits(trace));
    Step(0.015f, 3);
    EXPECT_EQ(trace, (std::vector<std::string>{"update@1", "fixed@2", "resumed@2", "update@2", "fixed@3",
                                               "again@3", "update@3"}));
}

TEST_F(Routines, ScaledWaitsFollowTimeScaleAndRealWaitsDoNot) {
    Time::SetTimeScale(0);
    host->StartRoutine(Sleep(trace, "scaled", 0.2, false));
    host->StartRoutine(Sleep(trace, "real", 0.2, true));
    Step(0.1f, 5);
    EXPECT_EQ(trace, (std::vector<std::string>{"real@2"}));
    Time::SetTimeScale(2);
    Step(0.1f, 1);
    EXPECT_EQ(trace, (std::vector<std::string>{"real@2", "scaled@6"}));
}

TEST_F(Routines, TimedWaitsWakeInDeadlineOrderWithinAFrame) {
    host->StartRoutine(Sleep(trace, "c", 0.3, false));
    host->StartRoutine(Sleep(trace, "a", 0.1, false));
    host->StartRoutine(Sleep(trace, "b", 0.2, false));
    host->StartRoutine(Sleep(trace, "a2", 0.1, false));
    Step(1.0f, 1);
    EXPECT_EQ(trace, (std::vector<std::string>{"a@1", "a2@1", "b@1", "c@1"}));
}

Routine UntilFlag(std::vector<std::string>& t, const bool& flag) {
    co_await WaitUntil([&] { return flag; });
    t.push_back("flag@" + std::to_string(Time::frameCount()));
}

Routine Inner(std::vector<std::string>& t) {
    t.push_back("inner");
    co_await NextFrame();
    t.push_back("inner done@" + std::to_string(Time::frameCount()));
}

Routine Outer(std::vector<std::string>& t) {
    t.push_back("outer");
    co_await Inner(t);
    t.push_back("outer done@" + std::to_string(Time::frameCount()));
}

Routine UntilShared(std::vector<std::string>& t, std::shared_ptr<bool> flag) {
    auto ready = [flag] { return *flag; };
    co_await WaitUntil(ready);
    t.push_back("shared@" + std::to_string(Time::frameCount()));
}

TEST_F(Routines, PredicateOwningItsState) {
    auto flag = std::make_shared<bool>(false);
    host->StartRoutine(UntilShared(trace, flag));
    Step();
    *flag = true;
    flag.reset();  // the routine's predicate keeps it alive
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"shared@2"}));
}

TEST_F(Routines, PredicateAndNestedRoutines) {
    bool flag = false;
    host->StartRoutine(UntilFlag(trace, flag));
    host->StartRoutine(Outer(trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"outer", "inner"}));
    Step();
    Step();
    flag = true;
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"outer", "inner", "inner done@1", "outer done@1", "flag@3"}));
}

Routine Forever(int& ticks) {
    while (true) {
        ++ticks;
        co_await NextFrame();
    }
}

TEST_F(Routines, StopByHandleNameAndWithTheHost) {
    int a = 0, b = 0, c = 0;
    RoutineHandle ha = host->StartRoutine(Forever(a));
    RoutineHandle hb = host->StartRoutine(Forever(b), "named");
    Step();
    host->StopRoutine(ha);
    host->StopRoutine("named");
    Step(1.0f / 60, 3);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    EXPECT_FALSE(hb.IsRunning());

    RoutineHandle hc = host->StartRoutine(Forever(c));
    host->gameObject().SetActive(false);  // deactivation stops routines
    EXPECT_FALSE(hc.IsRunning());
    host->gameObject().SetActive(true);
    RoutineHandle hd = host->StartRoutine(Forever(c));
    Destroy(&host->gameObject());
    Step();
    EXPECT_FALSE(hd.IsRunning());
}

Routine DestroysItsHost(Component& host, int& steps) {
    ++steps;
    co_await NextFrame();
    ++steps;
    DestroyImmediate(&host.gameObject());
    co_await NextFrame();
    ++steps;
}

// A routine that destroys its own host ends with its step, the host's other routines at once; the routines
// of other hosts go on.
TEST_F(Routines, ARoutineThatDestroysItsHostEndsWithIt) {
    int steps = 0, sibling = 0, elsewhere = 0;
    Host* other = GameObject::Create("other")->AddComponent<Host>();
    other->StartRoutine(Forever(elsewhere));
    const RoutineHandle self = host->StartRoutine(DestroysItsHost(*host, steps));
    const RoutineHandle next = host->StartRoutine(Forever(sibling));
    Step(1.0f / 60, 3);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(sibling, 1);
    EXPECT_FALSE(self.IsRunning());
    EXPECT_FALSE(next.IsRunning());
    EXPECT_EQ(elsewhere, 4);
    const RoutineHandle later = other->StartRoutine(Forever(elsewhere));
    EXPECT_TRUE(later.IsRunning());
}

TEST_F(Routines, InactiveHostRefusesToStart) {
    int n = 0;
    host->gameObject().SetActive(false);
    RoutineHandle h = host->StartRoutine(Forever(n));
    EXPECT_FALSE(h);
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(
        log->Contains("Coroutine couldn't be started because the the game object 'host' is inactive!"));
}

Routine Throws(std::vector<std::string>& t) {
    t.push_back("before");
    co_await NextFrame();
    throw std::runtime_error("routine failed");
}

Routine AwaitsThrowing(std::vector<std::string>& t) {
    co_await Throws(t);
    t.push_back("never");
}

TEST_F(Routines, ExceptionEndsTheWholeRoutineAndIsLogged) {
    RoutineHandle h = host->StartRoutine(AwaitsThrowing(trace));
    Step();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(trace, (std::vector<std::string>{"before"}));
    EXPECT_TRUE(log->Contains("routine failed"));
}

Routine FailsAfter(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    throw std::runtime_error("failed after " + std::to_string(frames));
}

// Catches the failure of a nested routine and goes on waiting, or lets it pass up through its awaiter.
Routine CatchesNested(std::vector<std::string>& t, int frames, bool catches) {
    auto held = std::make_shared<std::string>("held");
    try {
        co_await FailsAfter(frames);
    } catch (const std::runtime_error& e) {
        if (!catches) throw;
        t.push_back(std::string("caught ") + e.what() + "@" + std::to_string(Time::frameCount()));
    }
    co_await NextFrame();
    t.push_back("on with " + *held + "@" + std::to_string(Time::frameCount()));
}

Routine AwaitsCatching(std::vector<std::string>& t, int frames, bool catches) {
    co_await CatchesNested(t, frames, catches);
    t.push_back("outer done@" + std::to_string(Time::frameCount()));
}

// A failure at once or after waits reaches the awaiting routines, which may catch it and go on; uncaught, it
// is logged once and ends them all.
TEST_F(Routines, AFailureOfANestedRoutineReachesItsAwaiters) {
    for (const int frames : {0, 2})
        for (const bool catches : {true, false}) {
            SCOPED_TRACE(std::to_string(frames) + (catches ? " caught" : " uncaught"));
            trace.clear();
            log->Clear();
            const std::string failed = "failed after " + std::to_string(frames);
            const std::string at = "@" + std::to_string(Frame() + frames);
            const std::string next = "@" + std::to_string(Frame() + frames + 1);
            RoutineHandle h = host->StartRoutine(AwaitsCatching(trace, frames, catches));
            Step(1.0f / 60, 4);
            EXPECT_FALSE(h.IsRunning());
            const std::vector<std::string> messages = log->Messages();
            EXPECT_EQ(std::count(messages.begin(), messages.end(), failed), catches ? 0 : 1);
            if (catches)
                EXPECT_EQ(trace, (std::vector<std::string>{"caught " + failed + at, "on with held" + next,
                                                           "outer done" + next}));
            else
                EXPECT_TRUE(trace.empty());
        }
}

Routine StopsItself(Host* h, int& steps) {
    ++steps;
    h->StopAllRoutines();
    co_await NextFrame();
    ++steps;
}

Routine AwaitHandle(std::vector<std::string>& t, RoutineHandle other) {
    co_await other;
    t.push_back("other ended@" + std::to_string(Time::frameCount()));
}

TEST_F(Routines, SelfStopAndAwaitingAnotherRoutine) {
    int steps = 0;
    host->StartRoutine(StopsItself(host, steps));
    Step(1.0f / 60, 2);
    EXPECT_EQ(steps, 1);

    RoutineHandle sleeper = host->StartRoutine(Sleep(trace, "sleep", 0.05, false));
    host->StartRoutine(AwaitHandle(trace, sleeper));
    Step(0.1f, 3);
    EXPECT_EQ(trace, (std::vector<std::string>{"sleep@3", "other ended@3"}));
}

Routine After(std::vector<std::string>& t, std::string tag, RoutineHandle other) {
    co_await other;
    t.push_back(tag + "@" + std::to_string(Time::frameCount()));
}

Routine Frames(std::vector<std::string>& t, std::string tag, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
        t.push_back(tag + "@" + std::to_string(Time::frameCount()));
    }
}

// A routine waiting for another one resumes at its place among the frame's waits: in the frame the other
// ends when it began waiting after the other's last wait, else in the next.
TEST_F(Routines, WaitersOfAnEndedRoutineResumeInWaitOrder) {
    RoutineHandle target = host->StartRoutine(Frames(trace, "t", 2));
    host->StartRoutine(After(trace, "before", target));
    Step();
    host->StartRoutine(After(trace, "after", target));
    Step(1.0f / 60, 2);
    EXPECT_EQ(trace, (std::vector<std::string>{"t@1", "t@2", "after@2", "before@3"}));
}

TEST_F(Routines, StoppingSomeOfManyWaitingRoutinesLeavesTheOthersOnTime) {
    std::vector<RoutineHandle> sleepers;
    for (int i = 0; i < 40; ++i)
        sleepers.push_back(host->StartRoutine(Sleep(trace, std::to_string(i), 0.2, false)));
    host->StartRoutine(After(trace, "after 0", sleepers[0]));
    for (int i = 0; i < 40; i += 2) host->StopRoutine(sleepers[static_cast<size_t>(i)]);
    host->StopRoutine(sleepers[1]);  // twice: the second time does nothing
    Step(0.1f);
    EXPECT_EQ(trace, (std::vector<std::string>{"after 0@1"}));
    host->StopRoutine(sleepers[1]);
    Step(0.1f);
    std::vector<std::string> expected{"after 0@1"};
    for (int i = 3; i < 40; i += 2) expected.push_back(std::to_string(i) + "@2");
    EXPECT_EQ(trace, expected);
    EXPECT_FALSE(sleepers[39].IsRunning());
}

Routine Tagged(std::vector<std::string>& t, std::string tag, detail::WaitAwaiter wait) {
    co_await wait;
    t.push_back(tag);
}

// Stopped routines leave their waits behind in the queues, which drop them as they grow: the others still
// resume in the order they are due, and began waiting among the equally due.
TEST_F(Routines, ManyStoppedWaitsLeaveTheOthersInOrder) {
    struct Kind {
        const char* name;
        std::function<detail::WaitAwaiter(double)> wait;
        bool timed;
    };
    const std::vector<Kind> kinds{{"next frame", [](double) { return NextFrame(); }, false},
                                  {"end of frame", [](double) { return EndOfFrame(); }, false},
                                  {"fixed update", [](double) { return WaitForFixedUpdate(); }, false},
                                  {"scaled seconds", [](double s) { return WaitForSeconds(s); }, true},
                                  {"real seconds", [](double s) { return WaitForSecondsRealtime(s); }, true}};
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        trace.clear();
        std::vector<std::pair<double, std::string>> kept;
        for (int round = 0; round < 2; ++round) {  // the second round finds the first's stopped waits
            std::vector<RoutineHandle> started;
            for (int i = 0; i < 300; ++i) {
                const double seconds = (i * 37 % 10) * 0.01;  // all due in the first frame, in mixed order
                const std::string tag = std::to_string(round) + "." + std::to_string(i);
                started.push_back(host->StartRoutine(Tagged(trace, tag, kind.wait(seconds))));
                if (i % 7 == 0) kept.emplace_back(kind.timed ? seconds : 0, tag);
            }
            for (int i = 0; i < 300; ++i)
                if (i % 7 != 0) host->StopRoutine(started[static_cast<size_t>(i)]);
        }
        std::stable_sort(kept.begin(), kept.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<std::string> expected;
        for (const auto& [seconds, tag] : kept) expected.push_back(tag);
        Step(0.1f);
        EXPECT_EQ(trace, expected);
    }
}

Routine Spawner(Host& host, std::vector<std::string>& t, std::vector<std::string>& expected) {
    co_await NextFrame();
    for (int i = 0; i < 300; ++i) {
        const std::string tag = "late " + std::to_string(i);
        const RoutineHandle h = host.StartRoutine(Tagged(t, tag, NextFrame()));
        if (i % 7 == 0)
            expected.push_back(tag);
        else
            host.StopRoutine(h);
    }
}

// Waits that begin and end while a frame's pass is under way leave the pass's own waits in place.
TEST_F(Routines, WaitsStoppedDuringAFramesPassLeaveItsWaitsInPlace) {
    std::vector<std::string> expected{"before", "after"};
    host->StartRoutine(Tagged(trace, "before", NextFrame()));
    host->StartRoutine(Spawner(*host, trace, expected));
    host->StartRoutine(Tagged(trace, "after", NextFrame()));
    Step(0.1f, 2);
    EXPECT_EQ(trace, expected);
}

// A routine bound to another object ends once that object is destroyed: at its turn, or sooner when its
// queue makes room.
TEST_F(Routines, ABoundRoutineEndsWithItsObject) {
    GameObject* target = GameObject::Create("target");
    const RoutineHandle soon = host->StartRoutine(Tagged(trace, "soon", NextFrame()), {}, target);
    const RoutineHandle late = host->StartRoutine(Tagged(trace, "late", WaitForSeconds(10)), {}, target);
    const RoutineHandle free = host->StartRoutine(Tagged(trace, "free", NextFrame()));
    DestroyImmediate(target);
    for (int i = 0; i < 100; ++i) host->StartRoutine(Tagged(trace, "filler", WaitForSeconds(20)));
    EXPECT_FALSE(late.IsRunning());
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"free"}));
    EXPECT_FALSE(soon.IsRunning());
    EXPECT_FALSE(free.IsRunning());
}

// Each routine keeps its own locals however many of one frame size are alive, and whether its frame is
// new, reused after another routine ended or too large to be pooled.
template <std::size_t N>
Routine Holds(std::vector<std::string>& t, unsigned char tag, int frames) {
    std::array<unsigned char, N> local;
    local.fill(tag);
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    const bool kept = std::all_of(local.begin(), local.end(), [tag](unsigned char b) { return b == tag; });
    t.push_back(std::to_string(tag) + (kept ? " kept" : " lost"));
}

TEST_F(Routines, RoutinesOfEveryFrameSizeKeepTheirOwnLocals) {
    const auto startAll = [&](unsigned char first, int frames) {
        for (unsigned char i = 0; i < 3; ++i) {
            host->StartRoutine(Holds<8>(trace, first + i, frames + i));
            host->StartRoutine(Holds<200>(trace, first + 10 + i, frames + i));
            host->StartRoutine(Holds<900>(trace, first + 20 + i, frames + i));
            host->StartRoutine(Holds<4000>(trace, first + 30 + i, frames + i));
        }
    };
    startAll(1, 1);
    Step();
    // The first of each size has ended; new routines take their frames while the others still wait.
    startAll(101, 2);
    Step(0.1f, 5);
    ASSERT_EQ(trace.size(), 24u);
    for (const std::string& entry : trace) EXPECT_TRUE(entry.ends_with(" kept")) << entry;
}
}  // namespace
