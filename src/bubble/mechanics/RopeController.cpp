/*
 * Builds ropes from level records and keeps the field cells tied by an unbroken rope from falling.
 * Records must all be sorted in before InitRopes, because the first update of a rope fixes which
 * cells are its knots; later updates just hold recorded cells that are marked for destruction.
 * Each recorded cell reports its loss through events, which cut the knot and break the rope when
 * at most one entry is left. The list of recorded knots drives both the holding and the breaking,
 * while the graphics merely follow it.
 */
#include "bubble/mechanics/RopeController.h"

#include <algorithm>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/field/PoolManager.h"
#include "engine/Log.h"
#include "engine/Templates.h"

namespace Bubble::Rope {

namespace {

// Null passes through, so a part the template lacks becomes an empty reference that SetShown
// skips.
Engine::GameObject* ObjectOf(Engine::Transform* transform) {
    return transform ? &transform->gameObject() : nullptr;
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// The handlers capture this rope, so they must be removed from cells that outlive it, or a later
// event would call into a destroyed object.
Rope::~Rope() {
    for (const KnotCell& knot : _mechList)
        if (const auto cell = knot.cell.lock()) Unhook(*cell, knot);
}

void Rope::UpdateRope() {
    for (const ItemPosition& at : _positions) {
        FieldItem* cell = _FC->GetItemByIds(at.line, at.row);
        // Compared by identity, not by place: another cell that later stands on a knot position is
        // not a knot and is not held.
        const bool recorded =
            cell && std::any_of(_mechList.begin(), _mechList.end(),
                                [cell](const KnotCell& knot) { return knot.cell.lock().get() == cell; });
        if (recorded) {
            if (cell->waitForDestroy && !isRopeDestroued) _FC->HoldConnected(*cell);
        } else if (isInitial) {
            // A default weak pointer counts as expired, so the first missing cell adds one empty
            // entry and further ones add none.
            if (cell)
                Record(*cell);
            else if (std::none_of(_mechList.begin(), _mechList.end(),
                                  [](const KnotCell& knot) { return knot.cell.expired(); }))
                _mechList.emplace_back();
        }
    }
    // Cleared after the loop, so that all positions get their chance to be recorded in the first
    // update.
    isInitial = false;
}

void Rope::Record(FieldItem& cell) {
    // A weak reference, so the rope does not keep a removed cell alive.
    KnotCell knot{cell.weak_from_this()};
    knot.destroyed = cell.OnItemDestroyed.Subscribe([this](FieldItem* item) { OnItemDestroyed(item); });
    knot.snake = cell.OnSnakeActivated.Subscribe([this](FieldItem* item) { OnSnakeActivated(item); });
    _mechList.push_back(std::move(knot));
}

void Rope::Unhook(FieldItem& cell, const KnotCell& knot) {
    cell.OnItemDestroyed.Unsubscribe(knot.destroyed);
    cell.OnSnakeActivated.Unsubscribe(knot.snake);
}

std::string Rope::GetPrefabName() const {
    return alt ? std::string(kTemplate) + kAltSuffix : kTemplate;
}

void Rope::Instantiate() {
    const std::string name = GetPrefabName();
    // Without the template the rope still holds and breaks, since those steps read the knot list
    // and not the graphics.
    if (!Engine::Templates::Has(name)) return;
    Engine::GameObject* object = Engine::Instantiate(name, &_FC->TR(), false);
    if (!object) return;
    object->SetName("Rope");
    _graphics = object;
    Engine::Transform& t = object->transform();
    _left = ObjectOf(t.Find(kLeftPart));
    _right = ObjectOf(t.Find(kRightPart));
    _bottom = ObjectOf(t.Find(kBottomPart));
    Engine::Transform* pieces = t.Find(kPieces);
    auto piece = [pieces](int index) {
        return pieces && index < pieces->childCount() ? ObjectOf(pieces->GetChild(index)) : nullptr;
    };
    // The children of the pieces node are taken in the order right, left, bottom, hence index 1
    // for the left end.
    _leftPiece = piece(1);
    _rightPiece = piece(0);
    _bottomPiece = piece(2);
    // Entry k of both lists must belong to position k. Knot 0 is the bottom part in the
    // alternative shape and the left part in the normal one.
    if (alt) {
        parts = {_bottom, _left, _right};
        pieceParts = {_bottomPiece, _leftPiece, _rightPiece};
    } else {
        parts = {_left, _right, _bottom};
        pieceParts = {_leftPiece, _rightPiece, _bottomPiece};
    }
    UpdateRopeCount();
    SetPosition();
}

// Shows either the whole part or the cut end of a knot. The bounds tests let this be called for a
// rope without graphics, whose lists are empty.
void Rope::ShowKnot(std::size_t knot, bool whole) {
    if (knot < parts.size()) SetShown(parts[knot], whole);
    if (knot < pieceParts.size()) SetShown(pieceParts[knot], !whole);
}

// Starts with all knots cut, then restores those with a live cell that has a layer. List indexes
// serve as knot numbers, so this belongs before any entry is erased.
void Rope::UpdateRopeCount() {
    for (std::size_t knot = 0; knot < parts.size(); ++knot) ShowKnot(knot, false);
    for (std::size_t knot = 0; knot < _mechList.size(); ++knot)
        if (const auto cell = _mechList[knot].cell.lock()) ShowKnot(knot, cell->CurrentMech() != nullptr);
}

Engine::Vector3 Rope::AnchorPosition() const {
    std::size_t knot = 0;
    if (_positions.size() >= 3) {
        if (_positions[0].line == _positions[1].line)
            knot = 2;
        else if (_positions[1].line != _positions[2].line)
            knot = 1;
    }
    const Engine::Vector2 at = _FC->GetWorldPos(_positions[knot].line, _positions[knot].row);
    return {at.x, at.y, 0};
}

void Rope::SetPosition() {
    if (_graphics) _graphics->transform().SetPosition(AnchorPosition());
}

// With two recorded cells and one empty entry, the first loss drops the empty entry and the lost
// cell, leaves 1 and breaks the rope.
void Rope::OnItemDestroyed(FieldItem* cell) {
    // A knot position empty from the start counts as cut.
    std::erase_if(_mechList, [](const KnotCell& knot) { return knot.cell.expired(); });
    if (!cell || isRopeDestroued) return;
    for (std::size_t knot = 0; knot < _positions.size(); ++knot) {
        if (_positions[knot].line != cell->line || _positions[knot].row != cell->row) continue;
        FieldController::RequestSound("RopeDestroy");
        ShowKnot(knot, false);
    }
    const auto own = std::find_if(_mechList.begin(), _mechList.end(),
                                  [cell](const KnotCell& knot) { return knot.cell.lock().get() == cell; });
    if (own != _mechList.end()) {
        // Both handlers go, so a cell passed by a snake does not cut the same knot again when it
        // is destroyed later.
        Unhook(*cell, *own);
        _mechList.erase(own);
    }
    if (_mechList.size() <= 1) DestroyRope();
}

void Rope::DestroyRope() {
    // The position is read before the graphics are destroyed; without graphics it is computed from
    // the knots.
    const Engine::Vector3 at = _graphics ? _graphics->transform().position() : AnchorPosition();
    if (PoolManager* pool = PoolManager::Instance()) pool->Activate(EffectsEnum::Rope_Destroy, at, 0);
    if (_graphics) Engine::Destroy(_graphics.Get());
    _graphics.Reset();
    // Set before the event, so its handlers see a broken rope; it also ends the holding in
    // UpdateRope.
    isRopeDestroued = true;
    OnRopeDestroyed.Raise(this);
}

void RopeController::SortRopePart(const RopeData& part) {
    // An unknown id creates an empty entry, which is then filled through this reference. The order
    // of the records becomes the knot order.
    auto& rope = _ropes[part.id];
    if (rope) {
        rope->AddRopePart(part);
        return;
    }
    rope = std::make_shared<Rope>(*_FC, part);
    rope->OnRopeDestroyed.Subscribe([this](Rope* broken) { OnRopeDestroyed(*broken); });
}

void RopeController::InitRopes() {
    for (const auto& [id, rope] : _ropes) InitRope(*rope);
}

void RopeController::InitRope(Rope& rope) {
    // Recording comes first because Instantiate reads the knot list; the other way round all knots
    // would show as cut.
    rope.UpdateRope();
    rope.Instantiate();
}

void RopeController::UpdateRopes() {
    for (const auto& [id, rope] : _ropes) rope->UpdateRope();
}

// The rope is still inside its own DestroyRope call here, so erasing its entry could free it while
// it runs.
void RopeController::OnRopeDestroyed(Rope& /*rope*/) {
    Engine::Debug::Log("OnRopeDestroyed");
}

}  // namespace Bubble::Rope
