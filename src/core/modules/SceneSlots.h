#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Transform;
}

// The named places of a scene that the modules add their parts to. The scene asks the modules first, each
// adding the parts it has for the slots it knows, then makes its slots one by one: making a slot builds its
// parts there, in order.
class SceneSlots {
public:
    // Builds a part under the slot's parent (the scene's root when null).
    using Build = std::function<void(Engine::Transform* parent)>;

    explicit SceneSlots(std::vector<std::string> names);

    // Adds a part named after the object it makes: after the slot's parts so far, or just before the one
    // named `before`, for a part that goes ahead of one of another module. A slot this scene lacks takes
    // nothing.
    void Add(std::string_view slot, std::string part, Build build, std::string_view before = {});
    // Builds the slot's parts under `parent`, in order.
    void Make(std::string_view slot, Engine::Transform* parent);

private:
    struct Part {
        std::string name;
        Build build;
    };
    struct Slot {
        std::string name;
        std::vector<Part> parts;
    };
    Slot* Find(std::string_view name);

    std::vector<Slot> slots_;
};
