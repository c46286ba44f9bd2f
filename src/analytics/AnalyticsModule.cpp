#include "analytics/AnalyticsModule.h"

#include <memory>
#include <string>

#include "analytics/AnalyticsController.h"
#include "analytics/DevToDevWrapper.h"
#include "analytics/GameAnalytics.h"
#include "core/modules/ServiceRegistry.h"
#include "core/player_data/ICurrencyReport.h"

using Norvanes::Analytics::AnalyticsController;
using Norvanes::Analytics::GameAnalytics;

namespace {

// Currencies earned go to the game-analytics service as accruals.
class CurrencyAccrualReport : public ICurrencyReport {
public:
    explicit CurrencyAccrualReport(AnalyticsController& analytics) : analytics_(analytics) {}

    void Earned(int amount, const std::string& currencyName) override {
        if (auto* devToDev = analytics_.DevToDev())
            devToDev->CurrencyAccrualNative()->Send(
                amount, currencyName, Norvanes::Analytics::DevToDevAnalytics::AccrualType::Earned);
    }

private:
    AnalyticsController& analytics_;
};

}  // namespace

void AnalyticsModule::RegisterServices(ServiceRegistry& services) {
    services.Provide<AnalyticsController>(
        "AnalyticsController", [](ServiceRegistry&) { return std::make_unique<AnalyticsController>(); }, {},
        [](AnalyticsController& analytics, ServiceRegistry& registry) {
            analytics.Init();
            registry.Trace("AnalyticsController.Init");
        });
    services.Provide<ICurrencyReport>({}, [](ServiceRegistry& registry) {
        return std::make_unique<CurrencyAccrualReport>(*registry.Get<AnalyticsController>());
    });
    services.Provide<IGameAnalytics>({}, [](ServiceRegistry& registry) {
        return std::make_unique<GameAnalytics>(*registry.Get<AnalyticsController>());
    });
}
