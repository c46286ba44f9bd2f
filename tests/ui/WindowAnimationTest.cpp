/*
 * Tests the animations that open and close windows and that show and hide single elements. For a
 * window, the call starts the tweens whose id matches, stepped frames carry them on, and the
 * window settles into its final state and calls back once they have stopped. Element animations
 * move between two positions in one of several modes, and a group passes its calls on to its
 * children. Most tests step frames of 0.1 s and check the states before and after an effect's
 * length has passed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/anim/Animation.h"
#include "engine/tween/TweenAnimation.h"
#include "support/EngineTest.h"
#include "support/Windows.h"
#include "ui/UIElementGroupAnimation.h"
#include "ui/UITweenElementAnimation.h"
#include "ui/UITweenMoveAnimation.h"
#include "ui/UITweenWindowAnimation.h"

using Engine::GameObject;
using Engine::TweenAnimation;
using Engine::Vector2;
using State = UIBaseWindow::WindowState;
using TestSupport::Step;

namespace {

constexpr float kFrame = 0.1f;

class WindowAnimationTest : public TestSupport::EngineTest {
protected:
    // A window whose animation targets a separate object holding the given tweens.
    UIBaseWindow* WindowWithTarget(GameObject*& target) {
        auto* object = GameObject::Create("Window");
        auto* window = object->AddComponent<UIBaseWindow>();
        // The window is dressed without effects of its own, so its animation depends on what a
        // test adds to the target.
        TestSupport::DressWindow(*object, *window, false);
        auto* animation = object->AddComponent<UITweenWindowAnimation>();
        target = GameObject::Create("Target", &object->transform());
        animation->goTargets.emplace_back(target);
        window->windowAnimation = animation;
        // Init gathers the tweens, and the target has none yet. A test whose new tween must play
        // on opening has to call Init again.
        window->Init();
        return window;
    }
    // Asks the tweens themselves and not the window's animation, so the window's state is checked
    // against an independent source.
    static bool AnyPlaying(const GameObject& target) {
        for (const TweenAnimation* tween : target.GetComponents<TweenAnimation>())
            if (tween->IsPlaying()) return true;
        return false;
    }
};

TEST_F(WindowAnimationTest, TheWindowSettlesAtTheFirstEndOfFrameAfterItsTweensStop) {
    UIBaseWindow* window = TestSupport::MakeWindow<UIBaseWindow>("Window", true, 0.45f, 0.25f);
    const GameObject& object = window->gameObject();
    std::vector<State> seenByCallback;
    // Records the state seen inside the callback, which shows that the window has settled before
    // it calls back.
    window->OpenWindow([&] { seenByCallback.push_back(window->CurrentState); });
    int frames = 0;
    // The cap of 50 frames ends the loop if a tween never stops; the frame count below then fails.
    while (AnyPlaying(object) && frames < 50) {
        EXPECT_EQ(window->CurrentState, State::OpenAnimation);
        EXPECT_TRUE(seenByCallback.empty());
        Step(kFrame);
        ++frames;
    }
    EXPECT_EQ(frames, 5);  // 0.45 s of tween in frames of 0.1 s
    EXPECT_EQ(window->CurrentState, State::Open);
    EXPECT_EQ(seenByCallback, std::vector<State>{State::Open});

    window->CloseWindow([&] { seenByCallback.push_back(window->CurrentState); });
    // The close effect lasts 0.25 s, so it still runs after two frames, at 0.2 s, and is over in
    // the third.
    Step(kFrame, 2);
    EXPECT_EQ(window->CurrentState, State::CloseAnimation);
    Step(kFrame);
    EXPECT_EQ(window->CurrentState, State::Closed);
    EXPECT_EQ(window->group->alpha(), 0.0f);
    EXPECT_EQ(seenByCallback, (std::vector<State>{State::Open, State::Closed}));
}

TEST_F(WindowAnimationTest, WithoutMatchingTweensTheCallbackRunsInsideTheCall) {
    GameObject* target = nullptr;
    UIBaseWindow* window = WindowWithTarget(target);
    TestSupport::AddWindowTween(*target, "shine", 1.0f);  // another id: never started
    int opened = 0;
    window->OpenWindow([&] { ++opened; });
    // No frame has been stepped, so the callback must have run before OpenWindow returned. Callers
    // have to be ready for that.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(window->CurrentState, State::Open);
}

TEST_F(WindowAnimationTest, AnEndlessTweenKeepsTheWindowOpening) {
    GameObject* target = nullptr;
    UIBaseWindow* window = WindowWithTarget(target);
    TweenAnimation* spin = TestSupport::AddWindowTween(*target, "open", 0.2f);
    spin->kind = Engine::TweenKind::LocalRotate;
    // A loop count of -1 repeats without end. The 3 s stepped below are fifteen times the tween's
    // length, and the window still waits for it.
    spin->loops = -1;
    window->Init();  // collects the new tween
    int opened = 0;
    window->OpenWindow([&] { ++opened; });
    Step(kFrame, 30);
    EXPECT_EQ(window->CurrentState, State::OpenAnimation);
    EXPECT_EQ(opened, 0);
}

TEST_F(WindowAnimationTest, InitTwiceCollectsTwiceAndBehavesTheSame) {
    UIBaseWindow* window = TestSupport::MakeWindow<UIBaseWindow>("Window", true);
    // Gathering the same tweens a second time must not double the callbacks, which are counted
    // below.
    window->Init();
    int opened = 0, closed = 0;
    window->OpenWindow([&] { ++opened; });
    Step(kFrame, 10);
    window->CloseWindow([&] { ++closed; });
    Step(kFrame, 10);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(window->IsWindowCompletelyClosed());
}

TEST_F(WindowAnimationTest, StopCompletesThePlayingTweensWithoutTheirCallbacks) {
    GameObject* target = nullptr;
    UIBaseWindow* window = WindowWithTarget(target);
    target->transform().MakeRect();
    TweenAnimation* move = TestSupport::AddWindowTween(*target, "open", 1.0f);
    move->kind = Engine::TweenKind::AnchorPos;
    move->endValue = {50, 0, 0};
    int completions = 0;
    move->OnComplete().Subscribe([&] { ++completions; });
    window->Init();
    window->OpenWindow();
    // Only 0.2 s of the 1 s tween have passed, so the jump to 50 can come only from StopAnimation.
    Step(kFrame, 2);

    window->windowAnimation->StopAnimation();
    EXPECT_EQ(target->transform().anchoredPosition().x, 50.0f);
    EXPECT_FALSE(window->windowAnimation->IsAnimationPlaying());
    EXPECT_EQ(completions, 0);
    // Stopping does not settle the window by itself. The state follows in the next frame, when no
    // tween is found playing.
    Step(kFrame);
    EXPECT_EQ(window->CurrentState, State::Open);
}

TEST_F(WindowAnimationTest, HideImmediatelyCompletesTheCloseTweensWithTheirCallbacks) {
    GameObject* target = nullptr;
    UIBaseWindow* window = WindowWithTarget(target);
    target->transform().MakeRect();
    TweenAnimation* slide = TestSupport::AddWindowTween(*target, "close", 1.0f);
    slide->kind = Engine::TweenKind::AnchorPos;
    slide->endValue = {0, -300, 0};
    int completions = 0;
    slide->OnComplete().Subscribe([&] { ++completions; });

    // Init has not run since the tween was added, so HideImmediately does not depend on what Init
    // gathered. Unlike StopAnimation, it lets the tween's listeners run, and it does all this
    // within the call.
    window->windowAnimation->HideImmediately();
    EXPECT_EQ(target->transform().anchoredPosition().y, -300.0f);
    EXPECT_EQ(completions, 1);
}

// ---- element animations ----

class MoveAnimationTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        element = GameObject::Create("Element");
        element->transform().MakeRect();
        move = element->AddComponent<UITweenMoveAnimation>();
        move->TargetElement = element;
        // Showing ends at fromPosition, y = 0, and hiding at toPosition, y = -200. Either way
        // takes 0.5 s.
        move->duration = 0.5f;
        move->fromPosition = {0, 0};
        move->toPosition = {0, -200};
    }
    Vector2 Position() const { return element->transform().anchoredPosition(); }

    GameObject* element = nullptr;
    UITweenMoveAnimation* move = nullptr;
};

TEST_F(MoveAnimationTest, EachModeMovesFromItsStartToTheEnd) {
    struct Case {
        UIAnimationMode mode;
        bool show;
        float yRightAfter;  // the element's y right after the call
        bool tweens;
    };
    // Immediate jumps to the end. Force first jumps to the opposite end, so a show starts at -200,
    // and Default starts from the present place, -100. A value outside the enumeration, here 7,
    // moves nothing.
    const Case cases[] = {
        {UIAnimationMode::Immediate, true, 0, false},
        {UIAnimationMode::Immediate, false, -200, false},
        {UIAnimationMode::Force, true, -200, true},
        {UIAnimationMode::Force, false, 0, true},
        {UIAnimationMode::Default, true, -100, true},
        {UIAnimationMode::Default, false, -100, true},
        {static_cast<UIAnimationMode>(7), true, -100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << (c.show ? " show" : " hide"));
        // Halfway between the two ends, so that each mode leaves a different y right after the
        // call.
        element->transform().SetAnchoredPosition({0, -100});
        // Set to the opposite of the expected result, so that the change of the flag can be seen.
        move->isElementShown = !c.show;
        if (c.show)
            move->ShowElement(c.mode);
        else
            move->HideElement(c.mode);
        EXPECT_EQ(Position().y, c.yRightAfter);
        EXPECT_EQ(move->IsAnimationPlaying(), c.tweens);
        // At 0.4 s the duration of 0.5 s is not over, and at 0.6 s it is. The flag changes even
        // for the unknown mode, which never moves the element.
        Step(0.1f, 4);
        EXPECT_EQ(move->isElementShown, !c.show);  // the flag waits for the duration
        Step(0.1f, 2);
        EXPECT_EQ(move->isElementShown, c.show);
        EXPECT_FALSE(move->IsAnimationPlaying());
        // The unknown mode is left out because its element stays at -100.
        if (c.tweens || c.mode == UIAnimationMode::Immediate) {
            EXPECT_EQ(Position().y, c.show ? 0.0f : -200.0f);
        }
    }
}

TEST_F(MoveAnimationTest, ToggleTwiceWithinTheDurationHidesTwice) {
    move->Toggle();
    Step(0.1f, 2);
    // The flag is still true 0.2 s into the first hide, so this toggle hides again and does not
    // turn back. A toggle reverses the direction only once the duration is over.
    move->Toggle();
    EXPECT_TRUE(move->isElementShown);
    Step(0.1f, 10);
    EXPECT_FALSE(move->isElementShown);
    EXPECT_EQ(Position().y, -200.0f);
    move->Toggle();
    Step(0.1f, 10);
    EXPECT_TRUE(move->isElementShown);
    EXPECT_EQ(Position().y, 0.0f);
}

TEST_F(MoveAnimationTest, TheAttentionBurstsFollowShowAndStopOnHide) {
    auto* clips = element->AddComponent<Engine::Animation>();
    // With automatic play off, the clip runs only when the animation starts it.
    clips->SetPlayAutomatically(false);
    clips->AddClip({"pulse", 1.0f, Engine::WrapMode::Loop});
    move->_buttonAnimation = clips;
    // Steps the time on and then reads the clip, so the calls below add up. Adding 0.5 before the
    // cast rounds to the nearest frame count and keeps a product just under a whole number from
    // losing a frame.
    const auto playingAt = [&](float seconds) {
        Step(0.1f, static_cast<int>(seconds * 10 + 0.5f));
        return clips->isPlaying();
    };

    // A round lasts 1 + 5 + 15 = 21 s. The checks fall at 0.5, 1.5, 5.5, 6.5, 20.5, 21.5 and 22.5
    // s, so the sixth lies in the second round's pause and the last in its play.
    move->ShowElement(UIAnimationMode::Immediate);
    EXPECT_FALSE(playingAt(0.5f));  // a pause of one clip length
    EXPECT_TRUE(playingAt(1.0f));   // then five clip lengths of play
    EXPECT_TRUE(playingAt(4.0f));
    EXPECT_FALSE(playingAt(1.0f));  // then 15 s of rest
    EXPECT_FALSE(playingAt(14.0f));
    EXPECT_FALSE(playingAt(1.0f));  // the next round starts with its pause
    EXPECT_TRUE(playingAt(1.0f));

    move->HideElement(UIAnimationMode::Immediate);  // stops the bursts, not the clip
    // The clip loops and nobody stops it any more, so it plays on past the usual five seconds.
    EXPECT_TRUE(playingAt(10.0f));
    move->ShowElement(UIAnimationMode::Immediate);  // starts over with the pause
    // The new show also has to silence the clip that was left running, or the pause would not be
    // seen.
    EXPECT_FALSE(playingAt(0.5f));
    EXPECT_TRUE(playingAt(1.0f));
}

TEST_F(MoveAnimationTest, AGroupDrivesItsChildrenWithTheSameMode) {
    auto* other = GameObject::Create("Other");
    other->transform().MakeRect();
    auto* second = other->AddComponent<UITweenMoveAnimation>();
    second->TargetElement = other;
    // Twice as long as the first child's 0.5 s, so there is a time when only one of the two moves.
    second->duration = 1.0f;
    second->toPosition = {300, 0};
    auto* group = GameObject::Create("Group")->AddComponent<UIElementGroupAnimation>();
    group->childs = {move, second};

    group->HideElement(UIAnimationMode::Immediate);
    EXPECT_EQ(Position().y, -200.0f);
    EXPECT_EQ(other->transform().anchoredPosition().x, 300.0f);
    EXPECT_FALSE(group->IsAnimationPlaying());

    group->ShowElement(UIAnimationMode::Default);
    // At 0.6 s the first child has arrived and the second has not. The group counts as playing
    // until its last child is done, which is the case at 1.1 s.
    Step(0.1f, 6);
    EXPECT_TRUE(group->IsAnimationPlaying());  // the second still moves
    Step(0.1f, 5);
    EXPECT_FALSE(group->IsAnimationPlaying());
    EXPECT_EQ(other->transform().anchoredPosition().x, 0.0f);
}

TEST_F(WindowAnimationTest, ElementTweensPlayByName) {
    Engine::Templates::Register("Badge", [](GameObject& root) {
        GameObject* icon = GameObject::Create("Icon", &root.transform());
        // One id begins with the other, and the shorter text puls asked for below begins both, so
        // the checks fail if ids are matched by their beginning.
        TestSupport::AddWindowTween(*icon, "pulse", 0.3f)->kind = Engine::TweenKind::Scale;
        TestSupport::AddWindowTween(*icon, "pulse_big", 0.3f)->kind = Engine::TweenKind::Scale;
        root.AddComponent<UITweenElementAnimation>()->goTargets.emplace_back(icon);
    });
    auto* animation = Engine::Instantiate("Badge")->GetComponent<UITweenElementAnimation>();

    animation->PlayAnimation("pulse");
    EXPECT_TRUE(animation->IsAnimationPlaying("pulse"));
    EXPECT_FALSE(animation->IsAnimationPlaying("pulse_big"));
    EXPECT_FALSE(animation->IsAnimationPlaying("puls"));
    // Four frames make 0.4 s, which outlasts the 0.3 s tween.
    Step(kFrame, 4);
    EXPECT_FALSE(animation->IsAnimationPlaying("pulse"));
}

}  // namespace
