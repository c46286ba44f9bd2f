#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBaseWindow.h"

// The frame of a window laid out by its template: a panel of the window's sprite in the middle of the
// screen, its title along the top and its continue button over its close button at the bottom.
namespace WindowFrame {

// Canvas units and font sizes: the frame's width, the side margin, the title's band and the room under it.
inline constexpr float kWidth = 940;
inline constexpr float kSide = 50;
inline constexpr float kTitleTop = 30;
inline constexpr float kTitleBottom = 150;
inline constexpr float kUnderTitle = 180;
inline constexpr int kTitleFont = 64;
inline constexpr int kTextFont = 44;

// Places the root of that height and draws it with the sprite.
void Frame(Engine::GameObject& root, const std::string& sprite, float height);
// The title's label along the top, showing the text of `key` (sheet "UI"), or empty, to be set later, when
// the key is empty.
Engine::UI::Text* Title(Engine::GameObject& root, const std::string& key);
// A label of `key` (sheet "UI"; empty, to be set later, when the key is empty) in the band between those
// distances from the parent's top, over the fractions `from` to `to` of its width.
Engine::UI::Text* Band(Engine::GameObject& parent, const std::string& name, const std::string& key, float top,
                       float bottom, float from = 0, float to = 1);
// The "Continue" button of `continueKey` over the "Close" button; returns the first.
Engine::UI::Button* Buttons(Engine::GameObject& root, UIBaseWindow& window, const std::string& continueKey,
                            std::function<void(UIBaseWindow&)> onContinue,
                            std::function<void(UIBaseWindow&)> onClose);

}  // namespace WindowFrame
