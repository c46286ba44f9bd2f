/*
 * Keeps one cell's layers, scene object and address in step from filling to destruction. Layers
 * enter through the stack calls, which subscribe the cell to OnDestroyed and refresh the field's
 * chain key. A layer that reports its destruction leaves the stack, and losing the last one ends
 * the cell through RemoveAtOnce, the step the immediate destructions share. Leaving the field can
 * release the cell's last owner, so these paths first take a shared_ptr to the cell, which must
 * therefore be owned by one. The destroyed_ flag makes repeated or nested destruction return
 * early.
 */
#include "bubble/field/FieldItem.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "bubble/field/FieldController.h"
#include "bubble/field/LevelScene.h"
#include "bubble/field/PoolManager.h"
#include "bubble/mechanics/MechanicBase.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "engine/Log.h"
#include "engine/tween/Tween.h"

using Bubble::Mechanics::Base::IActivatableByNeighbor;
using Bubble::Mechanics::Base::IActivatableByTouch;
using Bubble::Mechanics::Base::MechType;
using Bubble::Mechanics::Logic::MechanicBase;
using Bubble::Mechanics::Logic::RegularBubbles;

namespace {

constexpr float kMoveSeconds = 0.4f;
constexpr float kWingedSpeed = 7.0f;
constexpr int kCurveSteps = 10;

// The kinds whose per-move handler each destruction stops first.
constexpr std::initializer_list<MechType> kHooksOfFall{MechType::PlusMoves};
constexpr std::initializer_list<MechType> kHooksOfImmediate{
    MechType::MagicSpears, MechType::JellyfishBubble, MechType::BlowballBubble, MechType::OrcBubble,
    MechType::PlusMoves,   MechType::FlowerBubble,    MechType::SnakeBubble,    MechType::KattleBubble};
constexpr std::initializer_list<MechType> kHooksOfEffect{MechType::MagicSpears, MechType::JellyfishBubble,
                                                         MechType::PlusMoves};

// Touches only layers of the listed kinds whose logic is a MechanicBase; the stack itself stays as
// it is.
void Unhook(const std::vector<FieldItem::MechanicPtr>& layers, std::initializer_list<MechType> kinds) {
    for (const auto& layer : layers)
        if (layer && std::find(kinds.begin(), kinds.end(), layer->MechanicId()) != kinds.end())
            if (auto* logic = layer->LogicAs<MechanicBase>()) logic->UnhookFieldMove();
}

// Null without a field and also before the field has made its manager, so callers need a path that
// destroys the layer directly.
Bubble::MechanicManager* Manager() {
    FieldController* field = FieldController::Instance();
    return field ? field->MM.get() : nullptr;
}

}  // namespace

// The local shared_ptr ends on return, so the raw pointer lasts only while another owner holds the
// cell. Lock keeps the cell alive across calls that may destroy it.
FieldItem* FieldItemRef::Get() const {
    const FieldItemPtr item = item_.lock();
    return item && !item->IsDestroyed() ? item.get() : nullptr;
}

FieldItemPtr FieldItemRef::Lock() const {
    FieldItemPtr item = item_.lock();
    return item && !item->IsDestroyed() ? item : nullptr;
}

Engine::Vector2 CellLocalPosition(int line, int row) {
    return {row * LevelScene::kRowWidth + (line % 2 != 0 ? 0.5f : 0.0f), -LevelScene::kLineHeight * line};
}

FieldItem::FieldItem(Engine::GameObject* object) {
    if (object) TR_ = object;
}

Engine::Vector2 FieldItem::Position() const {
    if (!TR_) return {0, 0};
    const Engine::Vector3 p = TR_->transform().position();
    return {p.x, p.y};
}

void FieldItem::SetPosition(Engine::Vector2 world) {
    if (TR_) TR_->transform().SetPosition({world.x, world.y, 0});
}

Engine::Vector2 FieldItem::LocalPos() const {
    if (!TR_) return {0, 0};
    const Engine::Vector3 p = TR_->transform().localPosition();
    return {p.x, p.y};
}

