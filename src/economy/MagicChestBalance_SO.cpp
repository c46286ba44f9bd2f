/*
 * Turns a chest's weights and amounts into entries of the save's reward list. Each pool is written
 * out with one entry per unit of weight, so picking a random position follows the weights. One
 * pick comes from the coins and two from the boosters, the latter adjusted to the player's level
 * and to the rewards already in the list.
 */
#include "economy/MagicChestBalance_SO.h"

#include <algorithm>
#include <optional>

#include "core/Core.h"
#include "core/GameController.h"
#include "core/model/GameRewardsNames.h"
#include "core/player_data/StorageController.h"
#include "core/settings/BalanceCheck.h"
#include "engine/Random.h"

namespace {

using namespace GameRewardsNames;

// The weight must not be negative, as the cast would make it an enormous count. Zero adds nothing,
// so that reward cannot be drawn.
void Append(std::vector<RewardData>& list, int weight, const char* type, int amount, int index) {
    list.insert(list.end(), static_cast<std::size_t>(weight), RewardData{index, type, amount});
}

// The result refers into the list and holds only until the list is refilled. An empty list makes
// at() throw, so a pool needs at least one positive weight.
const RewardData& Draw(const std::vector<RewardData>& list) {
    return list.at(static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size()))));
}

}  // namespace

// The weights go in as two groups because SaveReward fills a separate pool from each.
std::string MagicChestBalance_SO::Check() const {
    return BalanceCheck()
        .Amounts({{"CoinsPack_1_Amount", CoinsPack_1_Amount},
                  {"CoinsPack_2_Amount", CoinsPack_2_Amount},
                  {"CoinsPack_3_Amount", CoinsPack_3_Amount},
                  {"Booster_A_Amount", Booster_A_Amount},
                  {"Booster_B_Amount", Booster_B_Amount},
                  {"Booster_C_Amount", Booster_C_Amount}})
        .Minutes({{"EndlessHearts_Amount", EndlessHearts_Amount}})
        .Weights({{"CoinsPack_1_Weight", CoinsPack_1_Weight},
                  {"CoinsPack_2_Weight", CoinsPack_2_Weight},
                  {"CoinsPack_3_Weight", CoinsPack_3_Weight}})
        .Weights({{"Booster_A_Weight", Booster_A_Weight},
                  {"Booster_B_Weight", Booster_B_Weight},
                  {"Booster_C_Weight", Booster_C_Weight},
                  {"EndlessHearts_Weight", EndlessHearts_Weight}})
        .Failed();
}

void MagicChestBalance_SO::SaveReward(int index) {
    Core* core = Core::Instance();
    const int level = core->GameController()->GetBubblesLevel();
    std::vector<RewardData>& saved = core->StorageController()->Progress()->rewardsList;

    // Both pools are refilled on each call because their entries carry the chest's index. The
    // default weights 20, 15 and 5 give 40 entries, 20 of them for 30 coins.
    staticRewardCoins.clear();
    Append(staticRewardCoins, CoinsPack_1_Weight, COINS, CoinsPack_1_Amount, index);
    Append(staticRewardCoins, CoinsPack_2_Weight, COINS, CoinsPack_2_Amount, index);
    Append(staticRewardCoins, CoinsPack_3_Weight, COINS, CoinsPack_3_Amount, index);
    staticRewardBoosters.clear();
    Append(staticRewardBoosters, Booster_A_Weight, BOOSTER_A, Booster_A_Amount, index);
    Append(staticRewardBoosters, Booster_B_Weight, BOOSTER_B, Booster_B_Amount, index);
    Append(staticRewardBoosters, Booster_C_Weight, BOOSTER_C, Booster_C_Amount, index);
    Append(staticRewardBoosters, EndlessHearts_Weight, ENDLESS_HEARTS, EndlessHearts_Amount, index);

    saved.push_back(Draw(staticRewardCoins));
    const RewardData hearts{index, ENDLESS_HEARTS, EndlessHearts_Amount};
    const RewardData boosterA{index, BOOSTER_A, Booster_A_Amount};
    const RewardData boosterB{index, BOOSTER_B, Booster_B_Amount};
    for (int draw = 0; draw < 2; ++draw) {
        // Held hearts are looked up anew for each draw, since the first draw may have just added
        // them.
        const RewardData& drawn = Draw(staticRewardBoosters);
        const bool heartsHeld = std::any_of(saved.begin(), saved.end(), [](const RewardData& reward) {
            return reward.type == ENDLESS_HEARTS;
        });
        // A booster the level does not open yet turns into endless hearts, or a booster it has, or nothing.
        std::optional<RewardData> reward;
        if (drawn.type == BOOSTER_A) {
            if (level > 7)
                reward = drawn;
            else if (!heartsHeld)
                reward = hearts;
        } else if (drawn.type == BOOSTER_B) {
            // With hearts held, level 10 gets booster A here and level 8 gets nothing; without
            // them both get hearts.
            if (level > 11)
                reward = drawn;
            else if (level >= 9)
                reward = heartsHeld ? boosterA : hearts;
            else if (!heartsHeld)
                reward = hearts;
        } else if (drawn.type == BOOSTER_C) {
            // Levels 13 to 19 fall back to hearts or booster B, lower ones to hearts or nothing.
            if (level >= 20)
                reward = drawn;
            else if (level >= 13)
                reward = heartsHeld ? boosterB : hearts;
            else if (!heartsHeld)
                reward = hearts;
        } else {
            reward = heartsHeld ? boosterA : drawn;
        }
        // An empty result is skipped, so a chest adds between one and three entries.
        if (reward) saved.push_back(*reward);
    }
}
