#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/JsonRecord.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "island/Exterior.h"
#include "island/LocationController.h"
#include "island/LocationSpriteMapper.h"

class BirdsController;
class BuildingGameObject;
class Location;

// The island scene's root: its locations and their buildings by name, and the island model while the scene
// lives.
class Locations : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "Locations";

    // The live root; none before Init and once the island scene is gone.
    static Locations* Instance() { return instance_.Get(); }

    // Builds the island: caches its buildings, makes and starts the island model, dresses the exterior,
    // places the birds and starts the cut-scene runner's and the quests' frame routines. A second call on a
    // live island only logs.
    void Init();
    // Refills bgoDict from the locations; a building name already taken keeps its first building, logged.
    void CacheBuildingsGO();
    // The cached building; none, logged, for a name the island does not have.
    static BuildingGameObject* FindBuildingByName(const std::string& buildingName);
    // Whether the island's cut-scene runner runs; false off the island.
    static bool CutSceneRuns();
    // Every cached building shows its current skin.
    void InitAllBuildings();
    Engine::Color GetLocationColor(bool isNight) const { return isNight ? eveningColor : dayColor; }

    // The locations under the root, in hierarchy order.
    std::vector<Engine::Ref<Location>> locs;
    Engine::Color dayColor = Engine::Color::white();
    Engine::Color eveningColor{0, 0, 1, 1};
    // The characters' sprite sets by character name.
    std::map<std::string, std::shared_ptr<LocationSpriteMapper>> DS;
    std::map<std::string, Engine::Ref<BuildingGameObject>> bgoDict;
    std::unique_ptr<LocationController> LC;
    Engine::Ref<Exterior> exterior;
    Engine::Ref<BirdsController> _birdsController;

    ENGINE_JSON_FIELDS(dayColor, eveningColor)
    ENGINE_PREFAB_REFS(exterior, _birdsController)

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline Engine::Ref<Locations> instance_;
};
