#pragma once

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Templates.h"

// Stack of clones of a template component, made when the stack runs empty.
template <class T>
class ObjectsPool {
public:
    explicit ObjectsPool(T* templateObject) : template_(templateObject) {}
    ObjectsPool(T* templateObject, Engine::Transform* root)
        : template_(templateObject), root_(root ? &root->gameObject() : nullptr) {}

    T* Pop() {
        if (pool_.empty()) AddObjectToPool();
        T* top = pool_.back().Get();
        pool_.pop_back();
        return top;
    }
    // Parks the object as it is; an object already parked is left alone, so it is never handed out twice.
    void Push(T* object) {
        if (std::ranges::find(pool_, Engine::Ref<T>(object)) == pool_.end()) pool_.emplace_back(object);
    }
    // A clone of the template (with its active state), under the root keeping its local placement.
    void AddObjectToPool() {
        Engine::Transform* parent = root_ ? &root_->transform() : nullptr;
        Engine::GameObject* clone = Engine::Instantiate(template_->gameObject(), parent, false);
        pool_.emplace_back(clone->template GetComponent<T>());
    }

private:
    Engine::Ref<T> template_;
    std::vector<Engine::Ref<T>> pool_;
    Engine::Ref<Engine::GameObject> root_;
};
