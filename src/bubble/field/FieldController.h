#pragma once

#include "bubble/field/GunController.h"
#include "bubble/field/LevelSettings.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

// The level scene's field; for now its gun and what the level's analytics read.
class FieldController : public Engine::Component {
public:
    // The level scene's field, found on first use; none outside a level.
    static FieldController* Instance() {
        if (!instance_) instance_ = Engine::FindObjectOfType<FieldController>();
        return instance_.Get();
    }

    // The goal quantity reached at the end of the level; no level goal exists yet, so none is reached.
    int GetQuantityForGoal_End() const { return 0; }

    // Bubbles destroyed in the field.
    static inline int DestroyBubblesCount = 0;

    Engine::Ref<GunController> gun;
    ::LevelSettings LevelSettings;
    // The level was taken from the A/B group's level set.
    bool Is_AB_Level = false;

private:
    static inline Engine::Ref<FieldController> instance_;
};
