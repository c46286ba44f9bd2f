#pragma once

// Internal to the input, event system and UI facilities. Not for game code.

#include "engine/Math.h"

namespace Engine::detail {

// Drops the screen size and density set by tests or the window; part of the input system's reset.
void ResetScreen();

// A press and release at the screen position, dispatched at once on a pointer of its own.
void DispatchTap(Vector2 screenPosition);

// Part of the ui layout system's reset.
void ResetSpriteTable();

}  // namespace Engine::detail
