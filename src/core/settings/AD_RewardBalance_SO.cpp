/*
 * Turns the reward weights into a list with one entry per unit of weight, so that a plain uniform
 * draw follows the odds. Check belongs first, since it bounds the weights and the minutes that
 * SetData multiplies, then SetData, then Get_Reward; none of them calls another.
 */
#include "core/settings/AD_RewardBalance_SO.h"

#include "core/model/GameRewardsNames.h"
#include "core/settings/BalanceCheck.h"
#include "engine/Random.h"

std::string AD_RewardBalance_SO::Check() const {
    return BalanceCheck()
        .Weights({{"EndlessHearts_Weight", EndlessHearts_Weight},
                  {"Coins_Weight", Coins_Weight},
                  {"BoostersWeight", BoostersWeight}})
        .Minutes({{"EndlessHearts_1_Amount", EndlessHearts_1_Amount},
                  {"EndlessHearts_2_Amount", EndlessHearts_2_Amount}})
        .Amounts({{"Coins_1_Amount", Coins_1_Amount},
                  {"Coins_2_Amount", Coins_2_Amount},
                  {"Coins_3_Amount", Coins_3_Amount},
                  {"Booster_A_Amount", Booster_A_Amount},
                  {"Booster_B_Amount", Booster_B_Amount},
                  {"Booster_C_Amount", Booster_C_Amount}})
        .Failed();
}

void AD_RewardBalance_SO::SetData() {
    using namespace GameRewardsNames;
    Containers.clear();
    // The default weight 25 gives 13 entries of 900 seconds and 12 of 1800, a quarter of the 100
    // default entries.
    for (int i = 0; i < EndlessHearts_Weight; ++i)
        Containers.emplace_back(
            ENDLESS_HEARTS,
            (i % 2 == 0 ? EndlessHearts_1_Amount : EndlessHearts_2_Amount) * SECONDS_IN_MINUTE);
    const int coins[] = {Coins_1_Amount, Coins_2_Amount, Coins_3_Amount};
    for (int i = 0; i < Coins_Weight; ++i) Containers.emplace_back(COINS, coins[i % 3]);
    const DailyBonusContainer boosters[] = {
        {BOOSTER_A, Booster_A_Amount}, {BOOSTER_B, Booster_B_Amount}, {BOOSTER_C, Booster_C_Amount}};
    // A weight that is no multiple of 3 favours the earlier boosters: 4 gives A twice, B and C
    // once.
    for (int i = 0; i < BoostersWeight; ++i) Containers.push_back(boosters[i % 3]);
}

// The reference points into Containers and is invalid after the next SetData.
const DailyBonusContainer& AD_RewardBalance_SO::Get_Reward() const {
    return Containers.at(
        static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(Containers.size()))));
}
