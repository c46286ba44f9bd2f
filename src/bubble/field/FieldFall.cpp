#include <algorithm>
#include <cmath>
#include <utility>

#include "bubble/field/FieldController.h"
#include "bubble/level/BanditController.h"
#include "bubble/mechanics/MechanicBase.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/RopeController.h"
#include "bubble/mechanics/VortexController.h"
#include "engine/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

// Falling of unsupported cells: the support check, the anchors and the physical fall of each cell.

namespace {

using Bubble::Mechanics::Base::MechType;

constexpr int kReattachPasses = 41;
constexpr std::size_t kWowFallCount = 20;
constexpr int kMaxPushDegrees = 45;
// Beyond this world x a falling cell is sent back towards the field.
constexpr float kBounceX = 5;

bool IsDestroyedCell(const FieldItemPtr& cell) {
    return cell->IsDestroyed();
}

// The cell's up vector turned by a whole number of degrees in [-45, 45], scaled by a force in [min, max].
Engine::Vector2 FallPush(const Engine::Transform& transform, float minForce, float maxForce) {
    const Engine::Vector3 up = transform.TransformDirection({0, 1, 0});
    const float length = std::hypot(up.x, up.y);
    const Engine::Vector2 dir =
        length > 0 ? Engine::Vector2{up.x / length, up.y / length} : Engine::Vector2{0, 1};
    const float angle = Engine::Random::Range(-kMaxPushDegrees, kMaxPushDegrees + 1) * Engine::Mathf::Deg2Rad;
    const float force = Engine::Random::Range(minForce, maxForce);
    const float c = std::cos(angle), s = std::sin(angle);
    return {(dir.x * c - dir.y * s) * force, (dir.x * s + dir.y * c) * force};
}

}  // namespace

bool FieldController::AddToConnected(int line, int row) {
    const FieldItemPtr* slotted = Slot(line, row);
    if (!slotted || !*slotted || (*slotted)->waitForDestroy) return false;
    const std::size_t slot = SlotIndex(line, row);
    if (slot >= _connectedSlots.size())
        _connectedSlots.resize(static_cast<std::size_t>(LinesCount()) * kRowsPerLine);
    _connectedSlots[slot] = true;
    return true;
}

bool FieldController::DropUnsupported() {
    // Cells still falling from an earlier check whose lines were trimmed are found by no pass: they stay
    // listed (and owned) until they land.
    std::vector<FieldItemPtr> offGrid;
    for (const FieldItemPtr& cell : freeItems)
        if (GetItemByIds(cell->line, cell->row) != cell.get() && !cell->IsDestroyed())
            offGrid.push_back(cell);
    const bool dropped = FindAndDrop();
    freeItems.insert(freeItems.end(), offGrid.begin(), offGrid.end());
    NumberFreeItems();
    return dropped;
}

