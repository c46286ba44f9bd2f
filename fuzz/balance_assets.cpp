// A balance asset of any of the ten kinds, read as a bundle's ".asset" file and checked whole or refused:
// an accepted one passes its checks again, its written-out lists hold its weights and each draw and lookup
// answers from them.

#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "core/settings/AD_RewardBalance_SO.h"
#include "core/settings/BuyBooster_Balance_SO.h"
#include "core/settings/FailDealsBalance_SO.h"
#include "economy/DailyBonusBalance_SO.h"
#include "economy/FacebookConnctionBalance_SO.h"
#include "economy/MagicChestBalance_SO.h"
#include "economy/RestoreLivesBalance_SO.h"
#include "economy/UpdateGameBalance_SO.h"
#include "engine/Random.h"
#include "events/AssaultOnVillageBalance_SO.h"
#include "events/TowerOfLevelsBalance_SO.h"

namespace {

// Gives the asset as a T after repeating its Check(), or null when it is of another kind, which
// lets the entry point try one kind after another. The pointer is borrowed from the shared_ptr and
// is valid only while that holds the asset.
template <class T>
const T* As(const std::shared_ptr<Engine::Asset>& asset) {
    const auto* typed = dynamic_cast<const T*>(asset.get());
    if (typed) FUZZ_CHECK(typed->Check().empty());
    return typed;
}

// Containers must hold one entry for each unit of weight: weights of 2, 3 and 5 need exactly 10
// entries.
void CheckAdReward(const AD_RewardBalance_SO& balance) {
    const auto weights = balance.EndlessHearts_Weight + balance.Coins_Weight + balance.BoostersWeight;
    FUZZ_CHECK(static_cast<int>(balance.Containers.size()) == weights);
    for (const auto& entry : balance.Containers) FUZZ_CHECK(entry.amount >= 0);
    // A single random draw per input; the loop above has already covered every entry it could come
    // from if it draws from the list.
    FUZZ_CHECK(balance.Get_Reward().amount >= 0);
}

// The two pack lists must be paired, so they need equal lengths and at least one entry. That is
// checked before the draws, so an empty list is reported here and not inside a getter.
void CheckSiege(const AssaultOnVillageBalance_SO& balance) {
    FUZZ_CHECK(!balance.ThirdPacks.empty() && balance.ThirdPacks.size() == balance.FifthPacks.size());
    // The getters return references, so the loop takes addresses and copies no list.
    for (const auto* rewards : {&balance.Get_RewardThird(), &balance.Get_RewardFifth()}) {
        FUZZ_CHECK(rewards->size() == 2);
        for (const auto& reward : *rewards) FUZZ_CHECK(reward.amount >= 0 && !reward.ID.empty());
    }
}

void CheckDailyBonus(const DailyBonusBalance_SO& balance) {
    // Pack ids count from 1 to kPacks inclusive, not from 0.
    for (int id = 1; id <= DailyBonusBalance_SO::kPacks; ++id) {
        const auto& days = balance.Get_Pack(id);
        FUZZ_CHECK(days.size() == DailyBonusBalance_SO::kDays);
        for (const auto& day : days) FUZZ_CHECK(day.amount >= 0);
    }
}

void CheckTower(const TowerOfLevelsBalance_SO& balance) {
    // The rolls are both ends, 0 and 100, and the neighbours 25/26, 50/51 and 75/76, so a gap or
    // overlap at the edge of a quarter meets a roll on each side.
    for (int roll : {0, 25, 26, 50, 51, 75, 76, 100}) {
        const auto rewards = balance.Get_Reward(roll);
        // The size is tested first because the two index accesses rely on it.
        FUZZ_CHECK(rewards.size() == 2 && rewards[0].amount >= 0 && rewards[1].amount >= 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    // The fuzzer calls this function many times in one process; the static runs the registration
    // on the first call only, ahead of the first Make.
    static const bool registered = [] {
        Engine::AssetTypes::Register<AD_RewardBalance_SO>();
        Engine::AssetTypes::Register<AssaultOnVillageBalance_SO>();
        Engine::AssetTypes::Register<BuyBooster_Balance_SO>();
        Engine::AssetTypes::Register<DailyBonusBalance_SO>();
        Engine::AssetTypes::Register<FacebookConnctionBalance_SO>();
        Engine::AssetTypes::Register<FailDealsBalance_SO>();
        Engine::AssetTypes::Register<MagicChestBalance_SO>();
        Engine::AssetTypes::Register<RestoreLivesBalance_SO>();
        Engine::AssetTypes::Register<TowerOfLevelsBalance_SO>();
        Engine::AssetTypes::Register<UpdateGameBalance_SO>();
        return true;
    }();
    (void)registered;
    // The draws depend only on the input's length, so a failing input fails again when it is run
    // alone.
    Engine::Random::Seed(static_cast<std::uint32_t>(size));
    const auto asset =
        Engine::AssetTypes::Make("Balance.asset", std::string(Fuzz::AsText(data, size)), "fuzz");
    // Null means the text was refused, which is a valid outcome with nothing left to check.
    if (!asset) return 0;
    if (const auto* balance = As<AD_RewardBalance_SO>(asset)) CheckAdReward(*balance);
    if (const auto* balance = As<AssaultOnVillageBalance_SO>(asset)) CheckSiege(*balance);
    if (const auto* balance = As<DailyBonusBalance_SO>(asset)) CheckDailyBonus(*balance);
    if (const auto* balance = As<TowerOfLevelsBalance_SO>(asset)) CheckTower(*balance);
    if (const auto* balance = As<FacebookConnctionBalance_SO>(asset)) FUZZ_CHECK(balance->GetReward() >= 0);
    if (const auto* balance = As<UpdateGameBalance_SO>(asset)) FUZZ_CHECK(balance->Get_Reward() >= 0);
    if (const auto* balance = As<RestoreLivesBalance_SO>(asset)) FUZZ_CHECK(balance->Get_Reward() >= 0);
    // Prices are asked only for types the asset itself lists.
    if (const auto* balance = As<BuyBooster_Balance_SO>(asset))
        for (const auto& booster : balance->boosters) FUZZ_CHECK(balance->GetBoosterPrice(booster.type) >= 0);
    (void)As<FailDealsBalance_SO>(asset);
    (void)As<MagicChestBalance_SO>(asset);
    return 0;
}
