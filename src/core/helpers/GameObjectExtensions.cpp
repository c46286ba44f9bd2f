#include "core/helpers/GameObjectExtensions.h"

namespace {
constexpr float kLift = 0.8509035f;
constexpr float kRaisedLift = 2.8509035f;
constexpr int kPathResolution = 10;
}  // namespace

Engine::Tween GameObjectExtensions::FlyToPoint(Engine::GameObject& flyObject, const Engine::GameObject& from,
                                               const Engine::GameObject& to, float duration,
                                               Engine::PathType pathType) {
    const Engine::Vector3 a = from.transform().position();
    const Engine::Vector3 c = to.transform().position();
    return Engine::Tweens::Path(flyObject.transform(), {a, FlightMiddle(a, c), c}, duration, pathType,
                                kPathResolution);
}

Engine::Vector3 GameObjectExtensions::FlightMiddle(Engine::Vector3 from, Engine::Vector3 to) {
    const float y = (from.y + to.y) * (from.y > to.y ? kRaisedLift : kLift) / 2;
    return {(from.x + to.x) * kLift / 2, y, to.z};
}
