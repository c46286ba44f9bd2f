#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"

// Pieces shared by the live and the legacy tutorial's overlays.
namespace FUE {

// A child object whose rect lies between the anchors of the parent's rect, grown by `size`.
Engine::GameObject& Part(const std::string& name, Engine::GameObject& parent,
                         Engine::Vector2 anchorMin = {0, 0}, Engine::Vector2 anchorMax = {1, 1},
                         Engine::Vector2 size = {0, 0});

// Passes a tap on to a tutorial target as a finger would reach it: its own button, else its pointer-click
// handler, else the first button among its children; nothing without any of them.
void PassTapTo(Engine::GameObject& target);

}  // namespace FUE
