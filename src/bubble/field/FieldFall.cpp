#include <algorithm>
#include <cmath>
#include <utility>

#include "bubble/field/FieldController.h"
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

constexpr std::size_t kWowFallCount = 20;
constexpr int kMaxPushDegrees = 45;
// Beyond this world x a falling cell is sent back towards the field.
constexpr float kBounceX = 5;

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

bool FieldController::DropUnsupported() {
    // Cells still falling from an earlier check whose lines were trimmed are found by no pass: they stay
    // listed (and owned) until they land.
    std::vector<FieldItemPtr> offGrid;
    for (const FieldItemPtr& cell : freeItems)
        if (GetItemByIds(cell->line, cell->row) != cell.get() && !cell->IsDestroyed())
            offGrid.push_back(cell);
    const bool dropped = _fallCheck.FindAndDrop();
    freeItems.insert(freeItems.end(), offGrid.begin(), offGrid.end());
    NumberFreeItems();
    return dropped;
}

void FieldController::NumberFreeItems() {
    for (std::size_t i = 0; i < freeItems.size(); ++i) freeItems[i]->freeIndex = i;
}

void FieldController::UpdateAnchors() {
    if (RopeController) RopeController->UpdateRopes();
    if (_parts) _parts->HoldBanditCells();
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

void FieldController::FallDown(FieldItem& item, bool fromKite) {
    item.waitForDestroy = true;
    if (!fromKite && gun && gun->isCompleteTarget) return;
    StartRoutine(FallingRoutine(item.shared_from_this()), "FallingRoutine");
}

void FieldController::FallEveryCell(std::function<void()> onComplete, bool fromKite) {
    for (const auto& slots : _grid.Lines())
        for (const FieldItemPtr& cell : slots)
            if (cell) freeItems.push_back(cell);
    NumberFreeItems();
    StartRoutine(WaitForFalling(std::move(onComplete)), "WaitForFalling");
    for (const FieldItemPtr& cell : std::vector<FieldItemPtr>(freeItems)) {
        if (!cell->IsDestroyed()) FallDown(*cell, fromKite);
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
