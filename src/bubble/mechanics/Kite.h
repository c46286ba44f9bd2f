#pragma once

#include "bubble/field/ItemPosition.h"
#include "engine/Object.h"
#include "engine/Renderer.h"

class FieldController;

namespace Bubble::Mechanics::Logic {

// The kite of a kite level (no layer): its cell, whose line is the kite goal's quantity, and its graphic.
class Kite {
public:
    static constexpr int kStartRow = 5;

    // Places the kite's graphic on the field's last line, row 5.
    void Init(FieldController& FC);
    // Destroys the graphic.
    void Destroy();

    ItemPosition currPos;
    Engine::Ref<Engine::SpriteRenderer> sprite;
};

}  // namespace Bubble::Mechanics::Logic
