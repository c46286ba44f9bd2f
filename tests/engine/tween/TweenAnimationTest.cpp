/*
 * Sets up TweenAnimation components through their public fields, advances frames with Step, and
 * reads the result back from the transform, the canvas group or the tween handle. With autoplay
 * on, the first frame builds and plays the tween; with it off, nothing moves until Restart, which
 * also builds the tween if that has not happened yet. The fields therefore have to be filled in
 * before the first Step or Restart. Step sizes are chosen so that durations and delays end exactly
 * on a frame.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

using namespace Engine;
using TestSupport::Step;

namespace {

class TweenAnimationTest : public TestSupport::EngineTest {
protected:
    // Adds a linear half-second uniform scale. The fields are set after AddComponent returns,
    // which is early enough because the tween is built later, on the first frame or by Restart.
    TweenAnimation* AddScale(GameObject& go, std::string id, float to, bool autoplay) {
        auto* a = go.AddComponent<TweenAnimation>();
        a->id = std::move(id);
        a->kind = TweenKind::Scale;
        a->endValue = {to, to, to};
        a->duration = 0.5f;
        a->ease = Ease::Linear;
        a->autoplay = autoplay;
        return a;
    }
};

TEST_F(TweenAnimationTest, RestartsFromTheBeginningWithItsDelayAndStaysRestartable) {
    GameObject* go = GameObject::Create("Window");
    TweenAnimation* open = AddScale(*go, "open", 2, false);
    open->delay = 0.25f;
    int completed = 0;
    open->OnComplete().Subscribe([&] { ++completed; });
    // With autoplay off these frames leave the scale at 1 and use up none of the delay.
    Step(0.25f, 2);
    EXPECT_FALSE(open->IsPlaying());
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 1);

    open->Restart();
    EXPECT_TRUE(open->IsPlaying());
    Step(0.25f);  // the delay
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 1);
    // Two frames of 0.25 s cover the 0.5 s duration, so the scale goes from 1 to the end value 2.
    Step(0.25f, 2);
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 2);
    EXPECT_FALSE(open->IsPlaying());
    EXPECT_EQ(completed, 1);
    // The finished tween stays active, unlike a plain tween, because the component has to be able
    // to restart it.
    EXPECT_TRUE(open->GetTween().IsActive());

    // A restart goes back to the start value taken the first time.
    open->Restart();
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 1);
    // The delay runs again after a restart: the first frame is spent on it and the second reaches
    // half the duration, 1 + (2 - 1) * 0.5 = 1.5.
    Step(0.25f, 2);
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 1.5f);
    // Completing without callbacks, as a window's stop does.
    open->Complete(false);
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 2);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenAnimationTest, AutoplayStartsWithTheObjectAndLoopsUntilStopped) {
    GameObject* go = GameObject::Create("Pointer");
    TweenAnimation* idle = go->AddComponent<TweenAnimation>();
    idle->id = "idle";
    idle->kind = TweenKind::LocalMove;
    idle->endValue = {0, 10, 0};
    idle->relative = true;
    idle->duration = 0.5f;
    idle->ease = Ease::Linear;
    idle->loops = -1;
    idle->loopType = LoopType::Yoyo;
    Step(0.25f);  // Start builds and plays; it advances from the next frame
    // One 0.5 s loop rises by the relative 10 units; the next pair of frames is the yoyo loop back
    // to 0.
    Step(0.25f, 2);
    EXPECT_FLOAT_EQ(go->transform().localPosition().y, 10);
    Step(0.25f, 2);
    EXPECT_FLOAT_EQ(go->transform().localPosition().y, 0);
    EXPECT_TRUE(idle->IsPlaying());
    // The component's id is also the id of its tween, so the static call finds it and returns the
    // number killed.
    EXPECT_EQ(Tweens::Kill("idle"), 1);
    EXPECT_FALSE(idle->IsPlaying());
}

TEST_F(TweenAnimationTest, BuildsOnDemandWhileTheObjectIsInactive) {
    GameObject* go = GameObject::Create("Hidden");
    go->SetActive(false);
    TweenAnimation* show = AddScale(*go, "show", 0, false);
    show->from = true;  // grows from 0 to the scale it has
    // No frame has run and the object is inactive, so Restart itself has to build the tween. The
    // from value 0 is applied at once, before a Step.
    show->Restart();
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 0);
    Step(0.25f, 2);
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 1);
}

TEST_F(TweenAnimationTest, FadesTheGroupBeforeTheImageAndLogsWhenThereIsNothingToFade) {
    GameObject* go = GameObject::Create("Button");
    auto* image = go->AddComponent<UI::Image>();
    auto* group = go->AddComponent<UI::CanvasGroup>();
    auto* fade = go->AddComponent<TweenAnimation>();
    fade->id = "hide";
    fade->kind = TweenKind::Fade;
    fade->duration = 0.5f;
    fade->endFloat = 0;
    // The first frame builds the tween and the other two run its 0.5 s.
    Step(0.25f, 3);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    // The image was added first, yet the group is the one faded and the image keeps its alpha.
    EXPECT_FLOAT_EQ(image->color().a, 1);

    GameObject* bare = GameObject::Create("Bare");
    auto* broken = bare->AddComponent<TweenAnimation>();
    broken->id = "fade";
    broken->kind = TweenKind::Fade;
    Step(0.25f);
    EXPECT_TRUE(log->Contains("TweenAnimation 'fade' on Bare: no canvas group, image or text to fade"));
    EXPECT_FALSE(broken->GetTween());
    // With nothing to fade there is no tween, and Restart does not change that.
    broken->Restart();
    EXPECT_FALSE(broken->IsPlaying());
}

TEST_F(TweenAnimationTest, DiesWithItsObjectAndClonesTheDefinition) {
    GameObject* original = GameObject::Create("Icon");
    AddScale(*original, "IncScale", 3, false);
    GameObject* copy = Instantiate(*original);
    auto* copied = copy->GetComponent<TweenAnimation>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->id, "IncScale");
    copied->Restart();
    Step(0.25f, 2);
    EXPECT_FLOAT_EQ(copy->transform().localScale().x, 3);
    // The clone has a tween of its own, so playing it leaves the original at scale 1.
    EXPECT_FLOAT_EQ(original->transform().localScale().x, 1);

    // The handle is taken before the object goes, and the restart makes sure the tween is running
    // when its target is destroyed.
    Tween tween = copied->GetTween();
    copied->Restart();
    Destroy(copy);
    Step(0.25f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(log->Count(LogType::Error) + log->Count(LogType::Exception), 0u);
}

}  // namespace
