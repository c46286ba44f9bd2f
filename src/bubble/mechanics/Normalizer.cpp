/*
 * Turns the special bubbles around a struck normaliser into regular ones. A strike only queues the
 * cell; the later Activate collects the cells of the pattern and converts them one by one.
 */
#include "bubble/mechanics/Normalizer.h"

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/field/GunController.h"
#include "bubble/field/PoolManager.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "bubble/mechanics/Strikes.h"
#include "bubble/mechanics/VortexBubble.h"
#include "bubble/mechanics/VortexController.h"

namespace Bubble::Mechanics::Logic {

using Strikes::TopIs;

void Normalizer::OnBoosterBlast(BlastContext& blast) {
    Strikes::QueueNormalizer(blast.cell);
}

void Normalizer::Activate(std::function<void()> OnComplete) {
    const FieldItemPtr own = Strikes::Begin(mech());
    if (graphics) graphics->SetActive(false);
    if (PoolManager* pool = PoolManager::Instance(); pool && own) {
        const Engine::Vector2 at = own->Position();
        pool->Activate(EffectsEnum::NormalizerDestr, {at.x, at.y, 0}, 0);
    }
    FieldController::RequestSound("Normalizer");
    // Off the grid there are no neighbours to convert, but effect, sound and OnComplete still
    // come.
    if (own && own->line != -1 && own->row != -1)
        for (const FieldItemPtr& cell : GetListOfFI())
            if (cell->CurrentMech() && !TopIs(*cell, MechType::BanditBubbles)) Change(*cell);
    if (OnComplete) OnComplete();
}

std::vector<FieldItemPtr> Normalizer::GetListOfFI() const {
    std::vector<FieldItemPtr> cells;
    const Mechanic* wrapper = mech();
    const FieldItem* own = wrapper ? wrapper->Item() : nullptr;
    const FieldController* field = FieldController::Instance();
    if (!own || !field) return cells;
    const Pattern& pattern = own->line % 2 != 0 ? _pattern : _pattern_even;
    for (const auto& [row, line] : pattern) {
        FieldItem* cell = field->GetItemByIds(own->line + line, own->row + row);
        if (cell && cell != own && cell->CurrentMech()) cells.push_back(cell->shared_from_this());
    }
    return cells;
}

void Normalizer::Change(FieldItem& cell) {
    FieldController* field = FieldController::Instance();
    // Read anew for each cell, and before the cover is touched, so without colours nothing is
    // lost.
    colors = field && field->gun ? field->gun->avaliableColors : std::vector<int>{};
    if (colors.empty()) return;
    const FieldItemPtr held = cell.shared_from_this();
    if (cell.Mechanics().size() > 1) {
        const Base::MechanicPtr cover = cell.Mechanics().front();
        cover->Destroy();
    }
    Mechanic* top = cell.CurrentMech();
    if (!top || top->MechanicId() == MechType::RegularBubbles || top->MechanicId() == MechType::Turtles)
        return;
    // Taken off the controller while the vortex logic still exists, since the next step replaces
    // it.
    if (auto* vortex = top->LogicAs<VortexBubble>(); vortex && field->VortexController)
        field->VortexController->Remove(*vortex);
    TurnIntoRegular(*top, DrawColor(colors));
}

}  // namespace Bubble::Mechanics::Logic
