#pragma once

#include "engine/GameObject.h"

class HUDController;

namespace LevelHud {

// Seconds of the characters' one-shot animations and of their idle loops.
constexpr float kOneShotSeconds = 1.0f;
constexpr float kLoopSeconds = 2.0f;

// The level HUD under the parent: the hero, bandit, kite and pig with every animation the level plays on
// them (the pig hidden), the bottom line and the currency header.
HUDController& Build(Engine::Transform* parent);

}  // namespace LevelHud
