#pragma once

#include "engine/GameObject.h"
#include "ui/IslandWindows.h"

// Offered when a task cannot be paid: runes come from the bubble levels, and a way on to play; destroyed once
// closed.
class UINotEnoughRunesPopup : public UIButtonOpenedPopup<UINotEnoughRunesPopup> {
public:
    static constexpr const char* kWindowName = "UINotEnoughRunesPopup";

    // The title, the line, the play and close buttons.
    static void BuildTemplate(Engine::GameObject& root, UINotEnoughRunesPopup& popup);

    // Closes the popup; once it has closed, the play-level button's action runs.
    void ClickOnContinueButton();
};
