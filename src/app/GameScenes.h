#pragma once

#include "core/SceneNames.h"

namespace Game {

// Installs the game's modules and registers the game's scenes with the scene manager and the game's animator
// state behaviours. The engine opens "Entry" first.
void RegisterScenes();

}  // namespace Game
