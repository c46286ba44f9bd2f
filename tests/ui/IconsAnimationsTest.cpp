/*
 * Tests the controller that plays short animations on the HUD icons in turn, and the single
 * animations of an icon. Record runs frames and notes when an icon gets a new sequence, which
 * turns the timing of the whole cycle into a list of strings. The expected times show one walk
 * through the top, left and right lists and back to the top, with the bottom list repeating beside
 * it at its own pace. The other tests play an icon directly and read its position, scale, rotation
 * or alpha between frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShineEffect.h"
#include "support/EngineTest.h"
#include "ui/IconsAnimationsController.h"
#include "ui/SlotIcon.h"

namespace {

using Norvanes::InterfaceAnimations::IconsAnimationsController;
using Norvanes::InterfaceAnimations::SlotAnimationTypes;
using Norvanes::InterfaceAnimations::SlotIcon;
using TestSupport::Step;

// Twenty frames make a second, fine enough for start times rounded to a tenth.
constexpr float kDt = 0.05f;

class IconsAnimationsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        controller = Engine::GameObject::Create("HUD")->AddComponent<IconsAnimationsController>();
    }

    SlotIcon* Icon(const std::string& name, SlotAnimationTypes type = SlotAnimationTypes::Scale) {
        auto* object = Engine::GameObject::Create(name, &controller->transform());
        auto* icon = object->AddComponent<SlotIcon>();
        icon->_image =
            Engine::GameObject::Create("Image", &object->transform())->AddComponent<Engine::UI::Image>();
        icon->_animationType = type;
        // Only icons entered here are watched by Record, so each icon of a recorded test has to
        // come from this helper.
        names[icon] = name;
        return icon;
    }

    // Steps for `seconds` and returns "<name>@<time>" for every animation that started, time in seconds
    // since the recording began, rounded to a tenth.
    std::vector<std::string> Record(float seconds) {
        std::vector<std::string> started;
        // Rounded and not cut off, as a float quotient may fall just below the whole number: 17.2
        // / 0.05 has to give 344 frames.
        const int frames = static_cast<int>(std::lround(seconds / kDt));
        for (int f = 1; f <= frames; ++f) {
            Step(kDt);
            elapsed += kDt;
            std::vector<std::string> thisFrame;  // by name: the order within a frame is not observed
            for (auto& [icon, name] : names)
                if (icon->_sequence && icon->_sequence != seen[icon]) {
                    // A replay is recognised by its new sequence object. As seen outlives the
                    // call, an animation noted in one recording is not noted again in the next.
                    seen[icon] = icon->_sequence;
                    // std::to_string writes six decimals, so the first four characters give "3.00"
                    // below ten seconds and "11.0" from ten on.
                    thisFrame.push_back(name + "@" +
                                        std::to_string(std::lround(elapsed * 10) / 10.0).substr(0, 4));
                }
            std::sort(thisFrame.begin(), thisFrame.end());
            started.insert(started.end(), thisFrame.begin(), thisFrame.end());
        }
        return started;
    }

    IconsAnimationsController* controller = nullptr;
    std::map<SlotIcon*, std::string> names;
    std::map<SlotIcon*, Engine::Sequence> seen;
    // Runs on over several Record calls, so later times count from the first recording and not
    // from the latest call.
    float elapsed = 0;
};

TEST_F(IconsAnimationsTest, TheMainCycleWalksTopLeftAndRightInItsTiming) {
    controller->_iconsTop = {Icon("top1"), Icon("top2")};
    controller->_iconsLeft = {Icon("left")};
    controller->_iconsRight = {Icon("right")};
    controller->_iconsBottom = {Icon("bottom")};
    controller->StartAnimationsCicle();
    controller->StartAnimationsCicle();  // a second start changes nothing
    // After a delay of 3 s the walk takes 2 s to the next icon of the same list, 3 s to the next
    // list and 5 s from the right list back to the top: 3, 5, 8, 11, 16. The bottom icon repeats
    // every 5 s, and its next turn at 18 s lies beyond the recording.
    EXPECT_EQ(Record(17.2f),
              (std::vector<std::string>{"bottom@3.00", "top1@3.00", "top2@5.00", "bottom@8.00", "left@8.00",
                                        "right@11.0", "bottom@13.0", "top1@16.0"}));
}

TEST_F(IconsAnimationsTest, HiddenIconsStillPlayButHandOnAfterTheShortWait) {
    SlotIcon* hidden = Icon("hidden");
    hidden->_canvasGroup = hidden->gameObject().AddComponent<Engine::UI::CanvasGroup>();
    // Barely below full alpha already counts as hidden.
    hidden->_canvasGroup->SetAlpha(0.99f);
    SlotIcon* noEffect = Icon("noEffect", SlotAnimationTypes::NONE);
    SlotIcon* unknown = Icon("unknown", static_cast<SlotAnimationTypes>(7));
    controller->_iconsTop = {hidden, noEffect, unknown, Icon("last")};
    // An icon without an animation starts no sequence, which keeps the bottom list out of the
    // record.
    controller->_iconsBottom = {Icon("bottom", SlotAnimationTypes::NONE)};
    controller->StartAnimationsCicle();
    // The first three icons together take 0.3 s, where a single visible one takes 2 s in the main
    // cycle. The two without a usable animation start no sequence, yet the walk goes on past them.
    EXPECT_EQ(Record(3.5f), (std::vector<std::string>{"hidden@3.00", "last@3.30"}));
    EXPECT_TRUE(log->Contains("[ERROR] Unknown animation type: <7> !"));
}

TEST_F(IconsAnimationsTest, StoppingLetsThePlayingPulseEndAndAStartBeginsWithTheDelay) {
    SlotIcon* first = Icon("first");
    controller->_iconsTop = {first, Icon("second")};
    controller->_iconsBottom = {Icon("bottom", SlotAnimationTypes::NONE)};
    controller->StartAnimationsCicle();
    ASSERT_EQ(Record(3.1f), std::vector<std::string>{"first@3.00"});
    controller->StopAnimationsCycle();
    EXPECT_FALSE(controller->IsCycling());
    // The second icon would have been due at 5 s, within these four seconds.
    EXPECT_EQ(Record(4), std::vector<std::string>{});
    EXPECT_FLOAT_EQ(first->_image->transform().localScale().x, 1.0f);  // the pulse ran to its end

    controller->StartAnimationsCicle();
    // The cycle starts again at 3.1 + 4 = 7.1 s, and the full delay of 3 s gives 10.1. It begins
    // with the first icon, not with the one that was next.
    EXPECT_EQ(Record(3.1f), std::vector<std::string>{"first@10.1"});
}

TEST_F(IconsAnimationsTest, AnEmptyBottomListOnlyWaits) {
    controller->_iconsTop = {Icon("top")};
    controller->StartAnimationsCicle();
    EXPECT_EQ(Record(3.1f), std::vector<std::string>{"top@3.00"});
}

TEST_F(IconsAnimationsTest, EachAnimationMovesTheIconAndComesBack) {
    SlotIcon* jump = Icon("jump", SlotAnimationTypes::JumpAndBendOver);
    // A resting place other than zero shows that the jump returns to where the icon stood and not
    // to the origin.
    jump->_image->transform().SetLocalPosition({0, 40, 0});
    EXPECT_FLOAT_EQ(jump->PlayAnimation(), SlotIcon::DURATION);
    Step(0.1f, 2);
    EXPECT_GT(jump->_image->transform().localPosition().y, 45);
    Step(0.1f, 6);
    EXPECT_FLOAT_EQ(jump->_image->transform().localPosition().y, 40);

    SlotIcon* turn = Icon("turn", SlotAnimationTypes::ParticleRotation);
    turn->PlayAnimation();
    Step(0.25f);
    EXPECT_GT(turn->_image->transform().localEulerAngles().z, 0);
    Step(0.25f, 4);
    EXPECT_FLOAT_EQ(turn->_image->transform().localEulerAngles().z, 0);

    SlotIcon* glow = Icon("glow", SlotAnimationTypes::Glow);
    // The returned time tells whether anything was played: MIN_DURATION if the needed part is
    // missing, DURATION once it is there.
    EXPECT_FLOAT_EQ(glow->PlayAnimation(), SlotIcon::MIN_DURATION);  // no overlay
    glow->_whiteImage = glow->gameObject().AddComponent<Engine::UI::CanvasGroup>();
    glow->_whiteImage->SetAlpha(0);
    EXPECT_FLOAT_EQ(glow->PlayAnimation(), SlotIcon::DURATION);
    // Halfway through, the overlay is at full alpha; after the second half it is clear again.
    Step(0.5f);
    EXPECT_FLOAT_EQ(glow->_whiteImage->alpha(), 1);
    Step(0.5f);
    EXPECT_FLOAT_EQ(glow->_whiteImage->alpha(), 0);

    SlotIcon* shine = Icon("shine", SlotAnimationTypes::ObliqueShine);
    EXPECT_FLOAT_EQ(shine->PlayAnimation(), SlotIcon::MIN_DURATION);  // no effect
    // Added after the first call and still found by the next one, so an earlier miss is not
    // remembered.
    auto* effect = shine->_image->gameObject().AddComponent<Engine::UI::ShineEffect>();
    EXPECT_FLOAT_EQ(shine->PlayAnimation(), SlotIcon::DURATION);
    EXPECT_EQ(effect->plays(), 1);
    shine->gameObject().SetActive(false);
    EXPECT_FLOAT_EQ(shine->PlayAnimation(), SlotIcon::MIN_DURATION);  // not active in the hierarchy
}

TEST_F(IconsAnimationsTest, AnInterruptedPulseKeepsTheScaleItReached) {
    SlotIcon* icon = Icon("icon");
    icon->PlayAnimation();
    Step(0.1f, 2);
    const float reached = icon->_image->transform().localScale().x;
    // Makes sure that the pulse is under way; at a scale of 1 the last check would prove nothing.
    ASSERT_GT(reached, 1.0f);
    // Unlike stopping the cycle, which lets a pulse finish, this cuts it off and does not restore
    // the scale.
    icon->ResetSequence();
    Step(0.1f, 5);
    EXPECT_FLOAT_EQ(icon->_image->transform().localScale().x, reached);
}

TEST_F(IconsAnimationsTest, CenterIconsShowAndHide) {
    controller->_canvasGroupLeft = Engine::GameObject::Create("L")->AddComponent<Engine::UI::CanvasGroup>();
    controller->_canvasGroupRight = Engine::GameObject::Create("R")->AddComponent<Engine::UI::CanvasGroup>();
    controller->HideCenterIcons();
    // No frame is run between the call and the checks, so hiding has to take effect at once. A
    // hidden group must also stop catching touches, which alpha alone does not do.
    for (auto* group : {controller->_canvasGroupLeft.Get(), controller->_canvasGroupRight.Get()}) {
        EXPECT_EQ(group->alpha(), 0);
        EXPECT_FALSE(group->blocksRaycasts());
    }
    controller->ShowCenterIcons();
    EXPECT_EQ(controller->_canvasGroupLeft->alpha(), 1);
    EXPECT_TRUE(controller->_canvasGroupRight->interactable());
}

}  // namespace
