#pragma once

// Internal wiring of the input, event system and UI facilities into the frame loop. Not for game code.

#include "engine/Math.h"

namespace Engine::detail {

// Registers, once, the Input-phase systems: "input" (the frame's input state) and then "event-system"
// (pointer dispatch), in that order. Their resets drop the input, screen and event system state.
void EnsureInputSystems();
void TickEventSystem();
void ResetEventSystem();
void ResetScreen();

// A press and release at the screen position, dispatched at once on a pointer of its own.
void DispatchTap(Vector2 screenPosition);

// Registers, once, the LateUpdate system "ui" (pending layout rebuilds); its reset drops the pending layouts
// and the sprite size table.
void EnsureUiSystem();
void ResetSpriteTable();

}  // namespace Engine::detail
