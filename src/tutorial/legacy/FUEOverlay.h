#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

// Pieces shared by the elements of the legacy tutorial's overlay.
namespace FUE {

// Moves an interface object of the overlay so that it is drawn centred on the target: on the middle of its
// rect for an interface object, else on its place through the main camera (nothing without one).
// A copy of the target under the parent, keeping its world placement, with the labels that the engine's
// copy leaves out.
Engine::GameObject& CopyWithLabels(Engine::GameObject& target, Engine::Transform& parent);

void FollowTarget(Engine::GameObject& follower, const Engine::GameObject& target);

void SetAlpha(Engine::UI::Graphic& graphic, float alpha);
// Clears the graphic and fades it back to the opacity it had.
Engine::Tween FadeIn(Engine::UI::Graphic& graphic, float duration);

// Waits the animation's time on the element, then clears its busy flag and runs `then`; at once when the
// element is not drawn. The flag belongs to the element, whose routine this is.
void Settle(Engine::Component& element, bool& busy, float seconds, std::function<void()> then);

}  // namespace FUE
