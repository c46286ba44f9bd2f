/*
 * Creates one pointer copy per non-null target under _root, keeps each on its target after every
 * frame's updates, and removes the set at once or after a fade. _pointers and _targets are filled
 * and cleared together, so an index means the same pair in both. A fading stop leaves the copies
 * in place; each one reports to TidyUp when it is done, and the whole set is destroyed once no
 * pointer in it is busy.
 */
#include "tutorial/legacy/FUEPointerController.h"

#include <algorithm>

#include "engine/Templates.h"
#include "tutorial/legacy/FUEOverlay.h"

namespace FUE {

namespace {

// The object of the copy that stands where `part` stands in the original.
Engine::GameObject* Counterpart(const Engine::GameObject& part, const Engine::GameObject& original,
                                Engine::GameObject& copy) {
    // Climbs from the part to the original, then takes the child with the same sibling index in
    // the copy at each level on the way back. A part that is child 0 of child 2 of the original
    // gives child 0 of child 2 of the copy. A part outside the original runs out of parents and
    // gives null.
    if (&part == &original) return &copy;
    const Engine::Transform* parent = part.transform().parent();
    if (!parent) return nullptr;
    Engine::GameObject* above = Counterpart(parent->gameObject(), original, copy);
    if (!above) return nullptr;
    Engine::Transform* same = above->transform().GetChild(part.transform().GetSiblingIndex());
    return same ? &same->gameObject() : nullptr;
}

}  // namespace

void FUEPointerController::PointTo(const std::vector<Engine::GameObject*>& targets,
                                   Engine::GameObject& pointerTemplate, float pointerScale) {
    Active = true;
    // A new call replaces the set on screen without a fade.
    DestroyPointers();
    const auto* original = pointerTemplate.GetComponent<FUE_OLD::FUEPointer>();
    if (!_root || !original) return;
    for (Engine::GameObject* target : targets) {
        if (!target) continue;
        Engine::GameObject* made = Engine::Instantiate(pointerTemplate, &_root->transform(), false);
        made->SetActive(true);
        if (made->transform().childCount() > 0) {
            Engine::Transform& first = *made->transform().GetChild(0);
            // Only the first child is resized: 100 x 80 with a pointerScale of 1.5 becomes 150 x
            // 120.
            first.SetSizeDelta(first.sizeDelta() * pointerScale);
        }
        auto* pointer = made->GetComponent<FUE_OLD::FUEPointer>();
        // Clone() leaves pointerImage empty, so the copy's own image is found by its place in the
        // hierarchy. This has to come before PointTo below, which skips its tweens when there is
        // no image.
        if (const Engine::UI::Image* image = original->pointerImage.Get())
            if (Engine::GameObject* same = Counterpart(image->gameObject(), pointerTemplate, *made))
                pointer->pointerImage = same->GetComponent<Engine::UI::Image>();
        _pointers.emplace_back(pointer);
        _targets.emplace_back(target);
        pointer->PointTo(*target, _fadeDuration);
    }
}

void FUEPointerController::PointWithArrow(const std::vector<Engine::GameObject*>& targets,
                                          float pointerScale) {
    if (_arrowTemplate) PointTo(targets, *_arrowTemplate, pointerScale);
}

void FUEPointerController::PointWithHand(const std::vector<Engine::GameObject*>& targets,
                                         float pointerScale) {
    if (_handTemplate) PointTo(targets, *_handTemplate, pointerScale);
}

void FUEPointerController::LateUpdate() {
    if (!Active) return;
    // A pair that has lost its pointer or its target is skipped but keeps its slot, so the other
    // indices still match.
    for (std::size_t i = 0; i < _pointers.size(); ++i)
        if (_pointers[i] && _targets[i]) FollowTarget(_pointers[i]->gameObject(), *_targets[i]);
}

void FUEPointerController::StopPointing(bool immediately) {
    if (!Active) return;
    if (!immediately) {
        bool fading = false;
        for (const Engine::Ref<FUE_OLD::FUEPointer>& pointer : _pointers) {
            if (!pointer) continue;
            fading = true;
            // The controller is held as a Ref and tested, since it may be gone when the fade ends.
            pointer->StopPointing(_fadeDuration, [self = Engine::Ref<FUEPointerController>(this), pointer] {
                if (self) self->TidyUp(pointer.Get());
            });
        }
        // Active stays true during the fade: LateUpdate keeps following the targets, and the later
        // StopPointing(true) from TidyUp gets past the check at the top.
        if (fading) return;
    }
    DestroyPointers();
    Active = false;
}

void FUEPointerController::TidyUp(const FUE_OLD::FUEPointer* finished) {
    // A pointer of a set shown before went with it; the set goes once none of it is busy.
    const bool shown = std::any_of(_pointers.begin(), _pointers.end(),
                                   [finished](const auto& pointer) { return pointer.Get() == finished; });
    // This depends on the finished pointer's own Busy being false by the time its callback runs;
    // otherwise the last one would hold up the removal.
    if (shown && !Busy()) StopPointing(true);
}

void FUEPointerController::DestroyPointers() {
    for (const Engine::Ref<FUE_OLD::FUEPointer>& pointer : _pointers)
        if (pointer) Engine::Destroy(pointer->gameObject());
    _pointers.clear();
    _targets.clear();
}

bool FUEPointerController::Busy() const {
    for (const Engine::Ref<FUE_OLD::FUEPointer>& pointer : _pointers)
        if (pointer && pointer->Busy) return true;
    return false;
}

}  // namespace FUE
