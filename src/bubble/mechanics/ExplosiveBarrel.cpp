/*
 * Peels a barrel layer by layer and, when none is left or a blast arrives, swaps it for a bomb and
 * throws shots that make more bombs. Touches come through TryCrush and MovesCount, blasts go
 * directly to ActivateFromBooster, and both end there. The flag passed along decides whether every
 * bomb made goes off at once or waits.
 */
#include "bubble/mechanics/ExplosiveBarrel.h"

#include <algorithm>
#include <memory>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/mechanics/Projectiles.h"
#include "bubble/mechanics/RingBlast.h"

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

// Cells about to be destroyed and cells without a layer are ruled out together with the listed
// kinds.
bool Spared(const FieldItem& cell) {
    const Mechanic* top = cell.CurrentMech();
    return cell.waitForDestroy || !top ||
           std::find(std::begin(kSpared), std::end(kSpared), top->MechanicId()) != std::end(kSpared);
}

MechanicPtr BecomeBomb(FieldItem& cell, Mechanic& layer) {
    MechanicPtr bomb = Mechanic::Create(cell.shared_from_this(), std::make_shared<BombBubble>());
    MechanicBase::ReplaceInPlace(cell, layer, bomb);
    return bomb;
}

// A shot's hit: a cover over the target goes, and the target's top layer becomes a bomb, set off at once when
// a booster threw the shot.
void Hit(FieldItem& cell, bool isBooster) {
    // Only a cell with more than one layer loses its top: ice over a regular bubble goes and the
    // bubble becomes the bomb, while a lone bubble is converted directly.
    if (cell.Mechanics().size() > 1) cell.CurrentMech()->Destroy();  // the cover goes
    Mechanic* top = cell.CurrentMech();
    if (cell.IsDestroyed() || !top) return;
    // Keeps the old layer alive while the cell swaps it out.
    const MechanicPtr replaced = top->shared_from_this();
    const MechanicPtr bomb = BecomeBomb(cell, *replaced);
    if (isBooster) bomb->Activate();
}

}  // namespace

void ExplosiveBarrel::Init(Mechanic& wrapper) {
    MechanicBase::Init(wrapper);
    movesCount = kLayers;
    Instantiate();  // shows the two-layer look
}

void ExplosiveBarrel::CacheComponents() {
    barrelLayers = GraphicsChildren();
    SetGraphicByLayer(kLayers);
}

void ExplosiveBarrel::SetGraphicByLayer(int layer) {
    if (barrelLayers.size() < 2 || !barrelLayers[0] || !barrelLayers[1]) return;
    barrelLayers[0]->SetActive(layer == kLayers);
    barrelLayers[1]->SetActive(layer != kLayers);
}

// From 2, the first touch stores 1 and shows the second look; the next stores 0 and explodes the
// barrel.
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
    // Once the swap has put a bomb here, the wrapper no longer leads to this logic, so a second
    // call ends without new shots or another count.
    const FieldItemPtr cell = wrapper && wrapper->Logic() == this ? wrapper->ItemPtr() : nullptr;
    if (!cell || !field) return;            // exploded already
    const auto self = wrapper->LogicPtr();  // the bomb's swap drops this logic
    ++FieldController::DestroyBubblesCount;
    const Engine::Vector3 from = Projectiles::WorldOf(*cell);
    const MechanicPtr bomb = BecomeBomb(*cell, *wrapper);
    // Set off before the targets are gathered, so cells this bomb dooms are not shot at.
    if (isBooster) bomb->Activate();
    std::vector<FieldItem*> candidates = field->GetVisibleRectItems();
    std::erase_if(candidates, [](const FieldItem* candidate) { return Spared(*candidate); });
    const std::vector<ItemPosition> positions = Projectiles::SearchPositions(candidates, cell.get());
    // With no target the barrel has still become a bomb; only the shots are left out.
    if (positions.empty()) return;
    // The callback captures the flag alone and not the barrel, whose logic the swap has let go.
    Projectiles::LaunchAmong(*field, from, positions, kShots,
                             [isBooster](FieldItem& target) { Hit(target, isBooster); });
}

}  // namespace Bubble::Mechanics::Logic
