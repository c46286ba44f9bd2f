#pragma once

#include "engine/GameObject.h"

namespace FUE_OLD::FUEEditor {

class UIStepMenu;
class UITargetsMenu;

// The step menu over the whole editor panel, hidden: the popup text and height, with the settings menu and
// its command tree, and the targets menu, both slid out past the panel's right edge until they open.
UIStepMenu& BuildUIStepMenu(Engine::GameObject& panel);
// The targets menu on its own child of the parent, slid out past the parent's right edge: a row per path
// (from its own template) over the add button, a close button and the preview area below.
UITargetsMenu& BuildUITargetsMenu(Engine::GameObject& parent);

}  // namespace FUE_OLD::FUEEditor
