#include "bubble/level/BanditController.h"

#include <algorithm>

#include "bubble/field/FieldController.h"
#include "bubble/mechanics/BanditBubbles.h"

void BanditController::SortBanditsPart(const BanditData& part) {
    auto& bandit = bandits[part.id];
    if (!bandit) {
        bandit = std::make_shared<Bandit>(part.id);
        banditsOnField.push_back(bandit);
    }
    bandit->parts.push_back(part);
}

void BanditController::UpdateColor(Bubble::Mechanics::Logic::BanditBubbles& bubble, int color) {
    bubble.color = color;
    for (const auto& weak : bubble.bubblesInBandit)
        if (auto other = weak.lock()) other->color = color;
}

void BanditController::UpdateBandits() {
    for (const auto& bandit : banditsOnField)
        for (const BanditData& part : bandit->parts) {
            FieldItem* cell = FC->GetItemByIds(part.pos.line, part.pos.row);
            if (!cell) continue;
            const auto& layers = cell->Mechanics();
            if (std::any_of(layers.begin(), layers.end(), [](const auto& layer) {
                    return layer->MechanicId() == Bubble::Mechanics::Base::MechType::BanditBubbles;
                }))
                FC->HoldOnField(*cell);
        }
}