void FieldItem::SetLocalPos(Engine::Vector2 local) {
    if (TR_) TR_->transform().SetLocalPosition({local.x, local.y, 0});
}

std::string FieldItem::ToString() const {
    const Mechanic* current = CurrentMech();
    return "[FieldItem: CurrentMech=" +
           (current ? std::string(Bubble::Mechanics::Base::ToString(current->MechanicId()))
                    : "curr is Null!") +
           ", Mechanics=" +
           (_mechanics.empty() ? std::string("NO MECHs") : std::to_string(_mechanics.size())) +
           ", POS=" + std::to_string(line) + " : " + std::to_string(row) + "]";
}

// The handler holds the cell weakly because the cell owns its layers: a shared_ptr here would
// close a cycle and neither side would be freed.
void FieldItem::Subscribe(const MechanicPtr& layer) {
    layer->OnDestroyed.Subscribe([weak = weak_from_this()](Mechanic* destroyed) {
        if (auto self = weak.lock()) self->OnDestroyMechanic(destroyed);
    });
}

void FieldItem::SetMechanics(std::vector<MechanicPtr> mechanics) {
    // SetLocks and the layer queries dereference layers unchecked, so no null may enter the stack.
    std::erase(mechanics, nullptr);
    _mechanics = std::move(mechanics);
    for (const auto& layer : _mechanics) Subscribe(layer);
    UpdateChainKey();
}

void FieldItem::AddMechanic(const MechanicPtr& layer) {
    if (!layer) return;
    _mechanics.push_back(layer);
    Subscribe(layer);
    UpdateChainKey();
}

// The front of the vector is the top of the stack, so this layer covers the others, while
// AddMechanic puts one at the bottom. Neither calls SetLocks.
void FieldItem::InsertMechanic(const MechanicPtr& layer) {
    if (!layer) return;
    _mechanics.insert(_mechanics.begin(), layer);
    Subscribe(layer);
    UpdateChainKey();
}

void FieldItem::ChangeMechanic(Mechanic* from, const MechanicPtr& to) {
    const auto place = std::find_if(_mechanics.begin(), _mechanics.end(),
                                    [from](const MechanicPtr& layer) { return layer.get() == from; });
    if (!to || place == _mechanics.end()) {
        Engine::Debug::LogError("A layer that is not in " + ToString() + " cannot be replaced");
        return;
    }
    // Keeps the old layer alive after its place is overwritten, since it is still handed on below.
    const MechanicPtr old = *place;
    if (old->MechanicId() == MechType::DuplicateBubble)
        if (Bubble::PoolManager* pool = Bubble::PoolManager::Instance()) {
            const Engine::Vector2 at = Position();
            pool->Activate(Bubble::EffectsEnum::DuplicateBubble_destroy, {at.x, at.y, 0}, 0);
        }
    if (old->MechanicId() == MechType::PlusMoves) Unhook({old}, kHooksOfFall);
    *place = to;
    // The new layer is already in the stack here. If the old one reports its destruction now,
    // OnDestroyMechanic finds nothing to erase and a stack that is not empty, so the cell
    // survives.
    if (Bubble::MechanicManager* manager = Manager()) {
        manager->DestroyMech(*old);
        manager->SortMechanic(to.get());
    } else {
        old->DestroyImmidiate();
    }
    Subscribe(to);
    UpdateChainKey();
}

void FieldItem::DeleteAndChange(const MechanicPtr& to) {
    if (!to) return;
    const std::vector<MechanicPtr> old = std::exchange(_mechanics, {});
    Bubble::MechanicManager* manager = Manager();
    for (const auto& layer : old) {
        if (auto* logic = layer->LogicAs<MechanicBase>()) logic->DestroyGraphic();
        if (manager)
            manager->DestroyMech(*layer);
        else
            layer->DestroyImmidiate();
    }
    _mechanics.push_back(to);
    if (manager) manager->SortMechanic(to.get());
    Subscribe(to);
    UpdateChainKey();
}

