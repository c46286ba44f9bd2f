/*
 * Checks the tween engine from the outside: a test creates tweens through the Tweens functions,
 * advances frames with Step, and compares the animated values, callbacks and handle states. Tweens
 * move only as frames pass, except for calls such as Complete, Restart, From and Kill with
 * completion, which write values at once. Most expected numbers follow from a linear ease and
 * frames of 0.25 s, so the ease has to be set wherever a mid-way value is compared. Two
 * parameterised suites run one test body over tables of loop types and transform shortcuts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

using namespace Engine;
using TestSupport::Step;

namespace {

class TweenTest : public TestSupport::EngineTest {
protected:
    // A linear float tween 0 -> 1 over a local value.
    Tween Value(float duration) {
        // The lambdas capture the fixture and work on its value field, so the 0 -> 1 range holds
        // while that field is still 0 when the tween takes its start.
        return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, 1.0f, duration)
            .SetEase(Ease::Linear);
    }
    // Value after each of `frames` frames of dt.
    std::vector<float> Trace(float dt, int frames) {
        std::vector<float> out;
        for (int i = 0; i < frames; ++i) {
            // The value is sampled after the whole frame has run, so entry 0 is the state after
            // the first dt, not the initial state.
            Step(dt);
            out.push_back(value);
        }
        return out;
    }

    // Shared by Value and Trace. GoogleTest builds a new fixture for each test, so it starts at 0;
    // two Value tweens running together in one test would write the same field.
    float value = 0;
};

TEST_F(TweenTest, ReachesTheEndOnTheFrameItsDurationIsUp) {
    GameObject* go = GameObject::Create("Mover");
    int completed = 0;
    Tween t =
        Tweens::Move(go->transform(), {8, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    // A quarter of the second gives 8 * 0.25 = 2; two more frames give 6, and the fourth lands on
    // 8 and completes.
    Step(0.25f);
    EXPECT_FLOAT_EQ(go->transform().position().x, 2);
    Step(0.25f, 2);
    EXPECT_FLOAT_EQ(go->transform().position().x, 6);
    EXPECT_TRUE(t.IsPlaying());
    Step(0.25f);
    EXPECT_FLOAT_EQ(go->transform().position().x, 8);
    EXPECT_EQ(completed, 1);
    // Completed tweens leave the engine: the handle reads inactive.
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    // One more frame shows that the completion callback does not fire a second time.
    Step(0.25f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndSettable) {
    EXPECT_EQ(Tweens::DefaultEase(), Ease::OutQuad);
    // No SetEase here, so the default ease applies. Half-way, OutQuad gives 1 - 0.5 * 0.5 = 0.75,
    // while InQuad gives 0.5 * 0.5 = 0.25 further down.
    Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 0.75f);

    Tweens::SetDefaultEase(Ease::InQuad);
    float other = 0;
    Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(other, 0.25f);

    // The default ease is engine-wide state, and the reset puts it back to OutQuad.
    Application::Reset();
    EXPECT_EQ(Tweens::DefaultEase(), Ease::OutQuad);
}

TEST_F(TweenTest, MadeDuringAFrameFirstAdvancesInTheNextFrame) {
    float second = 0;
    Tween next;
    // The second tween is created from inside the tween update that completes the first. It must
    // not use up the frame it was born in, so it still reads 0 there and reaches 0.25 / 0.5 = 0.5
    // one frame later.
    Value(0.25f).OnComplete([&] {
        next = Tweens::To<float>([&] { return second; }, [&](float v) { second = v; }, 1.0f, 0.5f)
                   .SetEase(Ease::Linear);
    });
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_TRUE(next.IsPlaying());
    EXPECT_FLOAT_EQ(second, 0);
    Step(0.25f);
    EXPECT_FLOAT_EQ(second, 0.5f);
}

TEST_F(TweenTest, DelayAndYoyoLoopsAtFrameGranularity) {
    std::vector<std::string> events;
    int frame = 0;
    // Builds a callback that records the current frame number with a label. The label is captured
    // by value because the parameter is gone by the time the callback runs; frame is captured by
    // reference so that its current number is read.
    const auto mark = [&](const char* what) {
        return [&, what] { events.push_back(std::to_string(frame) + what); };
    };
    Tween t = Value(0.5f)
                  .SetDelay(0.25f)
                  .SetLoops(3, LoopType::Yoyo)
                  .OnStart(mark(":start"))
                  .OnStepComplete(mark(":step"))
                  .OnComplete(mark(":complete"));
    std::vector<float> values;
    // The loop counts in the outer frame variable, not a local one, since the callbacks read it.
    for (frame = 1; frame <= 8; ++frame) {
        Step(0.25f);
        values.push_back(value);
        if (frame == 1) {
            // A tween counts as playing in its delay phase too, before its value has moved.
            EXPECT_TRUE(t.IsPlaying());
        }
    }
    // Frame 1 uses up the delay and leaves the value at 0. Loops then end on frames 3, 5 and 7 at
    // 1, 0 and 1, as an odd number of yoyo loops finishes at the end value. Frame 8 changes
    // nothing.
    EXPECT_EQ(values, (std::vector<float>{0, 0.5f, 1, 0.5f, 0, 0.5f, 1, 1}));
    // The start is reported on frame 1, where the delay runs out with no time left over. On the
    // last loop the step callback comes before the completion callback.
    EXPECT_EQ(events, (std::vector<std::string>{"1:start", "3:step", "5:step", "7:step", "7:complete"}));
}

// One row of the loop table: the loop type and the values it must produce.
struct LoopCase {
    const char* name;
    LoopType type;
    std::vector<float> values;  // after each frame of 0.25 s, two loops of 0.5 s
};

// GoogleTest finds this overload through the argument's namespace and prints the name in place of
// the raw bytes of the struct.
void PrintTo(const LoopCase& c, std::ostream* os) {
    *os << c.name;
}

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, ValuesFrameByFrame) {
    Value(0.5f).SetLoops(2, GetParam().type);
    // The floats are compared exactly, which works because the frame times and the expected values
    // are exact in binary.
    EXPECT_EQ(Trace(0.25f, 4), GetParam().values);
}

// The types differ at the loop boundary on frame 2. Restart already shows the start of the second
// loop, 0, and keeps 1 only at the very end. Yoyo shows 1 and then runs back to 0. Incremental
// continues from 1 and adds the same distance again, ending at 2. The last argument turns each
// name into a test name, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Types, TweenLoops,
                         ::testing::Values(LoopCase{"Restart", LoopType::Restart, {0.5f, 0, 0.5f, 1}},
                                           LoopCase{"Yoyo", LoopType::Yoyo, {0.5f, 1, 0.5f, 0}},
                                           LoopCase{
                                               "Incremental", LoopType::Incremental, {0.5f, 1, 1.5f, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    bool completed = false;
    Tween t = Value(0.1f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
    // Each 0.25 s frame spans more than two loops of 0.1 s, so the 10 s also cover several loop
    // ends falling within one frame.
    Step(0.25f, 40);
    t.Complete();  // no effect on endless loops
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, KillLeavesValuesOrCompletesWhenAsked) {
    std::vector<std::string> events;
    Tween a = Value(1).OnComplete([&] { events.push_back("a.complete"); }).OnKill([&] {
        events.push_back("a.kill");
    });
    Step(0.25f);
    // A plain Kill stops where the tween stands, 0.25 after one frame, and fires the kill callback
    // without the completion callback.
    a.Kill();
    EXPECT_FALSE(a.IsActive());
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"a.kill"}));

    float b = 0;
    Tween bt = Tweens::To<float>([&] { return b; }, [&](float v) { b = v; }, 4.0f, 1.0f)
                   .OnComplete([&] { events.push_back("b.complete"); })
                   .OnKill([&] { events.push_back("b.kill"); });
    Step(0.25f);
    // Passing true first jumps to the end value 4 and reports completion, then reports the kill.
    // All of it happens inside the call, with no Step in between.
    bt.Kill(true);
    EXPECT_FLOAT_EQ(b, 4);
    EXPECT_FALSE(bt.IsActive());
    EXPECT_EQ(events, (std::vector<std::string>{"a.kill", "b.complete", "b.kill"}));
    // Calls on a killed tween do nothing.
    bt.Restart();
    bt.Complete();
    Step(0.25f);
    EXPECT_FLOAT_EQ(b, 4);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(TweenTest, CompleteWithOrWithoutCallbacks) {
    int completed = 0;
    // Auto-kill is turned off so that the handle survives completion and can be restarted below.
    Tween t = Value(1).SetDelay(5).SetAutoKill(false).OnComplete([&] { ++completed; });
    // Completing skips the 5 s delay as well as the duration, and false holds back the callback.
    t.Complete(false);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    t.Restart();
    // Restart writes the start value back immediately, although the delay then has to run again.
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_TRUE(t.IsPlaying());
    t.Complete();
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
    Tween t = Value(1);
    Step(0.25f);
    t.Pause();
    // The second that passes while paused is not caught up: after Play the tween goes on from
    // 0.25, so one more frame gives 0.5.
    Step(0.25f, 4);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, TimeScaleIndependentTweenRunsAtTimeScaleZero) {
    float scaled = 0;
    Tweens::To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f);
    // Ignoring the time scale applies to the delay as well: of the first 1 s, 0.5 s goes to the
    // delay and 0.5 s to the tween, which gives 0.5. The tween on scaled time stays at 0.
    Tween real = Value(1).SetDelay(0.5f).SetIgnoreTimeScale();
    Time::SetTimeScale(0);
    Step(0.25f, 4);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FLOAT_EQ(scaled, 0);
    Step(0.25f, 2);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FALSE(real.IsActive());
}

TEST_F(TweenTest, DestroyingTheTargetKillsTheTweenSilently) {
    GameObject* go = GameObject::Create("Doomed");
    bool called = false;
    Tween t = Tweens::Scale(go->transform(), 2.0f, 1.0f)
                  .OnComplete([&] { called = true; })
                  .OnKill([&] { called = true; })
                  .OnUpdate([&] { called = true; });
    Destroy(go);
    Step(0.25f);  // the object goes at the end of this frame
    // The tween may still update during the frame in which the object is being destroyed, so the
    // flag is cleared here and covers what happens after the target has gone.
    called = false;
    Step(0.25f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(called);
    // The handle outlives its tween, and completing through it must not bring the callbacks back.
    t.Complete();
    EXPECT_FALSE(called);
    EXPECT_EQ(log->Count(LogType::Error) + log->Count(LogType::Exception), 0u);
}

TEST_F(TweenTest, ThrowingCallbacksAreLoggedAndTheEngineGoesOn) {
    float other = 0;
    // The update callback throws on both frames, so two exceptions are logged, but the tween
    // itself still reaches 1 and so does its neighbour.
    Tween thrower = Value(0.5f).OnUpdate([] { throw std::runtime_error("update broke"); });
    Tween fine = Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.5f);
    Step(0.25f, 2);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FLOAT_EQ(other, 1);
    EXPECT_EQ(log->Count(LogType::Exception), 2u);
    EXPECT_TRUE(log->ContainsSubstring("update broke"));

    // A setter that throws ends its tween.
    Tween broken = Tweens::To<float>([] { return 0.0f; },
                                     [](float) { throw std::runtime_error("setter broke"); }, 1.0f, 1.0f);
    // The setter throws on the first frame and the tween is dropped, so the second frame adds
    // nothing: 2 + 1 = 3 exceptions in total.
    Step(0.25f, 2);
    EXPECT_FALSE(broken.IsActive());
    EXPECT_EQ(log->Count(LogType::Exception), 3u);
}

TEST_F(TweenTest, KillByTargetAndControlById) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    Tween a1 = Tweens::Move(a->transform(), {1, 0, 0}, 1);
    Tween a2 = Tweens::Scale(a->transform(), 2.0f, 1);
    Tween b1 = Tweens::Move(b->transform(), {1, 0, 0}, 1);
    // The tweens were made on the transform, yet they are found through the game object that owns
    // it. Those of b stay.
    EXPECT_EQ(Tweens::Kill(*a), 2);
    EXPECT_FALSE(a1.IsActive());
    EXPECT_FALSE(a2.IsActive());
    EXPECT_TRUE(b1.IsActive());

    // Both tweens share an id and have auto-kill off, because one of them finishes before the
    // restart by id and must still be there.
    Tween open1 = Value(1).SetId("open").SetAutoKill(false);
    float other = 0;
    Tween open2 = Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f)
                      .SetEase(Ease::Linear)
                      .SetId("open")
                      .SetAutoKill(false);
    open2.Pause();
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FLOAT_EQ(other, 0);
    // The result counts the tweens with that id, including the one that was already playing.
    EXPECT_EQ(Tweens::Play("open"), 2);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FLOAT_EQ(other, 0.5f);

    // The finished tween and the half-way one both go back to their start values at once.
    EXPECT_EQ(Tweens::Restart("open"), 2);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_FLOAT_EQ(other, 0);
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FLOAT_EQ(other, 0.25f);
    // Killing with completion moves both to their end values first, after which the id matches
    // nothing and a restart returns 0.
    EXPECT_EQ(Tweens::Kill("open", true), 2);
    EXPECT_FLOAT_EQ(other, 1);
    EXPECT_EQ(Tweens::Restart("open"), 0);
}

TEST_F(TweenTest, FromJumpsToTheGivenValueAndReturns) {
    GameObject* go = GameObject::Create("Panel");
    go->transform().SetLocalScale({1, 1, 1});
    // From swaps the direction: the scale of 1 the object has becomes the end, and the given 0
    // becomes the start and is written right away, before a Step.
    Tweens::Scale(go->transform(), 0.0f, 0.5f).SetEase(Ease::Linear).From();
    EXPECT_EQ(go->transform().localScale(), Vector3(0, 0, 0));
    Step(0.25f);
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 0.5f);
    Step(0.25f);
    EXPECT_EQ(go->transform().localScale(), Vector3(1, 1, 1));

    // Relative: from current + offset back to current; a relative To ends at current + offset.
    go->transform().SetLocalPosition({5, 0, 0});
    Tweens::LocalMove(go->transform(), {0, 2, 0}, 0.5f).From(true);
    EXPECT_EQ(go->transform().localPosition(), Vector3(5, 2, 0));
    Step(0.25f, 2);
    EXPECT_EQ(go->transform().localPosition(), Vector3(5, 0, 0));
    // The 3 is an offset here, so the tween ends at 5 + 3 = 8, not at x = 3.
    Tweens::LocalMoveX(go->transform(), 3, 0.5f).SetRelative();
    Step(0.25f, 2);
    EXPECT_EQ(go->transform().localPosition(), Vector3(8, 0, 0));
}

// One row of the shortcut table: make starts the tween on a transform, read fetches the property
// it should change, and expected is that property once the tween has ended. Components a shortcut
// must leave alone appear in expected with their starting values.
struct ShortcutCase {
    const char* name;
    std::function<Tween(Transform&)> make;
    std::function<Vector3(const Transform&)> read;
    Vector3 expected;
};

void PrintTo(const ShortcutCase& c, std::ostream* os) {
    *os << c.name;
}

class TweenShortcuts : public TweenTest, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(TweenShortcuts, ReachTheirEndValue) {
    GameObject* parent = GameObject::Create("Parent");
    // The offset parent keeps world and local results apart: the child starts at world x 101 but
    // local x 1, so a shortcut working in the wrong space misses its expected value.
    parent->transform().SetPosition({100, 0, 0});
    GameObject* go = GameObject::Create("Child", &parent->transform());
    go->transform().SetLocalPosition({1, 2, 3});
    go->transform().SetLocalScale({1, 1, 1});
    // The anchored position is separate from the local one, whose starting values of 1, 2 and 3
    // the local cases still expect.
    go->transform().SetAnchoredPosition({4, 5});
    Tween t = GetParam().make(go->transform());
    Step(0.25f);
    // A quarter of the way through, the value must not be there yet, which rules out a shortcut
    // that jumps straight to its end. An expected value equal to the starting one would fail here.
    EXPECT_NE(GetParam().read(go->transform()), GetParam().expected);
    // Four more frames make 1.25 s, past the 1 s that the tweens in the table last.
    Step(0.25f, 4);
    const Vector3 got = GetParam().read(go->transform());
    EXPECT_NEAR(got.x, GetParam().expected.x, 1e-4f);
    EXPECT_NEAR(got.y, GetParam().expected.y, 1e-4f);
    EXPECT_NEAR(got.z, GetParam().expected.z, 1e-4f);
    EXPECT_FALSE(t.IsActive());
}

Vector3 World(const Transform& t) {
    return t.position();
}
Vector3 Local(const Transform& t) {
    return t.localPosition();
}
Vector3 Scale(const Transform& t) {
    return t.localScale();
}
// The two-dimensional position is widened to a Vector3 with z at 0, which is why the anchored
// cases expect a third component of 0.
Vector3 Anchored(const Transform& t) {
    return t.anchoredPosition();
}

// The single-axis cases list the untouched axes too: MoveX to 90 expects y 2 and z 3 as they were.
INSTANTIATE_TEST_SUITE_P(
    All, TweenShortcuts,
    ::testing::Values(
        ShortcutCase{"Move",
                     [](Transform& t) {
                         return Tweens::Move(t, {110, 1, 1}, 1);
                     },
                     World,
                     {110, 1, 1}},
        ShortcutCase{"MoveX", [](Transform& t) { return Tweens::MoveX(t, 90, 1); }, World, {90, 2, 3}},
        ShortcutCase{"MoveY", [](Transform& t) { return Tweens::MoveY(t, 7, 1); }, World, {101, 7, 3}},
        ShortcutCase{"MoveZ", [](Transform& t) { return Tweens::MoveZ(t, 7, 1); }, World, {101, 2, 7}},
        ShortcutCase{"LocalMove",
                     [](Transform& t) {
                         return Tweens::LocalMove(t, {0, 0, 0}, 1);
                     },
                     Local,
                     {0, 0, 0}},
        ShortcutCase{
            "LocalMoveX", [](Transform& t) { return Tweens::LocalMoveX(t, 9, 1); }, Local, {9, 2, 3}},
        ShortcutCase{
            "LocalMoveY", [](Transform& t) { return Tweens::LocalMoveY(t, 9, 1); }, Local, {1, 9, 3}},
        ShortcutCase{
            "LocalMoveZ", [](Transform& t) { return Tweens::LocalMoveZ(t, 9, 1); }, Local, {1, 2, 9}},
        ShortcutCase{"AnchorPos",
                     [](Transform& t) {
                         return Tweens::AnchorPos(t, {-4, 6}, 1);
                     },
                     Anchored,
                     {-4, 6, 0}},
        ShortcutCase{"AnchorPosSnapped",
                     [](Transform& t) {
                         // Snapping rounds to whole numbers, so -4.4 ends at -4 and 6.6 at 7.
                         return Tweens::AnchorPos(t, {-4.4f, 6.6f}, 1).SetSnapping();
                     },
                     Anchored,
                     {-4, 7, 0}},
        ShortcutCase{"Scale",
                     [](Transform& t) {
                         return Tweens::Scale(t, {2, 3, 4}, 1);
                     },
                     Scale,
                     {2, 3, 4}},
        ShortcutCase{"ScaleUniform",
                     [](Transform& t) { return Tweens::Scale(t, 0.5f, 1); },
                     Scale,
                     {0.5f, 0.5f, 0.5f}},
        ShortcutCase{"ScaleX", [](Transform& t) { return Tweens::ScaleX(t, 0, 1); }, Scale, {0, 1, 1}},
        ShortcutCase{"ScaleY", [](Transform& t) { return Tweens::ScaleY(t, 0, 1); }, Scale, {1, 0, 1}},
        ShortcutCase{"Rotate",
                     [](Transform& t) {
                         // The angle must read back as -7 and not as the equivalent 353.
                         return Tweens::Rotate(t, {0, 0, -7}, 1);
                     },
                     [](const Transform& t) { return t.eulerAngles(); },
                     {0, 0, -7}},
        ShortcutCase{"LocalRotate",
                     [](Transform& t) {
                         // A full turn has to stay 360 when read back, not collapse to 0;
                         // otherwise the tween would have no distance to cover.
                         return Tweens::LocalRotate(t, {0, 0, 360}, 1);
                     },
                     [](const Transform& t) { return t.localEulerAngles(); },
                     {0, 0, 360}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, FadesGroupsImagesAndTextsKeepingTheirColour) {
    GameObject* go = GameObject::Create("Card");
    auto* group = go->AddComponent<UI::CanvasGroup>();
    auto* image = go->AddComponent<UI::Image>();
    image->SetColor({1, 0.5f, 0.25f, 1});
    GameObject* label = GameObject::Create("Label", &go->transform());
    auto* text = label->AddComponent<UI::Text>();
    // The text starts transparent so that its fade runs upwards while the other two run down. Just
    // the alpha of image and text may change.
    text->SetColor({0, 0, 1, 0});
    Tween g = Tweens::Fade(*group, 0, 0.5f);
    Tweens::Fade(*image, 0.5f, 0.5f);
    Tweens::Fade(*text, 1, 0.5f);
    Step(0.25f, 2);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_EQ(image->color(), (Color{1, 0.5f, 0.25f, 0.5f}));
    EXPECT_EQ(text->color(), (Color{0, 0, 1, 1}));

    // The target is the component: removing it kills its fade, and only its own.
    Tween again = Tweens::Fade(*group, 1, 0.5f);
    Tween other = Tweens::Fade(*image, 1, 0.5f);
    Destroy(group);
    Step(0.25f, 2);
    EXPECT_FALSE(again.IsActive());
    EXPECT_FLOAT_EQ(image->color().a, 1);
}

TEST_F(TweenTest, PunchReturnsToStart) {
    GameObject* go = GameObject::Create("Icon");
    go->transform().SetLocalScale({1, 1, 1});
    // One swing with the ease linear peaks half-way: x at 1 + 0.2 = 1.2 and z at 1 + 1 = 2 after
    // 0.05 s, then back to 1.
    Tweens::PunchScale(go->transform(), {0.2f, 0.2f, 1}, 0.1f, 1, 1).SetEase(Ease::Linear);
    Step(0.05f);
    EXPECT_NEAR(go->transform().localScale().x, 1.2f, 1e-5f);  // the peak at mid-way
    EXPECT_NEAR(go->transform().localScale().z, 2.0f, 1e-5f);
    Step(0.05f);
    EXPECT_EQ(go->transform().localScale(), Vector3(1, 1, 1));

    // Many swings: some go back past the start, scaled by the elasticity, and it still ends at the start.
    go->transform().SetLocalPosition({0, 5, 0});
    // The 200 small steps add up to the 0.6 s duration and are fine enough to catch the peaks
    // between the 20 swings.
    Tweens::PunchPosition(go->transform(), {0, 0.3f, 0}, 0.6f, 20, 0.5f).SetEase(Ease::Linear);
    float lowest = 5, highest = 5;
    for (int i = 0; i < 200; ++i) {
        Step(0.003f);
        lowest = std::min(lowest, go->transform().localPosition().y);
        highest = std::max(highest, go->transform().localPosition().y);
    }
    EXPECT_NEAR(highest, 5.3f, 1e-3f);
    // With elasticity 0.5 the swing past the start is at most 0.3 * 0.5 = 0.15, so the lowest
    // point lies between 4.85 and 4.9.
    EXPECT_LT(lowest, 5 - 0.1f);
    EXPECT_GT(lowest, 5 - 0.15f - 1e-4f);
    EXPECT_EQ(go->transform().localPosition(), Vector3(0, 5, 0));
}

TEST_F(TweenTest, JumpArcsAndLands) {
    GameObject* go = GameObject::Create("Hopper");
    // Two hops in 1 s take 0.5 s each, so frames of 0.25 s land in turn on a top, the ground, a
    // top and the ground. Meanwhile x moves evenly, 4 * 0.25 = 1 per frame.
    Tweens::Jump(go->transform(), {4, 0, 0}, 0.5f, 2, 1).SetEase(Ease::Linear);
    std::vector<Vector3> at;
    for (int i = 0; i < 4; ++i) {
        Step(0.25f);
        at.push_back(go->transform().position());
    }
    EXPECT_FLOAT_EQ(at[0].x, 1);
    EXPECT_FLOAT_EQ(at[0].y, 0.5f);  // top of the first hop
    EXPECT_NEAR(at[1].y, 0, 1e-6f);  // down between the hops
    EXPECT_FLOAT_EQ(at[2].y, 0.5f);
    EXPECT_EQ(at[3], Vector3(4, 0, 0));
}

TEST_F(TweenTest, PathsRunThroughTheirPointsAtConstantSpeed) {
    GameObject* go = GameObject::Create("Flyer");
    // Two straight segments of equal length: half the time lands on the corner.
    Tweens::Path(go->transform(), {{2, 0, 0}, {2, 2, 0}}, 1, PathType::Linear).SetEase(Ease::Linear);
    Step(0.25f);
    EXPECT_NEAR(go->transform().position().x, 1, 1e-5f);
    Step(0.25f);
    EXPECT_NEAR(Vector3::Distance(go->transform().position(), {2, 0, 0}), 0, 1e-5f);
    Step(0.5f);
    EXPECT_EQ(go->transform().position(), Vector3(2, 2, 0));

    // A curve passes through its middle point and bows out of the straight line; the local form moves the
    // local position.
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetPosition({50, 0, 0});
    GameObject* child = GameObject::Create("Child", &parent->transform());
    // Without a path type the points are joined by a curve.
    Tweens::LocalPath(child->transform(), {{1, 1, 0}, {2, 0, 0}}, 1).SetEase(Ease::Linear);
    float nearest = 10, bow = 0;
    for (int i = 0; i < 100; ++i) {
        Step(0.01f);
        const Vector3 p = child->transform().localPosition();
        // The path is at least 2.83 long, so samples lie about 0.03 apart and the closest one
        // should be within 0.02 of the middle point.
        nearest = std::min(nearest, Vector3::Distance(p, {1, 1, 0}));
        // The straight line from the start to the middle point is y = x, so p.y - p.x shows how
        // far the curve rises above it. That holds for the first half, hence the limit on x.
        if (p.x < 1) bow = std::max(bow, p.y - p.x);
    }
    EXPECT_LT(nearest, 0.02f);
    EXPECT_GT(bow, 0.05f);
    EXPECT_EQ(child->transform().localPosition(), Vector3(2, 0, 0));
    EXPECT_FLOAT_EQ(child->transform().position().x, 52);
}

// The anchored form moves what the UI is drawn by, at the same constant speed, and leaves the transform's
// position alone.
TEST_F(TweenTest, AnchorPathsMoveTheAnchoredPositionThroughTheirPoints) {
    GameObject* go = GameObject::Create("Flyer");
    // The path starts from the current anchored position, so it is set explicitly; the first
    // segment is then 2 units long.
    go->transform().SetAnchoredPosition({0, 0});
    Tweens::AnchorPath(go->transform(), {{2, 0}, {2, 2}}, 1, PathType::Linear).SetEase(Ease::Linear);
    Step(0.25f);
    EXPECT_NEAR(go->transform().anchoredPosition().x, 1, 1e-5f);
    Step(0.25f);
    EXPECT_NEAR(Vector2::Distance(go->transform().anchoredPosition(), {2, 0}), 0, 1e-5f);
    Step(0.5f);
    EXPECT_EQ(go->transform().anchoredPosition(), Vector2(2, 2));
    // Whatever the anchored position does, the transform's own position has to stay at the origin.
    EXPECT_EQ(go->transform().position(), Vector3(0, 0, 0));

    GameObject* curved = GameObject::Create("Curved");
    curved->transform().SetAnchoredPosition({0, 0});
    Tweens::AnchorPath(curved->transform(), {{1, 1}, {2, 0}}, 1).SetEase(Ease::Linear);
    float nearest = 10, bow = 0;
    for (int i = 0; i < 100; ++i) {
        Step(0.01f);
        const Vector2 p = curved->transform().anchoredPosition();
        nearest = std::min(nearest, Vector2::Distance(p, {1, 1}));
        if (p.x < 1) bow = std::max(bow, p.y - p.x);
    }
    EXPECT_LT(nearest, 0.02f);
    EXPECT_GT(bow, 0.05f);
    EXPECT_EQ(curved->transform().anchoredPosition(), Vector2(2, 0));
}

TEST_F(TweenTest, CountPassesEveryValue) {
    std::vector<int> seen;
    Tweens::Count(1000, 3000000, 1, [&](int v) { seen.push_back(v); }).SetEase(Ease::Linear);
    // Five frames give four values: the callback stops with the end value. The starting 1000 is
    // not passed on; the first call gets 1000 + 2999000 * 0.25 = 750750.
    Step(0.25f, 5);
    EXPECT_EQ(seen, (std::vector<int>{750750, 1500500, 2250250, 3000000}));

    std::vector<float> down;
    // Float arguments count in fractions, and downwards as well.
    Tweens::Count(1.0f, 0.0f, 0.5f, [&](float v) { down.push_back(v); }).SetEase(Ease::Linear);
    Step(0.25f, 2);
    EXPECT_EQ(down, (std::vector<float>{0.5f, 0}));
}

TEST_F(TweenTest, KillByTargetReachesTheRootTweensItHoldsNowInCreationOrder) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    std::vector<std::string> killed;
    // Adds a kill callback that records the tween's name. The name is copied into the callback,
    // while the list is shared by reference and has to outlive the tweens.
    const auto tracked = [&](Tween t, std::string name) {
        return t.OnKill([&killed, name] { killed.push_back(name); });
    };
    Tween first = tracked(Value(1), "first");
    Tween moved = tracked(Tweens::MoveX(a->transform(), 3, 1), "moved");
    Tween second = tracked(Tweens::MoveX(b->transform(), 3, 1), "second");
    Tween nested = tracked(Tweens::MoveY(b->transform(), 3, 1), "nested");
    // Once appended, the tween belongs to the sequence and is no longer a root, so killing by
    // target passes it over although it moves b.
    Tweens::CreateSequence().Append(nested);
    // Matching goes by the target held at the time of the kill: this tween had none and the next
    // one had a, and both now count for b. That leaves nothing for a.
    first.SetTarget(b);
    moved.SetTarget(b);
    // Clearing the target takes the tween out of reach, even though it still moves b's transform.
    Tween untargeted = tracked(Tweens::MoveZ(b->transform(), 3, 1), "untargeted").SetTarget(nullptr);
    EXPECT_EQ(Tweens::Kill(*a), 0);
    EXPECT_EQ(Tweens::Kill(*b), 3);
    // The order is that of creation: moved comes before second although it was given to b later.
    EXPECT_EQ(killed, (std::vector<std::string>{"first", "moved", "second"}));
    EXPECT_TRUE(untargeted.IsActive());
    EXPECT_TRUE(nested.IsActive());
    Step(0.25f);
    // Killed tweens are not counted again, and the nested and untargeted ones stay out of reach
    // after a frame too.
    EXPECT_EQ(Tweens::Kill(*b), 0);
}

}  // namespace
