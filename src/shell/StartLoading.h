#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Slider.h"

// The start screen on the persistent canvas. For now it shows the download progress, starts the island load
// and shows the reset panel.
class StartLoading : public Engine::Component {
public:
    static constexpr const char* kIslandScene = "Norvane(locastions)";

    // Shows one loading hint (no hint texts yet).
    void ShowLoadingHint() {}
    // Loads the island scene.
    void OnStartButtonClick();
    // Shows the progress-reset panel.
    void OnResetProgress();
    // Shows a download's progress (0..1), scaled so that 87 % already fills the slider.
    void SetSlider(float value);

    // The progress-reset confirmation panel.
    Engine::Ref<Engine::GameObject> confirmPanel;
    // Loading progress, 0 to 1.
    Engine::Ref<Engine::UI::Slider> _loadingSlider;
    float count = 0;       // last value given to SetSlider
    int countInt = 0;      // countFloat truncated, at most 100
    float countFloat = 0;  // count x 100 x 1.1495
};
