#pragma once

#include <string>

#include "core/interfaces/IGameAnalytics.h"

namespace Norvanes::Analytics {

class AnalyticsController;

// The start-up's and the game-state facade's own reports, sent through the analytics controller's sinks.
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

    void CurrencyAccrualNative(int amount, const std::string& currencyName, Accrual accrual) override;

private:
    AnalyticsController& analytics_;
};

}  // namespace Norvanes::Analytics
