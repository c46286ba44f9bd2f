#pragma once

#include <string>

#include "core/model/BoosterType.h"

class GameController;
struct LevelReward;

// The reports that the start-up and the game-state facade send. The analytics module provides them; the
// level reports read the facade's counters and the running level.
class IGameAnalytics {
public:
    enum class Accrual { Earned, Purchased };

    // The start-up balance report's values.
    struct Balance {
        int coins = 0;
        int runes = 0;
        int lives = 0;
        int levelType = 0;  // the last played level's kind, as the save keeps it
        int levelId = 0;
        int isDepositor = 0;
        int norvanesBolt = 0;
        int dragonsBreath = 0;
        int windFlow = 0;
        int friends = 0;
        int drakkarsSent = 0;
    };

    virtual ~IGameAnalytics() = default;

    // The back-office "Tutorial_v2" event of step "bundle_loading" with that suffix.
    virtual void BundleLoading(const std::string& suffix) = 0;
    // The game-analytics native tutorial step, and the step of the first guided tutorial.
    virtual void TutorialNative(int stepId) = 0;
    virtual int FirstFueStep() const = 0;
    // The back-office and game-analytics "Balance" events.
    virtual void SendBalance(const Balance& balance) = 0;
    virtual void InitPush() = 0;
    // The id of the level being played, as the level reports count it.
    virtual int LevelIdByLevelType() const = 0;
    virtual std::string BoosterName(BoosterType type) const = 0;
    virtual std::string CurrencyName(BoosterType type) const = 0;

    // The start of a level attempt: the back-office attempt start, the game-analytics progression start and
    // the first-run funnel's "level_<number>_start".
    virtual void LevelStarted(const GameController& game, int levelNumber) = 0;
    // The first-run funnel's "level_<number>_win".
    virtual void LevelWon(int levelNumber) = 0;
    // The first-run funnel's "level_<number>_finish", when the won level's rewards start to fly.
    virtual void LevelFinished(int levelNumber) = 0;
    // The first-run funnel's end, "tutorial_finish".
    virtual void TutorialFinished() = 0;
    virtual void LevelSetup(const GameController& game) = 0;
    virtual void LevelAttempts(const GameController& game, bool isCompleted) = 0;
    // Nothing for a reward that is not at least one coin.
    virtual void EndProgressionNative(const GameController& game, bool isCompleted,
                                      const LevelReward* reward) = 0;
    virtual void CurrencyReceived(const GameController& game, const LevelReward& reward) = 0;
    virtual void CurrencyAccrualNative(int amount, const std::string& currencyName, Accrual accrual) = 0;
    virtual void CoinsReceivedOnLevel(const GameController& game, int amount) = 0;
    virtual void CurrencySpent(const GameController& game, BoosterType type, int price) = 0;
    virtual void CoinsSpentOnBoosters(const GameController& game, int amount, BoosterType type) = 0;
    // A skin of an island building bought for coins (nothing for a free one).
    virtual void LocationItemBought(const GameController& game, const std::string& itemId, int price) = 0;
    virtual void BoostersBought(const GameController& game, int amount, BoosterType type) = 0;
    // Boosters given by the unlock of their kind.
    virtual void BoostersRewarded(const GameController& game, int amount, BoosterType type) = 0;
    // Coins of a reward granted in the location: the currency received and its accrual (nothing for 0) and
    // the coins' product movement "rewarded".
    virtual void CoinsRewarded(const GameController& game, int amount) = 0;
    // A booster of the level HUD's buttons shot: one bought virtually for the level.
    virtual void BoosterUsedInLevel(BoosterType type) = 0;
    // Boosters of the level HUD's buttons spent by their shot, with the balance left.
    virtual void BoosterSpentInLevel(const GameController& game, BoosterType type, int amount) = 0;
    // The out-of-moves deal bought for coins: the currency spent and its purchase (nothing for a price of
    // 0), and the coins' product movement (nothing for no amount).
    virtual void RefillBought(const GameController& game, int price) = 0;
    virtual void CoinsSpentOnRefill(const GameController& game, int amount) = 0;
    // The back-office ad event of a rewarded video watched to its end, with its reward and its button.
    virtual void RewardedVideoWatched(const std::string& rewardType, int reward,
                                      const std::string& sourceTypeId) = 0;
};
