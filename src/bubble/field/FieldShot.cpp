#include <cmath>
#include <cstdint>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/field/LevelScene.h"
#include "bubble/mechanics/BanditBubbles.h"
#include "bubble/mechanics/DoubleBubble.h"
#include "bubble/mechanics/IMechanic.h"
#include "bubble/mechanics/MechanicBase.h"
#include "engine/physics/LayerMask.h"
#include "engine/tween/Tween.h"

// The shot: colours still dealt, the snapping rule, the flight and the landing.

namespace {

using Bubble::Mechanics::Base::IColorizable;
using Bubble::Mechanics::Base::MechType;
using Engine::Vector2;
using Engine::Vector3;

constexpr float kLegSeconds = 0.2f;
constexpr float kBounceWait = 0.15f;
constexpr float kOffFieldWait = 0.3f;
// A first bounce above this height is too high to show the ricochet of a shot that leaves the field.
constexpr float kHighBounce = 15.5f;

// Leaves alone: a shot passing them takes them away and frees the slot.
bool IsLeaves(const FieldItem* item) {
    return item && item->Mechanics().size() == 1 && item->CurrentMech() &&
           item->CurrentMech()->MechanicId() == MechType::Leaves;
}

// The colours the gun can deal (0 and below are none), once each in the order found. Colours below 64 are
// marked as found, so that the many repeats of a field cost a bit test.
class FoundColors {
public:
    void Add(int color) {
        if (Has(color)) return;
        if (color < 64) marked_ |= std::uint64_t{1} << color;
        list_.push_back(color);
    }
    // Found already, or none to find.
    bool Has(int color) const {
        if (color <= 0) return true;
        if (color < 64) return (marked_ & std::uint64_t{1} << color) != 0;
        return std::find(list_.begin(), list_.end(), color) != list_.end();
    }
    std::uint64_t Marked() const { return marked_; }
    std::vector<int> Take() { return std::move(list_); }

private:
    std::vector<int> list_;
    std::uint64_t marked_ = 0;
};

// The colours a layer shows for a match: a colour bubble's, a bandit's, both halves of a two-colour bubble.
// A group of spirits keeps the colour of what set it off and shows none. The two-colour and bandit logics are
// the only classes of their kinds.
void AddLayerColors(FoundColors& colors, const Bubble::Mechanics::Base::Mechanic& layer) {
    using namespace Bubble::Mechanics::Logic;
    if (layer.MechanicId() == MechType::DoubleBubble) {
        if (const auto* twoColour = layer.LogicAs<DoubleBubble>()) {
            colors.Add(twoColour->color1);
            colors.Add(twoColour->color2);
        }
    } else if (layer.MechanicId() == MechType::BanditBubbles) {
        if (const auto* bandit = layer.LogicAs<BanditBubbles>()) colors.Add(bandit->color);
    } else if (const auto* colorizable = layer.LogicAs<IColorizable>();
               colorizable && layer.MechanicId() != MechType::GroupOfSpirits) {
        colors.Add(colorizable->Color());
    }
}

// One straight leg of the flight in world space.
void Leg(FieldItem& item, Vector2 to) {
    if (Engine::GameObject* object = item.TR())
        Engine::Tweens::Move(object->transform(), Vector3(to), kLegSeconds);
}

Engine::Routine Move(FieldItemPtr item, ItemPosition address, std::function<void()> onComplete,
                     std::vector<Vector3> path, Vector2 aim) {
    if (path.size() >= 3) {
        Leg(*item, Vector2(path[1]));
        co_await Engine::WaitForSeconds(kBounceWait);
        FieldController::RequestSound("Ricochet");
        if (path.size() > 3) {
            Leg(*item, Vector2(path[2]));
            co_await Engine::WaitForSeconds(kBounceWait);
            FieldController::RequestSound("Ricochet");
        }
    }
    Leg(*item, aim);
    co_await Engine::WaitForSeconds(kLegSeconds);
    if (!item->TR()) co_return;
    item->SetPosition(address);
    FieldController::RequestSound("SetPos");
    if (onComplete) onComplete();
}

Engine::Routine MoveToEmpty(FieldItemPtr item, std::function<void()> onComplete, std::vector<Vector3> path,
                            Vector2 point) {
    if (path.size() < 3 || path[1].y > kHighBounce) {
        Leg(*item, point);
    } else {
        Leg(*item, Vector2(path[1]));
        co_await Engine::WaitForSeconds(kBounceWait);
        FieldController::RequestSound("Ricochet");
        Leg(*item, Vector2(path[2]));
    }
    co_await Engine::WaitForSeconds(kOffFieldWait);
    if (Engine::GameObject* object = item->TR()) Engine::Destroy(object);
    if (onComplete) onComplete();
}

}  // namespace

