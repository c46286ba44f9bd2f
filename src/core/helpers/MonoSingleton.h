#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"

// Base of single-instance scene components. T derives from MonoSingleton<T> and names itself in
// `static constexpr const char* kClassName`. Deriving classes that override OnDestroy or OnApplicationQuit
// call the base.
template <class T>
class MonoSingleton : public Engine::Component {
public:
    // The instance, found in the loaded scenes or made on first use; not kept across scene loads.
    static T* Instance() {
        if (!instance_) instance_ = CreateInstance(false);
        return instance_.Get();
    }
    static bool HasInstance() { return static_cast<bool>(instance_); }

    // Adopts the first T of the loaded scenes, or makes one on a new object named after the class, then
    // runs Init. A failure in Init reaches the caller with the instance still set.
    static T* CreateInstance(bool dontDestroyOnLoad) { return Settle(nullptr, dontDestroyOnLoad); }

    virtual void Init() {}

protected:
    void OnDestroy() override {
        if (instance_ == static_cast<T*>(this)) instance_.Reset();
    }
    void OnApplicationQuit() override { instance_.Reset(); }

    // Creation guard of singletons placed in scenes that may be loaded twice; call it from Awake. A late
    // duplicate destroys itself (the component only) and gets false; otherwise it is the instance.
    bool GuardInstance() {
        if (instance_ && instance_ != static_cast<T*>(this)) {
            Engine::Destroy(this);
            return false;
        }
        // Adopting itself: no scene search, which would find this very component and report it as a
        // duplicate (or adopt another placed copy first and leave this one unguarded).
        Settle(static_cast<T*>(this), false);
        return true;
    }

private:
    // When no instance is set: takes `own`, else the first T of the loaded scenes, else a new one, and runs
    // Init on it.
    static T* Settle(T* own, bool dontDestroyOnLoad) {
        std::lock_guard<std::recursive_mutex> lock(LockObject());
        if (instance_) return instance_.Get();
        if (own) {
            instance_ = own;
        } else if (const std::vector<T*> found = Engine::FindObjectsOfType<T>(); found.empty()) {
            instance_ = Engine::GameObject::Create(T::kClassName)->template AddComponent<T>();
        } else {
            instance_ = found.front();
            Engine::Debug::LogWarning(std::string("[MonoSingleton]: You trying to create instance of ") +
                                          T::kClassName + ", but it is already existing!",
                                      &instance_->gameObject());
            if (found.size() > 1)
                Engine::Debug::LogError(
                    std::string("[MonoSingleton]: Something went really wrong - there should "
                                "never be more than 1 ") +
                    T::kClassName + "! Reopening the scene might fix it. ");
        }
        if (dontDestroyOnLoad) Engine::DontDestroyOnLoad(&instance_->gameObject());
        instance_->Init();
        return instance_.Get();
    }

    static std::recursive_mutex& LockObject() {
        static std::recursive_mutex lock;
        return lock;
    }
    static inline Engine::Ref<T> instance_;
};

// Lighter single instance: no lock, no scene search and no Init; the instance is made when missing.
template <class T>
class SimpleMonoSingleton : public Engine::Component {
public:
    static T* Instance() {
        if (!instance_) instance_ = Engine::GameObject::Create(T::kClassName)->template AddComponent<T>();
        return instance_.Get();
    }

private:
    static inline Engine::Ref<T> instance_;
};
