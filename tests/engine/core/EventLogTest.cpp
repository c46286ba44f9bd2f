/*
 * Covers events, log hooks, the device clock and the random source in standalone tests that use no
 * engine fixture. Event handlers append to a vector or raise a counter, which shows who ran, in
 * what order and with which argument. The log and clock tests change static state and set it back
 * before they end.
 */
#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

TEST(EventTest, RemovalDuringRaiseSkipsTheRemovedHandler) {
    Event<int> e;
    std::vector<std::string> calls;
    // Declared ahead of the handlers, which capture them by reference and read the ids that the
    // later Subscribe calls fill in.
    Subscription b = 0, self = 0;
    e.Subscribe([&](int v) {
        calls.push_back("a" + std::to_string(v));
        e.Unsubscribe(b);                                    // removes a later handler
        e.Subscribe([&](int) { calls.push_back("late"); });  // waits for the next raise
    });
    b = e.Subscribe([&](int) { calls.push_back("b"); });
    self = e.Subscribe([&](int) {
        calls.push_back("self");
        e.Unsubscribe(self);
    });
    e.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "self"}));
    calls.clear();
    e.Raise(2);
    // Both raises subscribe another "late" handler, yet only one entry appears: the one added
    // during this raise waits for a third.
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "late"}));
}

TEST(EventTest, RemovingAHandlerNeverAddedOrAlreadyGoneDoesNothing) {
    Event<> e;
    int calls = 0;
    const Subscription kept = e.Subscribe([&] { ++calls; });
    const Subscription gone = e.Subscribe([&] { ++calls; });
    EXPECT_TRUE(e.Unsubscribe(gone));
    // An id of 0, one already removed and one not handed out are all refused with false, and the
    // remaining handler is untouched.
    for (const Subscription id : {Subscription{0}, gone, gone + 100}) EXPECT_FALSE(e.Unsubscribe(id));
    e.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(e.Count(), 1u);
    EXPECT_TRUE(e.Unsubscribe(kept));
}

TEST(EventTest, RaiseAndClearSkipsAHandlerRemovedDuringItAndKeepsOneAddedDuringIt) {
    Event<> e;
    std::vector<std::string> calls;
    Subscription second = 0;
    e.Subscribe([&] {
        calls.push_back("first");
        e.Unsubscribe(second);
        e.Subscribe([&] { calls.push_back("added"); });
    });
    second = e.Subscribe([&] { calls.push_back("second"); });
    // Forgets the handlers that were there when it began. The one added meanwhile survives, so the
    // next raise runs it alone.
    e.RaiseAndClear();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(EventTest, RaiseAndClearRunsOnceThenForgets) {
    Event<> e;
    int n = 0;
    e += [&] { ++n; };
    e += [&] { ++n; };
    e.RaiseAndClear();
    e.Raise();
    EXPECT_EQ(n, 2);
    EXPECT_TRUE(e.Empty());
}

TEST(EventTest, AOnceHandlerRunsAtTheNextRaiseOnlyAndCanBeRemovedBefore) {
    Event<int> e;
    std::vector<int> calls;
    e.SubscribeOnce([&](int v) {
        calls.push_back(v);
        e.Raise(v + 10);  // a raise from inside does not run it again
    });
    const Subscription dropped = e.SubscribeOnce([&](int) { calls.push_back(-1); });
    e.Subscribe([&](int v) { calls.push_back(v * 100); });
    EXPECT_TRUE(e.Unsubscribe(dropped));
    e.Raise(1);
    e.Raise(2);
    // Raise(1) records 1 and raises 11 from inside; by then the once handler is gone, so only the
    // lasting one answers, with 1100. The outer raise then goes on to 100, and Raise(2) adds 200.
    EXPECT_EQ(calls, (std::vector<int>{1, 1100, 100, 200}));
    EXPECT_EQ(e.Count(), 1u);
}

TEST(LogTest, CaptureHooksAndSwitch) {
    Debug::SetConsoleOutput(false);
    {
        // The inner block ends the capture before console output is switched back on.
        LogCapture capture;
        std::vector<LogType> kinds;
        int hook =
            Debug::AddHook([&](const std::string&, const std::string&, LogType t) { kinds.push_back(t); });
        Debug::Log("[x] Core >> Init()");
        Debug::LogWarning("w");
        Debug::LogError("[ERROR] Unknown reward type: <9> !");
        Debug::LogException(std::runtime_error("oops"));
        // While logging is off a message reaches neither the capture nor the hook, so "dropped" is
        // missing from both lists below.
        Debug::SetEnabled(false);
        Debug::Log("dropped");
        Debug::SetEnabled(true);
        Debug::RemoveHook(hook);
        EXPECT_EQ(capture.Messages(),
                  (std::vector<std::string>{"[x] Core >> Init()", "w", "[ERROR] Unknown reward type: <9> !",
                                            "oops"}));
        EXPECT_EQ(kinds,
                  (std::vector<LogType>{LogType::Log, LogType::Warning, LogType::Error, LogType::Exception}));
    }
    Debug::SetConsoleOutput(true);
}

TEST(ClockAndRandomTest, InjectableSources) {
    auto clock = std::make_shared<FakeClock>(86400 * 10 + 3600 * 23, 2 * 3600);
    DeviceClock::Set(clock);
    EXPECT_EQ(DeviceClock::UnixSeconds(), 86400 * 10 + 3600 * 23);
    EXPECT_EQ(DeviceClock::LocalHour(), 1);  // 23:00 UTC at UTC+2
    clock->AdvanceSeconds(1.5);
    EXPECT_EQ(DeviceClock::UnixMilliseconds(), (86400LL * 10 + 3600 * 23) * 1000 + 1500);
    // The device clock is static, so the fake one would otherwise carry over into later tests.
    DeviceClock::Set(nullptr);

    Random::Seed(7);
    std::vector<int> first;
    for (int i = 0; i < 5; ++i) first.push_back(Random::Range(0, 6));
    // The same seed must give the same five draws again.
    Random::Seed(7);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::Range(0, 6), first[static_cast<size_t>(i)]);
    for (int i = 0; i < 1000; ++i) {
        // The integer range leaves out its upper end, while Value may return 1.0 itself.
        const int v = Random::Range(-3, 3);
        EXPECT_TRUE(v >= -3 && v < 3);
        const float f = Random::Value();
        EXPECT_TRUE(f >= 0.0f && f <= 1.0f);
    }
    // An empty or reversed range gives its first argument and does not fail.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
}

}  // namespace
