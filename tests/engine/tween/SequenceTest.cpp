/*
 * Plays tween sequences frame by frame and checks the moved object together with a log of which
 * callback ran in which frame. Mark makes callbacks that write to the log, and Frames advances
 * time while keeping the frame number that they write. Tests that call Step directly leave that
 * number alone, so their entries keep the earlier one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

using namespace Engine;
using TestSupport::Step;

namespace {

class SequenceTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // With linear easing a value is simply the fraction of time played, which the expected
        // positions rely on.
        Tweens::SetDefaultEase(Ease::Linear);
        go = GameObject::Create("Target");
    }
    // Runs frames of 0.25 s, numbering them for the event log.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted before the step, so callbacks run by the first frame log 1.
            ++frame;
            Step(0.25f);
        }
    }
    // The frame number is read when the callback runs, not when it is made. The callback holds the
    // fixture by pointer and must not outlive it.
    std::function<void()> Mark(std::string what) {
        return [this, what] { events.push_back(std::to_string(frame) + ":" + what); };
    }
    float X() const { return go->transform().position().x; }

    GameObject* go = nullptr;
    int frame = 0;
    std::vector<std::string> events;
};

TEST_F(SequenceTest, CallbacksAndJoinsRunInOrderAtTheRightFrames) {
    Transform& t = go->transform();
    Sequence s = Tweens::CreateSequence();
    // A and B share 0 to 0.5 s, the callback sits at 0.5 s and C fills 0.5 to 1 s. The inserted
    // callback is placed at an absolute 0.25 s, so it runs in frame 1 although it is added last.
    s.Append(Tweens::MoveX(t, 1, 0.5f).OnStart(Mark("A.start")).OnComplete(Mark("A.complete")))
        .Join(Tweens::Scale(t, 2.0f, 0.5f).OnStart(Mark("B.start")).OnComplete(Mark("B.complete")))
        .AppendCallback(Mark("callback"))
        .Append(Tweens::MoveX(t, 3, 0.5f).OnStart(Mark("C.start")).OnComplete(Mark("C.complete")))
        .InsertCallback(0.25f, Mark("inserted"));
    s.OnComplete(Mark("sequence.complete"));

    Frames(1);
    EXPECT_FLOAT_EQ(X(), 0.5f);
    EXPECT_FLOAT_EQ(t.localScale().x, 1.5f);
    // At 0.75 s C is halfway from 1 to 3, hence 2; had it taken its start value when it was made,
    // at 0, this would be 1.5.
    Frames(2);
    // C starts from where A ended.
    EXPECT_FLOAT_EQ(X(), 2);
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 3);
    // In frame 2 several things fall on 0.5 s: the ending tweens complete first, then the callback
    // runs, then C starts.
    EXPECT_EQ(events, (std::vector<std::string>{"1:A.start", "1:B.start", "1:inserted", "2:A.complete",
                                                "2:B.complete", "2:callback", "2:C.start", "4:C.complete",
                                                "4:sequence.complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, OneLongFrameStillRunsEverythingInTimeOrder) {
    Transform& t = go->transform();
    Sequence s = Tweens::CreateSequence();
    s.Append(Tweens::MoveX(t, 1, 1).OnComplete(Mark("long.complete")))
        .Insert(0.75f, Tweens::Scale(t, 2.0f, 0.25f).OnStart(Mark("late.start")))
        .InsertCallback(0.5f, Mark("middle"));
    // A single frame far longer than the 1 s sequence; the log must follow the times 0.5, 0.75 and
    // 1, not the order of adding.
    Step(5);
    EXPECT_EQ(events, (std::vector<std::string>{"0:middle", "0:late.start", "0:long.complete"}));
    EXPECT_FLOAT_EQ(X(), 1);
    EXPECT_FLOAT_EQ(t.localScale().x, 2);
}

TEST_F(SequenceTest, IntervalsShiftTheTimeLine) {
    Sequence s = Tweens::CreateSequence();
    // Prepending shifts what is already there: the move runs from 0.25 to 0.5 s and the callback
    // lands at 0.25 + 0.25 + 0.5 = 1 s, in frame 4.
    s.Append(Tweens::MoveX(go->transform(), 1, 0.25f))
        .AppendInterval(0.5f)
        .AppendCallback(Mark("after interval"))
        .PrependInterval(0.25f);
    s.OnComplete(Mark("complete"));
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 0);
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 1);
    Frames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"4:after interval", "4:complete"}));
}

TEST_F(SequenceTest, RestartLoopsRewindTheChildren) {
    int childCompletes = 0;
    Sequence s = Tweens::CreateSequence();
    s.Append(Tweens::MoveX(go->transform(), 1, 0.5f).OnComplete([&] { ++childCompletes; }));
    // The delay is spent once, before the first loop.
    s.SetLoops(2).SetDelay(0.25f);
    std::vector<float> xs;
    for (int i = 0; i < 5; ++i) {
        Step(0.25f);
        xs.push_back(X());
    }
    // Frame 1 is the delay. Frame 3 ends the first loop and already shows the rewound 0, while the
    // end value 1 stays visible only after the last loop.
    EXPECT_EQ(xs, (std::vector<float>{0, 0.5f, 0, 0.5f, 1}));
    EXPECT_EQ(childCompletes, 2);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KillAndCompleteActOnTheWholeSequence) {
    Tween child = Tweens::MoveX(go->transform(), 1, 0.5f);
    Sequence s = Tweens::CreateSequence();
    s.Append(child).AppendCallback(Mark("callback"));
    s.OnComplete(Mark("complete"));
    Frames(1);
    // A tween inside a sequence is driven by it alone.
    child.Kill();
    // The refused Kill leaves the child running and logs a message.
    EXPECT_TRUE(child.IsActive());
    EXPECT_TRUE(log->ContainsSubstring("inside a sequence"));
    s.Kill();
    EXPECT_FALSE(child.IsActive());
    Frames(2);
    // Killing leaves the target where it was, halfway, and runs no completion callbacks.
    EXPECT_FLOAT_EQ(X(), 0.5f);
    EXPECT_TRUE(events.empty());

    Sequence c = Tweens::CreateSequence();
    c.Append(Tweens::MoveX(go->transform(), 4, 1)).AppendCallback(Mark("callback"));
    c.OnComplete(Mark("complete"));
    // Takes effect within the call, without a Step: the target jumps to its end and the callbacks
    // run, logged under frame 3, the last one played.
    c.Complete();
    EXPECT_FLOAT_EQ(X(), 4);
    EXPECT_EQ(events, (std::vector<std::string>{"3:callback", "3:complete"}));
}

TEST_F(SequenceTest, AChildWhoseTargetDiesIsDroppedAndTheRestPlays) {
    GameObject* doomed = GameObject::Create("Doomed");
    Sequence s = Tweens::CreateSequence();
    s.Append(Tweens::MoveX(doomed->transform(), 1, 0.5f).OnComplete(Mark("doomed.complete")))
        .Join(Tweens::MoveX(go->transform(), 1, 0.5f))
        .AppendCallback(Mark("callback"));
    // The target dies before the first frame; its tween never completes, yet the callback still
    // comes at 0.5 s.
    DestroyImmediate(doomed);
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"2:callback"}));
}

TEST_F(SequenceTest, RefusesTweensItCannotTake) {
    Tween started = Tweens::MoveX(go->transform(), 1, 1);
    Step(0.25f);
    Sequence s = Tweens::CreateSequence();
    s.Append(started);
    Tween once = Tweens::MoveX(go->transform(), 1, 1);
    s.Append(once);
    Sequence other = Tweens::CreateSequence();
    other.Append(once);
    other.Append(s);
    s.Append(other);  // s sits in other: a loop
    // The three refusals are the started tween, the second append of once, and the loop; appending
    // once to s and s to other is accepted.
    EXPECT_EQ(log->Count(LogType::Error), 3u);
    EXPECT_TRUE(log->ContainsSubstring("already started"));
    EXPECT_TRUE(log->ContainsSubstring("already inside a sequence"));
    EXPECT_TRUE(log->ContainsSubstring("cannot contain itself"));
}

// What comes after a child starts where the child ends as it is timed when the next item is added.
TEST_F(SequenceTest, ChildrenRetimedAfterBeingAddedMoveWhatComesNext) {
    Transform& t = go->transform();
    Sequence s = Tweens::CreateSequence();
    Tween first = Tweens::MoveX(t, 1, 0.25f);
    s.Append(first);
    // The handle still reaches the tween inside the sequence, so the delay makes it end at 0.5 s
    // and the next callback falls in frame 2.
    first.SetDelay(0.25f);
    s.AppendCallback(Mark("after first"));
    Sequence inner = Tweens::CreateSequence();
    s.Append(inner);
    // Filled after being appended at 0.5 s, inner lasts 0.25 + 2 * 0.25 = 0.75 s, so what follows
    // it comes at 1.25 s, in frame 5.
    inner.Append(Tweens::MoveY(t, 1, 0.25f)).Append(Tweens::MoveY(t, 2, 0.25f).SetLoops(2));
    s.AppendCallback(Mark("after inner"));
    Frames(6);
    EXPECT_EQ(events, (std::vector<std::string>{"2:after first", "5:after inner"}));
}

}  // namespace
