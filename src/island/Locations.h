#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "island/LocationController.h"
#include "island/LocationSpriteMapper.h"

// The island scene's root; present while the island scene is loaded.
class Locations : public Engine::Component {
public:
    static Locations* Instance() { return instance_.Get(); }

    // Creates the island model, then starts its cut-scene runner, which lives with the scene.
    void Init() {
        StopRoutine("ActionManager");
        LC = std::make_unique<LocationController>();
        StartRoutine(LC->ActionManager()->Update(), "ActionManager");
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
