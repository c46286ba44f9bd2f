/*
 * Scrolls the row of trick slots step by step and dims the ones that leave the view. Each move
 * checks the content's measured position against an end limit, shifts it by one step and then
 * judges all slots again by their own positions. Everything is measured against
 * CanvasRectTransform, which has to be set first: without it width and positions are 0 and the
 * content does not move. The arrow clicks add hiding the popup's pointer and sending analytics.
 */
#include "island/UILayoutGroupElements.h"

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "island/UIDragonTricksPopup.h"

namespace {

using Engine::UI::RectTransformUtility;
using Action = Norvanes::Analytics::BackOfficeAnalytics::DragonTricksActionId;

// The pivot of the object's rectangle on the screen.
Engine::Vector2 ScreenPivot(const Engine::Transform& t) {
    const Engine::UI::Rect rect = RectTransformUtility::ScreenRect(t);
    // An object without a rectangle is measured at its centre.
    const Engine::Vector2 pivot = t.IsRect() ? t.pivot() : Engine::Vector2{0.5f, 0.5f};
    return {rect.x + rect.width * pivot.x, rect.y + rect.height * pivot.y};
}

void SetAlpha(Engine::GameObject* object, float alpha) {
    if (!object) return;
    if (auto* graphic = object->GetComponent<Engine::UI::Graphic>()) {
        Engine::Color color = graphic->color();
        color.a = alpha;
        graphic->SetColor(color);
    }
}

void SetButton(Engine::GameObject* object, bool enabled) {
    if (!object) return;
    if (auto* button = object->GetComponent<Engine::UI::Button>()) button->SetInteractable(enabled);
}

Engine::GameObject* Child(Engine::GameObject* object, int index) {
    // Null for a missing parent or child; SetAlpha and SetButton accept that and do nothing.
    if (!object || index >= object->transform().childCount()) return nullptr;
    return &object->transform().GetChild(index)->gameObject();
}

}  // namespace

float UILayoutGroupElements::CanvasWidth() const {
    if (!CanvasRectTransform) return 0;
    const Engine::Transform& canvas = CanvasRectTransform->transform();
    return RectTransformUtility::GetRect(canvas).width * canvas.localScale().x;
}

float UILayoutGroupElements::WorldX(const Engine::GameObject& object) const {
    if (!CanvasRectTransform) return 0;
    const Engine::Transform& canvas = CanvasRectTransform->transform();
    const float pixels = RectTransformUtility::PixelsPerUnit(canvas).x;
    if (pixels == 0) return 0;
    // The pixel distance between the two pivots, turned into canvas units: 340 pixels at 2 pixels
    // per unit give 170.
    return (ScreenPivot(object.transform()).x - ScreenPivot(canvas).x) / pixels;
}

void UILayoutGroupElements::MoveContent(float dx) {
    if (!_contentParrent) return;
    Engine::Transform& content = _contentParrent->transform();
    content.SetAnchoredPosition(content.anchoredPosition() + Engine::Vector2{dx, 0});
}

void UILayoutGroupElements::MoveToRight() {
    const float w = CanvasWidth();
    // The limit lies between the last two stops, so small rounding errors do not matter much. At a
    // width of 1000 a step is 169.3 and the content stops at 253.9, 84.6, -84.6 and -253.9; only
    // the last is past -234.5, where no further step is made.
    if (_contentParrent && WorldX(*_contentParrent) > -w / 4.2648f) MoveContent(-w / 5.908f);
    SlotsMoved();
}

void UILayoutGroupElements::MoveToLeft() {
    const float w = CanvasWidth();
    // At a width of 1000 the limit is 251.3, just below the starting stop of 253.9, so the content
    // does not go beyond its start.
    if (_contentParrent && WorldX(*_contentParrent) < w / 3.98f) MoveContent(w / 5.908f);
    SlotsMoved();
}

void UILayoutGroupElements::ResetPosition() {
    // Three steps cover the whole way between the ends; any that are not needed stop at the limit
    // in MoveToLeft.
    for (int i = 0; i < 3; ++i) MoveToLeft();
}

void UILayoutGroupElements::ClickOnLeftArrow() {
    if (_tricksPopup && _tricksPopup->Arrow) _tricksPopup->Arrow->SetActive(false);
    MoveToLeft();
    UIDragonTricksPopup::SendAction(Action::PressLeft);
}

void UILayoutGroupElements::ClickOnRightArrow() {
    if (_tricksPopup && _tricksPopup->Arrow) _tricksPopup->Arrow->SetActive(false);
    MoveToRight();
    UIDragonTricksPopup::SendAction(Action::PressRight);
}

void UILayoutGroupElements::SlotsMoved() {
    const float w = CanvasWidth();
    for (const auto& slot : layoutSlots) {
        if (!slot) continue;
        const float x = WorldX(*slot);
        // At a width of 1000 the view runs from -253.2 to 217.9. Slots at -169.3, 0 and 169.3 are
        // inside, while those two steps away, at 338.5 either side, are out.
        SetSlot(*slot, !(x > w / 4.59f || x < -w / 3.95f));
    }
}

void UILayoutGroupElements::SetSlot(Engine::GameObject& slot, bool inside) {
    Engine::GameObject* imageObjectChild = Child(&slot, 0);
    Engine::GameObject* lockFrameObjectChild = Child(&slot, 1);
    Engine::GameObject* lockObjectChild = Child(lockFrameObjectChild, 0);
    Engine::GameObject* checkObjectChild = Child(&slot, 2);
    // The lock state is read from the lock frame itself, so whoever changes it must call
    // SlotsMoved afterwards to update the fading.
    const bool locked = lockFrameObjectChild && lockFrameObjectChild->activeSelf();
    // Out of view an open slot goes half transparent, while a locked one loses slot and picture
    // altogether and keeps only its lock frame and lock at half.
    SetAlpha(&slot, inside ? 1 : locked ? 0 : 0.5f);
    SetAlpha(imageObjectChild, inside ? 1 : locked ? 0 : 0.5f);
    if (locked) {
        SetAlpha(lockFrameObjectChild, inside ? 1 : 0.5f);
        SetAlpha(lockObjectChild, inside ? 1 : 0.5f);
        SetButton(lockFrameObjectChild, inside);
    }
    SetAlpha(checkObjectChild, inside ? 1 : 0.5f);
    SetButton(imageObjectChild, inside);
}
