#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Asset.h"
#include "engine/Json.h"

// One reward of a siege chest.
struct BanditReward {
    BanditReward(std::string ID, std::string type, int amount)
        : ID(std::move(ID)), type(std::move(type)), amount(amount) {}

    std::string ID;
    std::string type;  // a reward name of GameRewardsNames
    int amount = 0;
};

// Balance asset "AssaultOnVillage_Balance": the chests of the siege's third and fifth levels, nine packs of
// coins and a booster drawn by weight.
class AssaultOnVillageBalance_SO : public Engine::SettingsAsset {
public:
    static constexpr std::string_view TypeName = "AssaultOnVillageBalance_SO";
    static constexpr int kPacks = 9;

    struct Pack {
        std::vector<BanditReward> Rewards;
    };

    int Coins_50 = 50;
    int Coins_100 = 100;
    int Coins_150 = 150;
    int Coins_200 = 200;
    int Coins_300 = 300;
    int Pack_1_Weight = 20;
    int Pack_2_Weight = 9;
    int Pack_3_Weight = 5;
    int Pack_4_Weight = 20;
    int Pack_5_Weight = 8;
    int Pack_6_Weight = 5;
    int Pack_7_Weight = 20;
    int Pack_8_Weight = 8;
    int Pack_9_Weight = 5;

    ENGINE_JSON_FIELDS(Coins_50, Coins_100, Coins_150, Coins_200, Coins_300, Pack_1_Weight, Pack_2_Weight,
                       Pack_3_Weight, Pack_4_Weight, Pack_5_Weight, Pack_6_Weight, Pack_7_Weight,
                       Pack_8_Weight, Pack_9_Weight)

    // The nine packs written out, each repeated as often as its weight, in pack order; built by SetData.
    std::vector<Pack> ThirdPacks;
    std::vector<Pack> FifthPacks;

    // The first unsound member; empty when the asset is sound.
    std::string Check() const;
    // Rebuilds ThirdPacks and FifthPacks from the weights.
    void SetData();

    // The rewards of a pack drawn by weight. Throw std::out_of_range before SetData.
    const std::vector<BanditReward>& Get_RewardThird() const { return Draw(ThirdPacks); }
    const std::vector<BanditReward>& Get_RewardFifth() const { return Draw(FifthPacks); }

private:
    const std::vector<BanditReward>& Draw(const std::vector<Pack>& packs) const;
    int WeightsSum() const;
};
