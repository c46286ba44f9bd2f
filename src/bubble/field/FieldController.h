#pragma once

#include "bubble/field/GunController.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

// The level scene's field; for now only its gun.
class FieldController : public Engine::Component {
public:
    // The level scene's field, found on first use; none outside a level.
    static FieldController* Instance() {
        if (!instance_) instance_ = Engine::FindObjectOfType<FieldController>();
        return instance_.Get();
    }

    Engine::Ref<GunController> gun;

private:
    static inline Engine::Ref<FieldController> instance_;
};
