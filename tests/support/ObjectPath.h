#pragma once

#include <string>

#include "engine/GameObject.h"

namespace TestSupport {

// The object at the slash-separated path from a root, made with whatever is missing on the way.
inline Engine::GameObject* MakeAtPath(const std::string& path) {
    Engine::GameObject* at = nullptr;
    for (std::size_t from = 0;;) {
        const std::size_t slash = path.find('/', from);
        const std::string name =
            path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        Engine::Transform* found = at ? at->transform().Find(name) : nullptr;
        Engine::GameObject* next =
            at ? (found ? &found->gameObject() : nullptr) : Engine::GameObject::Find(name);
        at = next ? next : Engine::GameObject::Create(name, at ? &at->transform() : nullptr);
        if (slash == std::string::npos) return at;
        from = slash + 1;
    }
}

}  // namespace TestSupport
