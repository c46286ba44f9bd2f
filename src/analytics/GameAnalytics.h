#pragma once

#include <string>

#include "core/interfaces/IGameAnalytics.h"

namespace Norvanes::Analytics {

class AnalyticsController;

// The start-up's and the game-state facade's reports, sent through the analytics controller's sinks.
class GameAnalytics : public IGameAnalytics {
public:
    // The controller must outlive this.
    explicit GameAnalytics(AnalyticsController& analytics) : analytics_(analytics) {}

    void BundleLoading(const std::string& suffix) override;
    void TutorialNative(int stepId) override;
    int FirstFueStep() const override;
    void SendBalance(const Balance& balance) override;
    void InitPush() override;
    int LevelIdByLevelType() const override;
    std::string BoosterName(BoosterType type) const override;
    std::string CurrencyName(BoosterType type) const override;

    void LevelStarted(const GameController& game, int levelNumber) override;
    void LevelWon(int levelNumber) override;
    void LevelFinished(int levelNumber) override;
    void TutorialFinished() override;
    void LevelSetup(const GameController& game) override;
    void LevelAttempts(const GameController& game, bool isCompleted) override;
    void EndProgressionNative(const GameController& game, bool isCompleted,
                              const LevelReward* reward) override;
    void CurrencyReceived(const GameController& game, const LevelReward& reward) override;
    void CurrencyAccrualNative(int amount, const std::string& currencyName, Accrual accrual) override;
    void CoinsReceivedOnLevel(const GameController& game, int amount) override;
    void CurrencySpent(const GameController& game, BoosterType type, int price) override;
    void CoinsSpentOnBoosters(const GameController& game, int amount, BoosterType type) override;
    void LocationItemBought(const GameController& game, const std::string& itemId, int price) override;
    void BoostersBought(const GameController& game, int amount, BoosterType type) override;
    void BoostersRewarded(const GameController& game, int amount, BoosterType type) override;
    void CoinsRewarded(const GameController& game, int amount) override;
    void BoosterUsedInLevel(BoosterType type) override;
    void BoosterSpentInLevel(const GameController& game, BoosterType type, int amount) override;
    void RefillBought(const GameController& game, int price) override;
    void CoinsSpentOnRefill(const GameController& game, int amount) override;
    void RewardedVideoWatched(const std::string& rewardType, int reward,
                              const std::string& sourceTypeId) override;

private:
    // Coins spent on an item: the currency-spent reports of both sinks and the virtual purchase.
    void CoinsSpent(const GameController& game, const std::string& source, const std::string& itemId,
                    int amount, int price);

    AnalyticsController& analytics_;
};

}  // namespace Norvanes::Analytics
