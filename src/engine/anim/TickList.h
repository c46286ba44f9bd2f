#pragma once

#include <cstddef>
#include <vector>

#include "engine/Object.h"

namespace Engine::detail {

// Float time accumulated frame by frame lands a hair off exact marks; marks that close count as reached.
inline constexpr double kTimeEpsilon = 1e-5;

// The enabled components of one kind that a frame-loop system ticks. Components add themselves when enabled
// and remove themselves when disabled.
template <typename T>
class TickList {
public:
    void Add(T& component) { items_.emplace_back(&component); }
    // During a walk the entry is emptied in place, so that the walk's places stay; the walk's end drops it.
    void Remove(T& component) {
        if (walks_ == 0) {
            std::erase_if(items_, [&](const Ref<T>& r) { return !r || r.Get() == &component; });
            return;
        }
        for (Ref<T>& r : items_)
            if (r.Get() == &component) r.Reset();
    }
    void Clear() { items_.clear(); }

    // Calls fn on every listed component that is still enabled; components added during the walk wait for
    // the next one.
    template <typename F>
    void ForEach(F&& fn) {
        struct Walk {
            TickList& list;
            explicit Walk(TickList& l) : list(l) { ++list.walks_; }
            ~Walk() {
                if (--list.walks_ == 0) std::erase_if(list.items_, [](const Ref<T>& r) { return !r; });
            }
        } walk(*this);
        const std::size_t count = items_.size();
        for (std::size_t i = 0; i < count && i < items_.size(); ++i)
            if (T* c = items_[i].Get(); c && c->isActiveAndEnabled()) fn(*c);
    }

private:
    std::vector<Ref<T>> items_;
    int walks_ = 0;  // walks under way
};

}  // namespace Engine::detail
