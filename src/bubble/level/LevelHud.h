#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/PopupTemplates.h"

class HUDController;

namespace LevelHud {

// A label of the HUD's windows on a new child, with the text of `key` (sheet "UI") when one is given.
Engine::UI::Text* Label(Engine::GameObject& root, const std::string& name, const std::string& key = {});
// A labelled button of the window that runs `press` on it.
template <class Window>
Engine::GameObject& Button(Engine::GameObject& root, Window& window, const std::string& name,
                           const std::string& key, void (Window::*press)()) {
    Engine::UI::Button* button = PopupTemplates::AddButton(
        root, window, name, [press](UIBaseWindow& w) { (static_cast<Window&>(w).*press)(); });
    Label(button->gameObject(), "Label", key);
    return button->gameObject();
}

// Seconds of the characters' one-shot animations and of their idle loops.
constexpr float kOneShotSeconds = 1.0f;
constexpr float kLoopSeconds = 2.0f;

// The level HUD under the parent: the hero, bandit, kite and pig with every animation the level plays on
// them (the pig hidden), the bottom line, the currency header and the
// progress panel, the panels and the header on a canvas of their own.
HUDController& Build(Engine::Transform* parent);
// The booster buttons and the cancel button at the bottom of the HUD's canvas, the coin bank on it and the
// templates of the buy-booster and connection-lost popups.
void AddBoosters(HUDController& hud, Engine::Transform& canvas);
// The templates of the lost level's windows: out of moves, try again, the loading window and the videos'
// no-connection popup.
void AddLoseWindows(HUDController& hud);
// The templates of the level start's task panel and of the pause and quit windows, and the pause button at
// the bottom left of the HUD's canvas.
void AddPauseWindows(HUDController& hud, Engine::Transform& canvas);
// The totem at the bottom right of the HUD's canvas: its gauge (also its button), particles and energy.
void AddTotem(HUDController& hud, Engine::Transform& canvas);
// The canvas group of the HUD's canvas; none for a HUD built otherwise.
Engine::UI::CanvasGroup* Canvas(HUDController& hud);

}  // namespace LevelHud
