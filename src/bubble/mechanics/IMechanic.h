#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "bubble/mechanics/MechType.h"

namespace Bubble::Mechanics::Base {

class Mechanic;
class IActivatableByNeighbor;
class IColorizable;
class IRelocatable;
using MechanicPtr = std::shared_ptr<Mechanic>;

// The logic of one mechanic layer. A logic that keeps a completion callback to call it later copies it to a
// local before calling: the call may end the layer and free the logic.
class IMechanic {
public:
    IMechanic() = default;
    // A copy looks its roles up again: the cached ones are the original's.
    IMechanic(const IMechanic&) {}
    IMechanic& operator=(const IMechanic&) { return *this; }
    virtual ~IMechanic() = default;

    // The logic's class name without namespace; the layer's kind is the MechType of that name.
    virtual std::string_view ClassName() const = 0;
    // As the activator of a comparison, matches locked layers too.
    virtual bool IgonoreLocked() const = 0;
    // Binds the logic to its wrapper; a logic bound again points to the last wrapper.
    virtual void Init(Mechanic& mech) = 0;
    virtual void Instantiate() = 0;
    // Does this layer match an activator of kind t with that logic.
    virtual bool CompareData(MechType t, IMechanic* activator) = 0;
    // The layer's effect; OnComplete is called when the layer is to be destroyed.
    virtual void Activate(std::function<void()> OnComplete) = 0;
    // Removes the graphics with the kind's sound and effect.
    virtual void Destroy(std::function<void()> OnComplete) = 0;
    // The same for a layer that falls off the field.
    virtual void Destroy(std::function<void()> OnComplete, bool fromFall) = 0;

    // The logic's colour, relocation and neighbour-reaction roles, or null; each looked up once (comparisons
    // ask for the colour on every neighbour, the support check for the relocation on every unsupported layer,
    // a popped chain for the reaction on every layer around it).
    IColorizable* AsColorizable();
    IRelocatable* AsRelocatable();
    IActivatableByNeighbor* AsNeighborReactor();

private:
    template <class Role>
    struct CachedRole {
        Role* role = nullptr;
        bool known = false;
    };
    template <class Role>
    Role* Cached(CachedRole<Role>& cache);

    CachedRole<IColorizable> colorizable_;
    CachedRole<IRelocatable> relocatable_;
    CachedRole<IActivatableByNeighbor> neighborReactor_;
};

// Role interfaces: which rules of the mechanic manager apply to a layer.

// A layer with a bubble colour, set after loading; the colour of a shot's colourable top layer is its colour.
class IColorizable {
public:
    virtual ~IColorizable() = default;
    virtual int Color() const = 0;
    // Writes the colour (the property's setter; SetColor(int) is the kind's own colouring).
    virtual void Color(int value) = 0;
    virtual int Group() const = 0;
    virtual void SetColor() = 0;
    virtual void SetColor(int color) = 0;
};

// One of several candidates sharing a number; at load one stays and the others become their default layer.
class IRandomizable {
public:
    virtual ~IRandomizable() = default;
    virtual int Number() const = 0;
    virtual void ApplyMechanic() = 0;
    virtual MechanicPtr DefaultMechanic() = 0;
};

// Moves to another cell instead of falling, and when its neighbourhood is empty.
class IRelocatable {
public:
    virtual ~IRelocatable() = default;
    virtual void Relocate() = 0;
};

// Reacts when a popping chain lies next to it; may add layers to the chain's list.
class IActivatableByNeighbor {
public:
    virtual ~IActivatableByNeighbor() = default;
    virtual void OnNeighborActivated(Mechanic* activator, std::vector<MechanicPtr>& chainLayers) = 0;
};

// Reacts when the landing shot touches its cell.
class IActivatableByTouch {
public:
    virtual ~IActivatableByTouch() = default;
};

// Crushed in stages by the landing shot's touch; the shot's colour is -1 when it has none.
class ICrushable {
public:
    virtual ~ICrushable() = default;
    virtual void TryCrush(int shotColor) = 0;
};

// Counts as a blocker for the kinds that look for blocker targets.
class IBlocker {
public:
    virtual ~IBlocker() = default;
};

// Carried by the normalizer.
class INormalizable {
public:
    virtual ~INormalizable() = default;
};

}  // namespace Bubble::Mechanics::Base
