#pragma once

#include "engine/GameObject.h"
#include "engine/ui/Rect.h"

namespace Engine::UI {

// Rect math of UI objects, kept simple (rotations are not modelled):
// - A root canvas spans the screen: its rect is the screen size divided by the canvas scale factor, and one
//   canvas unit is scaleFactor pixels, in either render mode (a camera-mode canvas fills its camera's view).
// - A rect object under a parent whose rect is P has the anchor box P.min + anchorMin * P.size to
//   P.min + anchorMax * P.size. Its size is the anchor box size plus sizeDelta; its pivot sits at the point
//   of the anchor box given by its pivot fractions, moved by anchoredPosition; its local scale scales its
//   units.
// - A plain transform is a point at its local position.
// - Outside any canvas, an object is placed as if its parent chain ended in a zero-size rect at the screen
//   origin with one pixel per unit.
class RectTransformUtility {
public:
    // The rectangle in the object's own units, relative to its pivot.
    static Rect GetRect(const Transform& t);
    // Screen pixels per unit of the object's own space, along x and y.
    static Vector2 PixelsPerUnit(const Transform& t);
    // The rectangle on the screen, in pixels (origin bottom-left).
    static Rect ScreenRect(const Transform& t);
    static bool RectangleContainsScreenPoint(const Transform& t, Vector2 screenPoint);
    // A screen point in the object's own units, relative to its pivot.
    static Vector2 ScreenPointToLocalPoint(const Transform& t, Vector2 screenPoint);
};

}  // namespace Engine::UI
