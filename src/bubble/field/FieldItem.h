#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bubble/field/FieldItemRef.h"
#include "bubble/field/ItemPosition.h"
#include "bubble/mechanics/ChainMap.h"
#include "bubble/mechanics/Mechanic.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Bubble::Mechanics::Base {
class IActivatableByNeighbor;
}

// What the chain's fill reads of a slot without touching its cell: no cell, a cell nothing matches (no
// layers), a cell of one regular bubble of a colour (its lock and doom are read when its colour matches), or
// a cell whose layers must be asked.
struct ChainKey {
    enum Kind : std::uint8_t { Empty, None, Bubble, Layers };
    Kind kind = Empty;
    int color = 0;
    bool operator==(const ChainKey&) const = default;
};

// One occupied place of the field (or the shot in flight): a stack of mechanic layers, the top one first, and
// the scene object that shows them. A cell leaves the grid when its last layer is destroyed. Cells are
// shared: the grid and a flight hold them; everything else keeps a FieldItemRef.
class FieldItem : public std::enable_shared_from_this<FieldItem> {
public:
    using Mechanic = Bubble::Mechanics::Base::Mechanic;
    using MechanicPtr = Bubble::Mechanics::Base::MechanicPtr;

    explicit FieldItem(Engine::GameObject* object);

    Engine::GameObject* TR() const { return TR_.Get(); }
    void SetTR(Engine::GameObject* object) { TR_ = object; }
    // World position of the object; (0, 0) without one.
    Engine::Vector2 Position() const;
    void SetPosition(Engine::Vector2 world);
    Engine::Vector2 LocalPos() const;
    void SetLocalPos(Engine::Vector2 local);
    // The top layer, or null.
    Mechanic* CurrentMech() const { return _mechanics.empty() ? nullptr : _mechanics.front().get(); }
    // The stack changes only through the calls below, which keep the field's chain key of the cell.
    const std::vector<MechanicPtr>& Mechanics() const { return _mechanics; }
    // One of the four destructions has run.
    bool IsDestroyed() const { return destroyed_; }
    ItemPosition Address() const { return {line, row}; }
    std::string ToString() const;

    // Layer stack.
    void SetMechanics(std::vector<MechanicPtr> mechanics);
    void AddMechanic(const MechanicPtr& layer);
    void InsertMechanic(const MechanicPtr& layer);
    void AddSproutMechanic(const MechanicPtr& layer) { InsertMechanic(layer); }
    // Replaces one layer in place; the manager drops the old one and files the new one.
    void ChangeMechanic(Mechanic* from, const MechanicPtr& to);
    // The stack becomes the one layer a gift turned into, replaced as DeleteAndChange replaces it: the gift
    // and the cover over it go without their own effects.
    void ChangeFromGift(const MechanicPtr& to) { DeleteAndChange(to); }
    // The whole stack is replaced by one new layer: every old layer loses its graphics and is dropped through
    // the manager, so nothing of the old stack stays matchable or blocking.
    void DeleteAndChange(const MechanicPtr& to);
    // A layer reported its destruction: it leaves the stack; an empty cell destroys itself.
    void OnDestroyMechanic(Mechanic* layer);

    // The lock rule: under an ice, crow, sprout or closed orc a layer is locked, and so is every one below.
    void SetLocks();

    // Layers matching the activator, in stack order; empty for a doomed cell.
    Bubble::ChainLayers GetCompatibleMechanics(const Mechanic* activator) const;
    // The cell's chain key, from its layers (never Empty).
    ChainKey GetChainKey() const;
    // A layer's logic, colour or the stack changed: the field's key of the cell's slot follows.
    void UpdateChainKey() const;
    // Layers that a landing shot's touch activates.
    std::vector<MechanicPtr> GetActivatableByTouchMechanics() const;
    // Logics of the unlocked layers that react to a neighbouring pop.
    std::vector<Bubble::Mechanics::Base::IActivatableByNeighbor*> GetActivatableMechanics() const;

    // Attaches the object to the parent, keeping its 2D world position as local position, and names it.
    void SetParent(Engine::Transform* parent);
    // isStart places at once (loading); isWinged flies a curve at 7 units per second; else a 0.4 s move.
    void SetPosition(int line, int row, bool isStart, bool isWinged);
    // A shot's landing: placed at once, its first child shown.
    void SetPosition(ItemPosition address);

    // The shot's flight to its slot: legs through the aim's bounce points, then the landing.
    void MoveToTagetPos(ItemPosition address, std::function<void()> onComplete);
    // The flight of a shot without a slot: off along the aim towards the point, then the cell is gone.
    void MoveToTagetPos(Engine::Vector2 start, std::function<void()> onComplete, Engine::Vector2 point);

    // The four destructions. Normal destruction of every layer (the last one ends the cell).
    void DestroyMechanics();
    // At once, without effects; isRestart raises no OnItemDestroyed.
    void DestroyImmidiate(bool isRestart);
    // At once, with the BubbleDestroy effect.
    void DestroyItemWithEffect();
    // At once, no effect, no per-move handlers to stop.
    void DestroyEmtyFI();

    // The state the field's passes read on every cell comes first, together.
    int line = 0;
    int row = 0;
    float waveDepth = 0;
    // The cell's place in the field's freeItems while it falls; checked against the list before use.
    std::size_t freeIndex = SIZE_MAX;
    bool isRelocete = false;
    bool isFromFall = false;
    bool isCanBlow = true;
    bool waitForDestroy = false;

private:
    std::vector<MechanicPtr> _mechanics;
    bool destroyed_ = false;
    Engine::Ref<Engine::GameObject> TR_;

public:
    Engine::Event<FieldItem*> OnItemDestroyed;
    Engine::Event<FieldItem*> OnSnakeActivated;
    Engine::RoutineHandle _move;

private:
    void Subscribe(const MechanicPtr& layer);
    void NameObject();
    // Drops the layers without effect, empties the slot and destroys the object.
    void RemoveAtOnce();
};

// Local position under the field root of cell (line, row).
Engine::Vector2 CellLocalPosition(int line, int row);
