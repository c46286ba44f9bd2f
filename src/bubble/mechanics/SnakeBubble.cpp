/*
 * Counts down on field moves and, when the count runs out, turns the snake and the cells in its
 * line into random blockers. Init hooks the countdown to the field's moves, and the bite unhooks
 * it again, so a snake bites once. The bite replaces the snake's own layer first, then works
 * through the line cell by cell and finally plays the effect along it.
 */
#include "bubble/mechanics/SnakeBubble.h"

#include <iterator>
#include <optional>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/field/PoolManager.h"
#include "bubble/mechanics/Covers.h"
#include "bubble/mechanics/LineRuns.h"
#include "bubble/mechanics/Strikes.h"

namespace Bubble::Mechanics::Logic {

namespace {

using Strikes::TopIs;

// The snake's six directions among the eight runs.
constexpr Direction kBites[] = {Direction::UpLeft,    Direction::UpRight,  Direction::Right,
                                Direction::DownRight, Direction::DownLeft, Direction::Left};

std::optional<LineRun> BiteLine(const FieldController& field, const FieldItem& from, int direction,
                                int count) {
    // Directions 0 to 5 index the table, so 2 runs right. With -1 or 6 there is no line: the snake
    // still becomes a blocker, but no other cell is bitten and no effect plays.
    if (direction < 0 || direction >= static_cast<int>(std::size(kBites))) return std::nullopt;
    return RunTowards(field, from, kBites[direction], count);
}

// The layer's graphics go and a random blocker takes its place.
void TurnIntoBlocker(FieldItem& cell, Mechanic& layer) {
    // The layer is being replaced, so callers hold a shared pointer to what they still need from
    // it.
    if (auto* logic = layer.LogicAs<MechanicBase>()) logic->DestroyGraphic();
    cell.ChangeMechanic(&layer, Mechanic::Create(cell.shared_from_this(), std::make_shared<RandomBlocker>()));
}

// One cell of the bite: the fogs around it clear, its cover goes and its top layer becomes a blocker; a
// bandit, a turtle and a lone fog stay.
void BiteCell(FieldController& field, FieldItem& cell) {
    // Keeps the cell alive while its layers are destroyed and handlers run.
    const FieldItemPtr keep = cell.shared_from_this();
    if (cell.Mechanics().empty() || TopIs(cell, MechType::BanditBubbles)) return;
    if (!TopIs(cell, MechType::Ice) && !TopIs(cell, MechType::FogBubble))
        for (FieldItem* neighbour : field.GetItemsUnitRadius(cell))
            if (TopIs(*neighbour, MechType::FogBubble)) neighbour->CurrentMech()->Destroy();
    const auto& layers = cell.Mechanics();
    if (layers.size() >= 2) {
        // A turtle directly under the top layer protects the whole cell: the cover stays too.
        if (layers[1]->MechanicId() == MechType::Turtles) return;
        layers.front()->Destroy();
    } else if (TopIs(cell, MechType::Turtles) || TopIs(cell, MechType::FogBubble)) {
        return;
    }
    // Destroying the cover may have taken the cell or its last layer along.
    if (cell.IsDestroyed() || cell.Mechanics().empty()) return;
    // Raised while the bitten layer is still in place. A rope tied to this cell cuts its knot on
    // this event, although the cell itself stays on the field.
    cell.OnSnakeActivated.Raise(&cell);
    Mechanic* top = cell.CurrentMech();
    // The handlers have just run, so the layer is checked again.
    if (!top) return;
    const Base::MechanicPtr held = top->shared_from_this();
    // Stops the replaced layer from reacting to later field moves.
    if (auto* logic = top->LogicAs<MechanicBase>()) logic->UnhookFieldMove();
    TurnIntoBlocker(cell, *top);
}

}  // namespace

std::shared_ptr<IMechanic> SnakeBubble::FromData(const Engine::Json& data) {
    const Engine::JsonNode node(data);
    return std::make_shared<SnakeBubble>(node["timer"].AsInt(), node["direction"].AsInt(),
                                         node["bubblesCount"].AsInt());
}

void SnakeBubble::OnBoosterBlast(BlastContext& blast) {
    blast.Unhook();
    blast.cell.DestroyImmidiate(false);
}

void SnakeBubble::Init(Mechanic& wrapper) {
    MechanicBase::Init(wrapper);
    Instantiate();
    HookFieldMove(&SnakeBubble::SwitchTimer);
}

void SnakeBubble::SwitchTimer() {
    FieldController* field = FieldController::Instance();
    // A snake out of view keeps its count unchanged.
    if (!field || !CellAmong(mech(), field->GetVisibleRectItemsForPlusMoves())) return;
    Timer(timer - 1);
    // A timer of 3 goes 2, 1, 0 and bites on the third move in view. A timer of 0 drops to -1 and
    // bites on the first, which is why the test is not for equality.
    if (timer <= 0) DoMove();
}

void SnakeBubble::DoMove() {
    FieldController* field = FieldController::Instance();
    Mechanic* wrapper = mech();
    const FieldItemPtr item = wrapper ? wrapper->ItemPtr() : nullptr;
    if (!field || !item) return;
    const std::shared_ptr<IMechanic> self = wrapper->LogicPtr();  // the blocker takes this layer's place
    ++FieldController::DestroyBubblesCount;
    UnhookFieldMove();
    TurnIntoBlocker(*item, *wrapper);
    const std::optional<LineRun> bite = BiteLine(*field, *item, direction, bubblesCount);
    if (!bite) return;
    // Clearing the fogs of one cell may destroy a later cell of the bite: that one is skipped.
    std::vector<FieldItemRef> cells;
    // The run may contain null entries, which are left out.
    for (FieldItem* cell : bite->cells)
        if (cell) cells.emplace_back(cell->shared_from_this());
    for (const FieldItemRef& cell : cells)
        if (const FieldItemPtr live = cell.Lock()) BiteCell(*field, *live);
    if (PoolManager* pool = PoolManager::Instance()) {
        // The snake's cell is still held by item, so its position can be read after the bite.
        const Engine::Vector2 at = item->Position();
        pool->Activate(EffectsEnum::MagicSpear_Destroy, {at.x, at.y, 0}, bite->angle);
    }
}

}  // namespace Bubble::Mechanics::Logic
