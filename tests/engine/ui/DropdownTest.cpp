/*
 * Drives a drop-down through its setters and through taps, and checks the value, the caption, the
 * notifications and the list object it opens. The fixture records notified values in seen and
 * pointer events of the covering rect in events, so a test can tell both what was reported and who
 * took a tap. While open, the list is a child of the drop-down with its own canvas, and closing it
 * removes that child. Positions are screen pixels at a scale of 1, so moving the drop-down or
 * changing the row height means changing the expected rects too.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

using namespace UiTesting;
using TestSupport::Step;

namespace {

// A 400x80 drop-down of three options centred 200 above the screen's centre (its bottom edge at y 1120),
// with a caption label, and a later sibling covering the place its list opens on.
class DropdownTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        dropdown = MakeRect("Dropdown", canvas->transform(), {0, 200}, {400, 80})->AddComponent<Dropdown>();
        caption = MakeRect("Label", dropdown->transform(), {}, {400, 80}, false)->AddComponent<Text>();
        dropdown->SetCaptionText(caption);
        // ItemCentre and the expected row rects are built on this height of 64.
        dropdown->SetItemHeight(64);
        dropdown->AddOptions({"Tap", "Swipe", "Wait"});
        dropdown->onValueChanged().Subscribe([this](int v) { seen.push_back(v); });
        // It spans y 660 to 1060. The three rows run from 1120 down to 928, so the second and
        // third lie wholly under it and the first only by its lowest 4 pixels.
        MakeRect("Cover", canvas->transform(), {0, -100}, {1080, 400})
            ->AddComponent<PointerProbe>(events, "cover");
        Step();
    }

    // Half a row below the drop-down's bottom edge, then one full row per index: item 2 is at 1120
    // - 32 - 128 = 960.
    static Vector2 ItemCentre(int i) { return {540, 1120 - 32 - 64 * static_cast<float>(i)}; }
    // Sums the colour channels without alpha, so rows can be compared without fixing exact
    // colours. The item must carry an Image.
    static float Lightness(const GameObject& item) {
        const Color c = item.GetComponent<Image>()->color();
        return c.r + c.g + c.b;
    }
    // Looks the list up by its object name and gives null while there is none, so renaming that
    // object breaks these tests.
    GameObject* List() const {
        Transform* list = dropdown->transform().Find("Dropdown List");
        return list ? &list->gameObject() : nullptr;
    }

    static constexpr Vector2 kDropdown{540, 1160};
    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    std::vector<int> seen;
};

TEST_F(DropdownTest, ValueStaysWithinTheOptionsAndNotifiesOnlyOnChange) {
    struct Case {
        int set;
        bool notify;
        int value;
        const char* caption;
    };
    // The rows run in order on one drop-down, starting from value 0. Setting 5 clamps to 2 and
    // notifies, 2 again is no change, and -3 clamps to 0 and notifies. The silent 1 makes the next
    // SetValue(1) no change, and the last 0 notifies, which leaves 2, 0, 0 in seen.
    const Case cases[] = {
        {5, true, 2, "Wait"},   {2, true, 2, "Wait"},  {-3, true, 0, "Tap"},
        {1, false, 1, "Swipe"}, {1, true, 1, "Swipe"}, {0, true, 0, "Tap"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        if (c.notify)
            dropdown->SetValue(c.set);
        else
            dropdown->SetValueWithoutNotify(c.set);
        EXPECT_EQ(dropdown->value(), c.value);
        EXPECT_EQ(caption->text(), c.caption);
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 0, 0}));

    // Without options the value is 0 and the caption empty; clearing them notifies nothing.
    dropdown->SetValue(2);
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text(), "");
    // With no options, 4 clamps to the 0 already held, so there is no change to report.
    dropdown->SetValue(4);
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(seen, (std::vector<int>{2, 0, 0, 2}));

    dropdown->AddOptions({"Left"});
    // A second call appends to the options and leaves the chosen value at 0, so the caption stays
    // on the first one.
    dropdown->AddOptions({"Right"});
    EXPECT_EQ(dropdown->options(), (std::vector<std::string>{"Left", "Right"}));
    EXPECT_EQ(caption->text(), "Left");
    dropdown->SetValue(1);
    EXPECT_EQ(caption->text(), "Right");
}

TEST_F(DropdownTest, TapOpensTheListAboveLaterSiblingsAndAnItemTapChoosesIt) {
    canvas->SetSortingOrder(3);
    dropdown->SetValueWithoutNotify(1);
    dropdown->SetItemFontSize(28);
    Tap(kDropdown);
    ASSERT_TRUE(dropdown->IsExpanded());
    GameObject* list = List();
    ASSERT_NE(list, nullptr);
    auto* listCanvas = list->GetComponent<Canvas>();
    ASSERT_NE(listCanvas, nullptr);
    EXPECT_TRUE(listCanvas->overrideSorting());
    // One above the root canvas's 3, which lifts the list over everything drawn in that canvas.
    EXPECT_EQ(listCanvas->effectiveSortingOrder(), 4);
    EXPECT_NE(list->GetComponent<GraphicRaycaster>(), nullptr);

    // One row per option just below the drop-down, as wide as it, the chosen one lighter.
    const std::vector<GameObject*> items = dropdown->ListItems();
    ASSERT_EQ(items.size(), 3u);
    const char* const texts[] = {"Tap", "Swipe", "Wait"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(RectTransformUtility::ScreenRect(items[i]->transform()),
                  (Rect{340, 1120 - 64 * static_cast<float>(i + 1), 400, 64}));
        const auto* label = items[i]->GetComponentInChildren<Text>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), texts[i]);
        EXPECT_EQ(label->fontSize(), 28);
    }
    EXPECT_GT(Lightness(*items[1]), Lightness(*items[0]));
    EXPECT_EQ(Lightness(*items[0]), Lightness(*items[2]));

    // The last item lies under the cover, yet the list takes the tap.
    Tap(ItemCentre(2));
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(seen, (std::vector<int>{2}));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(List(), nullptr);
    EXPECT_EQ(caption->text(), "Wait");
    // The cover gets no event at all, not even an enter, because the list's canvas is hit first.
    EXPECT_EQ(events, (std::vector<std::string>{}));

    // Opened again it marks the new choice; a second tap on the drop-down closes it unchanged.
    Tap(kDropdown);
    ASSERT_TRUE(dropdown->IsExpanded());
    EXPECT_GT(Lightness(*dropdown->ListItems()[2]), Lightness(*dropdown->ListItems()[1]));
    Tap(kDropdown);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(List(), nullptr);
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(seen, (std::vector<int>{2}));

    // Closed, the place is the cover's again.
    Tap(ItemCentre(2));
    // A tap ends with the pointer leaving, so an exit as the last event shows that the cover
    // received this one.
    EXPECT_EQ(events.back(), "cover.exit");
    EXPECT_EQ(dropdown->value(), 2);
}

TEST_F(DropdownTest, ListClosesWhenTheDropdownIsDisabledOrItsOptionsChange) {
    // The order matters: clearing leaves no options for the last case, so Show has to expand an
    // empty list there as well.
    const std::pair<const char*, std::function<void()>> closers[] = {
        {"object inactive", [this] { dropdown->gameObject().SetActive(false); }},
        {"component disabled", [this] { dropdown->SetEnabled(false); }},
        {"options cleared", [this] { dropdown->ClearOptions(); }},
        {"options added", [this] { dropdown->AddOptions({"Drag"}); }},
    };
    for (const auto& [name, close] : closers) {
        SCOPED_TRACE(name);
        dropdown->Show();
        ASSERT_TRUE(dropdown->IsExpanded());
        close();
        EXPECT_FALSE(dropdown->IsExpanded());
        EXPECT_TRUE(dropdown->ListItems().empty());
        // The drop-down reports itself closed at once, but the list object is looked for only
        // after a frame has run.
        Step();
        EXPECT_EQ(List(), nullptr);
        // Undoes whichever switch the closer turned off, since Show opens nothing on a disabled
        // drop-down and the next case needs it open.
        dropdown->gameObject().SetActive(true);
        dropdown->SetEnabled(true);
    }

    // A disabled drop-down shows no list; a non-interactable one does not open on a tap.
    dropdown->SetEnabled(false);
    dropdown->Show();
    EXPECT_FALSE(dropdown->IsExpanded());
    dropdown->SetEnabled(true);
    dropdown->SetInteractable(false);
    Tap(kDropdown);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(seen, (std::vector<int>{}));
}

}  // namespace
