/*
 * Computes positions and sizes for the children of layout groups, either at once or batched per
 * frame. Setters mark the group's object in a shared pending list; the LateUpdate system drains
 * that list and calls ForceRebuildLayoutImmediate for each entry, which runs ApplyLayout on the
 * active groups from there down. A group reads its own rect, so a parent has to be laid out before
 * the groups nested in it. The layouts gather children through LayoutChildren and write them
 * through PlaceChild.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/detail/FrameSystems.h"
#include "engine/detail/NoDestructor.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Systems.h"

namespace Engine::UI {

namespace {

std::vector<Ref<GameObject>>& Pending() {
    static detail::NoDestructor<std::vector<Ref<GameObject>>> pending;
    return *pending;
}

void RebuildPending() {
    // The list is swapped for an empty one first, so an object marked while layouts run lands in
    // the new list and waits for the next pass instead of disturbing this loop.
    for (const Ref<GameObject>& go : std::exchange(Pending(), {}))
        if (go) LayoutRebuilder::ForceRebuildLayoutImmediate(go->transform());
}

}  // namespace

void LayoutElement::SetIgnoreLayout(bool value) {
    ignoreLayout_ = value;
    if (Transform* parent = transform().parent())
        for (LayoutGroup* group : parent->gameObject().GetComponents<LayoutGroup>()) group->SetLayoutDirty();
}

void LayoutGroup::SetPadding(RectOffset padding) {
    padding_ = padding;
    SetLayoutDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    childAlignment_ = alignment;
    SetLayoutDirty();
}

void LayoutGroup::SetLayoutDirty() {
    LayoutRebuilder::MarkLayoutForRebuild(transform());
}

std::vector<Transform*> LayoutGroup::LayoutChildren() const {
    std::vector<Transform*> out;
    const Transform& self = transform();
    for (int i = 0; i < self.childCount(); ++i) {
        Transform* child = self.GetChild(i);
        if (!child->gameObject().activeInHierarchy()) continue;
        const LayoutElement* element = child->gameObject().GetComponent<LayoutElement>();
        // A disabled element does not count, so its child is laid out as usual.
        if (element && element->enabled() && element->ignoreLayout()) continue;
        out.push_back(child);
    }
    return out;
}

void LayoutGroup::PlaceChild(Transform& child, float left, float top, Vector2 size) {
    RectData& r = child.MakeRect();
    r.anchorMin = r.anchorMax = {0, 1};
    r.sizeDelta = size;
    // Anchored y grows upwards, hence the minus sign. With a centred pivot, size 100 by 40, left
    // 10 and top 20, the position is (10 + 50, -(20 + 20)) = (60, -40).
    r.anchoredPosition = {left + r.pivot.x * size.x, -(top + (1 - r.pivot.y) * size.y)};
}

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    spacing_ = spacing;
    SetLayoutDirty();
}

void HorizontalOrVerticalLayoutGroup::Arrange(bool vertical) {
    const std::vector<Transform*> children = LayoutChildren();
    if (children.empty()) return;
    std::vector<Vector2> sizes;
    // Gaps lie only between children: three of width 50 with spacing 10 need 20 + 150 = 170.
    // Centred in an area 300 wide without padding, they start at 65, 125 and 185.
    float total = spacing_ * static_cast<float>(children.size() - 1);
    for (Transform* child : children) {
        sizes.push_back(RectTransformUtility::GetRect(*child).size());
        total += vertical ? sizes.back().y : sizes.back().x;
    }
    const Rect rect = RectTransformUtility::GetRect(transform());
    const Vector2 area{rect.width - padding().horizontal(), rect.height - padding().vertical()};
    const Vector2 align = AnchorFraction(childAlignment());
    float along =
        vertical ? padding().top + (area.y - total) * align.y : padding().left + (area.x - total) * align.x;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vector2 size = sizes[i];
        if (vertical) {
            PlaceChild(*children[i], padding().left + (area.x - size.x) * align.x, along, size);
            along += size.y + spacing_;
        } else {
            PlaceChild(*children[i], along, padding().top + (area.y - size.y) * align.y, size);
            along += size.x + spacing_;
        }
    }
}

void GridLayoutGroup::SetCellSize(Vector2 size) {
    cellSize_ = size;
    SetLayoutDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    spacing_ = spacing;
    SetLayoutDirty();
}

void GridLayoutGroup::SetConstraint(Constraint constraint) {
    constraint_ = constraint;
    SetLayoutDirty();
}

void GridLayoutGroup::SetConstraintCount(int count) {
    // At least 1, because ApplyLayout divides by it.
    constraintCount_ = std::max(count, 1);
    SetLayoutDirty();
}

void GridLayoutGroup::ApplyLayout() {
    const std::vector<Transform*> children = LayoutChildren();
    if (children.empty()) return;
    const int count = static_cast<int>(children.size());
    const Rect rect = RectTransformUtility::GetRect(transform());
    const Vector2 area{rect.width - padding().horizontal(), rect.height - padding().vertical()};
    int columns = count;
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        // Rounds up, so 5 children in 2 rows take (5 + 1) / 2 = 3 columns.
        columns = (count + constraintCount_ - 1) / constraintCount_;
    } else if (cellSize_.x + spacing_.x > 0) {
        // n columns need only n - 1 gaps, so one spacing is added to the width: 320 wide with
        // cells of 100 and spacing 10 gives 330 / 110 = 3. The small addend keeps a rounding error
        // from losing a column that just fits.
        columns = std::max(
            1, static_cast<int>(std::floor((area.x + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x))));
    }
    // Columns beyond the child count are dropped, so that alignment works on the width really
    // filled.
    columns = std::min(columns, count);
    const int rows = (count + columns - 1) / columns;
    const Vector2 block{columns * cellSize_.x + (columns - 1) * spacing_.x,
                        rows * cellSize_.y + (rows - 1) * spacing_.y};
    const Vector2 align = AnchorFraction(childAlignment());
    const float left = padding().left + (area.x - block.x) * align.x;
    const float top = padding().top + (area.y - block.y) * align.y;
    for (int i = 0; i < count; ++i)
        PlaceChild(*children[static_cast<std::size_t>(i)], left + (i % columns) * (cellSize_.x + spacing_.x),
                   top + (i / columns) * (cellSize_.y + spacing_.y), cellSize_);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(Transform& rect) {
    std::vector<Ref<LayoutGroup>> groups;
    for (LayoutGroup* group : rect.gameObject().GetComponentsInChildren<LayoutGroup>())
        groups.emplace_back(group);
    // Each Ref is tested again just before use, so a group gone or disabled since the collection
    // is skipped.
    for (const Ref<LayoutGroup>& group : groups)
        if (group && group->isActiveAndEnabled()) group->ApplyLayout();
}

void LayoutRebuilder::MarkLayoutForRebuild(Transform& rect) {
    auto& pending = Pending();
    // An object is queued once, so several setter calls in a frame cost one rebuild.
    if (std::find(pending.begin(), pending.end(), &rect.gameObject()) == pending.end())
        pending.emplace_back(&rect.gameObject());
}

}  // namespace Engine::UI

Engine::detail::FrameSystem Engine::detail::UiLayoutFrameSystem() {
    return {FramePhase::LateUpdate, "ui", UI::RebuildPending, [] {
                UI::Pending().clear();
                ResetSpriteTable();
            }};
}
