/*
 * Converts between screen pixels, view units centred on the screen, and anchored positions under
 * an object's parent. Reading goes from the drawn rect to pixels and on to view units; placing
 * goes back through AnchorFor, which turns a pixel gap into a shift of the current anchored
 * position. Flights choose their points in view units and convert them all before the tween is
 * made, so the tween deals only with anchored positions.
 */
#include "core/helpers/GameObjectExtensions.h"

#include "engine/Screen.h"
#include "engine/ui/RectTransformUtility.h"

namespace {
constexpr float kLift = 0.8509035f;
constexpr float kRaisedLift = 2.8509035f;
constexpr int kPathResolution = 10;
constexpr float kViewHeight = 10;

using Engine::UI::RectTransformUtility;

Engine::Vector2 ScreenCentre() {
    return {Engine::Screen::width() * 0.5f, Engine::Screen::height() * 0.5f};
}

float PixelsPerViewUnit() {
    return Engine::Screen::height() / kViewHeight;
}

// Screen pixels per anchored unit of the object.
Engine::Vector2 AnchorScale(const Engine::Transform& t) {
    // An object without a parent counts one pixel per anchored unit.
    const Engine::Vector2 s =
        t.parent() ? RectTransformUtility::PixelsPerUnit(*t.parent()) : Engine::Vector2{1, 1};
    // A zero scale on either axis is replaced by 1 because AnchorFor divides by both.
    return {s.x != 0 ? s.x : 1, s.y != 0 ? s.y : 1};
}

// The anchored position that draws the object centred on the screen point.
Engine::Vector2 AnchorFor(const Engine::Transform& t, Engine::Vector2 screenPoint) {
    // Works from the gap between the drawn and the wanted centre, so anchors and pivot need no
    // separate handling. With 2 pixels per unit, a gap of 200 pixels shifts the anchored position
    // by 100.
    const Engine::Vector2 by = screenPoint - RectTransformUtility::ScreenRect(t).center();
    const Engine::Vector2 scale = AnchorScale(t);
    return t.anchoredPosition() + Engine::Vector2{by.x / scale.x, by.y / scale.y};
}
}  // namespace

Engine::Tween GameObjectExtensions::FlyToPoint(Engine::GameObject& flyObject, const Engine::GameObject& from,
                                               const Engine::GameObject& to, float duration,
                                               Engine::PathType pathType) {
    const Engine::Vector3 a = ViewPoint(from);
    const Engine::Vector3 c = ViewPoint(to);
    return FlyThrough(flyObject, {a, FlightMiddle(a, c), c}, duration, pathType, kPathResolution);
}

Engine::Vector3 GameObjectExtensions::FlightMiddle(Engine::Vector3 from, Engine::Vector3 to) {
    // The factor multiplies the midpoint, measured from the view's centre, and the larger one
    // applies only when the flight goes down. Heights 1 to 3 give about 1.70, heights 3 to 1 about
    // 5.70.
    const float y = (from.y + to.y) * (from.y > to.y ? kRaisedLift : kLift) / 2;
    return {(from.x + to.x) * kLift / 2, y, to.z};
}

Engine::Vector2 GameObjectExtensions::ScreenPoint(const Engine::GameObject& object) {
    return RectTransformUtility::ScreenRect(object.transform()).center();
}

void GameObjectExtensions::PlaceOnScreen(Engine::GameObject& object, Engine::Vector2 screenPoint) {
    Engine::Transform& t = object.transform();
    // The transform has to be a layout rectangle before its rect and anchored position are read.
    t.MakeRect();
    t.SetAnchoredPosition(AnchorFor(t, screenPoint));
}

void GameObjectExtensions::SetParentKeepingScreenPoint(Engine::GameObject& object,
                                                       Engine::Transform* parent) {
    // Must be read before the parent changes, since the same anchored position can draw elsewhere
    // under another parent.
    const Engine::Vector2 drawn = ScreenPoint(object);
    object.transform().SetParent(parent, false);
    PlaceOnScreen(object, drawn);
}

Engine::Vector3 GameObjectExtensions::ViewPoint(const Engine::GameObject& object) {
    // On a 1920 by 1080 screen a view unit is 108 pixels, so pixel (1068, 540) becomes (1, 0).
    const Engine::Vector2 p = (ScreenPoint(object) - ScreenCentre()) / PixelsPerViewUnit();
    return {p.x, p.y, 0};
}

Engine::Vector2 GameObjectExtensions::ViewToScreen(Engine::Vector3 viewPoint) {
    return ScreenCentre() + Engine::Vector2(viewPoint) * PixelsPerViewUnit();
}

void GameObjectExtensions::PlaceOnView(Engine::GameObject& object, Engine::Vector3 viewPoint) {
    PlaceOnScreen(object, ViewToScreen(viewPoint));
}

// The object is not moved between points, so each one is computed from the same current placement.
std::vector<Engine::Vector2> GameObjectExtensions::AnchorPoints(
    const Engine::GameObject& object, const std::vector<Engine::Vector3>& viewPoints) {
    std::vector<Engine::Vector2> points;
    points.reserve(viewPoints.size());
    for (const Engine::Vector3& p : viewPoints)
        points.push_back(AnchorFor(object.transform(), ViewToScreen(p)));
    return points;
}

Engine::Tween GameObjectExtensions::FlyThrough(Engine::GameObject& object,
                                               const std::vector<Engine::Vector3>& viewPoints, float duration,
                                               Engine::PathType pathType, int resolution) {
    object.transform().MakeRect();
    // The points are fixed here for the present parent and screen size; reparenting the object
    // during the flight would draw the path elsewhere.
    return Engine::Tweens::AnchorPath(object.transform(), AnchorPoints(object, viewPoints), duration,
                                      pathType, resolution);
}
