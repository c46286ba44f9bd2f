#pragma once

#include <string_view>
#include <vector>

#include "engine/GameObject.h"

namespace TestSupport {

// The first child of the parent whose name starts with the prefix, or null.
Engine::GameObject* ChildNamed(const Engine::Transform& parent, std::string_view prefix);

// Steps the fake clock until the flyer is gone (at most maxFrames), noting where it was drawn before the
// first step and after every step it lived through.
std::vector<Engine::Vector2> TraceFlight(Engine::GameObject& flyer, float dt = 1.0f / 120,
                                         int maxFrames = 1200);

// The flyer was drawn at `from` first, at `to` last, and on the way at a point whose projection on the line
// between them lies in its middle part (not near either end).
void ExpectFlight(const std::vector<Engine::Vector2>& drawn, Engine::Vector2 from, Engine::Vector2 to);

}  // namespace TestSupport
