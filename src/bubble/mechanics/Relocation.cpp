#include "bubble/mechanics/Relocation.h"

#include "bubble/field/FieldController.h"
#include "bubble/mechanics/MechanicManager.h"
#include "engine/Random.h"

namespace Bubble::Mechanics::Logic {

std::string DrawPriority(std::string_view logicClass) {
    FieldController* field = FieldController::Instance();
    return field && field->MM ? field->MM->GetMechanicPriority(std::string(logicClass)) : "random";
}

std::vector<ItemPosition> CandidatesOf(const EmptyPositions& map,
                                       const std::function<bool(const FieldItem&, std::size_t)>& accepts) {
    std::vector<ItemPosition> candidates;
    for (const auto& [cell, free] : map)
        if (cell && accepts(*cell, free.size()))
            candidates.insert(candidates.end(), free.begin(), free.end());
    return candidates;
}

void FlyToRandom(FieldController& field, const FieldItemPtr& cell,
                 const std::vector<ItemPosition>& candidates) {
    cell->isRelocete = true;
    const ItemPosition place = candidates[Engine::Random::Range(0, static_cast<int>(candidates.size()))];
    field.ChangeFieldItemPosition(cell, place.line, place.row, true);
}

}  // namespace Bubble::Mechanics::Logic
