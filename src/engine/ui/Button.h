#pragma once

#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

// A push button: a click on it while it is interactable raises onClick.
class Button : public Selectable, public IPointerClickHandler {
public:
    // Listeners: Subscribe to add one, Clear to remove them all.
    Event<>& onClick() { return onClick_; }

    // Taps the centre of the button's screen rect through the event system, as a finger would, and tells
    // whether that clicked this button. Whatever is on top there receives the tap instead; a button without a
    // raycast-target graphic on it (or a child) under a canvas with a raycaster cannot be hit.
    bool Press();

    void OnPointerClick(PointerEventData& e) override;

private:
    Event<> onClick_;
    int clicks_ = 0;
};

}  // namespace Engine::UI