bool FieldController::FindAndDrop() {
    freeItems.clear();
    // The marked cells stay in their slots while the passes and the anchors run: they are listed unowned
    // until then, and the passes know a marked cell by its slot without reading it.
    std::vector<MarkedCell>& marked = _markedCells;
    marked.clear();
    const std::size_t slotCount = static_cast<std::size_t>(LinesCount()) * kRowsPerLine;
    _connectedSlots.assign(slotCount, false);
    _markedSlots.assign(slotCount, 0);
    if (LinesCount() == 0) return false;
    const auto mark = [&](FieldItem& cell, std::size_t slot) {
        cell.waitForDestroy = true;
        _markedSlots[slot] = 1;
        marked.push_back({&cell, static_cast<std::uint32_t>(slot)});
    };
    const auto unmarked = [this](const MarkedCell& cell) { return _markedSlots[cell.slot] == 0; };
    for (int row = 0; row < static_cast<int>(_itemsDict[0].size()); ++row) AddToConnected(0, row);

    // Top-down: a cell hangs from its left neighbour or from one of the two cells above it. Cells below an
    // empty line touch only each other, all marked: they are listed after the others, which alone the
    // reattach passes can bring back.
    bool cutOff = false;
    std::size_t reattachable = 0;
    for (int line = 1; line < LinesCount(); ++line) {
        const std::vector<FieldItemPtr>& slots = _itemsDict[line];
        const std::size_t lineStart = SlotIndex(line, 0);
        if (cutOff) {
            for (int row = 0; row < static_cast<int>(slots.size()); ++row)
                if (slots[row]) mark(*slots[row], lineStart + row);
            continue;
        }
        if (std::none_of(slots.begin(), slots.end(),
                         [](const FieldItemPtr& cell) { return cell != nullptr; })) {
            cutOff = true;
            reattachable = marked.size();
            continue;
        }
        const int shift = line % 2 != 0 ? 1 : 0;
        for (int row = 0; row < static_cast<int>(slots.size()); ++row) {
            const FieldItemPtr& cell = slots[row];
            if (!cell) continue;
            const bool supported = (row > 0 && _connectedSlots[lineStart + row - 1]) ||
                                   AddToConnected(line - 1, row - 1 + shift) ||
                                   AddToConnected(line - 1, row + shift);
            if (!supported) {
                mark(*cell, lineStart + row);
                continue;
            }
            AddToConnected(line, row);
            // The run left of a supported cell hangs from it.
            for (int left = row - 1; left >= 0 && slots[left]; --left) {
                const std::size_t slot = lineStart + left;
                _connectedSlots[slot] = true;
                if (!_markedSlots[slot]) continue;
                std::erase_if(marked, [slot](const MarkedCell& m) { return m.slot == slot; });
                slots[left]->waitForDestroy = false;
                _markedSlots[slot] = 0;
            }
        }
    }
    if (marked.empty()) return false;
    if (!cutOff) reattachable = marked.size();

    // Cells touching a supported cell from the side or from below are held too: a marked neighbour is known
    // doomed by its slot, any other is asked.
    const auto held = [this](std::uint32_t slot) {
        const int line = static_cast<int>(slot) / kRowsPerLine, row = static_cast<int>(slot) % kRowsPerLine;
        for (const auto& [l, r] : NeighbourPlaces(line, row))
            if (ChainKeyAt(l, r).kind != ChainKey::Empty && !_markedSlots[SlotIndex(l, r)] &&
                !_itemsDict[l][r]->waitForDestroy)
                return true;
        return false;
    };
    for (int pass = 0; pass < kReattachPasses; ++pass) {
        bool reattached = false;
        for (std::size_t i = 0; i < reattachable; ++i)
            if (held(marked[i].slot)) {
                marked[i].cell->waitForDestroy = false;
                _markedSlots[marked[i].slot] = 0;
                reattached = true;
            }
        const auto kept = std::remove_if(marked.begin(), marked.begin() + reattachable, unmarked);
        const auto dropped = marked.begin() + reattachable;
        reattachable = static_cast<std::size_t>(kept - marked.begin());
        marked.erase(kept, dropped);
        if (!reattached) break;
    }

    // The anchors hold through HoldConnected, which unmarks the slots it reaches.
    UpdateAnchors();
    std::erase_if(marked, unmarked);
    freeItems.reserve(marked.size());
    for (const MarkedCell& cell : marked) freeItems.push_back(cell.cell->shared_from_this());
    // The relocations and falls may change freeItems: they work on a copy, in storage kept from the last
    // check (a check run meanwhile takes its own).
    std::vector<FieldItemPtr> unsupported = std::exchange(_unsupported, {});
    unsupported.assign(freeItems.begin(), freeItems.end());
    MM->RelocateOrFall(unsupported, [this](FieldItem& cell) { FallDown(cell); });
    freeItems.swap(unsupported);
    unsupported.clear();
    _unsupported = std::move(unsupported);
    // A cell whose fall ended at once has already left the field.
    std::erase_if(freeItems, IsDestroyedCell);
    StartRoutine(WaitForFalling({}), "WaitForFalling");
    return true;
}

void FieldController::NumberFreeItems() {
    for (std::size_t i = 0; i < freeItems.size(); ++i) freeItems[i]->freeIndex = i;
}

void FieldController::HoldConnected(FieldItem& anchor) {
    const std::size_t slotCount = static_cast<std::size_t>(LinesCount()) * kRowsPerLine;
    if (_heldSlots.size() < slotCount) _heldSlots.resize(slotCount);
    const unsigned mark = ++_holdMark;
    // Only cells in their slots are walked, by slot: each neighbour is claimed by its place, found occupied
    // by the place's chain key. A cell the running fall check marked loses its slot's mark too.
    std::vector<std::uint32_t>& todo = _holdQueue;
    todo.clear();
    const auto release = [this](FieldItem& cell, std::size_t slot) {
        cell.waitForDestroy = false;
        if (slot < _markedSlots.size()) _markedSlots[slot] = 0;
    };
    // The walk does not change the grid: its lists are read through plain pointers.
    const auto lines = static_cast<unsigned>(LinesCount());
    const ChainKey* const keys = _chainKeys.data();
    unsigned* const held = _heldSlots.data();
    const auto walkFrom = [&](int line, int row) {
        for (const auto& [l, r] : NeighbourPlaces(line, row)) {
            if (static_cast<unsigned>(l) >= lines || static_cast<unsigned>(r) >= kRowsPerLine) continue;
            const std::size_t at = SlotIndex(l, r);
            if (keys[at].kind == ChainKey::Empty || held[at] == mark) continue;
            held[at] = mark;
            todo.push_back(static_cast<std::uint32_t>(at));
        }
    };
    if (GetItemByIds(anchor.line, anchor.row) == &anchor) {
        const std::size_t at = SlotIndex(anchor.line, anchor.row);
        _heldSlots[at] = mark;
        release(anchor, at);
    } else {
        anchor.waitForDestroy = false;
    }
    walkFrom(anchor.line, anchor.row);
    while (!todo.empty()) {
        const std::uint32_t at = todo.back();
        todo.pop_back();
        const int line = static_cast<int>(at) / kRowsPerLine, row = static_cast<int>(at) % kRowsPerLine;
        release(*_itemsDict[line][row], at);
        walkFrom(line, row);
    }
}

