#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine::UI {

class Canvas;

// Something drawn on a canvas: its colour and whether pointer raycasts hit it. On its own it is an invisible
// hit area.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    // The nearest canvas on the object or its ancestors; null outside any canvas.
    Canvas* canvas() const;

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace Engine::UI