void FieldItem::OnDestroyMechanic(Mechanic* layer) {
    // Ending the cell may release its last owner, so self holds it until the call returns. A
    // report that arrives during RemoveAtOnce finds the stack empty and destroyed_ set, and
    // changes nothing.
    const FieldItemPtr self = shared_from_this();
    std::erase_if(_mechanics, [layer](const MechanicPtr& m) { return m.get() == layer; });
    UpdateChainKey();
    if (_mechanics.empty()) DestroyImmidiate(false);
}

// lockNext carries downwards, and Lock receives the layer directly above. For ice, bubble, bubble
// from the top, the first bubble is locked with the ice and the second with the first bubble. The
// blocking kinds themselves are neither locked nor unlocked here.
void FieldItem::SetLocks() {
    bool lockNext = false;
    Mechanic* above = nullptr;
    for (const auto& layer : _mechanics) {
        switch (layer->MechanicId()) {
            case MechType::Ice:
            case MechType::Crow:
            case MechType::SproutBubble:
                lockNext = true;
                break;
            case MechType::OrcBubble:
                // An orc without MechanicBase logic counts as closed.
                lockNext = !layer->LogicAs<MechanicBase>() || !layer->LogicAs<MechanicBase>()->IsOpen();
                break;
            default:
                if (lockNext && above)
                    layer->Lock(*above);
                else
                    layer->Unlock();
                break;
        }
        above = layer.get();
    }
}

Bubble::ChainLayers FieldItem::GetCompatibleMechanics(const Mechanic* activator) const {
    Bubble::ChainLayers found;
    if (waitForDestroy) return found;
    for (const auto& layer : _mechanics)
        if (layer->CompareMechanics(activator)) found.push_back(layer);
    return found;
}

// A lone regular bubble gives Bubble with its colour. The same bubble under ice makes two layers
// and gives Layers, as does a lone regular layer whose logic is not RegularBubbles.
ChainKey FieldItem::GetChainKey() const {
    if (_mechanics.empty()) return {ChainKey::None};
    const Mechanic& top = *_mechanics.front();
    if (_mechanics.size() == 1 && top.MechanicId() == MechType::RegularBubbles)
        if (const auto* bubble = top.LogicAs<RegularBubbles>()) return {ChainKey::Bubble, bubble->Color()};
    return {ChainKey::Layers};
}

void FieldItem::UpdateChainKey() const {
    // A destroyed cell gives up its slot, so it must no longer write that slot's key.
    if (destroyed_) return;
    if (FieldController* field = FieldController::Instance()) field->UpdateChainKey(*this);
}

std::vector<FieldItem::MechanicPtr> FieldItem::GetActivatableByTouchMechanics() const {
    std::vector<MechanicPtr> found;
    if (waitForDestroy) return found;
    for (const auto& layer : _mechanics) {
        if (layer->IsActivated || !layer->LogicAs<IActivatableByTouch>()) continue;
        // A sprout answers a touch even while locked; every other kind must be unlocked.
        if (!layer->IsLocked || layer->MechanicId() == MechType::SproutBubble) found.push_back(layer);
    }
    return found;
}

// The raw pointers belong to the layers, so use them before the stack changes. Unlike the touch
// query, this one does not look at waitForDestroy.
std::vector<IActivatableByNeighbor*> FieldItem::GetActivatableMechanics() const {
    std::vector<IActivatableByNeighbor*> found;
    for (const auto& layer : _mechanics)
        if (!layer->IsLocked)
            if (auto* logic = layer->LogicAs<IActivatableByNeighbor>()) found.push_back(logic);
    return found;
}

void FieldItem::NameObject() {
    if (TR_) TR_->SetName(std::to_string(line) + "_" + std::to_string(row));
}

