/*
 * Moves a crow from a struck cell to a new perch. Activate takes the crow's layer off, sets off
 * the ring and then the bubble beneath, and only afterwards looks for a perch, so cells doomed by
 * those blasts are no longer candidates. The flight is given a start, a target position and the
 * static Land, so nothing in it refers back to the old crow.
 */
#include "bubble/mechanics/Crow.h"

#include <algorithm>
#include <memory>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/mechanics/Projectiles.h"
#include "bubble/mechanics/Strikes.h"
#include "engine/Random.h"

namespace Bubble::Mechanics::Logic {

void Crow::Activate(std::function<void()> /*OnComplete*/) {
    ++FieldController::DestroyBubblesCount;
    Mechanic* wrapper = mech();
    const FieldItemPtr own = wrapper ? wrapper->ItemPtr() : nullptr;
    if (!own) return;
    // Destroying the crow's own layer lets go of the wrapper and of this logic.
    const Base::MechanicPtr held = wrapper->shared_from_this();
    const auto self = held->LogicPtr();
    // Position and line are read before any layer goes, because the ring can destroy the cell.
    const Engine::Vector3 from = Projectiles::WorldOf(*own);
    const int line = own->line;
    if (own->Mechanics().size() > 1) own->Mechanics().front()->Destroy();
    held->Unlock();
    BlastRing(*own);
    // The ring may have taken this cell as well; then no bubble is left to set off.
    if (!own->IsDestroyed())
        if (Mechanic* top = own->CurrentMech()) top->shared_from_this()->Activate();
    DoRelocate(from, line);
}

void Crow::Strike(FieldItem& cell) {
    // Asked before the strike, which can take the gift layer away.
    const bool gift = Strikes::TopIs(cell, MechType::GiftBubble);
    LightRing::Strike(cell);
    if (gift && std::none_of(giftsItems.begin(), giftsItems.end(),
                             [&cell](const FieldItemRef& item) { return item.Get() == &cell; }))
        giftsItems.emplace_back(cell.shared_from_this());
}

void Crow::DoRelocate(Engine::Vector3 from, int line) {
    FieldController* field = FieldController::Instance();
    if (!field) return;
    if (const std::optional<ItemPosition> to = SerchRandom(*field, line)) AttachToRandom(*field, from, *to);
}

std::optional<ItemPosition> Crow::SerchRandom(FieldController& field, int line) {
    // The visible cells leave out the doomed ones; a crow never perches on another.
    std::vector<FieldItem*> visible = field.GetVisibleRectItems();
    std::erase_if(visible, [](const FieldItem* cell) { return Strikes::TopIs(*cell, MechType::Crow); });
    std::vector<ItemPosition> positions = Projectiles::SearchPositions(visible, nullptr);
    std::erase_if(positions, [line](ItemPosition at) { return at.line > line; });
    if (positions.empty()) return std::nullopt;
    if (positions.size() > 2) return positions[Engine::Random::Range(0, static_cast<int>(positions.size()))];
    return visible[Engine::Random::Range(0, static_cast<int>(visible.size()))]->Address();
}

void Crow::AttachToRandom(FieldController& field, Engine::Vector3 from, ItemPosition to) {
    Projectiles::Launch(field, from, to, Land, Projectiles::Arrow::Whirl);
}

void Crow::Land(FieldItem& cell) {
    // Another crow reached the cell first.
    if (Strikes::TopIs(cell, MechType::Crow)) return;
    cell.InsertMechanic(Base::Mechanic::Create(cell.shared_from_this(), std::make_shared<Crow>()));
    // The new top layer changes what is covered, so locks are worked out after the insert.
    cell.SetLocks();
}

}  // namespace Bubble::Mechanics::Logic
