#pragma once

#include <string>

#include "core/model/BoosterType.h"

// The reports that the start-up and the game-state facade send of their own. The analytics module provides
// them; the level reports go from the bubble module to the analytics module's level reports.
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

    virtual void CurrencyAccrualNative(int amount, const std::string& currencyName, Accrual accrual) = 0;
};
