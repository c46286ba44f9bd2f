#pragma once

#include "engine/GameObject.h"
#include "ui/IslandWindows.h"

// The HUD's runes popup: how runes are earned, and a way on to play; destroyed once closed.
class UIRunesPopup : public UIButtonOpenedPopup<UIRunesPopup> {
public:
    static constexpr const char* kWindowName = "UIRunesPopup";

    // The title, the three ways to runes, the continue and close buttons.
    static void BuildTemplate(Engine::GameObject& root, UIRunesPopup& popup);

    // Closes the popup; once it has closed, the play-level button's action runs (the tower of levels past
    // the last main level).
    void ClickOnContinueButton();
};
