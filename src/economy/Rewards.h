#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/BoosterType.h"
#include "core/model/GameRewardsNames.h"
#include "core/model/RewardType.h"

namespace Engine {
class XmlElement;
}

// A typed amount that grants itself to the player through the game-state facade.
class BaseReward {
public:
    virtual ~BaseReward() = default;

    ::RewardType RewardType = ::RewardType::Coins;
    int GetAmount() const { return _amount; }

    virtual void ReceiveReward() = 0;
    // The reward's view template; empty for a reward without one, which views skip.
    virtual std::string GetUIPrefabName() const = 0;
    virtual std::string GetUIPrefabNameSpecialOffers() const { return GetUIPrefabName(); }
    // The amount as text when it is above 1, else empty.
    virtual std::string GetUIText() const;
    virtual bool ReadAdditionalParamsFromXml(const Engine::XmlElement& element);
    virtual bool IsReceivableFromDCh() const { return true; }

    // Unknown kinds give coins of the amount.
    static std::unique_ptr<BaseReward> CreateRewardByType(::RewardType rewardType, int amount);

protected:
    BaseReward(::RewardType type, int amount) : RewardType(type), _amount(amount) {}

    int _amount = 0;
};

class CoinsReward : public BaseReward {
public:
    explicit CoinsReward(int amount = 0) : BaseReward(::RewardType::Coins, amount) {}
    void ReceiveReward() override;
    std::string GetUIPrefabName() const override { return "coins"; }
};

class BoosterReward : public BaseReward {
public:
    // Throws std::out_of_range naming "boosterType" for NorvanesPower or any other kind without a reward.
    BoosterReward(BoosterType boosterType, int amount = 0);
    BoosterType GetBoosterType() const { return _boosterType; }
    void ReceiveReward() override;
    std::string GetUIPrefabName() const override;
    std::string GetUIPrefabNameSpecialOffers() const override { return "booster_" + GetUIPrefabName(); }

private:
    BoosterType _boosterType;
};

class LivesRefillReward : public BaseReward {
public:
    explicit LivesRefillReward(int amount = 0) : BaseReward(::RewardType::LivesRefill, amount) {}
    void ReceiveReward() override;
    std::string GetUIPrefabName() const override { return "lives_refill"; }
};

class OneLiveRefillReward : public BaseReward {
public:
    explicit OneLiveRefillReward(int amount = 0) : BaseReward(::RewardType::OneLiveRefill, amount) {}
    void ReceiveReward() override;
    std::string GetUIPrefabName() const override { return "oneliverefill"; }
};

// Coins drawn between two bounds, both included; the amount is not used.
class RandomCoinsReward : public BaseReward {
public:
    explicit RandomCoinsReward(int amount = 0) : BaseReward(::RewardType::RandomCoins, amount) {}
    void ReceiveReward() override;
    // No view template.
    std::string GetUIPrefabName() const override { return ""; }
    // Reads "mincoins" and "maxcoins" (a missing one is 0); false, keeping the bounds, for a value that is no
    // whole number, a negative one, or a minimum above the maximum.
    bool ReadAdditionalParamsFromXml(const Engine::XmlElement& element) override;
    int MinCoins() const { return _minCoins; }
    int MaxCoins() const { return _maxCoins; }

private:
    int _minCoins = 0;
    int _maxCoins = 0;
};

// The amount is seconds of endless hearts, added to a running period; not saved by the grant.
class UnlimitedLivesReward : public BaseReward {
public:
    explicit UnlimitedLivesReward(int amount = 0) : BaseReward(::RewardType::UnlimitedLives, amount) {}
    void ReceiveReward() override;
    std::string GetUIPrefabName() const override { return "unlimitedlives"; }
    // The whole minutes of the amount through "TimerFormat.Minutes" of sheet "UI"; empty when negative.
    static std::string GetLeftTime(int amount);
};

class RewardsList {
public:
    RewardsList() = default;
    // A JSON array of {"id", "amount"}: the id a RewardType name in any letter case, the amount a whole
    // number, also as text, of 0 or more. Throws std::invalid_argument naming the first entry that is not.
    explicit RewardsList(std::string_view rewardsJSON);

    std::vector<std::shared_ptr<BaseReward>> Rewards;

    void ReceiveAllRewards();
    // The first coins reward, or null.
    CoinsReward* GetCoinsReward() const;
};

struct RewardWithWeight {
    std::shared_ptr<BaseReward> reward;
    int weight = 0;
};
