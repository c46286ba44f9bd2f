#pragma once

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Templates.h"

// Stack of clones of a template component, made when the stack runs empty. Parked objects that were
// destroyed read as empty and are skipped, as Pool skips them.
template <class T>
class ObjectsPool {
public:
    explicit ObjectsPool(T* templateObject) : template_(templateObject) {}
    ObjectsPool(T* templateObject, Engine::Transform* root)
        : template_(templateObject), root_(root ? &root->gameObject() : nullptr) {}

    T* Pop() {
        while (!pool_.empty()) {
            T* top = pool_.back().Get();
            pool_.pop_back();
            if (top) return top;
        }
        return MakeClone();
    }
    // Parks the object as it is; an object already parked is left alone, so it is never handed out twice.
    void Push(T* object) {
        if (std::ranges::find(pool_, Engine::Ref<T>(object)) == pool_.end()) pool_.emplace_back(object);
    }
    // A clone of the template (with its active state), under the root keeping its local placement.
    void AddObjectToPool() { pool_.emplace_back(MakeClone()); }

private:
    T* MakeClone() {
        Engine::Transform* parent = root_ ? &root_->transform() : nullptr;
        Engine::GameObject* clone = Engine::Instantiate(template_->gameObject(), parent, false);
        return clone->template GetComponent<T>();
    }

    Engine::Ref<T> template_;
    std::vector<Engine::Ref<T>> pool_;
    Engine::Ref<Engine::GameObject> root_;
};
