#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Asset.h"
#include "engine/Json.h"

// One reward of a tower-of-levels chest.
struct TowerOfLevelsReward {
    TowerOfLevelsReward(std::string type, int amount) : type(std::move(type)), amount(amount) {}

    std::string type;  // a reward name of GameRewardsNames
    int amount = 0;    // minutes for endless hearts
};

// Balance asset "TowerOfLevels_Balance": the chest of a won tower level.
class TowerOfLevelsBalance_SO : public Engine::SettingsAsset {
public:
    static constexpr std::string_view TypeName = "TowerOfLevelsBalance_SO";

    int Coins_Amount = 0;
    int BoosterA_Amount = 0;
    int BoosterB_Amount = 0;
    int BoosterC_Amount = 0;
    int EndlessHearts_Amount = 0;  // minutes

    ENGINE_JSON_FIELDS(Coins_Amount, BoosterA_Amount, BoosterB_Amount, BoosterC_Amount, EndlessHearts_Amount)

    // The first unsound member; empty when the asset is sound.
    std::string Check() const;

    // The endless hearts, then by the roll (0 to 100): up to 25 coins, to 50 NorvanesBolt, to 75
    // DragonsBreath, above WindFlow.
    std::vector<TowerOfLevelsReward> Get_Reward(int index) const;
};
