#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine::UI {

class Canvas;

// Something drawn on a canvas: its colour and whether pointer raycasts hit it. On its own it is an invisible
// hit area.
class Graphic : public Component {
public:
    ~Graphic() override;
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    // The nearest canvas on the object or its ancestors; null outside any canvas.
    Canvas* canvas() const;

    // The graphics that are active and enabled, in no particular order; null in some slots.
    static const std::vector<Graphic*>& Live();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t liveSlot_ = SIZE_MAX;
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace Engine::UI
