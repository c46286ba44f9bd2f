#pragma once

#include <optional>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Rect.h"

namespace Engine::UI {

// A scroll view: its own rect is the viewport and a drag on it moves its content by the pointer's movement,
// on the axes it scrolls. Movement is clamped: the content never leaves an edge of the viewport inward, and
// content no larger than the viewport along an axis does not move along it. Normalized positions run from 0
// (content at its left or bottom end in view) to 1 (right or top end).
class ScrollRect : public Component, public IDragHandler {
public:
    Transform* content() const { return content_ ? &content_->transform() : nullptr; }
    void SetContent(Transform* content) { content_ = content ? &content->gameObject() : nullptr; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }

    Vector2 normalizedPosition() const;
    // Clamped to 0..1; raises onValueChanged when the content moves.
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);
    // The new normalized position after the content moved.
    Event<Vector2>& onValueChanged() { return onValueChanged_; }

    void OnDrag(PointerEventData& e) override;

    // The viewports of the switched-on scroll views over the object, intersected, in screen pixels; nothing
    // when it is in none. What lies outside is neither drawn nor tapped.
    static std::optional<Rect> ClipOf(const GameObject& object);

private:
    // Moves the content by screen pixels (each axis clamped) and notifies.
    void MoveContent(Vector2 pixels);

    Ref<GameObject> content_;
    bool horizontal_ = true;
    bool vertical_ = true;
    Event<Vector2> onValueChanged_;
};

}  // namespace Engine::UI
