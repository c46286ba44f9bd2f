#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "island/LocationController.h"
#include "island/LocationSpriteMapper.h"

// The island scene's root; present while the island scene is loaded.
class Locations : public Engine::Component {
public:
    static Locations* Instance() { return instance_.Get(); }

    // Creates the island model and starts its cut-scene runner and its quests' timer checks, which live with
    // the scene, then starts the island's story.
    void Init() {
        StopRoutine("ActionManager");
        StopRoutine("QuestSystem");
        LC = std::make_unique<LocationController>();
        StartRoutine(LC->ActionManager()->Update(), "ActionManager");
        StartRoutine(LC->QuestSystem().Update(), "QuestSystem");
        LC->Init();
    }
    // The island building of that name; none, logged, when the island has none.
    static BuildingGameObject* FindBuildingByName(const std::string& name) {
        Locations* island = Instance();
        BuildingGameObject* building = island && island->LC ? island->LC->FindBuilding(name) : nullptr;
        if (!building) Engine::Debug::Log("buildingName " + name);
        return building;
    }

    std::unique_ptr<LocationController> LC;
    // The characters' sprite sets by character name.
    std::map<std::string, std::shared_ptr<LocationSpriteMapper>> DS;

protected:
    void Awake() override { instance_ = this; }
    void OnDestroy() override {
        if (instance_ == this) instance_.Reset();
    }

private:
    static inline Engine::Ref<Locations> instance_;
};
