#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class GameObject;
class Transform;

// Object templates (prefabs): builder functions registered by name that fill in a fresh object.
class Templates {
public:
    using Builder = std::function<void(GameObject& root)>;
    static void Register(std::string name, Builder builder);
    static bool Has(std::string_view name);
    // Forgets the template; nothing when there is none.
    static void Unregister(std::string_view name);
    // The builder registered under the name; an empty one when there is none.
    static Builder Find(std::string_view name);
};

// A new object built from a template, named "<name>(Clone)", under `parent`. With worldPositionStays the
// template's placement is taken as world placement; otherwise as local placement under the parent.
// An unknown template is logged and gives nullptr.
GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr,
                        bool worldPositionStays = false);
// A copy of `original` with its children and clonable components, named "<name>(Clone)".
GameObject* Instantiate(GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);

}  // namespace Engine
