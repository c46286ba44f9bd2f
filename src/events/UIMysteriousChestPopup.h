#pragma once

#include <functional>

#include "engine/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/IslandWindows.h"

// The magic chest's progress while it holds no rewards: the won levels it has of those it needs, and a way
// on to play; opened by the chest, destroyed once closed.
class UIMysteriousChestPopup : public UIButtonOpenedPopup<UIMysteriousChestPopup> {
public:
    static constexpr const char* kWindowName = "UIMysteriousChestPopup";

    Engine::Ref<Engine::UI::Slider> progress;
    Engine::Ref<Engine::UI::Text> progressText;

    // The title, the line, the progress with its slider, the play and close buttons.
    static void BuildTemplate(Engine::GameObject& root, UIMysteriousChestPopup& popup);

    using UIButtonOpenedPopup::OpenWindow;
    // Shows "<levels in the chest>/<levels it needs>" and the slider at that value.
    void OpenWindow() override;
    // Closes; once closed, the play-level button's action runs.
    void Continue();
};
