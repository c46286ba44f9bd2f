#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine::detail {

// Items in the order they were added, each knowing its slot, with empty slots where some were removed: a
// removal costs the same whatever the length. Close drops the empty slots once they are many, keeping the
// order.
template <class T>
struct SlotList {
    std::vector<T*> items;
    std::size_t holes = 0;

    void Add(T& item, std::size_t T::*slot) {
        item.*slot = items.size();
        items.push_back(&item);
    }
    void Remove(T& item, std::size_t T::*slot) {
        if (item.*slot < items.size() && items[item.*slot] == &item) {
            items[item.*slot] = nullptr;
            ++holes;
        }
        item.*slot = SIZE_MAX;
    }
    void Close(std::size_t T::*slot) {
        if (holes <= 64 || holes * 2 <= items.size()) return;
        std::erase(items, nullptr);
        for (std::size_t i = 0; i < items.size(); ++i) items[i]->*slot = i;
        holes = 0;
    }
    void Clear() {
        items.clear();
        holes = 0;
    }
};

}  // namespace Engine::detail
