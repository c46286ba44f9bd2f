#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBaseWindow.h"

// Pieces of the built-in window templates.
namespace PopupTemplates {

// The window's canvas group and its 0.25 s fade in and out.
void Dress(Engine::GameObject& root, UIBaseWindow& window, const std::string& nameID);
// A text label on a new child object.
Engine::UI::Text* AddLabel(Engine::GameObject& root, const std::string& name);
// A button on a new child object whose click runs `onClick` with the window while the window lives.
Engine::UI::Button* AddButton(Engine::GameObject& root, UIBaseWindow& window, const std::string& name,
                              std::function<void(UIBaseWindow&)> onClick);

}  // namespace PopupTemplates
