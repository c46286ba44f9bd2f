/*
 * Copies targets with their text labels, places objects over their targets on screen and fades
 * graphics in. An animation's end goes through one path that clears the caller's busy flag and
 * then runs its callback, after a timed wait on an active element or at once on an inactive one.
 */
#include "tutorial/legacy/FUEOverlay.h"

#include <algorithm>

#include "core/helpers/GameObjectExtensions.h"
#include "engine/Camera.h"
#include "engine/Templates.h"
#include "engine/ui/Text.h"

namespace FUE {

namespace {

// The flag is held by reference across the wait, so it must outlive the routine. It is cleared
// first so that `then` already finds the element idle.
Engine::Routine WaitThen(float seconds, bool& busy, std::function<void()> then) {
    co_await Engine::WaitForSeconds(seconds);
    busy = false;
    if (then) then();
}

// Pairs children by index, so both trees must keep the same child order; with 3 children against
// 2, the third is skipped.
void KeepLabels(const Engine::GameObject& original, Engine::GameObject& copy) {
    if (const auto* label = original.GetComponent<Engine::UI::Text>();
        label && !copy.GetComponent<Engine::UI::Text>())
        copy.AddComponent<Engine::UI::Text>(*label);
    const int children = std::min(original.transform().childCount(), copy.transform().childCount());
    for (int c = 0; c < children; ++c)
        KeepLabels(original.transform().GetChild(c)->gameObject(),
                   copy.transform().GetChild(c)->gameObject());
}

}  // namespace

Engine::GameObject& CopyWithLabels(Engine::GameObject& target, Engine::Transform& parent) {
    Engine::GameObject* copy = Engine::Instantiate(target, &parent, true);
    KeepLabels(target, *copy);
    return *copy;
}

void FollowTarget(Engine::GameObject& follower, const Engine::GameObject& target) {
    if (target.transform().IsRect()) {
        GameObjectExtensions::PlaceOnScreen(follower, GameObjectExtensions::ScreenPoint(target));
        return;
    }
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return;
    const Engine::Vector3 point = camera->WorldToScreenPoint(target.transform().position());
    GameObjectExtensions::PlaceOnScreen(follower, {point.x, point.y});
}

void SetAlpha(Engine::UI::Graphic& graphic, float alpha) {
    Engine::Color color = graphic.color();
    color.a = alpha;
    graphic.SetColor(color);
}

Engine::Tween FadeIn(Engine::UI::Graphic& graphic, float duration) {
    // Read before clearing, or the fade would end at 0: a graphic at 0.8 drops to 0 and rises back
    // to 0.8.
    const float alpha = graphic.color().a;
    SetAlpha(graphic, 0);
    return Engine::Tweens::Fade(graphic, alpha, duration);
}

void Settle(Engine::Component& element, bool& busy, float seconds, std::function<void()> then) {
    if (element.gameObject().activeInHierarchy()) {
        element.StartRoutine(WaitThen(seconds, busy, std::move(then)));
        return;
    }
    // For an inactive element, `then` has already run by the time this returns.
    busy = false;
    if (then) then();
}

}  // namespace FUE
