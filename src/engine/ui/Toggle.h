#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Toggle;

// Toggles of which at most one is on: a toggle of the group that turns on turns the others off. Unless
// switching off is allowed, the toggle that is on stays on when it is turned off while no other is on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }
    bool AnyTogglesOn() const;
    // Turns every toggle of the group off, with notification.
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void NotifyToggleOn(Toggle& on, bool notify);
    bool AnyOtherOn(const Toggle& toggle) const;

    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

// An on/off switch; a click on it while it is interactable flips it.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    Event<bool>& onValueChanged() { return onValueChanged_; }
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Event<bool> onValueChanged_;
};

}  // namespace Engine::UI
