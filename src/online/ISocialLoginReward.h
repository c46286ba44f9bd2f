#pragma once

// The first social login's reward, as the economy's balance and coins popup give it.
class ISocialLoginReward {
public:
    virtual ~ISocialLoginReward() = default;
    // The balance asset's coins; FacebookActions::DEFAULT_REWARD without the asset.
    virtual int Coins() const = 0;
    // Opens the island's coins reward popup for the coins, source "facebook_reward".
    virtual void Offer(int coins) = 0;
};
