/*
 * Carries a layer through its life: binding a logic, one activation, locking by another layer and
 * destruction. The logic gets completion callbacks that hold the layer weakly, so a late
 * completion does nothing once the layer is gone. A completed activation leads to Destroy, and a
 * completed destruction raises OnDestroyed, drops the logic and updates the cell's chain key. A
 * locked layer listens to its locker's OnDestroyed and unlocks itself on it.
 */
#include "bubble/mechanics/Mechanic.h"

#include <exception>

#include "bubble/field/FieldItem.h"
#include "engine/Log.h"

namespace Bubble::Mechanics::Base {

MechanicPtr Mechanic::Create(const FieldItemPtr& item, std::shared_ptr<IMechanic> logic) {
    // The layer must be owned by a shared pointer before SetLogic, because the logic's Init takes
    // a weak reference from it.
    const MechanicPtr layer = std::make_shared<Mechanic>(Key{}, item);
    if (!layer->SetLogic(std::move(logic))) return nullptr;
    return layer;
}

MechanicPtr Mechanic::Around(std::shared_ptr<IMechanic> logic) {
    const MechanicPtr layer = std::make_shared<Mechanic>(Key{}, nullptr);
    // Bind is used without Init, which would point the logic's link to its wrapper at this new
    // layer.
    if (!layer->Bind(std::move(logic))) return nullptr;
    return layer;
}

Mechanic::~Mechanic() {
    // Leaves no listener behind on a locker that outlives this layer.
    if (auto locker = locker_.lock()) locker->OnDestroyed.Unsubscribe(lockSubscription_);
}

bool Mechanic::SetLogic(std::shared_ptr<IMechanic> logic) {
    if (!Bind(std::move(logic))) return false;
    _mechanic->Init(*this);
    LogicChanged();
    return true;
}

// Both refusals come before the first assignment, so a failed call leaves an earlier binding as it
// was.
bool Mechanic::Bind(std::shared_ptr<IMechanic> logic) {
    if (!logic) {
        Engine::Debug::LogError("A mechanic layer cannot be bound to no logic");
        return false;
    }
    const auto kind = MechTypeFromName(logic->ClassName());
    if (!kind) {
        Engine::Debug::LogError("The mechanic class '" + std::string(logic->ClassName()) + "' names no kind");
        return false;
    }
    _mechanic = std::move(logic);
    // The role pointers point into the logic object and are not cleared when it is dropped, so
    // their accessors test _mechanic first.
    relocatable_ = _mechanic->AsRelocatable();
    colorizable_ = _mechanic->AsColorizable();
    neighborReactor_ = _mechanic->AsNeighborReactor();
    mechanicId_ = *kind;
    return true;
}

void Mechanic::Activate() {
    if (IsActivated) return;
    // Set before the logic runs, so an effect that comes back to this layer cannot start it again.
    // It stays set after an exception too, so the effect is not retried.
    IsActivated = true;
    const std::shared_ptr<IMechanic> logic = _mechanic;  // the activation may end the layer
    if (!logic) return;
    try {
        logic->Activate([weak = weak_from_this()] {
            if (auto self = weak.lock()) self->Destroy();
        });
    } catch (const std::exception& e) {
        const FieldItem* item = Item();
        Engine::Debug::LogError((item ? item->ToString() : std::string("no cell")) + " " +
                                std::string(ToString(mechanicId_)) + " : " + e.what());
    }
}

void Mechanic::Destroy() {
    DestroyWith(false);
}

void Mechanic::DestroyFromFall() {
    DestroyWith(true);
}

void Mechanic::DestroyWith(bool fromFall) {
    IsActivated = true;
    const MechanicPtr self = shared_from_this();         // the cell drops the layer on the event
    const std::shared_ptr<IMechanic> logic = _mechanic;  // kept while its destruction runs
    if (!logic) return;
    auto done = [weak = weak_from_this()] {
        if (auto layer = weak.lock()) layer->CompleteDestroy();
    };
    if (fromFall)
        logic->Destroy(done, true);
    else
        logic->Destroy(done);
}

void Mechanic::CompleteDestroy() {
    // A completion that arrives after the logic was dropped ends here and raises nothing.
    if (!_mechanic) return;
    const MechanicPtr self = shared_from_this();
    // Raised while the logic is still bound, so listeners can read it from the layer.
    OnDestroyed.Raise(this);
    OnDestroyed.Clear();
    _mechanic.reset();
    LogicChanged();
}

void Mechanic::DestroyImmidiate() {
    OnDestroyed.Clear();
    _mechanic.reset();
    LogicChanged();
}

void Mechanic::LogicChanged() const {
    if (const FieldItem* item = Item()) item->UpdateChainKey();
}

void Mechanic::Lock(Mechanic& locker) {
    IsLocked = true;
    // The same locker must not be subscribed to twice. The flag is set before this test because
    // Unlock without an argument clears it but keeps the locker.
    if (locker_.lock().get() == &locker) return;
    if (auto previous = locker_.lock()) previous->OnDestroyed.Unsubscribe(lockSubscription_);
    locker_ = locker.weak_from_this();
    lockSubscription_ = locker.OnDestroyed.Subscribe([weak = weak_from_this()](Mechanic* destroyed) {
        if (auto self = weak.lock()) self->Unlock(*destroyed);
    });
}

void Mechanic::Unlock(Mechanic& locker) {
    if (locker_.lock().get() == &locker) {
        locker.OnDestroyed.Unsubscribe(lockSubscription_);
        lockSubscription_ = 0;
    }
    IsLocked = false;
}

template <class Role>
Role* IMechanic::Cached(CachedRole<Role>& cache) {
    // The separate flag lets a null result be remembered too, so a logic without the role is cast
    // only once.
    if (!cache.known) {
        cache.role = dynamic_cast<Role*>(this);
        cache.known = true;
    }
    return cache.role;
}

IColorizable* IMechanic::AsColorizable() {
    return Cached(colorizable_);
}

IRelocatable* IMechanic::AsRelocatable() {
    return Cached(relocatable_);
}

IActivatableByNeighbor* IMechanic::AsNeighborReactor() {
    return Cached(neighborReactor_);
}

bool Mechanic::CompareMechanics(const Mechanic* activator) const {
    if (!activator || !_mechanic) return false;
    // A locked layer can match only an activator whose logic ignores locks.
    if (IsLocked && !activator->IgonoreLocked()) return false;
    return _mechanic->CompareData(activator->MechanicId(), activator->Logic());
}

}  // namespace Bubble::Mechanics::Base
