#include "bubble/mechanics/ExplosiveBarrel.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/field/PoolManager.h"
#include "bubble/mechanics/RingBlast.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/tween/Tween.h"

namespace Bubble::Mechanics::Logic {

namespace {

using Base::MechanicPtr;

// Kinds whose cells a barrel's shot never targets while other candidates are left.
constexpr MechType kSpared[] = {
    MechType::BanditBubbles, MechType::PlusMoves,          MechType::KattleBubble,
    MechType::BombBubble,    MechType::ExplosiveBarrel,    MechType::FlowerBubble,
    MechType::GiftBubble,    MechType::SproutBubble,       MechType::VortexBubble,
    MechType::SnakeBubble,   MechType::VerticalLineBlast,  MechType::HorizontalLineBlast,
    MechType::MagicSpears,   MechType::LightMagicalBubble, MechType::CapturedSpirits,
    MechType::Turtles,       MechType::MagicAxes};

bool Spared(const FieldItem& cell) {
    const Mechanic* top = cell.CurrentMech();
    return cell.waitForDestroy || !top ||
           std::find(std::begin(kSpared), std::end(kSpared), top->MechanicId()) != std::end(kSpared);
}

Engine::Vector3 WorldOf(const FieldItem& cell) {
    const Engine::Vector2 at = cell.Position();
    return {at.x, at.y, 0};
}

MechanicPtr BecomeBomb(FieldItem& cell, Mechanic& layer) {
    MechanicPtr bomb = Mechanic::Create(cell.shared_from_this(), std::make_shared<BombBubble>());
    MechanicBase::ReplaceInPlace(cell, layer, bomb);
    return bomb;
}

// Gives the flying arrow back to the pool when its flight ends, or when the flight is stopped with its
// attempt.
struct PooledArrow {
    Engine::Ref<PoolManager> pool;
    Engine::Ref<Engine::GameObject> arrow;
    ~PooledArrow() {
        if (pool && arrow) pool->ReturnToPoolWhirlArrow(arrow.Get());
    }
};

}  // namespace

void ExplosiveBarrel::Init(Mechanic& wrapper) {
    MechanicBase::Init(wrapper);
    movesCount = kLayers;
    Instantiate();  // shows the two-layer look
}

void ExplosiveBarrel::MovesCount(int value) {
    movesCount = value;
    if (movesCount <= 0)
        ChangeMechanic();
    else
        SetGraphicByLayer(movesCount);
}

void ExplosiveBarrel::TryCrush(int /*shotColor*/) {
    MovesCount(movesCount - 1);
}

void ExplosiveBarrel::ChangeMechanic() {
    ActivateFromBooster(false);
}

void ExplosiveBarrel::ActivateFromBooster(bool isBooster) {
    Mechanic* wrapper = mech();
    FieldController* field = FieldController::Instance();
    const FieldItemPtr cell = wrapper && wrapper->Logic() == this ? wrapper->ItemPtr() : nullptr;
    if (!cell || !field) return;            // exploded already
    const auto self = wrapper->LogicPtr();  // the bomb's swap drops this logic
    ++FieldController::DestroyBubblesCount;
    const Engine::Vector3 from = WorldOf(*cell);
    const MechanicPtr bomb = BecomeBomb(*cell, *wrapper);
    if (isBooster) bomb->Activate();
    std::vector<FieldItem*> candidates = field->GetVisibleRectItems();
    std::erase_if(candidates, [](const FieldItem* candidate) { return Spared(*candidate); });
    const std::vector<ItemPosition> positions = SearchPositions(candidates, false);
    if (!positions.empty()) AttachToRandom(positions, isBooster, from);
}

std::vector<ItemPosition> ExplosiveBarrel::SearchPositions(const std::vector<FieldItem*>& allItems,
                                                           bool ignoreBlockers) const {
    const Mechanic* wrapper = mech();
    const FieldItem* own = wrapper ? wrapper->Item() : nullptr;
    std::vector<ItemPosition> positions;
    for (const FieldItem* cell : allItems) {
        if (!cell || (cell->waitForDestroy && cell == own)) continue;
        if (ignoreBlockers) {
            const Mechanic* top = cell->CurrentMech();
            if (cell->waitForDestroy || (top && top->LogicAs<Base::IBlocker>())) continue;
        }
        if (std::find(positions.begin(), positions.end(), cell->Address()) == positions.end())
            positions.push_back(cell->Address());
    }
    return positions;
}

void ExplosiveBarrel::AttachToRandom(std::vector<ItemPosition> positions, bool isBooster,
                                     Engine::Vector3 from) {
    FieldController* field = FieldController::Instance();
    if (!field) return;
    if (positions.size() > 2) {
        for (int shot = 0; shot < kShots; ++shot) {
            const auto pick =
                positions.begin() + Engine::Random::Range(0, static_cast<int>(positions.size()));
            const ItemPosition target = *pick;
            positions.erase(pick);
            Throw(*field, from, target, isBooster);
        }
        return;
    }
    // Too few candidates: any cells in view, a cell perhaps twice.
    const std::vector<FieldItem*> visible = field->GetVisibleRectItems();
    if (visible.empty()) return;
    for (int shot = 0; shot < kShots; ++shot)
        Throw(*field, from, visible[Engine::Random::Range(0, static_cast<int>(visible.size()))]->Address(),
              isBooster);
}

void ExplosiveBarrel::Throw(FieldController& field, Engine::Vector3 from, ItemPosition to, bool isBooster) {
    const FieldItem* target = field.GetItemByIds(to.line, to.row);
    ++field.ActivatedCS;
    field.StartRoutine(DoFly(&field, from, target ? WorldOf(*target) : from));
    field.StartRoutine(WaitFoFly(&field, to, isBooster));
}

Engine::Routine ExplosiveBarrel::DoFly(FieldController* field, Engine::Vector3 startPos,
                                       Engine::Vector3 toPos) {
    field->isFieldReady = false;
    PooledArrow flight{PoolManager::Instance(), nullptr};
    if (flight.pool) {
        flight.pool->Activate(EffectsEnum::MagicAxesDestr, startPos, 0);
        flight.arrow = flight.pool->GetWhirlArrow(startPos);
    }
    if (flight.arrow) {
        // Turned from straight up towards the target.
        const Engine::Vector3 way = toPos - startPos;
        flight.arrow->transform().SetEulerAngles({0, 0, std::atan2(-way.x, way.y) * Engine::Mathf::Rad2Deg});
        flight.arrow->SetActive(true);
        Engine::Tweens::Move(flight.arrow->transform(), toPos, kFlightSeconds);
    }
    co_await Engine::WaitForSeconds(kFlightSeconds);
    --field->ActivatedCS;
}

Engine::Routine ExplosiveBarrel::WaitFoFly(FieldController* field, ItemPosition pos, bool isBooster) {
    co_await Engine::WaitForSeconds(kHitSeconds);
    FieldItem* found = field->GetItemByIds(pos.line, pos.row);
    if (!found) co_return;
    const FieldItemPtr cell = found->shared_from_this();
    if (cell->Mechanics().size() > 1) cell->CurrentMech()->Destroy();  // the cover goes
    Mechanic* top = cell->CurrentMech();
    if (cell->IsDestroyed() || !top) co_return;
    const MechanicPtr replaced = top->shared_from_this();
    const MechanicPtr bomb = BecomeBomb(*cell, *replaced);
    if (isBooster) bomb->Activate();
}

}  // namespace Bubble::Mechanics::Logic
