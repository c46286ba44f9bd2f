/*
 * Builds a bandit's cell from level data, gives it its colour, and spreads a hit on one cell to
 * the whole bandit through the bubblesInBandit list.
 */
#include "bubble/mechanics/BanditBubbles.h"

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/mechanics/Mechanic.h"

namespace Bubble::Mechanics::Logic {

std::shared_ptr<IMechanic> BanditBubbles::FromData(const Engine::Json& data) {
    const Engine::JsonNode node(data);
    return std::make_shared<BanditBubbles>(node["color"].AsInt(), node["group"].AsInt());
}

void BanditBubbles::SetColor() {
    const Base::Mechanic* wrapper = mech();
    const FieldItem* cell = wrapper ? wrapper->Item() : nullptr;
    // A negative group keeps the colour it already has, as does a missing cell or field.
    if (group >= 0 && cell)
        if (const FieldController* field = FieldController::Instance())
            color = field->GetItemColor(cell->line, cell->row);
    Instantiate();
}

void BanditBubbles::Activate(std::function<void()> OnComplete) {
    // The list is taken out before the loop, so if one of the layers activates this one again, it
    // finds nothing left to spread to.
    const std::vector<std::weak_ptr<Base::Mechanic>> bandit = std::move(bubblesInBandit);
    bubblesInBandit.clear();
    for (const auto& weak : bandit)
        if (const auto layer = weak.lock(); layer && !layer->IsActivated) layer->Activate();
    MechanicBase::Activate(std::move(OnComplete));
}

}  // namespace Bubble::Mechanics::Logic
