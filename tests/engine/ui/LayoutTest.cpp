/*
 * Checks where the vertical, horizontal and grid layout groups put the children of one panel, and
 * when they do it. Most tests force a rebuild and compare screen rects; the last leaves it to the
 * frame update run by Step. Children start at a position no layout would give them, so one that
 * was not placed can be recognised. Rects are given by their lower left corner, while the groups
 * fill from the top, so expected y values are counted down from the panel's top at 1110.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransformUtility.h"

using namespace UiTesting;
using TestSupport::Step;

namespace {

// A 400x300 panel centred on the screen: its screen rect runs from (340, 810) to (740, 1110).
class Layout : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        panel = MakeRect("Panel", canvas->transform(), {}, {400, 300}, false);
    }

    // The offset of 77, 77 marks a child as untouched by layout. Names restart at C0 with every
    // call, so tell children apart by the returned pointers.
    std::vector<Transform*> AddChildren(std::vector<Vector2> sizes) {
        std::vector<Transform*> out;
        for (std::size_t i = 0; i < sizes.size(); ++i)
            out.push_back(&MakeRect("C" + std::to_string(i), panel->transform(), {77, 77}, sizes[i], false)
                               ->transform());
        return out;
    }

    static Rect Screen(const Transform* t) { return RectTransformUtility::ScreenRect(*t); }

    GameObject* panel = nullptr;
};

TEST_F(Layout, VerticalGroupStacksChildrenFromTheTopWithPaddingAndSpacing) {
    auto* group = panel->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({10, 0, 20, 0});
    group->SetSpacing(5);
    auto c = AddChildren({{100, 50}, {200, 40}, {50, 30}});
    c[1]->gameObject().AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel->transform());

    // The left padding gives x 340 + 10 and the top padding puts the first child's bottom at 1110
    // - 20 - 50 = 1040. The third follows at 1040 - 5 - 30 = 1005, since the ignored child takes
    // neither height nor spacing.
    EXPECT_EQ(Screen(c[0]), (Rect{350, 1040, 100, 50}));
    EXPECT_EQ(Screen(c[2]), (Rect{350, 1005, 50, 30}));
    EXPECT_EQ(c[1]->anchoredPosition(), (Vector2{77, 77}));  // ignored: left where it was
}

TEST_F(Layout, HorizontalGroupAlignsTheRow) {
    auto* group = panel->AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(10);
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    auto c = AddChildren({{100, 50}, {50, 100}});
    c[0]->SetPivot({0, 0});  // the pivot does not change where a child goes
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel->transform());

    // The row is 100 + 10 + 50 = 160 wide, which leaves 240 of 400, so it starts at 340 + 120 =
    // 460. Each child is centred on y 960 by its own height.
    EXPECT_EQ(Screen(c[0]), (Rect{460, 935, 100, 50}));
    EXPECT_EQ(Screen(c[1]), (Rect{570, 910, 50, 100}));
}

TEST_F(Layout, GridFillsRowsOfCells) {
    struct Case {
        GridLayoutGroup::Constraint constraint;
        int count;
        std::vector<Vector2> cornersFromTopLeft;  // of children 0, 1 and 4
    };
    // Three cells need 320 of the 400 available and four would need 430. With two columns child 4
    // starts the third row; with a single row it sits at 440, past the panel's right edge.
    const std::vector<Case> cases = {
        {GridLayoutGroup::Constraint::Flexible, 0, {{0, 0}, {110, 0}, {110, 110}}},  // 3 columns fit
        {GridLayoutGroup::Constraint::FixedColumnCount, 2, {{0, 0}, {110, 0}, {0, 220}}},
        {GridLayoutGroup::Constraint::FixedRowCount, 1, {{0, 0}, {110, 0}, {440, 0}}},
    };
    auto* group = panel->AddComponent<GridLayoutGroup>();
    group->SetCellSize({100, 100});
    group->SetSpacing({10, 10});
    auto c = AddChildren({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    for (const Case& k : cases) {
        group->SetConstraint(k.constraint);
        // The flexible case has no count to set.
        if (k.count) group->SetConstraintCount(k.count);
        LayoutRebuilder::ForceRebuildLayoutImmediate(panel->transform());
        const Transform* probes[] = {c[0], c[1], c[4]};
        for (int i = 0; i < 3; ++i) {
            const Vector2 at = k.cornersFromTopLeft[static_cast<std::size_t>(i)];
            // The cell height is taken off because the table holds top corners and a rect starts
            // at its bottom.
            EXPECT_EQ(Screen(probes[i]), (Rect{340 + at.x, 1110 - at.y - 100, 100, 100}))
                << "constraint " << static_cast<int>(k.constraint) << ", child " << i;
        }
    }
}

TEST_F(Layout, DirtyLayoutIsRebuiltInLateUpdate) {
    auto* group = panel->AddComponent<VerticalLayoutGroup>();
    auto c = AddChildren({{100, 50}, {100, 50}});
    Step();
    EXPECT_EQ(Screen(c[1]), (Rect{340, 1010, 100, 50}));

    // A new child waits for a request; a changed setting or a re-enabled object rebuilds at the frame's end.
    auto added = AddChildren({{100, 50}});
    Step();
    EXPECT_EQ(added[0]->anchoredPosition(), (Vector2{77, 77}));
    // This only marks the layout; the child stays put until the next Step.
    group->SetLayoutDirty();
    EXPECT_EQ(added[0]->anchoredPosition(), (Vector2{77, 77}));
    Step();
    EXPECT_EQ(Screen(added[0]), (Rect{340, 960, 100, 50}));

    c[0]->gameObject().SetActive(false);
    panel->SetActive(false);
    panel->SetActive(true);
    Step();
    // The inactive first child takes no space, so the second moves up into the top place.
    EXPECT_EQ(Screen(c[1]), (Rect{340, 1060, 100, 50}));
}

}  // namespace
