#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/player_data/ProgressData.h"
#include "engine/Asset.h"
#include "engine/Json.h"

// Balance asset "MagicChest_Balance": the weighted rewards of a magic chest.
class MagicChestBalance_SO : public Engine::SettingsAsset {
public:
    static constexpr std::string_view TypeName = "MagicChestBalance_SO";

    int CoinsPack_1_Amount = 30;
    int CoinsPack_1_Weight = 20;
    int CoinsPack_2_Amount = 50;
    int CoinsPack_2_Weight = 15;
    int CoinsPack_3_Amount = 70;
    int CoinsPack_3_Weight = 5;
    int Booster_A_Amount = 1;
    int Booster_A_Weight = 25;
    int Booster_B_Amount = 1;
    int Booster_B_Weight = 32;
    int Booster_C_Amount = 1;
    int Booster_C_Weight = 58;
    int EndlessHearts_Amount = 30;  // minutes
    int EndlessHearts_Weight = 58;

    ENGINE_JSON_FIELDS(CoinsPack_1_Amount, CoinsPack_1_Weight, CoinsPack_2_Amount, CoinsPack_2_Weight,
                       CoinsPack_3_Amount, CoinsPack_3_Weight, Booster_A_Amount, Booster_A_Weight,
                       Booster_B_Amount, Booster_B_Weight, Booster_C_Amount, Booster_C_Weight,
                       EndlessHearts_Amount, EndlessHearts_Weight)

    // The weights written out for the chest drawn last, one entry per unit of weight.
    std::vector<RewardData> staticRewardCoins;
    std::vector<RewardData> staticRewardBoosters;

    // The first unsound member; empty when the asset is sound.
    std::string Check() const;

    // Draws the rewards of chest `index` into the save's rewardsList, without saving: one of the coins, then
    // two of the boosters and endless hearts, each turned by the player's bubble level into what that level
    // may get, with at most one endless hearts among the chests waiting.
    void SaveReward(int index);
};
