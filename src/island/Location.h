#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/JsonRecord.h"
#include "engine/Object.h"
#include "island/BuildingGameObject.h"

// One location of the island: its buildings (those under it, in hierarchy order) and the first part of its
// sprite bundles' names.
class Location : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "Location";

    const std::string& BundleName() const { return _bundleName; }

    std::vector<Engine::Ref<BuildingGameObject>> buildings;
    std::string _bundleName;

    ENGINE_JSON_FIELDS(_bundleName)

protected:
    void Awake() override {
        for (BuildingGameObject* building : gameObject().GetComponentsInChildren<BuildingGameObject>(true)) {
            buildings.emplace_back(building);
            building->_location = this;
        }
    }
};
