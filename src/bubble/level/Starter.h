#pragma once

#include <vector>

#include "core/model/AdvancedType.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/CanvasGroup.h"

// The level scene's starter: shows the level's canvases and hands the level to play to the level's
// controller. With the whole game running the level comes from the game's progress; when the level scene
// runs alone it comes from the values set here.
class Starter : public Engine::Component {
public:
    // A later level in the kept scene: the canvases shown, the HUD started again and the level handed over.
    void Init();
    // Every canvas group fully shown and hit by taps (true), or hidden and passed through.
    void ActivateCanvas(bool isShow);

    int levelNumber = 1;
    int gunDifficulty = 1;
    int folder = -1;
    AdvancedType type = AdvancedType::Default;
    bool isAdvanced = false;
    std::vector<Engine::Ref<Engine::UI::CanvasGroup>> canvasGroups;
    // Levels started in this scene.
    int starts = 0;

protected:
    // The first level of the scene starts on its first frame; the HUD starts itself as it is created.
    void Start() override;

private:
    void StartLevel();
};
