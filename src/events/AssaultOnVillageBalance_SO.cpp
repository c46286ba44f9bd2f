/*
 * Expands nine weighted packs into two flat lists in which each pack fills as many entries as its
 * weight, so a draw is one random index. SetData must run before the first draw and again after a
 * weight or coin amount changes, since the lists hold copies of the amounts and the draw takes its
 * range from the current weights.
 */
#include "events/AssaultOnVillageBalance_SO.h"

#include "core/model/GameRewardsNames.h"
#include "core/settings/BalanceCheck.h"
#include "engine/Random.h"

std::string AssaultOnVillageBalance_SO::Check() const {
    return BalanceCheck()
        .Amounts({{"Coins_50", Coins_50},
                  {"Coins_100", Coins_100},
                  {"Coins_150", Coins_150},
                  {"Coins_200", Coins_200},
                  {"Coins_300", Coins_300}})
        .Weights({{"Pack_1_Weight", Pack_1_Weight},
                  {"Pack_2_Weight", Pack_2_Weight},
                  {"Pack_3_Weight", Pack_3_Weight},
                  {"Pack_4_Weight", Pack_4_Weight},
                  {"Pack_5_Weight", Pack_5_Weight},
                  {"Pack_6_Weight", Pack_6_Weight},
                  {"Pack_7_Weight", Pack_7_Weight},
                  {"Pack_8_Weight", Pack_8_Weight},
                  {"Pack_9_Weight", Pack_9_Weight}})
        .Failed();
}

void AssaultOnVillageBalance_SO::SetData() {
    using namespace GameRewardsNames;
    const int weights[kPacks] = {Pack_1_Weight, Pack_2_Weight, Pack_3_Weight, Pack_4_Weight, Pack_5_Weight,
                                 Pack_6_Weight, Pack_7_Weight, Pack_8_Weight, Pack_9_Weight};
    // Packs 1 to 9 go through the three coin steps for each booster in turn.
    const char* boosters[] = {BOOSTER_A, BOOSTER_B, BOOSTER_C};
    const int thirdCoins[] = {Coins_50, Coins_100, Coins_200};
    const int fifthCoins[] = {Coins_100, Coins_150, Coins_300};
    // Emptied first, so a repeated call replaces the packs instead of adding to them.
    ThirdPacks.clear();
    FifthPacks.clear();
    for (int k = 0; k < kPacks; ++k) {
        const std::string third = "assault_on_village_reward_" + std::to_string(k + 1);
        // The fifth level's IDs continue after the third's: 1 to 9 there, 10 to 18 here.
        const std::string fifth = "assault_on_village_reward_" + std::to_string(k + 1 + kPacks);
        // The remainder picks the coin step and the quotient the booster: k = 4 is pack 5, with
        // Coins_100 and BOOSTER_B under the ID ending in 5.
        const Pack thirdPack{{{third, COINS, thirdCoins[k % 3]}, {third, boosters[k / 3], 1}}};
        const Pack fifthPack{{{fifth, COINS, fifthCoins[k % 3]}, {fifth, boosters[k / 3], 2}}};
        // A weight of 0 leaves the pack out. Weights must not be negative, as the cast would make
        // a huge count.
        ThirdPacks.insert(ThirdPacks.end(), static_cast<std::size_t>(weights[k]), thirdPack);
        FifthPacks.insert(FifthPacks.end(), static_cast<std::size_t>(weights[k]), fifthPack);
    }
}

int AssaultOnVillageBalance_SO::WeightsSum() const {
    return Pack_1_Weight + Pack_2_Weight + Pack_3_Weight + Pack_4_Weight + Pack_5_Weight + Pack_6_Weight +
           Pack_7_Weight + Pack_8_Weight + Pack_9_Weight;
}

const std::vector<BanditReward>& AssaultOnVillageBalance_SO::Draw(const std::vector<Pack>& packs) const {
    // With the default weights both lists hold 100 entries: indices 0 to 19 are pack 1, 20 to 28
    // pack 2, so 25 draws pack 2. The returned reference points into the list and doesn't outlive
    // the next SetData.
    return packs.at(static_cast<std::size_t>(Engine::Random::Range(0, WeightsSum()))).Rewards;
}
