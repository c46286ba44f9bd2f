#pragma once

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace WorldPin {

// Puts `self` on the canvas over the world point as the camera sees it: `viewport` gets the point's viewport
// position, `canvasPosition` the anchored position counted from the canvas's centre, wherever in the canvas
// `self`'s parent lies. Nothing while the camera or a rectangle has no size.
void Place(const Engine::Camera& camera, const Engine::Vector3& world, Engine::Transform& canvas,
           Engine::Transform& self, Engine::Vector3& viewport, Engine::Vector2& canvasPosition);

}  // namespace WorldPin
