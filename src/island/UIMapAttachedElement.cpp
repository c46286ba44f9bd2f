/*
 * Pins an element to a map position by projecting that position through the island camera and
 * scaling the screen point to the parent rectangle. SetTarget chooses what to follow, OnEnable
 * caches the camera controller and the parent's rectangle, and UpdatePosition reads both to write
 * the anchored position. Without a cached controller, a camera or a screen of positive size the
 * element stays where it was.
 */
#include "island/UIMapAttachedElement.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/ui/RectTransformUtility.h"
#include "island/CameraController.h"

namespace {

using Engine::UI::RectTransformUtility;

// The lower-left and upper-right corners of the rectangle relative to its anchors.
Engine::Vector2 OffsetMin(const Engine::Transform& t) {
    // With an anchored x of 10, a width of 100 and a pivot x of 0.25, the corners lie at 10 - 25 =
    // -15 and 10 + 75 = 85.
    return t.anchoredPosition() -
           Engine::Vector2{t.sizeDelta().x * t.pivot().x, t.sizeDelta().y * t.pivot().y};
}
Engine::Vector2 OffsetMax(const Engine::Transform& t) {
    return t.anchoredPosition() +
           Engine::Vector2{t.sizeDelta().x * (1 - t.pivot().x), t.sizeDelta().y * (1 - t.pivot().y)};
}

// Clamped to low..high; low wins when the range is empty.
float Clamp(float value, float low, float high) {
    return std::max(low, std::min(value, high));
}

}  // namespace

void UIMapAttachedElement::SetTarget(Engine::Transform* targetTransform, Engine::Vector3 offset) {
    _targetTransform = targetTransform ? &targetTransform->gameObject() : nullptr;
    _offset = offset;
}

Engine::Vector3 UIMapAttachedElement::GetMapPosition() const {
    return _targetTransform ? _targetTransform->transform().position() + _offset : _offset;
}

void UIMapAttachedElement::OnEnable() {
    _cachedCameraController = CameraController::Instance();
    // Decided once per enabling: borders assigned later have no effect until the element is
    // enabled again, and the same holds for the parent's size read below.
    _useBordersRect = static_cast<bool>(bordersRectTransform);
    _parentRect = parentRectTransform ? RectTransformUtility::GetRect(parentRectTransform->transform())
                                      : Engine::UI::Rect{};
}

void UIMapAttachedElement::UpdatePosition() {
    if (!_cachedCameraController) return;
    const Engine::Camera* camera = _cachedCameraController->MainCamera();
    if (!camera || Engine::Screen::width() <= 0 || Engine::Screen::height() <= 0) return;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(GetMapPosition());
    // Screen pixels become parent units: at screen x 480 on a 1920 wide screen, a parent 960 wide
    // gives 240.
    x = _parentRect.width * screen.x / static_cast<float>(Engine::Screen::width());
    y = _parentRect.height * screen.y / static_cast<float>(Engine::Screen::height());
    if (_useBordersRect && bordersRectTransform && elementRectTransform) {
        const Engine::Transform& borders = bordersRectTransform->transform();
        const Engine::UI::Rect borderRect = RectTransformUtility::GetRect(borders);
        const Engine::UI::Rect ownRect = RectTransformUtility::GetRect(elementRectTransform->transform());
        x = Clamp(x, OffsetMin(borders).x, borderRect.width + OffsetMax(borders).x - ownRect.width);
        y = Clamp(y, OffsetMin(borders).y, borderRect.height - OffsetMax(borders).y - ownRect.height);
    }
    transform().SetAnchoredPosition({x, y});
}
