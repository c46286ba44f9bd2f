#pragma once

#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

// A value between minValue and maxValue (whole numbers when asked). A press or a drag on it while it is
// interactable sets the value from the pointer's place across its rect, left to right.
class Slider : public Selectable, public IDragHandler {
public:
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    // The bounds and rounding apply to the current value at once, with notification when it changes.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    void SetWholeNumbers(bool value);

    float value() const { return value_; }
    // Clamped to the bounds (and rounded); raises onValueChanged when the value changes.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value's place between the bounds, 0 to 1 (0 when the bounds are equal).
    float normalizedValue() const;
    void SetNormalizedValue(float value);
    Event<float>& onValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

private:
    void Set(float value, bool notify);
    void SetFromPointer(Vector2 screenPosition);

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Event<float> onValueChanged_;
};

}  // namespace Engine::UI
