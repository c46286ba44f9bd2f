#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Rect.h"

namespace Engine::UI {

// Marks its object for the layout groups of its parent.
class LayoutElement : public Component {
public:
    // An ignored child keeps its place and the others are laid out as if it were not there.
    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool value);

private:
    bool ignoreLayout_ = false;
};

// Places the active children of its rect (those not ignoring layout) inside its rect less the padding,
// aligned by childAlignment. Children are anchored to the parent's top-left corner. Layout happens on
// request: at once through LayoutRebuilder::ForceRebuildLayoutImmediate, or in the LateUpdate phase after
// SetLayoutDirty (which enabling a group and changing its settings do).
class LayoutGroup : public Component {
public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(RectOffset padding);
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment);
    void SetLayoutDirty();

protected:
    void OnEnable() override { SetLayoutDirty(); }
    virtual void ApplyLayout() = 0;
    std::vector<Transform*> LayoutChildren() const;
    // Puts the child's rect `left` in from this rect's left edge and `top` down from its top edge, at `size`.
    static void PlaceChild(Transform& child, float left, float top, Vector2 size);

private:
    friend class LayoutRebuilder;

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

// Children in a row (horizontal) or a column (vertical) at their own sizes, `spacing` apart.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing);

protected:
    void Arrange(bool vertical);

private:
    float spacing_ = 0;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
protected:
    void ApplyLayout() override { Arrange(false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
protected:
    void ApplyLayout() override { Arrange(true); }
};

// Children in cells of cellSize, row by row from the upper left. The column count fits the width (Flexible),
// or is constraintCount (FixedColumnCount), or follows from constraintCount rows (FixedRowCount).
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size);
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing);
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint constraint);
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int count);

protected:
    void ApplyLayout() override;

private:
    Vector2 cellSize_{100, 100};
    Vector2 spacing_{0, 0};
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

class LayoutRebuilder {
public:
    // Lays out every active layout group on the rect and its descendants, parents first.
    static void ForceRebuildLayoutImmediate(Transform& rect);
    // The same, in this frame's LateUpdate phase (or the next frame's when that has passed).
    static void MarkLayoutForRebuild(Transform& rect);
};

}  // namespace Engine::UI
