#pragma once

namespace FUE {

// The legacy tutorial's two canvases, the island's and the levels', as engine templates: a screen canvas
// over the windows and the live tutorial's canvas with the legacy engine, its four overlay controllers, the
// click-anywhere button and the input blocker.
class FUECanvasTemplates {
public:
    FUECanvasTemplates() = delete;

    // Over the live tutorial's canvas, under the persistent canvas.
    static constexpr int kSortingOrder = 9;
    static constexpr const char* kTextSheet = "UI";
    static constexpr const char* kPlayKey = "FUE.Legacy.Play";
    // The canvas's second child, where the tutorial editor puts its panel.
    static constexpr const char* kEditorName = "FUEEditor";
    // The visual popup's one illustration, and its animator's trigger.
    static constexpr const char* kLevelAim = "level_aim";

    static void Register();
};

}  // namespace FUE
