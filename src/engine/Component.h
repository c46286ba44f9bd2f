#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine {

class GameObject;
class Transform;

namespace detail {
class World;
class BlockPool;
class RoutineList;
struct RoutineState;
template <typename T>
class TickList;
}  // namespace detail

using MessageArg = std::any;
using MessageHandler = std::function<void(const MessageArg&)>;

// Base of every scene component. The engine calls the lifecycle methods:
//   Awake       once, when the component first sits on an object that is active in the hierarchy
//   OnEnable    each time it becomes enabled and active (after Awake)
//   Start       once, in the Start phase of the first frame it is enabled and active
//   Update / LateUpdate   every frame while enabled and active, once Start has run
//   FixedUpdate  on every fixed (physics) step while enabled and active, once Start has run
//   OnDisable   each time it stops being enabled and active, and before OnDestroy
//   OnDestroy   when it is destroyed, if Awake ran
//   OnApplicationPause(bool) / OnApplicationQuit   on every live component whose Awake ran
// Exceptions that escape these calls are logged by the engine; the frame goes on.
class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;

    // Starts a routine hosted on this component and runs its first step at once. Fails (logged, empty handle)
    // when the component's object is inactive. The routine stops when this component is destroyed or its
    // object is deactivated, and, given `bound`, once that object is destroyed (before its next step).
    RoutineHandle StartRoutine(Routine routine, std::string name = {}, const Object* bound = nullptr);
    void StopRoutine(RoutineHandle handle);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    // Handler for messages sent by name to this component's object (GameObject::SendMessage).
    void RegisterMessage(std::string message, MessageHandler handler);

    // Copy for GameObject cloning; components that return nullptr are left out of the clone (with a warning).
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

    // A component comes from the heap, or from a pool of its type (GameObject::AddComponent), and goes back
    // where it came from: a word in front of it tells which.
    static constexpr std::size_t kPoolHeader = alignof(std::max_align_t);
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, detail::BlockPool& pool);
    static void operator delete(void* memory);
    static void operator delete(void* memory, detail::BlockPool& pool);

protected:
    // For Clone(): copies the enabled flag only; the copy has no object, routines or message handlers.
    Component(const Component& other);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class detail::World;
    friend class detail::RoutineList;
    friend class GameObject;
    template <typename T>
    friend class detail::TickList;

    // Overrides may sit in any section of a subclass; the base versions are private so that no override
    // calls them: running one tells the engine that the component has no Update (LateUpdate, FixedUpdate),
    // and the engine stops calling it.
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyQueued_ = false;
    bool dying_ = false;
    std::size_t slot_ = SIZE_MAX;  // indexes in the world's lists
    std::size_t updateSlot_ = SIZE_MAX;
    std::size_t lateUpdateSlot_ = SIZE_MAX;
    std::size_t fixedUpdateSlot_ = SIZE_MAX;
    std::size_t startSlot_ = SIZE_MAX;  // in the start queue
    std::size_t tickSlot_ = SIZE_MAX;   // in the tick list of its kind, if any
    // Made by the first RegisterMessage: most components take no messages.
    std::unique_ptr<std::map<std::string, MessageHandler, std::less<>>> messages_;
    // The routines it hosts, in the order they started (Routine.cpp).
    detail::RoutineState* firstRoutine_ = nullptr;
    detail::RoutineState* lastRoutine_ = nullptr;
};

}  // namespace Engine
