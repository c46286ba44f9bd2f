/*
 * Finds where UI objects sit on the screen by recursing up the parent chain, then composing pivot
 * position, scale and rect on the way back down. The public queries each repeat that walk and read
 * a part of its result; nothing is cached, so a moved parent counts at the next call.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace Engine::UI {

namespace {

Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

// Where an object sits on the screen: the screen position of its pivot, the pixels per unit of its space and
// its rect relative to the pivot.
struct Placement {
    Vector2 origin;
    Vector2 scale{1, 1};
    Rect local;
};

Rect AroundPivot(Vector2 size, Vector2 pivot) {
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Placement Place(const Transform& t) {
    // A root canvas ends the recursion, so transforms above it have no effect. A 400 by 300 canvas
    // at factor 2 with a centred pivot gets origin (400, 300) and a local rect from (-200, -150).
    if (const Canvas* canvas = t.gameObject().GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        const Vector2 size = canvas->rectSize();
        const Vector2 pivot = t.IsRect() ? t.pivot() : Vector2{0.5f, 0.5f};
        const float factor = canvas->scaleFactor();
        return {Mul(size, pivot) * factor, {factor, factor}, AroundPivot(size, pivot)};
    }
    const Placement parent = t.parent() ? Place(*t.parent()) : Placement{};
    Vector2 pivotInParent;
    Rect local;
    if (t.IsRect()) {
        const RectData& r = t.rect();
        const Vector2 anchorMin = parent.local.min() + Mul(r.anchorMin, parent.local.size());
        const Vector2 anchorMax = parent.local.min() + Mul(r.anchorMax, parent.local.size());
        // Anchors 0 and 1 in a parent 200 wide with sizeDelta -20 give a width of 180.
        const Vector2 size = anchorMax - anchorMin + r.sizeDelta;
        pivotInParent = anchorMin + Mul(anchorMax - anchorMin, r.pivot) + r.anchoredPosition;
        local = AroundPivot(size, r.pivot);
    } else {
        // The local rect stays zero-size here, so the anchors of rect children all fall on this
        // point.
        pivotInParent = Vector2(t.localPosition());
    }
    const Vector3 s = t.localScale();
    return {parent.origin + Mul(parent.scale, pivotInParent), Mul(parent.scale, {s.x, s.y}), local};
}

}  // namespace

Rect RectTransformUtility::GetRect(const Transform& t) {
    return Place(t).local;
}

Vector2 RectTransformUtility::PixelsPerUnit(const Transform& t) {
    return Place(t).scale;
}

Rect RectTransformUtility::ScreenRect(const Transform& t) {
    const Placement p = Place(t);
    const Vector2 a = p.origin + Mul(p.scale, p.local.min());
    const Vector2 b = p.origin + Mul(p.scale, p.local.max());
    // A negative scale swaps the corners; ordering them keeps the size non-negative, as Contains
    // needs.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

bool RectTransformUtility::RectangleContainsScreenPoint(const Transform& t, Vector2 screenPoint) {
    return ScreenRect(t).Contains(screenPoint);
}

Vector2 RectTransformUtility::ScreenPointToLocalPoint(const Transform& t, Vector2 screenPoint) {
    const Placement p = Place(t);
    const Vector2 d = screenPoint - p.origin;
    // An axis scaled to zero has no inverse, so it reports 0 instead of dividing.
    return {p.scale.x != 0 ? d.x / p.scale.x : 0, p.scale.y != 0 ? d.y / p.scale.y : 0};
}

}  // namespace Engine::UI
