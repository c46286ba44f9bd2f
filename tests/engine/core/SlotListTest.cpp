#include "engine/detail/SlotList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::detail::SlotList;

struct Item {
    int id = 0;
    std::size_t slot = SIZE_MAX;
};

struct Counting {
    std::vector<Item> items;
    SlotList<Item> list;

    explicit Counting(int count) : items(static_cast<std::size_t>(count)) {
        for (int i = 0; i < count; ++i) {
            items[static_cast<std::size_t>(i)].id = i;
            list.Add(items[static_cast<std::size_t>(i)], &Item::slot);
        }
    }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const Item* item : list.items)
            if (item) ids.push_back(item->id);
        return ids;
    }
};

// A close keeps the order and writes a new number only to the items outside the longest run of filled slots;
// every item can still leave afterwards, and one added later follows the others.
TEST(SlotList, ClosingRenumbersOnlyOutsideTheLongestRun) {
    struct Case {
        std::string name;
        std::vector<int> removed;  // of 200 items
        std::vector<int> renumbered;
    };
    std::vector<int> front, back, middle;
    for (int i = 2; i < 150; ++i) front.push_back(i);    // keeps 0-1 and 150-199: the last run is longer
    for (int i = 60; i < 200; ++i) back.push_back(i);    // a run at the front only
    for (int i = 10; i < 190; ++i) middle.push_back(i);  // two runs of ten: the first is kept
    const std::vector<Case> cases = {
        {"old items left the front", front, {0, 1}},
        {"new items left the back", back, {}},
        {"both ends kept", middle, {190, 191, 192, 193, 194, 195, 196, 197, 198, 199}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Counting list(200);
        std::vector<bool> gone(200);
        for (int id : c.removed) {
            list.list.Remove(list.items[static_cast<std::size_t>(id)], &Item::slot);
            gone[static_cast<std::size_t>(id)] = true;
        }
        std::vector<std::size_t> before;
        for (const Item& item : list.items) before.push_back(item.slot);
        list.list.Close(&Item::slot);
        ASSERT_EQ(list.list.holes, 0u);
        std::vector<int> expected, renumbered;
        for (int i = 0; i < 200; ++i)
            if (!gone[static_cast<std::size_t>(i)] &&
                list.items[static_cast<std::size_t>(i)].slot != before[static_cast<std::size_t>(i)])
                renumbered.push_back(i);
        EXPECT_EQ(renumbered, c.renumbered);
        for (int i = 0; i < 200; ++i)
            if (!gone[static_cast<std::size_t>(i)]) expected.push_back(i);
        EXPECT_EQ(list.Ids(), expected);
        for (std::size_t i = 0; i < list.list.items.size(); ++i)
            EXPECT_EQ(list.list.items[i]->slot, list.list.base + i);

        Item later{999};
        list.list.Add(later, &Item::slot);
        EXPECT_EQ(list.list.items.back(), &later);
        list.list.Remove(list.items[static_cast<std::size_t>(expected.front())], &Item::slot);
        list.list.Remove(later, &Item::slot);
        EXPECT_EQ(list.list.holes, 2u);
        EXPECT_EQ(list.list.items.front(), nullptr);
        EXPECT_EQ(list.list.items.back(), nullptr);
        // One that already left changes nothing.
        list.list.Remove(list.items[static_cast<std::size_t>(c.removed.front())], &Item::slot);
        EXPECT_EQ(list.list.holes, 2u);
    }
}

}  // namespace
