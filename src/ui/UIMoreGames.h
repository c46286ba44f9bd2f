#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

// The more-games window; it has no cards of its own.
class UIMoreGamesWindow : public Engine::Component {
public:
    // Only reports that it has nothing to make.
    void CreateButtons();
    void CloseWindow() { gameObject().SetActive(false); }

protected:
    void Start() override { CreateButtons(); }
};

// The shine that sweeps the more-games icon every 6 s while it plays.
class UIMoreGamesShinyController : public Engine::Component {
public:
    // The first sweep starts at once.
    void PlayShine();
    void StopShine() { StopAllRoutines(); }

    float AnimationDuration = 1;

private:
    Engine::Routine ShineLoop();
};
