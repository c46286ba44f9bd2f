#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/localization/LocalizedLabel.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBaseWindow.h"

// Pieces of the built-in window templates.
namespace PopupTemplates {

// The canvases are laid out for a portrait phone screen of this many canvas units; the screen scales them
// by its width.
inline constexpr Engine::Vector2 kReferenceResolution{1080, 1920};

// The window's canvas group and its 0.25 s fade in and out.
void Dress(Engine::GameObject& root, UIBaseWindow& window, const std::string& nameID);
// A text label on a new child object.
Engine::UI::Text* AddLabel(Engine::GameObject& root, const std::string& name);
// A label on a new child object showing the text of `key` (of that sheet) in the player's language.
Engine::UI::Text* AddLocalizedLabel(Engine::GameObject& root, const std::string& name, const std::string& key,
                                    const std::string& sheet = "UI");
// A button on a new child object whose click runs `onClick` with the window while the window lives.
Engine::UI::Button* AddButton(Engine::GameObject& root, UIBaseWindow& window, const std::string& name,
                              std::function<void(UIBaseWindow&)> onClick);
// The same, labelled with the text of `key` in the player's language.
Engine::UI::Button* AddLabelledButton(Engine::GameObject& root, UIBaseWindow& window, const std::string& name,
                                      const std::string& key, std::function<void(UIBaseWindow&)> onClick,
                                      const std::string& sheet = "UI");
// A window's "Close" button, labelled "Close" in the player's language.
Engine::UI::Button* AddCloseButton(Engine::GameObject& root, UIBaseWindow& window,
                                   std::function<void(UIBaseWindow&)> onClick);

// A root canvas scaled against kReferenceResolution whose graphics take the pointer through its raycaster;
// canvases of a higher sorting order draw and take taps over lower ones.
Engine::UI::Canvas* AddCanvas(Engine::GameObject& object, int sortingOrder);
// Places the object's rect between the fractions anchorMin and anchorMax of its parent's rect, its lower left
// corner moved by offsetMin and its upper right corner by offsetMax (canvas units).
void Place(Engine::Transform& t, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
           Engine::Vector2 offsetMin = {0, 0}, Engine::Vector2 offsetMax = {0, 0});
// The rect fills its parent's.
void Fill(Engine::Transform& t);
// An image of the sprite on the object, drawn as a panel: it takes the taps on it.
Engine::UI::Image* AddPanel(Engine::GameObject& object, const std::string& sprite);
// A label drawn at that size and alignment; it lets taps through to what is under it.
Engine::UI::Text* Style(Engine::UI::Text& label, int fontSize,
                        Engine::UI::TextAnchor alignment = Engine::UI::TextAnchor::MiddleCenter);
// Draws a control, a switch or a label as a stacked row's (below).
void DressRow(Engine::GameObject& object);
// Stacks the active children of `content` down from the top of its rect, `row` canvas units each with `gap`
// between, dressed as a window's rows are; a child that is no control, label or slider is a group whose own
// children stack inside it. Returns the height they take.
float StackRows(Engine::Transform& content, float row, float gap);
// Lays out a window whose template did not place its root: the root becomes a panel of the sprite in the
// middle of the screen and its labels, buttons and the groups holding them a column down it, the first
// label as its title.
void LayOutWindow(Engine::GameObject& root, const std::string& sprite);

}  // namespace PopupTemplates
