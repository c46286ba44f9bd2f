/*
 * Checks toggles, toggle groups, sliders, text and images on the fixture's canvas. The toggle and
 * slider tests subscribe a recorder to onValueChanged and then change the widget through setters
 * and, outside the group test, through taps as well. The recorded list shows which changes
 * notified and which stayed silent.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace UiTesting;
using TestSupport::Step;

namespace {

using Widgets = UiTest;

TEST_F(Widgets, ToggleNotifiesOnlyOnChangeAndNotWithoutNotify) {
    auto* toggle = MakeRect("Toggle", canvas->transform(), {}, {100, 100})->AddComponent<Toggle>();
    std::vector<bool> seen;
    toggle->onValueChanged().Subscribe([&](bool on) { seen.push_back(on); });

    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle->isOn());
    Step();
    // The silent call above left the toggle off, so this tap turns it on and gives the second
    // `true` in `seen`; the repeated SetIsOn(true) added nothing.
    Tap(kCentre);
    EXPECT_TRUE(toggle->isOn());
    toggle->SetInteractable(false);
    Tap(kCentre);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
}

TEST_F(Widgets, ToggleGroupKeepsOneOn) {
    auto* group = canvas->gameObject().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        auto* t =
            MakeRect("T" + std::to_string(i), canvas->transform(), {}, {10, 10})->AddComponent<Toggle>();
        t->SetGroup(group);
        t->onValueChanged().Subscribe(
            [&seen, i](bool on) { seen.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }

    toggles[0]->SetIsOn(true);
    // The group switches 0 off, with notification, before 2 reports, hence "0-" ahead of "2+".
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"0+", "0-", "2+"}));

    // The one on stays on unless switching off is allowed.
    toggles[2]->SetIsOn(false);
    EXPECT_TRUE(toggles[2]->isOn());
    group->SetAllowSwitchOff(true);
    toggles[2]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());

    group->SetAllowSwitchOff(false);
    toggles[1]->SetIsOnWithoutNotify(true);
    // Turning a member on silently still makes the group switch the other one off.
    toggles[0]->SetIsOnWithoutNotify(true);
    EXPECT_FALSE(toggles[1]->isOn());
    // This works even while switching off is not allowed, and it notifies: toggle 0 came on
    // silently, so the closing "0-" can only come from here.
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(seen.back(), "0-");
}

TEST_F(Widgets, SliderClampsRoundsAndNotifies) {
    auto* slider = MakeRect("Slider", canvas->transform(), {}, {400, 40})->AddComponent<Slider>();
    std::vector<float> seen;
    slider->onValueChanged().Subscribe([&](float v) { seen.push_back(v); });

    slider->SetMaxValue(10);
    slider->SetValue(7.5f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.75f);
    // Clamped to 10 in silence, so `seen` goes from 7.5 straight to 4.
    slider->SetValueWithoutNotify(12);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    slider->SetMaxValue(4);  // the value follows the bound, with notification
    slider->SetWholeNumbers(true);
    // 0.4 of the range 0 to 4 is 1.6, which whole numbers round to 2.
    slider->SetNormalizedValue(0.4f);
    EXPECT_FLOAT_EQ(slider->value(), 2);
    slider->SetValue(2.2f);  // rounds to the same value: no notification
    EXPECT_EQ(seen, (std::vector<float>{7.5f, 4, 2}));

    // A press sets the value from the pointer's place across the slider.
    Step();
    // The slider is 400 wide around the centre: +200 is its right edge, giving 4, and -100 lies a
    // quarter of the way in, giving 0.25 * 4 = 1.
    Tap(kCentre + Vector2{200, 0});
    EXPECT_FLOAT_EQ(slider->value(), 4);
    Tap(kCentre + Vector2{-100, 0});
    EXPECT_FLOAT_EQ(slider->value(), 1);

    // With both bounds at 3 the range has no width to divide by; the normalized value is then 0.
    slider->SetMinValue(3);
    slider->SetMaxValue(3);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0);
}

TEST_F(Widgets, GraphicsKeepTheirState) {
    auto* text = MakeRect("Label", canvas->transform(), {}, {100, 100}, false)->AddComponent<Text>();
    text->SetText("<color=#FF0000>Привет</color> мир");
    EXPECT_EQ(text->text(), "<color=#FF0000>Привет</color> мир");

    auto* image = MakeRect("Icon", canvas->transform(), {}, {100, 100})->GetComponent<Image>();
    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
    image->SetColor({1, 0, 0, 0.5f});
    EXPECT_FLOAT_EQ(image->color().a, 0.5f);

    SpriteTable::Register("coin", {64, 32});
    image->SetSprite("coin");
    image->SetNativeSize();
    EXPECT_EQ(image->transform().sizeDelta(), (Vector2{64, 32}));
    // A sprite with no registered size keeps the rect at 64x32 and logs a line.
    image->SetSprite("unknown");
    image->SetNativeSize();
    EXPECT_EQ(image->transform().sizeDelta(), (Vector2{64, 32}));
    EXPECT_TRUE(log->ContainsSubstring("no size known for sprite 'unknown'"));

    // Registered sizes outlive a single image, so the reset has to empty the table.
    Engine::Application::Reset();
    EXPECT_FALSE(SpriteTable::Size("coin"));
}

}  // namespace
