/*
 * Scrolls content by comparing the screen rects of viewport and content, one axis at a time. Drags
 * and normalized positions both become a pixel movement that goes through MoveContent, which
 * clamps it, converts it to the units of the content's parent and raises the event. A separate
 * walk up the parents intersects viewports for clipping.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/ui/RectTransformUtility.h"

namespace Engine::UI {

namespace {

// Along one axis, in screen pixels: the viewport's and the content's lower edges and sizes.
struct Span {
    float viewMin, viewSize, contentMin, contentSize;
    // The length of content that doesn't fit in the view; zero or negative means there is nothing
    // to scroll.
    float hidden() const { return contentSize - viewSize; }
};

Span AxisSpan(const Rect& view, const Rect& content, int axis) {
    return axis == 0 ? Span{view.x, view.width, content.x, content.width}
                     : Span{view.y, view.height, content.y, content.height};
}

// A view from 0 to 100 over content starting at -50 with size 300 hides 200, so the position is 50
// / 200 = 0.25.
float Normalized(const Span& s) {
    return s.hidden() > 0 ? (s.viewMin - s.contentMin) / s.hidden() : 0;
}

// The movement along the axis, kept so that the content covers the viewport.
float ClampedMove(const Span& s, float pixels) {
    // Content smaller than the view would also reverse the bounds below, which std::clamp doesn't
    // permit.
    if (s.hidden() <= 0) return 0;
    // The content's lower edge may lie between viewMin - hidden and viewMin. With that range at
    // -200 to 0 and the edge at -50, a move of 80 is cut to 50.
    return std::clamp(s.contentMin + pixels, s.viewMin - s.hidden(), s.viewMin) - s.contentMin;
}

}  // namespace

Vector2 ScrollRect::normalizedPosition() const {
    const Transform* content = this->content();
    if (!content) return {};
    const Rect view = RectTransformUtility::ScreenRect(transform());
    const Rect rect = RectTransformUtility::ScreenRect(*content);
    return {Normalized(AxisSpan(view, rect, 0)), Normalized(AxisSpan(view, rect, 1))};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    const Transform* content = this->content();
    if (!content) return;
    const Rect view = RectTransformUtility::ScreenRect(transform());
    const Rect rect = RectTransformUtility::ScreenRect(*content);
    Vector2 pixels;
    for (int axis = 0; axis < 2; ++axis) {
        const Span s = AxisSpan(view, rect, axis);
        const float target = Mathf::Clamp01(axis == 0 ? position.x : position.y);
        // The inverse of Normalized: solves for the lower edge that gives the target, then takes
        // the distance to it.
        const float move = s.hidden() > 0 ? s.viewMin - target * s.hidden() - s.contentMin : 0;
        (axis == 0 ? pixels.x : pixels.y) = move;
    }
    MoveContent(pixels);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition({value, verticalNormalizedPosition()});
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition({horizontalNormalizedPosition(), value});
}

void ScrollRect::OnDrag(PointerEventData& e) {
    // The axis switches limit drags only; setting a normalized position moves the content on
    // either axis.
    MoveContent({horizontal_ ? e.delta.x : 0, vertical_ ? e.delta.y : 0});
}

void ScrollRect::MoveContent(Vector2 pixels) {
    Transform* content = this->content();
    if (!content) return;
    const Rect view = RectTransformUtility::ScreenRect(transform());
    const Rect rect = RectTransformUtility::ScreenRect(*content);
    const Vector2 move{ClampedMove(AxisSpan(view, rect, 0), pixels.x),
                       ClampedMove(AxisSpan(view, rect, 1), pixels.y)};
    // A move clamped away entirely, such as a drag against the end, raises no event.
    if (move == Vector2{}) return;
    // The anchored position is measured in the parent's space, so the content's own scale must not
    // enter the conversion.
    const Vector2 perUnit =
        content->parent() ? RectTransformUtility::PixelsPerUnit(*content->parent()) : Vector2{1, 1};
    if (perUnit.x == 0 || perUnit.y == 0) return;
    content->SetAnchoredPosition(content->anchoredPosition() +
                                 Vector2{move.x / perUnit.x, move.y / perUnit.y});
    // Read again after the move, so listeners get the clamped position and not the requested one.
    onValueChanged_.Raise(normalizedPosition());
}

std::optional<Rect> ScrollRect::ClipOf(const GameObject& object) {
    std::optional<Rect> clip;
    // The walk starts at the object itself, so a scroll view is clipped by its own viewport too.
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const auto* scroll = t->gameObject().GetComponent<ScrollRect>();
        if (!scroll || !scroll->isActiveAndEnabled()) continue;
        const Rect r = RectTransformUtility::ScreenRect(*t);
        if (!clip) {
            clip = r;
            continue;
        }
        const float x0 = std::max(clip->x, r.x), y0 = std::max(clip->y, r.y);
        const float x1 = std::min(clip->xMax(), r.xMax()), y1 = std::min(clip->yMax(), r.yMax());
        // Viewports that don't overlap give a rect of zero size, not an empty optional, which
        // would mean no clipping.
        clip = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    return clip;
}

}  // namespace Engine::UI
