#pragma once

#include <vector>

#include "core/model/AdvancedType.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

// The level scene's starter: shows the level's canvases and hands the level to play to the level's
// controller. With the whole game running the level comes from the game's progress; when the level scene
// runs alone it comes from the values set here.
class Starter : public Engine::Component {
public:
    // Shows the level canvases, starts the HUD once it is in use and starts the level in the kept scene.
    void Init();
    void ActivateCanvas(bool show) {
        for (const auto& canvas : canvases)
            if (canvas) canvas->SetActive(show);
    }

    int levelNumber = 1;
    int gunDifficulty = 1;
    int folder = -1;
    AdvancedType type = AdvancedType::Default;
    bool isAdvanced = false;
    std::vector<Engine::Ref<Engine::GameObject>> canvases;
    // Levels started in this scene.
    int starts = 0;

protected:
    // The first level of the scene starts on its first frame.
    void Start() override { Init(); }
};
