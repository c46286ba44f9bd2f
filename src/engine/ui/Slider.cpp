/*
 * Keeps a number within its bounds and turns pointer positions into such numbers. Every change,
 * whether from code, a changed bound or the pointer, ends in Set, which clamps, rounds and
 * notifies.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine::UI {

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // Equal bounds would make the division below divide by zero.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0;
    return Mathf::Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, value));
}

void Slider::Set(float value, bool notify) {
    // The bounds may be in reverse order, for instance while they are being changed one by one;
    // std::clamp needs the lower first.
    value = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    if (wholeNumbers_) value = std::round(value);
    // Dragging within the same value stops here and raises nothing.
    if (value == value_) return;
    value_ = value;
    if (notify) onValueChanged_.Raise(value_);
}

void Slider::SetFromPointer(Vector2 screenPosition) {
    if (!IsInteractable()) return;
    const Rect rect = RectTransformUtility::GetRect(transform());
    if (rect.width <= 0) return;
    const Vector2 local = RectTransformUtility::ScreenPointToLocalPoint(transform(), screenPosition);
    // The rect's x is the left edge relative to the pivot. With width 200 and a centred pivot, a
    // local x of 50 gives (50 + 100) / 200 = 0.75.
    SetNormalizedValue((local.x - rect.x) / rect.width);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    SetFromPointer(e.position);
}

}  // namespace Engine::UI
