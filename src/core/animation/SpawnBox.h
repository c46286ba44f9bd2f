/*
 * Turns two named messages into an event for subscribers and the removal of the object, through
 * handlers the constructor registers.
 */
#pragma once

#include <memory>

#include "core/helpers/EventHelper.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"

// Driven by animation events: "OnCompleteAnimationEvent" raises OnComplete, "OnDestroyAnimationEvent"
// destroys the object.
class SpawnBox : public Engine::Component {
public:
    SpawnBox() {
        // The name must match the animation event's text exactly, and the handler captures this
        // component.
        RegisterMessage("OnCompleteAnimationEvent",
                        [this](const Engine::MessageArg&) { OnCompleteAnimationEvent(); });
        RegisterMessage("OnDestroyAnimationEvent",
                        [this](const Engine::MessageArg&) { OnDestroyAnimationEvent(); });
    }

    void OnCompleteAnimationEvent() { EventHelper::SafeCall(OnComplete); }
    // Takes the whole game object, not only this component.
    void OnDestroyAnimationEvent() { Engine::Destroy(gameObject()); }

    Engine::Event<> OnComplete;
};
