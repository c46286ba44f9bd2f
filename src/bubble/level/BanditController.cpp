#include "bubble/level/BanditController.h"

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
