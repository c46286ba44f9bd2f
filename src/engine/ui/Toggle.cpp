/*
 * Keeps grouped toggles exclusive: a toggle turning on makes its group turn the others off through
 * the same Set that guards the last one on. The rules apply only while the group, and for Set the
 * toggle too, is active and enabled.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace Engine::UI {

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const {
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [&](const Ref<Toggle>& t) { return t && t != &toggle && t->isOn(); });
}

void ToggleGroup::SetAllTogglesOff() {
    // Without this temporary permission, Set would refuse to turn off the last toggle that is on.
    const bool allowed = allowSwitchOff_;
    allowSwitchOff_ = true;
    // Loops over a copy because listeners run inside Set and may add or remove toggles of the
    // group.
    for (const Ref<Toggle>& t : std::vector<Ref<Toggle>>(toggles_))
        if (t) t->Set(false, true);
    allowSwitchOff_ = allowed;
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end())
        toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    // References that have gone null are dropped on the same pass.
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
    for (const Ref<Toggle>& t : std::vector<Ref<Toggle>>(toggles_))
        if (t && t != &on) t->Set(false, notify);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
    group_ = group;
    if (!group) return;
    group->Register(*this);
    // A toggle that joins while on wins over the one already on in the group.
    if (isOn_ && group->isActiveAndEnabled()) group->NotifyToggleOn(*this, true);
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    ToggleGroup* group = group_.Get();
    const bool grouped = group && group->isActiveAndEnabled() && isActiveAndEnabled();
    // The last toggle on in a group that must keep one on stays on.
    if (grouped && !value && !group->allowSwitchOff() && !group->AnyOtherOn(*this)) return;
    // Must come before the group is told: the others ask AnyOtherOn when turning off, and would
    // refuse if this toggle didn't count as on yet.
    isOn_ = value;
    if (grouped && value) group->NotifyToggleOn(*this, notify);
    // Raised last, so listeners of the toggles turned off hear first and this one's listeners see
    // the group settled.
    if (notify) onValueChanged_.Raise(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace Engine::UI
