#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "core/helpers/EventHelper.h"
#include "core/helpers/MonoSingleton.h"
#include "engine/Object.h"
#include "engine/Routine.h"

// Runs actions later on a hidden component that is kept across scene loads, so that a call outlives the
// object that scheduled it. `target` is the object the action works on: when it has been destroyed by the
// time the call is due, the call is skipped. A null target means the action touches no engine object.
// Scheduled calls cannot be cancelled.
class InvokeHelper : public MonoSingleton<InvokeHelper> {
public:
    static constexpr const char* kClassName = "InvokeHelper";
    // An engine wait: Engine::EndOfFrame(), Engine::NextFrame(), Engine::WaitForSecondsRealtime(s), ...
    using Wait = Engine::detail::WaitAwaiter;

    // After that many seconds of game time (always on a later frame).
    static void Invoke(const Engine::Object* target, std::function<void()> action, float seconds);
    template <class A>
    static void Invoke(const Engine::Object* target, std::function<void(std::type_identity_t<A>)> action,
                       A argument, float seconds) {
        Invoke(target, Bind(std::move(action), std::move(argument)), seconds);
    }
    // Once the wait completes.
    static void Invoke(const Engine::Object* target, std::function<void()> action, Wait wait);
    template <class A>
    static void Invoke(const Engine::Object* target, std::function<void(std::type_identity_t<A>)> action,
                       A argument, Wait wait) {
        Invoke(target, Bind(std::move(action), std::move(argument)), std::move(wait));
    }
    // Runs the routine on this component instead of on the caller.
    static void Invoke(Engine::Routine routine);

private:
    template <class A>
    static std::function<void()> Bind(std::function<void(A)> action, A argument) {
        return [action = std::move(action), argument = std::move(argument)] {
            EventHelper::SafeCall(action, argument);
        };
    }
    static InvokeHelper& Host();
    static Engine::Routine Deferred(std::function<void()> action, Wait wait);
};
