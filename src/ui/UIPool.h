#pragma once

#include <algorithm>
#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "ui/IPoolableObject.h"
#include "ui/UIMainController.h"

// A pool of list elements copied from a template. Parked elements are inactive under the pool's parent; an
// element handed out is active, under its user's parent when the two parents differ. The pool owns neither
// the template nor the parking object, and the elements belong to the scene. A default-made pool is not
// constructed: Get logs and yields nothing.
template <class T>
requires std::derived_from<T, Engine::Component> && std::derived_from<T, IPoolableObject>
class UIPool {
public:
    UIPool() = default;
    // Without a parent object the pool parks under a new "<template name>_PoolParent" object in the
    // persistent window manager's pool container. Unless async, startSize elements are made at once.
    UIPool(T& baseObject, Engine::Transform* baseParent, int startSize, Engine::GameObject* parentGameObject,
           bool async = false)
        : _baseTransform(baseParent ? &baseParent->gameObject() : nullptr), _baseObject(&baseObject) {
        if (parentGameObject) {
            _poolParent = parentGameObject;
            _needChangeParent = &parentGameObject->transform() != baseParent;
        } else {
            Engine::GameObject* parking =
                Engine::GameObject::Create(baseObject.gameObject().name() + "_PoolParent");
            Engine::GameObject* container = UIMainController::Instance()->poolContainer.Get();
            if (container) parking->transform().SetParent(&container->transform());
            _poolParent = parking;
            _needChangeParent = true;
        }
        _itemPool.emplace();
        _itemPool->reserve(static_cast<std::size_t>(std::max(startSize, 0)));
        if (!async)
            for (int i = 0; i < startSize; ++i) Instantiate(false);
    }

    // A new inactive copy of the template under the pool's parent, parked unless notAddToPool.
    T* Instantiate(bool notAddToPool) {
        Engine::GameObject* copy = Engine::Instantiate(_baseObject->gameObject());
        copy->transform().SetParent(PoolParent(), true);
        copy->SetActive(false);
        copy->transform().SetLocalScale({1, 1, 1});
        T* element = copy->GetComponent<T>();
        if (!notAddToPool && _itemPool) _itemPool->emplace_back(element);
        element->InitPool();
        return element;
    }

    T* Get(bool createWhenNoneLeft) { return Get(BaseTransform(), createWhenNoneLeft); }
    // The element parked longest, else a new one when asked; null when none is left or the pool was never
    // constructed.
    T* Get(Engine::Transform* cTransform, bool createWhenNoneLeft) {
        if (!_itemPool) {
            Engine::Debug::LogError("Error: pool not created!");
            return nullptr;
        }
        // Elements destroyed by others while parked are forgotten.
        std::erase_if(*_itemPool, [](const Engine::Ref<T>& parked) { return !parked; });
        T* element = nullptr;
        if (!_itemPool->empty()) {
            element = _itemPool->front().Get();
            _itemPool->erase(_itemPool->begin());
        } else if (createWhenNoneLeft) {
            element = Instantiate(true);
        } else {
            return nullptr;
        }
        if (_needChangeParent) element->transform().SetParent(cTransform, true);
        element->gameObject().SetActive(true);
        _activedPool.emplace_back(element);
        Engine::Transform& placed = element->transform();
        placed.SetLocalScale({1, 1, 1});
        const Engine::Vector3 local = placed.localPosition();
        placed.SetLocalPosition({local.x, local.y, 0});
        return element;
    }

    // Parks an element that is handed out; anything else (null, destroyed, already parked, not this pool's)
    // is ignored, so an element is never parked twice.
    void Destroy(T* element) {
        if (!element || element->IsDestroyed()) return;
        auto handedOut = std::find(_activedPool.begin(), _activedPool.end(), element);
        if (handedOut == _activedPool.end()) return;
        _activedPool.erase(handedOut);
        Park(*element);
    }
    // Parks every handed-out element, the last handed out first.
    void DestroyAll() {
        ParkWhere([](T&) { return true; });
    }
    // Parks the handed-out element whose object is cTransform's.
    void DestroyAll(Engine::Transform* cTransform) {
        ParkWhere([cTransform](T& element) { return &element.transform() == cTransform; });
    }
    // Parks every handed-out element whose parent is cTransform.
    void DestroyAllFrom(Engine::Transform* cTransform) {
        ParkWhere([cTransform](T& element) { return element.transform().parent() == cTransform; });
    }

    // The handed-out elements (live).
    std::vector<Engine::Ref<T>>& GetActived() { return _activedPool; }
    Engine::GameObject* PoolParentObject() const { return _poolParent.Get(); }

private:
    Engine::Transform* PoolParent() const { return _poolParent ? &_poolParent->transform() : nullptr; }
    Engine::Transform* BaseTransform() const {
        return _baseTransform ? &_baseTransform->transform() : nullptr;
    }

    void Park(T& element) {
        if (_needChangeParent) {
            element.transform().SetParent(PoolParent(), true);
            element.transform().SetLocalScale({1, 1, 1});
        }
        element.gameObject().SetActive(false);
        if (_itemPool) _itemPool->emplace_back(&element);
        element.Reset();
    }

    template <class Match>
    void ParkWhere(Match match) {
        if (!_itemPool) return;
        for (std::size_t i = _activedPool.size(); i-- > 0;) {
            T* element = _activedPool[i].Get();
            if (element && !match(*element)) continue;
            _activedPool.erase(_activedPool.begin() + static_cast<std::ptrdiff_t>(i));
            if (element) Park(*element);
        }
    }

    // Parked elements, free for reuse; absent until the pool is constructed.
    std::optional<std::vector<Engine::Ref<T>>> _itemPool;
    // Elements handed out and not yet returned.
    std::vector<Engine::Ref<T>> _activedPool;
    Engine::Ref<Engine::GameObject> _poolParent;
    // Default parent of handed-out elements.
    Engine::Ref<Engine::GameObject> _baseTransform;
    Engine::Ref<T> _baseObject;
    bool _needChangeParent = false;
};
