#pragma once

#include <string>

#include "engine/Event.h"

// What the field and its kinds tell the level run. The field raises them and the level run's parts listen,
// so that the field knows none of them; unlike the per-move handlers, a listener stays over level attempts.
struct FieldEvents {
    // The turn's move has completed, before the per-move handlers run.
    Engine::Event<> TurnEnded;
    // A one-shot of the level's sounds: the clip's name and the volume scale asked for.
    Engine::Event<const std::string&, float> SoundRequested;
    // A pop or a fall large enough for the wow effect.
    Engine::Event<> Wow;
};
