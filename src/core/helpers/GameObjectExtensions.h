#pragma once

#include "engine/GameObject.h"
#include "engine/tween/Tween.h"

// Helpers of the flying-reward animations.
class GameObjectExtensions {
public:
    // Moves flyObject along a three-point path from `from` over a raised middle point to `to`.
    static Engine::Tween FlyToPoint(Engine::GameObject& flyObject, const Engine::GameObject& from,
                                    const Engine::GameObject& to, float duration, Engine::PathType pathType);
    // The middle point of that path.
    static Engine::Vector3 FlightMiddle(Engine::Vector3 from, Engine::Vector3 to);
};
