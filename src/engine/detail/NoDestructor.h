#pragma once

#include <new>
#include <utility>

namespace Engine::detail {

// Holds a T that is made on first use and never destroyed. The engine's state lives in these, so that at exit
// static objects of any file (scenes, components, bundles, assets and what holds them) can be torn down in
// any order and still reach the state they unregister from. Application::Reset empties the state instead.
template <class T>
class NoDestructor {
public:
    template <class... Args>
    explicit NoDestructor(Args&&... args) {
        new (storage_) T(std::forward<Args>(args)...);
    }
    NoDestructor(const NoDestructor&) = delete;
    NoDestructor& operator=(const NoDestructor&) = delete;

    T& operator*() { return *Get(); }
    T* operator->() { return Get(); }
    T* Get() { return std::launder(reinterpret_cast<T*>(storage_)); }

private:
    alignas(T) unsigned char storage_[sizeof(T)];
};

}  // namespace Engine::detail
