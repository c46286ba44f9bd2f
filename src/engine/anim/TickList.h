#pragma once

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
    void Remove(T& component) {
        std::erase_if(items_, [&](const Ref<T>& r) { return !r || r.Get() == &component; });
    }
    void Clear() { items_.clear(); }

    // Calls fn on every listed component that is still enabled; components added during the walk wait for
    // the next one.
    template <typename F>
    void ForEach(F&& fn) {
        std::erase_if(items_, [](const Ref<T>& r) { return !r; });
        const std::vector<Ref<T>> snapshot = items_;
        for (const auto& ref : snapshot)
            if (T* c = ref.Get(); c && c->isActiveAndEnabled()) fn(*c);
    }

private:
    std::vector<Ref<T>> items_;
};

}  // namespace Engine::detail
