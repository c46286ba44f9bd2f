/*
 * Keeps named builder functions in World and makes objects from them or by copying a live object.
 * Both Instantiate overloads follow the same order: create the object, fill or place it, then pass
 * it to World::EndConstruction with the parent.
 */
#include "engine/Templates.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/detail/World.h"

namespace Engine {

using detail::World;

void Templates::Register(std::string name, Builder builder) {
    World::S().templates[std::move(name)] = std::move(builder);
}

bool Templates::Has(std::string_view name) {
    return World::S().templates.count(name) > 0;
}

void Templates::Unregister(std::string_view name) {
    auto& templates = World::S().templates;
    if (const auto it = templates.find(name); it != templates.end()) templates.erase(it);
}

// Returns a copy that stays usable after the name is unregistered; an unknown name gives an empty
// Builder, to be tested before calling.
Templates::Builder Templates::Find(std::string_view name) {
    auto& templates = World::S().templates;
    const auto it = templates.find(name);
    return it == templates.end() ? Builder() : it->second;
}

GameObject* Instantiate(std::string_view templateName, Transform* parent, bool worldPositionStays) {
    auto& templates = World::S().templates;
    auto it = templates.find(templateName);
    if (it == templates.end()) {
        Debug::LogError("Template '" + std::string(templateName) + "' is not registered");
        return nullptr;
    }
    // Copied out of the map because a builder may itself register or unregister templates, even
    // its own entry, which could leave the iterator dangling.
    const Templates::Builder builder = it->second;
    GameObject* go = World::BeginConstruction(std::string(templateName) + "(Clone)");
    Ref<GameObject> ref(go);
    World::Guard(nullptr, [&] { builder(*go); });
    // The builder can destroy the object it is given, so the Ref is tested before the object is
    // used again.
    if (!ref) return nullptr;
    World::EndConstruction(*go, parent, worldPositionStays);
    return ref.Get();
}

GameObject* Instantiate(GameObject& original, Transform* parent, bool worldPositionStays) {
    const Vector3 worldPos = original.transform().position();
    const Vector3 worldEuler = original.transform().eulerAngles();
    GameObject* go = World::CloneTree(original, nullptr);
    go->SetName(original.name() + "(Clone)");
    // Without a parent the copy takes the original's world placement.
    go->transform().SetLocalPosition(worldPos);
    go->transform().SetLocalEulerAngles(worldEuler);
    // Example without rotation or scale: an original at local (1,0,0) under a parent at (10,0,0)
    // stands at world (11,0,0). The copy goes on with (1,0,0) here, but with (11,0,0) when
    // worldPositionStays is true or there is no parent.
    if (parent && !worldPositionStays) {
        go->transform().SetLocalPosition(original.transform().localPosition());
        go->transform().SetLocalEulerAngles(original.transform().localEulerAngles());
    }
    World::EndConstruction(*go, parent, worldPositionStays);
    return go;
}

}  // namespace Engine
