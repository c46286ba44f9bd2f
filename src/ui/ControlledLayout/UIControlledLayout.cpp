/*
 * Keeps the list of registered children and supplies the geometry that concrete layouts build on.
 * Changes to the list through the add, remove and clear calls only mark the layout dirty;
 * positions change when CalculateLayout runs, either by request or on enabling. Layouts take the
 * living children from Children, find their starting inset with GetStartOffset and write each
 * rectangle through SetChildAlongAxis. Positions are measured from the left and top edges, growing
 * right and down.
 */
#include "ui/ControlledLayout/UIControlledLayout.h"

#include <algorithm>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransformUtility.h"

namespace ControlledLayout {

// Duplicates are not filtered: a child added twice takes two places in the layout, and RemoveChild
// frees one of them while RemoveChilds frees both.
void UIControlledLayout::AddChild(Engine::Transform& child) {
    rectChildren.emplace_back(&child.gameObject());
    m_dirty = true;
}

void UIControlledLayout::AddChilds(const std::vector<Engine::Transform*>& children) {
    for (Engine::Transform* child : children)
        if (child) rectChildren.emplace_back(&child->gameObject());
    m_dirty = true;
}

void UIControlledLayout::RemoveChild(Engine::Transform& child) {
    auto it = std::find(rectChildren.begin(), rectChildren.end(), &child.gameObject());
    if (it != rectChildren.end()) rectChildren.erase(it);
    m_dirty = true;
}

void UIControlledLayout::RemoveChilds(const std::vector<Engine::Transform*>& children) {
    std::erase_if(rectChildren, [&children](const Engine::Ref<Engine::GameObject>& registered) {
        return std::any_of(children.begin(), children.end(), [&registered](Engine::Transform* child) {
            return child && registered == &child->gameObject();
        });
    });
    m_dirty = true;
}

void UIControlledLayout::Clear() {
    m_dirty = true;
    rectChildren.clear();
}

// Replaces the whole list but leaves m_dirty as it was, so the caller has to request the layout or
// call SetDirty.
void UIControlledLayout::GetChilds() {
    rectChildren.clear();
    Engine::Transform& own = transform();
    for (int i = 0; i < own.childCount(); ++i) {
        Engine::Transform* child = own.GetChild(i);
        if (!child->IsRect() || !child->gameObject().activeSelf()) continue;
        const auto* marker = child->gameObject().GetComponent<Engine::UI::LayoutElement>();
        if (marker && marker->enabled() && marker->ignoreLayout()) continue;
        rectChildren.emplace_back(&child->gameObject());
    }
}

std::vector<Engine::Transform*> UIControlledLayout::Children() const {
    std::vector<Engine::Transform*> children;
    for (const auto& child : rectChildren)
        if (child) children.push_back(&child->transform());
    return children;
}

void UIControlledLayout::OnEnable() {
    if (m_dirty) CalculateLayout();
}

// The anchor's value is read as a 3 by 3 table, the remainder being the column and the quotient
// the row. A value of 5 gives 1 horizontally and 0.5 vertically.
float UIControlledLayout::GetAlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(childAlignment);
    return static_cast<float>(axis == 0 ? anchor % 3 : anchor / 3) * 0.5f;
}

// The free space left after the children and padding is shared out by the alignment. With 500
// available, 320 required and no padding, centring gives (500 - 320) * 0.5 = 90.
float UIControlledLayout::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    const float available = axis == 0 ? RectSize().x : RectSize().y;
    return (axis == 0 ? padding.left : padding.top) + (available - required) * GetAlignmentOnAxis(axis);
}

// The anchored position refers to the pivot, hence the pivot's share of the size. At pos 10, size
// 100 and pivot 0.5 the result is x = 60 or y = -60; y is negated because it grows upwards from
// the top anchor.
void UIControlledLayout::SetChildAlongAxis(Engine::Transform* child, int axis, float pos, float size) {
    if (!child) return;
    Engine::RectData& rect = child->MakeRect();
    if (axis == 0) {
        rect.anchorMin.x = rect.anchorMax.x = 0;
        rect.sizeDelta.x = size;
        rect.anchoredPosition.x = pos + size * rect.pivot.x;
    } else {
        rect.anchorMin.y = rect.anchorMax.y = 1;
        rect.sizeDelta.y = size;
        rect.anchoredPosition.y = -pos - size * (1 - rect.pivot.y);
    }
}

void UIControlledLayout::SetChildAlongAxis(Engine::Transform* child, int axis, float pos) {
    if (!child) return;
    const Engine::Vector2 size = Engine::UI::RectTransformUtility::GetRect(*child).size();
    SetChildAlongAxis(child, axis, pos, axis == 0 ? size.x : size.y);
}

void UIControlledLayout::SetLayoutInputForAxis(float totalSize, int axis) {
    (axis == 0 ? m_TotalSize.x : m_TotalSize.y) = totalSize;
}

Engine::Vector2 UIControlledLayout::RectSize() const {
    return Engine::UI::RectTransformUtility::GetRect(transform()).size();
}

// sizeDelta is the difference from the span between the anchors. In a parent 800 wide, a rect
// stretched from 0 to 1 needs 300 - 800 = -500 to become 300 wide; with equal anchors sizeDelta is
// the size itself.
void UIControlledLayout::SetSizeWithCurrentAnchors(int axis, float size) {
    Engine::RectData& rect = transform().MakeRect();
    const Engine::Transform* parent = transform().parent();
    const Engine::Vector2 parentSize =
        parent ? Engine::UI::RectTransformUtility::GetRect(*parent).size() : Engine::Vector2{};
    if (axis == 0)
        rect.sizeDelta.x = size - parentSize.x * (rect.anchorMax.x - rect.anchorMin.x);
    else
        rect.sizeDelta.y = size - parentSize.y * (rect.anchorMax.y - rect.anchorMin.y);
}

}  // namespace ControlledLayout
