/*
 * Drives a slider from whole numbers and writes its fill as a percentage. SetData sets the range
 * and moves the value, at once or through a tween; SetValue turns the slider's position into the
 * label's text.
 */
#include "ui/UIProgressBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/tween/Tween.h"

namespace {

constexpr float kGlideSeconds = 0.6f;

}  // namespace

Engine::UI::Slider* UIProgressBar::Slider() {
    if (!_slider) _slider = GetComponent<Engine::UI::Slider>();
    return _slider.Get();
}

void UIProgressBar::SetData(int maxValue, int needValue, int oldValue, bool needAnimation, bool) {
    Engine::UI::Slider* slider = Slider();
    if (!slider) return;
    // A negative maximum becomes 0 here, because std::clamp needs an upper bound that is not below
    // the lower one.
    const int top = std::max(maxValue, 0);
    slider->SetMaxValue(static_cast<float>(maxValue));
    const float from = static_cast<float>(std::clamp(oldValue, 0, top));
    const float to = static_cast<float>(std::clamp(needValue, 0, top));
    // A glide still running from an earlier call would go on writing its own values.
    Engine::Tweens::Kill(*slider);
    if (!needAnimation) {
        slider->SetValue(to);
        return;
    }
    slider->SetValue(from);
    const Engine::Ref<Engine::UI::Slider> bar(slider);
    Engine::Tweens::To<float>([bar] { return bar ? bar->value() : 0.0f; },
                              [bar](float value) {
                                  if (bar) bar->SetValue(value);
                              },
                              to, kGlideSeconds)
        .SetTarget(slider);
}

void UIProgressBar::SetValue(Engine::UI::Slider& slider) {
    // Rounds to the nearest whole number: 0.256 shows "26%".
    if (textElement) textElement->SetText(std::to_string(std::lround(slider.normalizedValue() * 100)) + "%");
}
