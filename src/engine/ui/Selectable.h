#pragma once

#include "engine/Component.h"
#include "engine/ui/EventSystem.h"

namespace Engine::UI {

// Base of the UI controls that take input (button, toggle, slider, input field). A control takes no input
// while it is not interactable itself, while a canvas group over it refuses interaction, or while it is not
// active and enabled.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool IsInteractable() const;
    // Held down by a pointer that is still over it.
    bool IsPressed() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

protected:
    void OnDisable() override;

private:
    bool interactable_ = true;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
};

}  // namespace Engine::UI
