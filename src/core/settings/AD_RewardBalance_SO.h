#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/settings/DailyBonusContainer.h"
#include "engine/Asset.h"
#include "engine/Json.h"

// Balance asset "AD_Reward_Balance": the reward after a rewarded video, drawn by weight from endless hearts,
// coins and boosters.
class AD_RewardBalance_SO : public Engine::SettingsAsset {
public:
    static constexpr std::string_view TypeName = "AD_RewardBalance_SO";
    static constexpr int SECONDS_IN_MINUTE = 60;

    int EndlessHearts_Weight = 25;
    int Coins_Weight = 60;
    int BoostersWeight = 15;
    int EndlessHearts_1_Amount = 15;  // minutes
    int EndlessHearts_2_Amount = 30;  // minutes
    int Coins_1_Amount = 15;
    int Coins_2_Amount = 25;
    int Coins_3_Amount = 50;
    int Booster_A_Amount = 1;
    int Booster_B_Amount = 1;
    int Booster_C_Amount = 1;

    ENGINE_JSON_FIELDS(EndlessHearts_Weight, Coins_Weight, BoostersWeight, EndlessHearts_1_Amount,
                       EndlessHearts_2_Amount, Coins_1_Amount, Coins_2_Amount, Coins_3_Amount,
                       Booster_A_Amount, Booster_B_Amount, Booster_C_Amount)

    // The weights written out, one entry per unit of weight (endless hearts in seconds); built by SetData.
    std::vector<DailyBonusContainer> Containers;

    // The first unsound member; empty when the asset is sound.
    std::string Check() const;
    // Rebuilds Containers: the endless hearts alternating their two amounts, then the coins and the boosters
    // each cycling through their three.
    void SetData();

    // A uniformly drawn entry of Containers, the entry itself. Throws std::out_of_range before SetData.
    const DailyBonusContainer& Get_Reward() const;
};
