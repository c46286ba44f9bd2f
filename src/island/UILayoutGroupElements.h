#pragma once

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Prefab.h"

class UIDragonTricksPopup;

// The tricks carousel: its content moves one step (a 5.908th of the canvas width) at a time between two
// ends, and the slots out of view fade and take no taps. Positions are x offsets from the canvas centre in
// canvas units.
class UILayoutGroupElements : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "UILayoutGroupElements";

    Engine::Ref<Engine::GameObject> CanvasRectTransform;
    // Each slot's children: the picture (with a button), the lock frame (with a button, the lock icon its
    // first child) and the check.
    std::vector<Engine::Ref<Engine::GameObject>> layoutSlots;
    Engine::Ref<Engine::GameObject> _contentParrent;
    Engine::Ref<UIDragonTricksPopup> _tricksPopup;

    ENGINE_PREFAB_REFS(layoutSlots, _contentParrent, _tricksPopup)

    void ClickOnLeftArrow();
    void ClickOnRightArrow();
    // One step towards the last slots, unless the content is at that end.
    void MoveToRight();
    // One step back towards the first slots, unless the content is at that end.
    void MoveToLeft();
    void SlotsMoved();
    // Back to the first slots.
    void ResetPosition();

    // The canvas width W times its scale, and an object's x.
    float CanvasWidth() const;
    float WorldX(const Engine::GameObject& object) const;

private:
    void MoveContent(float dx);
    void SetSlot(Engine::GameObject& slot, bool inside);
};