bool FieldController::GetUpdatedColors(std::vector<int>& colors) const {
    FoundColors found;
    for (int line = 0; line < LinesCount(); ++line) {
        // A line whose keys show only plain bubbles of colours found already adds none.
        const FieldGrid::LineColors& shown = _grid.ColorsOfLine(line);
        if (shown.untold == 0 && (shown.shown & ~found.Marked()) == 0) continue;
        const std::vector<FieldItemPtr>& slots = Lines()[line];
        const ChainKey* keys = _grid.Keys() + FieldGrid::SlotIndex(line, 0);
        for (std::size_t row = 0; row < slots.size(); ++row) {
            const ChainKey key = keys[row];
            if (key.kind == ChainKey::Bubble && found.Has(key.color)) continue;
            const FieldItem* item = slots[row].get();
            if (!item || item->waitForDestroy) continue;
            if (key.kind == ChainKey::Bubble) {
                found.Add(key.color);
                continue;
            }
            const Bubble::Mechanics::Base::Mechanic* top = item->CurrentMech();
            if (!top || !top->Logic()) continue;
            const MechType kind = top->MechanicId();
            if (kind == MechType::OrcBubble || kind == MechType::Ice) {
                // A cover shows the colours of the layer under it.
                if (item->Mechanics().size() >= 2) AddLayerColors(found, *item->Mechanics()[1]);
            } else {
                AddLayerColors(found, *top);
            }
        }
    }
    colors = found.Take();
    return true;
}

std::optional<ItemPosition> FieldController::FindItemCandidate(Vector2 start, Vector2 direction) {
    if (!gun || !gun->HITPos) return std::nullopt;
    const ItemPosition hit = *gun->HITPos;
    const Vector2 centre = GetWorldPos(hit.line, hit.row);
    if (_collider) _collider->transform().SetPosition(Vector3(centre));
    _hit = Engine::Physics2D::Raycast(start, direction, Engine::Physics2D::Infinity,
                                      Engine::LayerMask::AllLayers);
    if (!_hit) return std::nullopt;
    if (!GetItemByIds(hit.line, hit.row)) return hit;
    return HitElement(hit, centre, _hit.point);
}

ItemPosition FieldController::HitElement(ItemPosition address, Vector2 c, Vector2 p) const {
    const int L = address.line;
    const int R = address.row;
    const int s = p.x - c.x >= 0 ? 1 : -1;
    const Vector2 d{p.x - c.x, p.y - c.y};
    const float length = std::hypot(d.x, d.y);
    const float angle =
        length == 0 ? 0 : std::acos(std::clamp(-d.y / length, -1.0f, 1.0f)) * 180.0f / 3.14159265f;
    const int r1 = R + (L % 2) - (s < 0 ? 1 : 0);
    auto free = [this](int line, int row) {
        const FieldItem* item = GetItemByIds(line, row);
        return !item || IsLeaves(item);
    };
    auto below = [&]() -> ItemPosition {
        const FieldItem* item = GetItemByIds(L + 1, r1);
        if (item && !IsLeaves(item)) return {L + 1, r1 - s};
        return {L + 1, r1};
    };
    if (angle < 60) {
        if (free(L + 1, r1)) return {L + 1, r1};
        if (free(L + 1, r1 - s)) return {L + 1, r1 - s};
        if (const FieldItem* struck = GetItemByIds(L, R))
            for (const FieldItem* neighbour : GetItemsUnitRadius(*struck))
                if (IsLeaves(neighbour)) return neighbour->Address();
        return {L + 1, r1 - s};
    }
    // The upper part of a line-0 cell has no line above it: such a shot stays beside, else goes below.
    if (angle < 120 || L == 0) {
        if (R + s >= 0 && R + s < SlotCount(L) && free(L, R + s)) return {L, R + s};
        return below();
    }
    if (free(L - 1, r1)) return {L - 1, r1};
    return {L, R + s};
}

void FieldController::ShootFieldItem(const FieldItemPtr& item, ItemPosition address) {
    if (!isFieldReady() || !item) return;
    _turn.Enter(TurnState::Phase::Flying);
    if (gun && !gun->HandImages().empty() && gun->HandImages()[0]) {
        gun->HandImages()[0]->SetActive(false);
        gun->HandImages()[0]->transform().SetLocalEulerAngles({0, 0, 0});
    }
    FieldController::RequestSound("Shot");
    item->MoveToTagetPos(address, [this, item] {
        if (gun) {
            gun->isShoot = false;
            gun->NextBubble();
        }
        ApplyNewItem(item);
    });
}

void FieldItem::MoveToTagetPos(ItemPosition address, std::function<void()> onComplete) {
    FieldController* field = FieldController::Instance();
    if (!field || !TR_) return;
    field->_turn.Enter(TurnState::Phase::Flying);
    field->shotInFlight = TR_;
    field->shotLanding = address;
    SetLocalPos(LevelScene::kShotStart);
    if (_move.IsRunning()) field->StopRoutine(_move);
    const Engine::GameObject* marker = field->target.Get();
    const Vector2 aim =
        marker ? Vector2(marker->transform().position()) : field->GetWorldPos(address.line, address.row);
    std::vector<Vector3> path = field->gun ? field->gun->ShootPositions : std::vector<Vector3>{};
    _move =
        field->StartRoutine(Move(shared_from_this(), address, std::move(onComplete), std::move(path), aim));
}

void FieldItem::MoveToTagetPos(Vector2 /*start*/, std::function<void()> onComplete, Vector2 point) {
    FieldController* field = FieldController::Instance();
    if (!field || !TR_) return;
    field->_turn.Enter(TurnState::Phase::Flying);
    field->shotInFlight = TR_;
    field->shotLanding = {-1, -1};
    SetLocalPos(LevelScene::kShotStart);
    if (_move.IsRunning()) field->StopRoutine(_move);
    std::vector<Vector3> path = field->gun ? field->gun->ShootPositions : std::vector<Vector3>{};
    _move =
        field->StartRoutine(MoveToEmpty(shared_from_this(), std::move(onComplete), std::move(path), point));
}
