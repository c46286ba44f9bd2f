#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine::detail {

// Drops the empty slots of `slots`, keeping the order; `base` is the number of the first slot, so that slot
// i holds number base + i. The longest run of filled slots keeps its numbers and `renumber(item, number)` is
// called for the others only: when old items leave the front of a long list and new ones the back, a close
// writes to few of the items.
template <class Slot, class Renumber>
void CloseSlots(std::vector<Slot>& slots, std::size_t& base, Renumber&& renumber) {
    std::size_t runStart = 0, runLength = 0;
    for (std::size_t i = 0; i < slots.size();) {
        if (!slots[i]) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < slots.size() && slots[end]) ++end;
        if (end - i > runLength) {
            runStart = i;
            runLength = end - i;
        }
        i = end;
    }
    const auto holesBefore = static_cast<std::size_t>(
        std::count_if(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(runStart),
                      [](const Slot& s) { return !s; }));
    std::erase_if(slots, [](const Slot& s) { return !s; });
    base += holesBefore;
    const std::size_t kept = runStart - holesBefore;
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (i < kept || i >= kept + runLength) renumber(*slots[i], base + i);
}

// Items in the order they were added, each knowing its slot number, with empty slots where some were
// removed: a removal costs the same whatever the length. Close drops the empty slots once they are many,
// keeping the order.
template <class T>
struct SlotList {
    std::vector<T*> items;
    std::size_t holes = 0;
    std::size_t base = 0;  // the slot number of items[0]

    void Add(T& item, std::size_t T::*slot) {
        item.*slot = base + items.size();
        items.push_back(&item);
    }
    void Remove(T& item, std::size_t T::*slot) {
        const std::size_t at = item.*slot - base;  // wraps past the end for a number below the base
        if (at < items.size() && items[at] == &item) {
            items[at] = nullptr;
            ++holes;
        }
        item.*slot = SIZE_MAX;
    }
    // Drops the empty slots at the end, so that a list whose last items go shrinks without moving any.
    void Trim() {
        for (; !items.empty() && !items.back(); --holes) items.pop_back();
    }
    void Close(std::size_t T::*slot) {
        if (holes <= 64 || holes * 2 <= items.size()) return;
        CloseSlots(items, base, [slot](T& item, std::size_t number) { item.*slot = number; });
        holes = 0;
    }
    void Clear() {
        items.clear();
        holes = 0;
        base = 0;
    }
};

}  // namespace Engine::detail
