#include "bubble/level/BanditController.h"

void BanditController::SortBanditsPart(const BanditData& part) {
    auto& bandit = bandits[part.id];
    if (!bandit) {
        bandit = std::make_shared<Bandit>(part.id);
        banditsOnField.push_back(bandit);
    }
    bandit->parts.push_back(part);
}