void FieldItem::SetParent(Engine::Transform* parent) {
    if (!TR_) return;
    if (TR_->transform().parent() == parent) {  // already attached: its local position stands
        NameObject();
        return;
    }
    // Read before the parent changes; x and y are then reused as local numbers, so an object at
    // world (2, 3) ends at local (2, 3).
    const Engine::Vector2 world = Position();
    TR_->transform().SetParent(parent, false);
    SetLocalPos(world);
    NameObject();
}

void FieldItem::SetPosition(int newLine, int newRow, bool isStart, bool isWinged) {
    // The address changes at once, even when the object still has to travel there or there is no
    // object.
    line = newLine;
    row = newRow;
    if (!TR_) return;
    const Engine::Vector2 target = CellLocalPosition(line, row);
    Engine::Transform& t = TR_->transform();
    if (isStart) {
        SetLocalPos(target);
        NameObject();
    } else if (isWinged) {
        const Engine::Vector2 start = LocalPos();
        const float distance = std::hypot(target.x - start.x, target.y - start.y);
        // The middle point lies halfway in x at the starting height, which bends the path. From
        // (0, -6) to (3, -2) it is (1.5, -6), and the distance of 5 takes 5 / 7, about 0.71 s.
        Engine::Tweens::LocalPath(t, {{(start.x + target.x) / 2, start.y, 0}, {target.x, target.y, 0}},
                                  distance / kWingedSpeed, Engine::PathType::CatmullRom, kCurveSteps);
    } else {
        Engine::Tweens::LocalMove(t, {target.x, target.y, 0}, kMoveSeconds);
    }
}

void FieldItem::SetPosition(ItemPosition address) {
    line = address.line;
    row = address.row;
    if (!TR_) return;
    SetLocalPos(CellLocalPosition(line, row));
    if (TR_->transform().childCount() > 0) TR_->transform().GetChild(0)->gameObject().SetActive(true);
    NameObject();
}

void FieldItem::DestroyMechanics() {
    if (destroyed_) return;
    const FieldItemPtr self = shared_from_this();
    Unhook(_mechanics, kHooksOfFall);
    // The loop needs a copy, because a destroyed layer erases itself from _mechanics through
    // OnDestroyMechanic. It stops once the cell has ended.
    const std::vector<MechanicPtr> layers = _mechanics;
    for (const auto& layer : layers) {
        if (destroyed_) break;
        if (isFromFall)
            layer->DestroyFromFall();
        else
            layer->Destroy();
    }
}

void FieldItem::RemoveAtOnce() {
    // Set first, so that layer reports and key updates caused by the next steps return early.
    // Callers must already hold a shared_ptr to the cell.
    destroyed_ = true;
    for (const auto& layer : std::exchange(_mechanics, {})) layer->DestroyImmidiate();
    if (FieldController* field = FieldController::Instance()) field->RemoveItemFromField(*this);
    if (TR_) Engine::Destroy(TR_.Get());
}

void FieldItem::DestroyImmidiate(bool isRestart) {
    if (destroyed_) return;
    const FieldItemPtr self = shared_from_this();
    Unhook(_mechanics, kHooksOfImmediate);
    RemoveAtOnce();
    if (!isRestart) OnItemDestroyed.Raise(this);
}

void FieldItem::DestroyItemWithEffect() {
    if (destroyed_) return;
    const FieldItemPtr self = shared_from_this();
    Unhook(_mechanics, kHooksOfEffect);
    // Read while the object still exists, since RemoveAtOnce destroys it before the effect is
    // placed.
    const Engine::Vector2 at = Position();
    RemoveAtOnce();
    if (Bubble::PoolManager* pool = Bubble::PoolManager::Instance())
        pool->Activate(Bubble::EffectsEnum::BubbleDestroy, {at.x, at.y, 0}, 0);
    // Listeners run last and see a cell without layers, which a FieldItemRef already reads as
    // gone.
    OnItemDestroyed.Raise(this);
}

void FieldItem::DestroyEmtyFI() {
    if (destroyed_) return;
    const FieldItemPtr self = shared_from_this();
    RemoveAtOnce();
    OnItemDestroyed.Raise(this);
}
