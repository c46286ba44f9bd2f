#include "core/helpers/InvokeHelper.h"

void InvokeHelper::Invoke(const Engine::Object* target, std::function<void()> action, float seconds) {
    Invoke(target, std::move(action), Engine::WaitForSeconds(seconds));
}

void InvokeHelper::Invoke(const Engine::Object* target, std::function<void()> action, Wait wait) {
    Host().StartRoutine(Deferred(target, target != nullptr, std::move(action), std::move(wait)));
}

void InvokeHelper::Invoke(Engine::Routine routine) {
    Host().StartRoutine(std::move(routine));
}

InvokeHelper& InvokeHelper::Host() {
    if (!HasInstance()) CreateInstance(true);
    return *Instance();
}

Engine::Routine InvokeHelper::Deferred(Engine::Ref<const Engine::Object> target, bool hasTarget,
                                       std::function<void()> action, Wait wait) {
    co_await wait;
    if (hasTarget && !target) co_return;
    EventHelper::SafeCall(action);
}
