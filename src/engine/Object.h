#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Engine {

// Thrown when an empty or destroyed handle is dereferenced; the frame loop catches and logs it.
class NullReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
class World;
}

// Shared liveness record of one engine object; handles keep it after the object is gone.
struct ObjectLife {
    bool alive = true;
};

// Base of everything the engine owns and destroys (game objects and components).
class Object {
public:
    Object();
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    std::int64_t GetInstanceID() const { return instanceId_; }
    const std::shared_ptr<ObjectLife>& Life() const { return life_; }
    bool IsDestroyed() const { return !life_->alive; }

protected:
    // Copies get an identity of their own (used by component cloning).
    Object(const Object&);
    // Marks the object gone for every handle; called by the engine when it destroys the object.
    void MarkDestroyed() { life_->alive = false; }
    friend class detail::World;

private:
    std::shared_ptr<ObjectLife> life_;
    std::int64_t instanceId_;
};

// Weak handle to an engine object: reads as empty once its target is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            ptr_ = target;
            life_ = static_cast<const Object*>(target)->Life();
        }
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &Deref(); }
    T& operator*() const { return Deref(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

private:
    T& Deref() const {
        T* p = Get();
        if (!p)
            throw NullReferenceError("The object of type '" + std::string(typeid(T).name()) +
                                     "' has been destroyed or was never set");
        return *p;
    }

    T* ptr_ = nullptr;
    std::shared_ptr<ObjectLife> life_;
};

// True when the object exists and is not destroyed (the "obj != null" test of the system).
template <typename T>
bool IsAlive(const Ref<T>& r) {
    return static_cast<bool>(r);
}

}  // namespace Engine
