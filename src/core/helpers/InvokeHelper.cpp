#include "core/helpers/InvokeHelper.h"

void InvokeHelper::Invoke(const Engine::Object* target, std::function<void()> action, float seconds) {
    Invoke(target, std::move(action), Engine::WaitForSeconds(seconds));
}

void InvokeHelper::Invoke(const Engine::Object* target, std::function<void()> action, Wait wait) {
    // Bound to the target: a call whose target is gone is dropped without waiting for its time.
    Host().StartRoutine(Deferred(std::move(action), std::move(wait)), {}, target);
}

void InvokeHelper::Invoke(Engine::Routine routine) {
    Host().StartRoutine(std::move(routine));
}

InvokeHelper& InvokeHelper::Host() {
    if (!HasInstance()) CreateInstance(true);
    return *Instance();
}

Engine::Routine InvokeHelper::Deferred(std::function<void()> action, Wait wait) {
    co_await wait;
    EventHelper::SafeCall(action);
}
