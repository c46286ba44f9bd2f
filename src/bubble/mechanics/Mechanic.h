#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "bubble/field/FieldItemRef.h"
#include "bubble/mechanics/IMechanic.h"
#include "engine/Event.h"

namespace Bubble::Mechanics::Base {

// One layer of a cell: binds one logic to one cell (a shot's layer may have none), with its kind, its
// one-time activation, its locks and its destruction event. Layers are shared (the cell's stack and the
// mechanic manager's lists hold them); the logic reaches its wrapper back through Init.
class Mechanic : public std::enable_shared_from_this<Mechanic> {
    // Only Create and Around make layers.
    struct Key {
        explicit Key() = default;
    };

public:
    // A layer of the cell bound to the logic; nullptr, with a logged error, when the logic's class names no
    // kind.
    static MechanicPtr Create(const FieldItemPtr& item, std::shared_ptr<IMechanic> logic);
    // A wrapper of another layer's logic, bound to no cell, that leaves the logic bound to its own layer (the
    // activator of a landing shot); nullptr, with a logged error, like Create.
    static MechanicPtr Around(std::shared_ptr<IMechanic> logic);
    Mechanic(Key, const FieldItemPtr& item) : item_(item) {}
    ~Mechanic();
    Mechanic(const Mechanic&) = delete;
    Mechanic& operator=(const Mechanic&) = delete;

    // Binds the logic: stores it, takes the kind named like its class and calls its Init. A class that names
    // no kind is refused with a logged error (false).
    bool SetLogic(std::shared_ptr<IMechanic> logic);
    void SetItem(const FieldItemPtr& item) { item_ = item; }

    // Runs the logic's effect once; the logic's completion destroys the layer.
    void Activate();
    // The logic's destruction; on completion OnDestroyed is raised once and the logic and listeners dropped.
    void Destroy();
    void DestroyFromFall();
    // Drops the logic and the listeners at once: no event, no graphics change, no sound.
    void DestroyImmidiate();

    // Locked by the layer above until that layer is destroyed (or the lock rule releases it).
    void Lock(Mechanic& locker);
    void Unlock(Mechanic& locker);
    void Unlock() { IsLocked = false; }

    // Does this layer match the activator (the chain search's test).
    bool CompareMechanics(const Mechanic* activator) const;
    bool Equals(const Mechanic& other) const { return _mechanic && _mechanic == other._mechanic; }

    bool IgonoreLocked() const { return _mechanic && _mechanic->IgonoreLocked(); }
    // The bound logic; null once the layer has been destroyed.
    IMechanic* Logic() const { return _mechanic.get(); }
    const std::shared_ptr<IMechanic>& LogicPtr() const { return _mechanic; }
    // The colour and neighbour-reaction roles, asked for all the time, are cast once, when the logic is
    // bound.
    template <class T>
    T* LogicAs() const {
        if constexpr (std::is_same_v<std::remove_const_t<T>, IColorizable>)
            return _mechanic ? colorizable_ : nullptr;
        else if constexpr (std::is_same_v<std::remove_const_t<T>, IActivatableByNeighbor>)
            return _mechanic ? neighborReactor_ : nullptr;
        else
            return dynamic_cast<T*>(_mechanic.get());
    }
    // The bound logic's relocation role, or null; kept from the binding.
    IRelocatable* Relocatable() const { return _mechanic ? relocatable_ : nullptr; }
    MechType MechanicId() const { return mechanicId_; }
    // The cell; null when there is none or it has been destroyed.
    FieldItem* Item() const { return item_.Get(); }
    FieldItemPtr ItemPtr() const { return item_.Lock(); }
    // The layer that locked this one last, while it exists.
    Mechanic* Locker() const { return locker_.lock().get(); }

    // What the chain search and the support check read on every layer comes first, together.
    bool IsActivated = false;
    bool IsLocked = false;
    float waveDepth = 0;
    // The last pass that took this layer (MechanicManager::CalculateMechanicsChain).
    mutable unsigned chainPass = 0;

private:
    MechType mechanicId_{};
    std::shared_ptr<IMechanic> _mechanic;
    IRelocatable* relocatable_ = nullptr;
    IColorizable* colorizable_ = nullptr;
    IActivatableByNeighbor* neighborReactor_ = nullptr;

public:
    Engine::Event<Mechanic*> OnDestroyed;

private:
    // Stores the logic and takes its kind, without binding the logic to this wrapper.
    bool Bind(std::shared_ptr<IMechanic> logic);
    void DestroyWith(bool fromFall);
    void CompleteDestroy();
    // The cell's chain key follows a logic bound or dropped.
    void LogicChanged() const;

    FieldItemRef item_;
    std::weak_ptr<Mechanic> locker_;
    Engine::Subscription lockSubscription_ = 0;
};

}  // namespace Bubble::Mechanics::Base
