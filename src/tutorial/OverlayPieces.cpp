/*
 * Lays out child rects for the overlays and hands a tap straight to a target's own handlers,
 * without a raycast.
 */
#include "tutorial/OverlayPieces.h"

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace FUE {

Engine::GameObject& Part(const std::string& name, Engine::GameObject& parent, Engine::Vector2 anchorMin,
                         Engine::Vector2 anchorMax, Engine::Vector2 size) {
    Engine::GameObject* part = Engine::GameObject::Create(name, &parent.transform());
    Engine::Transform& t = part->transform();
    t.SetAnchorMin(anchorMin);
    t.SetAnchorMax(anchorMax);
    // The size is added to the span between the anchors: {0, 1} to {1, 1} with {-80, 240} gives a
    // strip 80 narrower than the parent and 240 high.
    t.SetSizeDelta(size);
    t.SetAnchoredPosition({0, 0});
    return *part;
}

void PassTapTo(Engine::GameObject& target) {
    if (auto* button = target.GetComponent<Engine::UI::Button>()) {
        button->onClick().Raise();
    } else if (auto* handler = target.GetComponent<Engine::IPointerClickHandler>()) {
        Engine::PointerEventData tap;
        tap.pointerPress = &target;
        handler->OnPointerClick(tap);
    } else if (auto* child = target.GetComponentInChildren<Engine::UI::Button>()) {
        child->onClick().Raise();
    }
}

}  // namespace FUE
