#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "island/BuildingGameObject.h"
#include "island/Location.h"
#include "island/Locations.h"

// Small island layouts made in code, as the layout template makes them: a root "Locations" over locations
// whose buildings have their skins as children, each with a sprite renderer named "<building>_<skin>".
namespace IslandLayout {

// A building name and its number of skins.
using Building = std::pair<std::string, int>;

// Each skin gets `parts` animated parts as children ("Part<i>", with a sprite renderer
// "<building>_<skin>_p<i>").
inline BuildingGameObject* AddBuilding(Engine::Transform* parent, const std::string& name, int skins,
                                       int parts = 0) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    for (int k = 0; k < skins; ++k) {
        const std::string skinName = name + "_" + std::to_string(k);
        Engine::GameObject* skin =
            Engine::GameObject::Create("Skin" + std::to_string(k), &object->transform());
        skin->AddComponent<Engine::SpriteRenderer>()->SetSprite(skinName);
        for (int i = 0; i < parts; ++i) {
            Engine::GameObject* part =
                Engine::GameObject::Create("Part" + std::to_string(i), &skin->transform());
            part->AddComponent<Engine::SpriteRenderer>()->SetSprite(skinName + "_p" + std::to_string(i));
            part->AddComponent<BuildingInteract>();
        }
    }
    auto* building = object->AddComponent<BuildingGameObject>();
    building->buildingName = name;
    return building;
}

// The root over one location per list, not started.
inline Locations* Make(const std::vector<std::vector<Building>>& locations) {
    Engine::GameObject* root = Engine::GameObject::Create("Locations");
    for (std::size_t i = 0; i < locations.size(); ++i) {
        Engine::GameObject* location =
            Engine::GameObject::Create("loc" + std::to_string(i + 1), &root->transform());
        for (const auto& [name, skins] : locations[i]) AddBuilding(&location->transform(), name, skins);
        location->AddComponent<Location>()->_bundleName = location->name();
    }
    return root->AddComponent<Locations>();
}

}  // namespace IslandLayout
