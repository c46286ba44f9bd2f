/*
 * Gives callbacks and engine events one call form: an empty std::function is skipped, while an
 * event is raised without a check here.
 */
#pragma once

#include <functional>
#include <type_traits>

#include "engine/Event.h"

// Calls a callback only when one is set.
class EventHelper {
public:
    static void SafeCall(const std::function<void()>& callback) {
        if (callback) callback();
    }
    // The value takes no part in deduction, so A comes from the callback alone and the value
    // converts to it.
    template <class A>
    static void SafeCall(const std::function<void(A)>& callback, std::type_identity_t<A> value) {
        if (callback) callback(value);
    }
    static void SafeCall(Engine::Event<>& event) { event.Raise(); }
    template <class A>
    static void SafeCall(Engine::Event<A>& event, std::type_identity_t<A> value) {
        event.Raise(value);
    }
};
