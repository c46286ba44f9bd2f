#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

// The level scene's starter: shows the level's canvases and starts the level in the kept scene. Level play
// is still to come, so a start only counts and shows the canvases.
class Starter : public Engine::Component {
public:
    // Shows the level canvases and starts the level.
    void Init() {
        ++starts;
        ActivateCanvas(true);
    }
    void ActivateCanvas(bool show) {
        for (const auto& canvas : canvases)
            if (canvas) canvas->SetActive(show);
    }

    std::vector<Engine::Ref<Engine::GameObject>> canvases;
    // Levels started in this scene.
    int starts = 0;
};
