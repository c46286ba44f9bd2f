#pragma once

#include <cstddef>

#include "engine/Component.h"
#include "engine/detail/SlotList.h"

namespace Engine::detail {

// Float time accumulated frame by frame lands a hair off exact marks; marks that close count as reached.
inline constexpr double kTimeEpsilon = 1e-5;

// The enabled components of one kind that a system walks, in the order they joined. Components add
// themselves when enabled and remove themselves when disabled and when destroyed, in constant time.
template <typename T>
class TickList {
public:
    void Add(T& component) { items_.Add(component, &Component::tickSlot_); }
    // During a walk the entry is emptied in place, so that the walk's places stay; the walk's end closes up.
    void Remove(T& component) {
        items_.Remove(component, &Component::tickSlot_);
        if (walks_ == 0) items_.Close(&Component::tickSlot_);
    }
    void Clear() { items_.Clear(); }

    // Calls fn on every listed component that is still enabled; components added during the walk wait for
    // the next one.
    template <typename F>
    void ForEach(F&& fn) {
        struct Walk {
            TickList& list;
            explicit Walk(TickList& l) : list(l) { ++list.walks_; }
            ~Walk() {
                if (--list.walks_ == 0) list.items_.Close(&Component::tickSlot_);
            }
        } walk(*this);
        const std::size_t count = items_.items.size();
        for (std::size_t i = 0; i < count && i < items_.items.size(); ++i)
            if (T* c = items_.items[i]; c && c->isActiveAndEnabled()) fn(*c);
    }

private:
    SlotList<T> items_;
    int walks_ = 0;  // walks under way
};

}  // namespace Engine::detail
