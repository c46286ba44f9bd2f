#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/helpers/Pool.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

// Hooks of a pooled item.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnPoolEnter() = 0;  // after the item is parked
    virtual void OnPoolExit() = 0;   // when the item is handed out
};

// A pooled scene item; the pool sets DespawnAction to an action that parks the item.
class IUnityPoolable {
public:
    virtual ~IUnityPoolable() = default;
    std::function<void()> DespawnAction;
};

// Pools of scene items keyed by template name. Each name has a holder node "[Pool]<name>" under the pool's
// parent; parked items sit under it. Items keep their pool's name as object name. Not movable: the items'
// despawn actions and the pools' generators refer to it.
template <class T>
requires std::derived_from<T, Engine::Component> && std::derived_from<T, IUnityPoolable> &&
    std::derived_from<T, IPoolable>
class UnityPool {
public:
    using Generator = std::function<T*(const std::string& templateName)>;

    UnityPool(Generator generator, Engine::Transform& parent, bool activePool)
        : objectGenerator_(std::move(generator)), poolParent_(&parent.gameObject()), active_(activePool) {
        if (!objectGenerator_) throw std::invalid_argument("UnityPool: the object generator is missing");
        parent.gameObject().SetActive(activePool);
    }
    UnityPool(const UnityPool&) = delete;
    UnityPool& operator=(const UnityPool&) = delete;

    // Makes count items of that name and parks them without OnPoolEnter.
    void Precache(const std::string& templateName, int count) {
        Pool<T>& pool = PoolFor(templateName);
        for (int i = 0; i < count; ++i) pool.PutObject(CreateNewObject(templateName));
    }
    T* GetObject(const std::string& templateName) {
        Pool<T>& pool = PoolFor(templateName);
        T* item = pool.IsEmpty() ? CreateNewObject(templateName) : pool.GetObject();
        if (active_) item->gameObject().SetActive(true);
        item->OnPoolExit();
        return item;
    }
    // Parks the item in the pool of its object's name. An item that is already parked is left alone.
    void PutObject(T* item) {
        const std::string templateName = item->gameObject().name();
        Pool<T>& pool = PoolFor(templateName);
        if (pool.Contains(item)) return;
        if (active_) item->gameObject().SetActive(false);
        item->transform().SetParent(Holder(templateName));
        pool.PutObject(item);
        item->OnPoolEnter();
    }
    // Destroys the parked items and the holder nodes; items handed out are left alone.
    void Clear() {
        for (auto& [name, pool] : objectPools_) {
            for (T* item : pool.GetObjectReferences())
                if (item) Engine::Destroy(&item->gameObject());
            pool.Clear();
        }
        objectPools_.clear();
        for (auto& [name, holder] : objParents_)
            if (holder) Engine::Destroy(holder.Get());
        objParents_.clear();
    }

private:
    Pool<T>& PoolFor(const std::string& templateName) {
        auto it = objectPools_.find(templateName);
        if (it == objectPools_.end()) it = CreateNewPool(templateName);
        return it->second;
    }
    Engine::Transform* Holder(const std::string& templateName) const {
        Engine::GameObject* holder = objParents_.at(templateName).Get();
        return holder ? &holder->transform() : nullptr;
    }
    // A new item of that name under its holder node, not yet parked.
    T* CreateNewObject(const std::string& templateName) {
        T* item = objectPools_.at(templateName).ObjectGenerator()();
        item->gameObject().SetName(templateName);
        if (active_) item->gameObject().SetActive(false);
        item->transform().SetParent(Holder(templateName));
        item->DespawnAction = [pool = std::weak_ptr<UnityPool*>(self_), ref = Engine::Ref<T>(item)] {
            if (auto owner = pool.lock(); owner && ref) (*owner)->PutObject(ref.Get());
        };
        return item;
    }
    typename std::map<std::string, Pool<T>>::iterator CreateNewPool(const std::string& templateName) {
        auto it = objectPools_
                      .emplace(templateName,
                               Pool<T>([this, templateName] { return objectGenerator_(templateName); }))
                      .first;
        Engine::GameObject* holder = Engine::GameObject::Create("[Pool]" + templateName);
        if (poolParent_) holder->transform().SetParent(&poolParent_->transform());
        objParents_[templateName] = holder;
        return it;
    }

    std::map<std::string, Pool<T>> objectPools_;
    Generator objectGenerator_;
    std::map<std::string, Engine::Ref<Engine::GameObject>> objParents_;
    Engine::Ref<Engine::GameObject> poolParent_;
    bool active_;
    // Despawn actions of items that outlive the pool find it gone.
    std::shared_ptr<UnityPool*> self_ = std::make_shared<UnityPool*>(this);
};
