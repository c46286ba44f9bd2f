#include "tutorial/legacy/FUEOverlay.h"

#include "core/helpers/GameObjectExtensions.h"
#include "engine/Camera.h"

namespace FUE {

namespace {

Engine::Routine WaitThen(float seconds, bool& busy, std::function<void()> then) {
    co_await Engine::WaitForSeconds(seconds);
    busy = false;
    if (then) then();
}

}  // namespace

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
    const float alpha = graphic.color().a;
    SetAlpha(graphic, 0);
    return Engine::Tweens::Fade(graphic, alpha, duration);
}

void Settle(Engine::Component& element, bool& busy, float seconds, std::function<void()> then) {
    if (element.gameObject().activeInHierarchy()) {
        element.StartRoutine(WaitThen(seconds, busy, std::move(then)));
        return;
    }
    busy = false;
    if (then) then();
}

}  // namespace FUE
