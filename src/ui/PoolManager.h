#pragma once

#include <memory>
#include <string>

#include "core/helpers/MonoSingleton.h"
#include "core/helpers/UnityPool.h"
#include "engine/GameObject.h"

// A registry of named object pools under one scene object.
class PoolManager : public MonoSingleton<PoolManager> {
public:
    static constexpr const char* kClassName = "PoolManager";

    static PoolManager* GetInstance() { return Instance(); }
    void Precache() {}
    // A new pool parking under a new object named poolName below the manager's object.
    template <class T>
    void InitPool(const std::string& poolName, typename UnityPool<T>::Generator objGenerator,
                  std::unique_ptr<UnityPool<T>>& targetPool, bool activePool) {
        Engine::GameObject* holder = Engine::GameObject::Create(poolName, &transform());
        targetPool = std::make_unique<UnityPool<T>>(std::move(objGenerator), holder->transform(), activePool);
    }
};
