#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Rect.h"

namespace ControlledLayout {

// A layout that positions its registered children only when told to (CalculateLayout), so that a list view
// can add many elements and lay them out once. Enabling it while dirty runs the layout.
class UIControlledLayout : public Engine::Component {
public:
    virtual void CalculateLayoutInputVertical() {}
    virtual void SetLayoutHorizontal() {}
    virtual void SetLayoutVertical() {}
    // The base only marks the layout clean.
    virtual void CalculateLayout() { m_dirty = false; }
    virtual void AddChild(Engine::Transform& child);
    virtual void AddChilds(const std::vector<Engine::Transform*>& children);
    // Removes the first occurrence.
    virtual void RemoveChild(Engine::Transform& child);
    // Removes every child that the list holds.
    virtual void RemoveChilds(const std::vector<Engine::Transform*>& children);

    void SetDirty() { m_dirty = true; }
    bool IsDirty() const { return m_dirty; }
    void Clear();
    // Registers the object's direct children, in sibling order: active rect children not ignoring layout.
    void GetChilds();
    // The registered children that still exist, in layout order.
    std::vector<Engine::Transform*> Children() const;

    Engine::UI::RectOffset padding;
    Engine::UI::TextAnchor childAlignment = Engine::UI::TextAnchor::UpperLeft;

protected:
    void OnEnable() override;

    // 0 horizontal, 1 vertical.
    float GetAlignmentOnAxis(int axis) const;
    // The inset where children that need `requiredSpaceWithoutPadding` start along the axis.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Anchors the child to the parent's left (axis 0) or top (axis 1) edge at `pos`, `size` long.
    static void SetChildAlongAxis(Engine::Transform* child, int axis, float pos, float size);
    static void SetChildAlongAxis(Engine::Transform* child, int axis, float pos);
    void SetLayoutInputForAxis(float totalSize, int axis);
    float GetTotalSize(int axis) const { return axis == 0 ? m_TotalSize.x : m_TotalSize.y; }
    // The object's own rectangle size.
    Engine::Vector2 RectSize() const;
    // Sets the own rectangle's size on the axis against its current anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    std::vector<Engine::Ref<Engine::GameObject>> rectChildren;
    bool m_dirty = false;
    Engine::Vector2 m_TotalSize{0, 0};
};

}  // namespace ControlledLayout
