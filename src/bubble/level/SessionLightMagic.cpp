/*
 * Places a number of light magic bubbles on the visible field, one after another, and calls back
 * at the end. SetLightMagicBubbles only starts LightMagicRoutine, which picks cells, replaces
 * their layers and, when cells are short, creates new ones in free places beside the visible ones.
 * The routine is suspended after each bubble while the field can change or go away, so it checks
 * FC and the picked cells again before it touches them.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/field/PoolManager.h"
#include "bubble/level/SessionAssistant.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/mechanics/Mechanic.h"
#include "bubble/mechanics/MechanicBase.h"
#include "bubble/mechanics/RingBlast.h"
#include "economy/Goods.h"
#include "engine/Random.h"
#include "engine/Templates.h"

namespace {

using Bubble::Mechanics::Base::MechanicPtr;
using Bubble::Target::TargetType;

Bubble::Mechanics::Logic::MechanicBase* TopKind(const FieldItem& cell) {
    const auto* top = cell.CurrentMech();
    return top ? top->LogicAs<Bubble::Mechanics::Logic::MechanicBase>() : nullptr;
}

// Cells that never turn into light magic: the kinds that must stay.
bool Excluded(const FieldItem& cell, bool turtlesGoal) {
    // A cell without a kind on top is not excluded, so it can be picked too.
    const auto* kind = TopKind(cell);
    return kind && !kind->TakesLightMagic(turtlesGoal);
}

// Free places next to the visible cells, each once, in the field's order.
std::vector<ItemPosition> FreeCellsAround(FieldController& field) {
    // Neighbouring cells can report the same free place, hence the search before each addition.
    std::vector<ItemPosition> free;
    for (FieldItem* cell : field.GetVisibleRectItems())
        for (const ItemPosition& at : field.GetItemsUnitRadiusEmptyPos(*cell))
            if (std::find(free.begin(), free.end(), at) == free.end()) free.push_back(at);
    return free;
}

MechanicPtr LightMagicLayer(const FieldItemPtr& cell) {
    return Bubble::Mechanics::Base::Mechanic::Create(
        cell, std::make_shared<Bubble::Mechanics::Logic::LightMagicalBubble>());
}

// The cell's layers become one light magic layer; the kind on top first does what it must before it goes.
void Convert(FieldItem& cell) {
    // The old kind must be told while it is still on top, because DeleteAndChange then replaces
    // the layers.
    if (auto* kind = TopKind(cell)) kind->OnLightMagic();
    if (MechanicPtr layer = LightMagicLayer(cell.shared_from_this())) cell.DeleteAndChange(layer);
}

void Appear(SessionAssistant& session, const FieldItem& cell) {
    session.PlaySound("AdditionalAppear", 2);
    const Engine::Vector2 at = cell.Position();
    if (Bubble::PoolManager* pool = Bubble::PoolManager::Instance())
        pool->Activate(Bubble::EffectsEnum::Orb_appear, {at.x, at.y, 0}, 0);
}

}  // namespace

void SessionAssistant::SetLightMagicBubbles(const ExtraBundle* bundle, std::function<void()> OnComlpete) {
    StartRoutine(LightMagicRoutine(bundle ? bundle->LightMagicalBubble : 0, std::move(OnComlpete)));
}

Engine::Routine SessionAssistant::LightMagicRoutine(int count, std::function<void()> OnComlpete) {
    if (FieldController* field = FC.Get(); field && count > 0) {
        const bool turtlesGoal = field->Target && field->Target->TargetType() == TargetType::Turtles;
        std::vector<FieldItemPtr> candidates;
        for (FieldItem* cell : field->GetVisibleRectItems())
            if (!Excluded(*cell, turtlesGoal)) candidates.push_back(cell->shared_from_this());
        std::vector<FieldItemPtr> converted;
        // With 3 wanted and 5 candidates, 3 different cells are drawn at random. With 3 wanted and
        // 2 candidates, just the first is converted and one new cell is added later, so 2 bubbles
        // appear.
        if (static_cast<int>(candidates.size()) >= count) {
            for (int i = 0; i < count; ++i) {
                const int pick = Engine::Random::Range(0, static_cast<int>(candidates.size()));
                converted.push_back(candidates[pick]);
                // Removing the drawn cell keeps it from being drawn twice.
                candidates.erase(candidates.begin() + pick);
            }
        } else if (!candidates.empty()) {
            converted.push_back(candidates.front());
        }
        for (const FieldItemPtr& cell : converted) {
            // If the field went away during a wait, the routine ends here and OnComlpete is not
            // called.
            if (!FC) co_return;
            // A cell destroyed during an earlier wait is skipped without a replacement or a pause;
            // it still counts in the size compared below.
            if (cell->IsDestroyed()) continue;
            Convert(*cell);
            Appear(*this, *cell);
            co_await Engine::WaitForSeconds(kLightMagicSeconds);
        }
        if (!FC) co_return;
        // Too few candidates: one bubble next to them after the converted one; none: all of them, or nothing.
        std::vector<ItemPosition> added;
        if (static_cast<int>(converted.size()) < count) {
            // Collected after the conversions and their waits, so the places fit the field as it
            // is now.
            const std::vector<ItemPosition> free = FreeCellsAround(*field);
            const int wanted = converted.empty() ? count : 1;
            if (static_cast<int>(free.size()) >= wanted) added.assign(free.begin(), free.begin() + wanted);
        }
        for (const ItemPosition& at : added) {
            if (!FC) co_return;
            field->TryCreateNewFieldLine(at.line);
            const FieldItemPtr cell = field->CreateEmptyFieldItem(Engine::Instantiate(field->itemPrefab));
            cell->SetPosition(at.line, at.row, true, false);
            cell->AddMechanic(LightMagicLayer(cell));
            // A cell the field refuses is destroyed at once, with no sound, effect or pause.
            if (!field->AddItemToField(cell)) {
                cell->DestroyImmidiate(true);
                continue;
            }
            Appear(*this, *cell);
            co_await Engine::WaitForSeconds(kLightMagicSeconds);
        }
    }
    // Also reached with no field or a count of 0, so the callback then comes after this wait
    // alone.
    co_await Engine::WaitForSeconds(kLightMagicEndSeconds);
    if (OnComlpete) OnComlpete();
}
