/*
 * Draws the highlights of a tutorial step and hands pointer and camera requests to the controllers
 * that carry them out. ShowTargets turns keys into objects through the target finder, instantiates
 * the template for each object found and calls Init, which builds a button area and, for interface
 * elements, a copy. LateUpdate then places both from the original again and again. A tap on the
 * button area runs ClickOnTarget, which passes it to the original and then runs the step's action
 * if the target is clickable. A later ShowTargets with keys, or HideTargets, destroys the earlier
 * highlights.
 */
#include "tutorial/UITargetController.h"

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tutorial/OverlayPieces.h"
#include "tutorial/TutorialData.h"
#include "tutorial/UIPointerController.h"

namespace FUE {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::UI::RectTransformUtility;

namespace {

// What a player sees of an element: its rects, images and labels, without its behaviour.
GameObject& CopyLook(const GameObject& original, Transform& parent) {
    GameObject* copy = GameObject::Create(original.name(), &parent);
    copy->SetActive(original.activeSelf());
    const Transform& from = original.transform();
    Transform& to = copy->transform();
    to.SetLocalScale(from.localScale());
    // A plain transform stays plain here, and LateUpdate skips such children when it mirrors
    // rects.
    if (from.IsRect()) to.MakeRect() = from.rect();
    if (const auto* image = original.GetComponent<Engine::UI::Image>()) {
        auto* made = copy->AddComponent<Engine::UI::Image>(*image);
        made->SetRaycastTarget(false);
    }
    if (const auto* label = original.GetComponent<Engine::UI::Text>()) {
        auto* made = copy->AddComponent<Engine::UI::Text>(*label);
        made->SetRaycastTarget(false);
    }
    // A control is drawn as one, pressable or not as the original; as its images take no rays, the copy
    // takes no taps.
    if (const auto* control = original.GetComponent<Engine::UI::Selectable>())
        copy->AddComponent<Engine::UI::Selectable>()->SetInteractable(control->IsInteractable());
    // Children are copied in order, so child i of the copy stands for child i of the original.
    // LateUpdate pairs them by that index.
    for (int c = 0; c < from.childCount(); ++c) CopyLook(from.GetChild(c)->gameObject(), to);
    return *copy;
}

}  // namespace

// Works back from pixels to the parent's units. With the parent's corner at 0,0, 2 pixels per
// unit, scale 1 and a centred pivot, the rectangle {100, 200, 300, 100} gives a size of 150 by 50
// and a position of (100 + 150) / 2 = 125 by (200 + 50) / 2 = 125.
void PlaceOnScreen(Transform& t, const Engine::UI::Rect& screen, Vector2 pivot, Engine::Vector3 scale) {
    Transform* parent = t.parent();
    const Engine::UI::Rect box = parent ? RectTransformUtility::ScreenRect(*parent) : Engine::UI::Rect{};
    const Vector2 perUnit = parent ? RectTransformUtility::PixelsPerUnit(*parent) : Vector2{1, 1};
    // A parent or scale collapsed to zero gives 0 here instead of an infinite size or position.
    const auto over = [](float a, float b) { return b != 0 ? a / b : 0; };
    // With both anchors on one corner of the parent, the size delta is the whole size and the
    // anchored position is a plain offset from that corner.
    t.SetAnchorMin({0, 0});
    t.SetAnchorMax({0, 0});
    t.SetPivot(pivot);
    t.SetLocalScale(scale);
    // The local scale multiplies the size again when drawn, so it is divided out: 300 pixels at 2
    // per unit and scale 0.5 need 300 units.
    t.SetSizeDelta({over(screen.width, perUnit.x * scale.x), over(screen.height, perUnit.y * scale.y)});
    t.SetAnchoredPosition({over(screen.x + pivot.x * screen.width - box.x, perUnit.x),
                           over(screen.y + pivot.y * screen.height - box.y, perUnit.y)});
}

// Only the animation key is carried over. The animation controller reference stays empty, so Init
// looks one up on the instance's own object.
std::unique_ptr<Engine::Component> FUETarget::Clone() const {
    auto copy = std::make_unique<FUETarget>();
    copy->_pulseAnimationKey = _pulseAnimationKey;
    return copy;
}

void FUETarget::Init(GameObject& target, bool pulse, bool click, Core::Action action) {
    _originalTarget = &target;
    // An island or field object draws itself: only an interface element gets a copy.
    if (target.transform().IsRect()) {
        GameObject& copy = CopyLook(target, transform());
        // CopyLook repeats the original's own active flag, so the root is switched on here;
        // inactive children stay inactive.
        copy.SetActive(true);
        // The copy goes behind the template's own children, and the button area created next comes
        // in front of it.
        copy.transform().SetAsFirstSibling();
        _targetClone = &copy;
    }
    GameObject* area = GameObject::Create(kButtonAreaName, &transform());
    area->AddComponent<Engine::UI::Graphic>();
    area->AddComponent<Engine::UI::Button>()->onClick().Subscribe([this] { ClickOnTarget(); });
    _targetBtnRect = area;
    // Gives the copy and the button area their place before the first regular update, so they do
    // not start out where they were created.
    LateUpdate();
    if (!_animationController) _animationController = GetComponent<UI::AnimationController>();
    if (pulse && _animationController) _animationController->PlayAnimation(_pulseAnimationKey);
    _clickOnTarget = click;
    _targetAction = std::move(action);
}

// Once the target is gone the highlight keeps its last place; it is the controller that destroys
// it.
void FUETarget::LateUpdate() {
    GameObject* target = _originalTarget.Get();
    if (!target) return;
    Transform& from = target->transform();
    if (!from.IsRect()) {
        // The button area is a square of the screen around the object's point through the main camera.
        const Engine::Camera* camera = Engine::Camera::main();
        if (!camera || !_targetBtnRect) return;
        const Engine::Vector3 point = camera->WorldToScreenPoint(from.position());
        // The side grows with the screen height: at 2400 pixels it is 200 * 2400 / 1920 = 250
        // pixels.
        const float side = kWorldTapSize * static_cast<float>(Engine::Screen::height()) / kWorldTapHeight;
        PlaceOnScreen(_targetBtnRect->transform(), {point.x - side / 2, point.y - side / 2, side, side},
                      {0.5f, 0.5f}, {1, 1, 1});
        return;
    }
    const Engine::UI::Rect screen = RectTransformUtility::ScreenRect(from);
    // The screen rectangle already includes the target's scale, so the button area uses scale 1.
    // The copy below takes the target's local scale instead, because its children keep the
    // original's unscaled sizes.
    if (_targetBtnRect) PlaceOnScreen(_targetBtnRect->transform(), screen, from.pivot(), {1, 1, 1});
    if (!_targetClone) return;
    Transform& copy = _targetClone->transform();
    PlaceOnScreen(copy, screen, from.pivot(), from.localScale());
    // The original may have gained or lost children since it was copied, so only indexes present
    // in both are paired. Only this first level is followed; deeper children keep the layout
    // CopyLook gave them.
    const int children = std::min(from.childCount(), copy.childCount());
    for (int c = 0; c < children; ++c) {
        Transform& source = *from.GetChild(c);
        Transform& mirror = *copy.GetChild(c);
        if (!source.IsRect() || !mirror.IsRect()) continue;
        mirror.SetLocalPosition(source.localPosition());
        mirror.SetAnchoredPosition(source.anchoredPosition());
        mirror.SetSizeDelta(source.sizeDelta());
    }
}

void FUETarget::ClickOnTarget() {
    // The target's click may end the tutorial and destroy this highlight.
    const Core::Action action = _clickOnTarget ? _targetAction : nullptr;
    // The tap goes first and the step's action second. No member may be read after this call,
    // which is why the action is a local copy. If the target is gone, the action still runs.
    if (GameObject* target = _originalTarget.Get()) PassTapTo(*target);
    if (action) action();
}

// Highlights whose object has been destroyed are skipped, so the result can be shorter than the
// number of targets shown.
std::vector<FUETarget*> UITargetController::ActiveTargets() const {
    std::vector<FUETarget*> targets;
    for (const Engine::Ref<FUETarget>& target : _activeTargetsList)
        if (target) targets.push_back(target.Get());
    return targets;
}

void UITargetController::ShowTargets(const std::vector<std::string>& targetKeys,
                                     const std::vector<bool>& clickOnTargets,
                                     const std::vector<bool>& pulseTargets,
                                     Core::Action clickOnTargetAction) {
    // Without keys the highlights already on screen stay; they are destroyed only when there is a
    // new set to show.
    if (targetKeys.empty()) return;
    DestroyTargets();
    // Without a finder the list is empty, so each non-empty key below is logged as not found.
    const std::vector<GameObject*> targets =
        _targetFinder ? _targetFinder->GetTargets(targetKeys) : std::vector<GameObject*>();
    bool missingClick = false;
    for (std::size_t i = 0; i < targetKeys.size(); ++i) {
        if (targetKeys[i].empty()) continue;
        // Entry i belongs to key i, and a result shorter than the keys counts as missing targets.
        GameObject* target = i < targets.size() ? targets[i] : nullptr;
        const bool click = Core::FlagAt(clickOnTargets, i);
        if (!target) {
            Engine::Debug::LogError("FUE Target not found. Target key: " + targetKeys[i]);
            // A missing target that was only to be looked at is just logged; one that had to be
            // clicked would leave the step waiting.
            missingClick = missingClick || click;
            continue;
        }
        if (!_targetRootTemplate) continue;
        GameObject& templ = _targetRootTemplate->gameObject();
        // The instance goes under the template's own parent and is switched on separately, so the
        // template itself can stay inactive.
        GameObject* made = Engine::Instantiate(templ, templ.transform().parent(), true);
        made->SetActive(true);
        auto* highlight = made->GetComponent<FUETarget>();
        highlight->Init(*target, Core::FlagAt(pulseTargets, i), click, clickOnTargetAction);
        _activeTargetsList.emplace_back(highlight);
    }
    // Checked after the loop, so several missing targets cause one stop and the targets that were
    // found are still shown.
    if (missingClick) {
        Engine::Debug::LogError("[FUE] Stop Tutorial!");
        StartRoutine(RaiseStop());
    }
}

Engine::Routine UITargetController::RaiseStop() {
    // Raised inside the step's own showing, the stop would end the step being shown.
    co_await Engine::NextFrame();
    _stopTutorialEvent.Raise();
}

void UITargetController::PointOnTargets(const std::vector<std::string>& targetsKeys,
                                        const std::string& pointerType, float pointerScale,
                                        const std::string& pointerAction, float pointerYOffset,
                                        float pointerAngle) {
    // When there is nothing to point at, the call returns without touching a pointer that is
    // already shown.
    if (targetsKeys.empty() || !_targetFinder) return;
    const std::vector<GameObject*> targets = _targetFinder->GetTargets(targetsKeys);
    if (targets.empty() || !_pointerController) return;
    _pointerController->PointOn(targets, pointerType, pointerScale, pointerAction, pointerYOffset,
                                pointerAngle);
}

void UITargetController::StopPointing() {
    if (_pointerController) _pointerController->StopPointing();
}

// A failed lookup leaves the camera as it was, including a lock on an earlier target.
void UITargetController::CameraOnTarget(const std::string& targetKey) {
    GameObject* target = _targetFinder ? _targetFinder->GetTarget(targetKey) : nullptr;
    if (!target) {
        Engine::Debug::LogError("Target not found.");
        return;
    }
    if (_cameraController) _cameraController->LockOnTarget(target->transform());
}

void UITargetController::ReleaseCamera() {
    if (_cameraController) _cameraController->UnlockTarget();
}

// Undoes CameraOnTarget, PointOnTargets and ShowTargets in one call, whichever of them the step
// used.
void UITargetController::HideTargets() {
    ReleaseCamera();
    StopPointing();
    DestroyTargets();
}

void UITargetController::DestroyTargets() {
    for (const Engine::Ref<FUETarget>& target : _activeTargetsList)
        if (target) Engine::Destroy(target->gameObject());
    // Cleared at once, so ActiveTargets cannot hand out highlights that are on their way to being
    // destroyed.
    _activeTargetsList.clear();
}

}  // namespace FUE