void FieldController::UpdateAnchors() {
    if (RopeController) RopeController->UpdateRopes();
    if (BanditController) BanditController->UpdateBandits();
    if (VortexController) VortexController->UpdateVortex();
}

void FieldController::FreeItemsFall(std::function<void()> onComplete) {
    const bool dropped = DropUnsupported();
    if (onComplete) onComplete();
    if (!dropped) UpdateAnchors();
}

void FieldController::FreeItemsFallFromCS() {
    const bool dropped = DropUnsupported();
    RemoveAllNullItems();
    if (!dropped) UpdateAnchors();
}

void FieldController::FallDown(FieldItem& item) {
    item.waitForDestroy = true;
    if (gun && gun->isCompleteTarget) return;
    StartRoutine(FallingRoutine(item.shared_from_this()), "FallingRoutine");
}

void FieldController::FallDownFromKite(FieldItem& item) {
    item.waitForDestroy = true;
    StartRoutine(FallingRoutine(item.shared_from_this()), "FallingRoutine");
}

void FieldController::FallEveryCell(std::function<void()> onComplete, bool fromKite) {
    for (const auto& slots : _itemsDict)
        for (const FieldItemPtr& cell : slots)
            if (cell) freeItems.push_back(cell);
    NumberFreeItems();
    StartRoutine(WaitForFalling(std::move(onComplete)), "WaitForFalling");
    for (const FieldItemPtr& cell : std::vector<FieldItemPtr>(freeItems)) {
        if (cell->IsDestroyed()) continue;
        if (fromKite)
            FallDownFromKite(*cell);
        else
            FallDown(*cell);
    }
}

void FieldController::FallAllItems(std::function<void()> onComplete) {
    FallEveryCell(std::move(onComplete), false);
}

void FieldController::FallAllItemsFromKite() {
    FallEveryCell({}, true);
}

Engine::Routine FieldController::WaitForFalling(std::function<void()> onComplete) {
    _turn.Enter(TurnState::Phase::Falling);
    if (freeItems.size() >= kWowFallCount) Events.Wow.Raise();
    while (!freeItems.empty()) co_await Engine::EndOfFrame();
    if (onComplete) onComplete();
    freeItems.clear();
}

Engine::Routine FieldController::FallingRoutine(FieldItemRef ref) {
    FieldItem* item = ref.Get();
    if (!item) co_return;
    if (Engine::GameObject* object = item->TR()) {
        // Its colliders (its own first) leave the world before its body comes, which then finds none to take.
        // The list's storage is kept from the last fall (a fall started meanwhile takes its own).
        std::vector<Engine::CircleCollider2D*> colliders = std::exchange(_fallColliders, {});
        colliders.clear();
        object->GetComponentsInChildren(colliders, true);
        for (Engine::CircleCollider2D* collider : colliders) collider->SetEnabled(false);
        _fallColliders = std::move(colliders);
        if (!object->GetComponent<Engine::Rigidbody2D>())
            object->AddComponent<Engine::Rigidbody2D>()->AddForce(
                FallPush(object->transform(), minForce, maxForce), Engine::ForceMode2D::Impulse);
    }
    while (true) {
        item = ref.Get();
        if (!item) co_return;
        Engine::GameObject* object = item->TR();
        if (!object) {
            item->DestroyMechanics();
            co_return;
        }
        const Engine::Vector2 at = item->Position();
        if (at.y <= bottomBorder) break;
        // Only a cell still moving outwards is turned back, so a frame without a physics step cannot undo
        // the bounce of the frame before.
        if (auto* body = object->GetComponent<Engine::Rigidbody2D>(); body && std::abs(at.x) > kBounceX) {
            const Engine::Vector2 v = body->velocity();
            if (at.x * v.x > 0) body->SetVelocity({-v.x, v.y});
        }
        co_await Engine::EndOfFrame();
    }
    EndFall(*item);
}

void FieldController::EndFall(FieldItem& item) {
    const FieldItemPtr keep = item.shared_from_this();
    if (Bubble::Mechanics::Base::Mechanic* top = item.CurrentMech();
        top && (top->MechanicId() == MechType::RegularBubbles || top->MechanicId() == MechType::FlowerBubble))
        top->Activate();
    if (item.IsDestroyed() || item.Mechanics().empty()) return;
    for (const auto& layer : std::vector<Bubble::Mechanics::Base::MechanicPtr>(item.Mechanics())) {
        if (auto* logic = layer->LogicAs<Bubble::Mechanics::Logic::MechanicBase>()) logic->UnhookFieldMove();
        if (layer->MechanicId() == MechType::Turtles) layer->Activate();
    }
    item.isFromFall = true;
    item.DestroyMechanics();
}
