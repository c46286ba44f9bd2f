/*
 * Each slot keeps an ordered list of callbacks. Adding a part only stores its callback; making the
 * slot runs the stored ones in list order, so a part added after that waits for another call.
 */
#include "core/modules/SceneSlots.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

SceneSlots::SceneSlots(std::vector<std::string> names) {
    for (std::string& name : names) slots_.push_back(Slot{std::move(name), {}});
}

SceneSlots::Slot* SceneSlots::Find(std::string_view name) {
    const auto slot =
        std::find_if(slots_.begin(), slots_.end(), [name](const Slot& s) { return s.name == name; });
    return slot == slots_.end() ? nullptr : &*slot;
}

void SceneSlots::Add(std::string_view slot, std::string part, Build build, std::string_view before) {
    Slot* into = Find(slot);
    if (!into) return;
    auto next = into->parts.end();
    if (!before.empty()) {
        next = std::find_if(into->parts.begin(), into->parts.end(),
                            [before](const Part& p) { return p.name == before; });
        if (next == into->parts.end())
            throw std::logic_error("SceneSlots: " + part + " is placed before a part that " + into->name +
                                   " does not have");
    }
    // With parts a and b and `before` naming b, the list becomes a, new, b.
    into->parts.insert(next, Part{std::move(part), std::move(build)});
}

void SceneSlots::Make(std::string_view slot, Engine::Transform* parent) {
    const Slot* made = Find(slot);
    // Add ignores an unknown slot, but a scene that makes one it never declared is stopped.
    if (!made) throw std::logic_error("SceneSlots: the scene has no slot " + std::string(slot));
    for (const Part& part : made->parts) part.build(parent);
}
