#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

// The start screen on the persistent canvas. For now it only starts the island load or shows the reset panel.
class StartLoading : public Engine::Component {
public:
    static constexpr const char* kIslandScene = "Norvane(locastions)";

    // Shows one loading hint (no hint texts yet).
    void ShowLoadingHint() {}
    // Loads the island scene.
    void OnStartButtonClick();
    // Shows the progress-reset panel.
    void OnResetProgress();

    // The progress-reset confirmation panel.
    Engine::Ref<Engine::GameObject> confirmPanel;
};
