/*
 * Puts hands or arrows on interface elements and world objects and keeps them there while the
 * targets move. The controller picks a template by type, clones it for each target and starts the
 * clone, which from then on places itself in every late update. Stopping fires the end animation
 * and forgets the pointers at once, but destroys them a second later, so an old set may still be
 * fading out beside a new one.
 */
#include "tutorial/UIPointerController.h"

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "tutorial/UITargetController.h"

namespace FUE {

using Engine::GameObject;
using Engine::Vector2;

// Only the settings are copied. The target and offset come with PointTo, which also finds the
// clone's own animation controller.
std::unique_ptr<Engine::Component> FUEPointer::Clone() const {
    auto copy = std::make_unique<FUEPointer>();
    copy->_endAnimationKey = _endAnimationKey;
    copy->_rotateParentIndex = _rotateParentIndex;
    return copy;
}

void FUEPointer::PointTo(GameObject& target, float scale, const std::string& action, float yOffset,
                         float angle) {
    gameObject().SetActive(true);
    _yOffset = yOffset;
    if (!_animationController) _animationController = GetComponent<UI::AnimationController>();
    if (!action.empty() && _animationController) _animationController->PlayAnimation(action);
    if (transform().childCount() > 0) {
        Engine::Transform& first = *transform().GetChild(0);
        // The size is multiplied, not set, so a second call on the same pointer would compound:
        // 1.5 twice makes 2.25. PointOn avoids this by using a fresh clone for each target.
        first.SetSizeDelta(first.sizeDelta() * scale);
    }
    _target = &target;
    if (_rotateParentIndex >= 0 && _rotateParentIndex < transform().childCount())
        transform().GetChild(_rotateParentIndex)->SetLocalEulerAngles({0, 0, angle});
    _targetIsUI = target.transform().IsRect();
    // Places the pointer now instead of leaving it at the template's position until the next late
    // update. The target and its kind must be set before this.
    LateUpdate();
}

void FUEPointer::End() {
    if (_animationController) _animationController->PlayAnimation(_endAnimationKey);
}

void FUEPointer::LateUpdate() {
    GameObject* target = _target.Get();
    // Once the target is gone the pointer stays where it last stood.
    if (!target) return;
    Engine::Transform& t = transform();
    Vector2 at;
    const auto* canvas = gameObject().GetComponentInParent<Engine::UI::Canvas>();
    if (_targetIsUI) {
        // The pointer stands on the target's pivot, wherever the target's canvas lies.
        const Engine::UI::Rect screen = Engine::UI::RectTransformUtility::ScreenRect(target->transform());
        const Vector2 pivot = target->transform().pivot();
        const float perUnit = canvas ? canvas->scaleFactor() : 1;
        // Screen pixels divided by the canvas scale give canvas units: a rect at x 100, 200 wide,
        // with pivot 0.5 gives 200 pixels, or 100 units at scale 2.
        at = Vector2{screen.x + pivot.x * screen.width, screen.y + pivot.y * screen.height} / perUnit;
    } else {
        const Engine::Camera* camera = Engine::Camera::main();
        if (!camera || Engine::Screen::width() <= 0) return;
        const Engine::Vector3 point = camera->WorldToScreenPoint(target->transform().position());
        // World targets are scaled by width on both axes: with a reference width of 1080 on a
        // screen 2160 wide, pixel 540 becomes 270.
        const float reference = canvas ? canvas->referenceResolution().x : 1;
        at = Vector2{point.x, point.y} * (reference / static_cast<float>(Engine::Screen::width()));
    }
    t.SetAnchorMin({0, 0});
    t.SetAnchorMax({0, 0});
    // An offset of 100 on a screen 1024 high adds 50.
    at.y += _yOffset * static_cast<float>(Engine::Screen::height()) / kOffsetHeight;
    t.SetAnchoredPosition(at);
}

Engine::Routine UIPointerController::DestroyLater(Engine::Ref<FUEPointer> pointer) {
    co_await Engine::WaitForSeconds(kDestroySeconds);
    // The pointer may have been destroyed during the wait, hence the reference is tested again.
    if (pointer) Engine::Destroy(pointer->gameObject());
}

std::vector<FUEPointer*> UIPointerController::ActivePointers() const {
    std::vector<FUEPointer*> pointers;
    for (const Engine::Ref<FUEPointer>& pointer : _activePointersList)
        if (pointer) pointers.push_back(pointer.Get());
    return pointers;
}

void UIPointerController::PointOn(const std::vector<GameObject*>& targets, const std::string& type,
                                  float scale, const std::string& action, float yOffset, float angle) {
    Engine::Debug::Log("Start Pointing");
    // These cases return before StopPointing, so pointers already shown stay up.
    if (targets.empty() || type.empty() || _pointerTemplates.empty()) return;
    StopPointing();
    // A type that is not listed falls back to the first template. With types "hand" and "arrow",
    // "arrow" gives 1 and an unknown name gives 0.
    std::size_t index = 0;
    for (std::size_t i = 0; i < _pointerTypes.size(); ++i)
        if (_pointerTypes[i] == type) {
            index = i;
            break;
        }
    FUEPointer* templ = index < _pointerTemplates.size() ? _pointerTemplates[index].Get() : nullptr;
    if (!templ) return;
    for (GameObject* target : targets) {
        if (!target) continue;
        GameObject& original = templ->gameObject();
        GameObject* made = Engine::Instantiate(original, original.transform().parent(), true);
        auto* pointer = made->GetComponent<FUEPointer>();
        pointer->PointTo(*target, scale, action, yOffset, angle);
        _activePointersList.emplace_back(pointer);
    }
    Active = true;
}

void UIPointerController::StopPointing() {
    Engine::Debug::Log("Stop Pointing");
    if (!Active) return;
    for (const Engine::Ref<FUEPointer>& pointer : _activePointersList) {
        if (!pointer) continue;
        pointer->End();
        // The delayed destruction needs an active object to run its routine; on an inactive one
        // the pointer is destroyed immediately.
        if (gameObject().activeInHierarchy())
            StartRoutine(DestroyLater(pointer));
        else
            Engine::Destroy(pointer->gameObject());
    }
    _activePointersList.clear();
    Active = false;
}

}  // namespace FUE
