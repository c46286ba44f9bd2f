/*
 * Looks up components by interface in two steps: the engine lists the components of class C, then
 * dynamic_cast keeps those that also implement I. The overloads taking a component forward to its
 * game object, so they search its siblings as well as the component itself. Finding nothing gives
 * null or an empty vector.
 */
#pragma once

#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

// Components found by an interface they implement, among the components of class C.
class InterfaceExtensions {
public:
    template <class I, class C = Engine::Component>
    static I* GetInterface(const Engine::GameObject& object) {
        RequireInterface<I>();
        // With several matches, the first in the order GetComponents returns them wins.
        for (C* c : object.GetComponents<C>())
            if (auto* i = dynamic_cast<I*>(c)) return i;
        return nullptr;
    }
    template <class I, class C = Engine::Component>
    static std::vector<I*> GetInterfaces(const Engine::GameObject& object) {
        RequireInterface<I>();
        return Matching<I>(object.GetComponents<C>());
    }
    // Over the object and its active descendants.
    template <class I, class C = Engine::Component>
    static std::vector<I*> GetInterfacesInChildren(const Engine::GameObject& object) {
        RequireInterface<I>();
        return Matching<I>(object.GetComponentsInChildren<C>());
    }
    template <class I, class C = Engine::Component>
    static I* GetInterface(const Engine::Component& component) {
        return GetInterface<I, C>(component.gameObject());
    }
    template <class I, class C = Engine::Component>
    static std::vector<I*> GetInterfaces(const Engine::Component& component) {
        return GetInterfaces<I, C>(component.gameObject());
    }
    template <class I, class C = Engine::Component>
    static std::vector<I*> GetInterfacesInChildren(const Engine::Component& component) {
        return GetInterfacesInChildren<I, C>(component.gameObject());
    }

private:
    template <class I>
    static constexpr void RequireInterface() {
        static_assert(std::is_abstract_v<I>, "the type parameter is not an interface");
    }
    template <class I, class C>
    static std::vector<I*> Matching(const std::vector<C*>& components) {
        std::vector<I*> out;
        for (C* c : components)
            if (auto* i = dynamic_cast<I*>(c)) out.push_back(i);
        return out;
    }
};
