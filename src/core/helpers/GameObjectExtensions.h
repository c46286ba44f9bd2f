#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/tween/Tween.h"

// Helpers of the flying-reward animations.
//
// UI objects are drawn where their anchors place them, so flights move anchored positions. Flights measure in
// view units: the screen's centre is 0 and its height is 10 units, as under a camera of size 5.
class GameObjectExtensions {
public:
    // Moves flyObject along a three-point path from `from` over a raised middle point to `to`, in view units.
    static Engine::Tween FlyToPoint(Engine::GameObject& flyObject, const Engine::GameObject& from,
                                    const Engine::GameObject& to, float duration, Engine::PathType pathType);
    // The middle point of that path.
    static Engine::Vector3 FlightMiddle(Engine::Vector3 from, Engine::Vector3 to);

    // Where a UI object is drawn: the centre of its screen rect, in pixels.
    static Engine::Vector2 ScreenPoint(const Engine::GameObject& object);
    // Moves a UI object by its anchored position so that it is drawn centred on the screen point.
    static void PlaceOnScreen(Engine::GameObject& object, Engine::Vector2 screenPoint);
    // Reparents a UI object keeping the place where it is drawn.
    static void SetParentKeepingScreenPoint(Engine::GameObject& object, Engine::Transform* parent);

    // A UI object's drawn point in view units, and back to screen pixels.
    static Engine::Vector3 ViewPoint(const Engine::GameObject& object);
    static Engine::Vector2 ViewToScreen(Engine::Vector3 viewPoint);
    // Places a UI object on a point in view units.
    static void PlaceOnView(Engine::GameObject& object, Engine::Vector3 viewPoint);
    // The anchored positions that draw the object at the points (view units), under its current parent.
    static std::vector<Engine::Vector2> AnchorPoints(const Engine::GameObject& object,
                                                     const std::vector<Engine::Vector3>& viewPoints);
    // Moves a UI object through the points (view units) as Tweens::Path does, by its anchored position.
    static Engine::Tween FlyThrough(Engine::GameObject& object,
                                    const std::vector<Engine::Vector3>& viewPoints, float duration,
                                    Engine::PathType pathType = Engine::PathType::CatmullRom,
                                    int resolution = 10);
};
