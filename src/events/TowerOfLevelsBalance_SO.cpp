/*
 * Checks the tower chest's configured amounts and turns a roll into its two rewards, endless
 * hearts first and then coins or one booster.
 */
#include "events/TowerOfLevelsBalance_SO.h"

#include "core/model/GameRewardsNames.h"
#include "core/settings/BalanceCheck.h"

std::string TowerOfLevelsBalance_SO::Check() const {
    return BalanceCheck()
        .Amounts({{"Coins_Amount", Coins_Amount},
                  {"BoosterA_Amount", BoosterA_Amount},
                  {"BoosterB_Amount", BoosterB_Amount},
                  {"BoosterC_Amount", BoosterC_Amount}})
        .Minutes({{"EndlessHearts_Amount", EndlessHearts_Amount}})
        .Failed();
}

std::vector<TowerOfLevelsReward> TowerOfLevelsBalance_SO::Get_Reward(int index) const {
    using namespace GameRewardsNames;
    std::vector<TowerOfLevelsReward> rewards{{ENDLESS_HEARTS, EndlessHearts_Amount}};
    // The bounds are inclusive at the top: 25 gives coins, 26 and 50 booster A, 51 and 75 booster
    // B, 76 booster C. The roll isn't range-checked: below 0 gives coins, above 100 booster C.
    if (index < 26)
        rewards.emplace_back(COINS, Coins_Amount);
    else if (index <= 50)
        rewards.emplace_back(BOOSTER_A, BoosterA_Amount);
    else if (index <= 75)
        rewards.emplace_back(BOOSTER_B, BoosterB_Amount);
    else
        rewards.emplace_back(BOOSTER_C, BoosterC_Amount);
    return rewards;
}
