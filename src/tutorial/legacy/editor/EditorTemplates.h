#pragma once

#include "engine/GameObject.h"

namespace FUE_OLD::FUEEditor {

class FUEEditorManager;

// Fills the tutorial canvas's editor child: the search field, the create panel and the tutorial rows in a
// scroll view, with the row and step row templates. The panel is left hidden until it opens.
FUEEditorManager& BuildFUEEditor(Engine::GameObject& panel);

}  // namespace FUE_OLD::FUEEditor

class FUEConsole;

// The console on a canvas of its own along the bottom of the screen, clear of the editor's search field: the
// key field and the start, stop, skip, editor and close buttons.
FUEConsole& BuildFUEConsole(Engine::GameObject& root);
