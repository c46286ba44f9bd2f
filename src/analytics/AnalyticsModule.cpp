/*
 * Connects analytics to the rest of the game at two points: the service registry and the arrival
 * on the island. RegisterServices provides the analytics controller and three services built
 * around a reference to it, so the controller must outlive them. OnIslandArrived adds two named
 * steps, and these look up the player's data through Core when they run, not when they are added.
 */
#include "analytics/AnalyticsModule.h"

#include <memory>
#include <string>

#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsMilestones.h"
#include "analytics/DevToDevWrapper.h"
#include "analytics/GameAnalytics.h"
#include "analytics/LevelAnalytics.h"
#include "analytics/QuestAnalytics.h"
#include "core/Core.h"
#include "core/modules/IslandArrival.h"
#include "core/modules/ServiceRegistry.h"
#include "core/player_data/ICurrencyReport.h"
#include "core/player_data/StorageController.h"
#include "core/utils/DateTimeUtils.h"

using Norvanes::Analytics::AnalyticsController;
using Norvanes::Analytics::EventQuestAnalytics_Available;
using Norvanes::Analytics::GameAnalytics;
using Norvanes::Analytics::LevelAnalytics;

namespace {

// Currencies earned go to the game-analytics service as accruals.
class CurrencyAccrualReport : public ICurrencyReport {
public:
    explicit CurrencyAccrualReport(AnalyticsController& analytics) : analytics_(analytics) {}

    void Earned(int amount, const std::string& currencyName) override {
        // The sink is null until AnalyticsController::Init has made it; a currency earned before
        // that is not reported.
        if (auto* devToDev = analytics_.DevToDev())
            devToDev->CurrencyAccrualNative()->Send(
                amount, currencyName, Norvanes::Analytics::DevToDevAnalytics::AccrualType::Earned);
    }

private:
    // Borrowed from the registry, not owned.
    AnalyticsController& analytics_;
};

}  // namespace

void AnalyticsModule::RegisterServices(ServiceRegistry& services) {
    services.Provide<AnalyticsController>(
        "AnalyticsController", [](ServiceRegistry&) { return std::make_unique<AnalyticsController>(); }, {},
        [](AnalyticsController& analytics, ServiceRegistry& registry) {
            // The factory above returns a controller whose sinks are still null; this separate
            // callback creates them, and the trace entry is written after that.
            analytics.Init();
            registry.Trace("AnalyticsController.Init");
        });
    services.Provide<ICurrencyReport>({}, [](ServiceRegistry& registry) {
        // The controller is fetched inside the factory and dereferenced at once, so it must be
        // available by the time this service is built.
        return std::make_unique<CurrencyAccrualReport>(*registry.Get<AnalyticsController>());
    });
    services.Provide<IGameAnalytics>({}, [](ServiceRegistry& registry) {
        return std::make_unique<GameAnalytics>(*registry.Get<AnalyticsController>());
    });
    // Registered under its own class, whereas the two services above are registered under an
    // interface.
    services.Provide<LevelAnalytics>({}, [](ServiceRegistry& registry) {
        return std::make_unique<LevelAnalytics>(*registry.Get<AnalyticsController>());
    });
}

void AnalyticsModule::OnIslandArrived(IslandArrival& arrival) {
    // The day-7 and day-30 retention milestones.
    arrival.Add("retention", [](IslandArrival&) {
        // Both pointers are dereferenced unchecked, so this step needs a running Core with its
        // controller and storage.
        Norvanes::Analytics::AnalyticsMilestones::Retention(*Core::Instance()->AnalyticsController(),
                                                            *Core::Instance()->StorageController(),
                                                            DateTimeUtils::GetCurrentTime());
    });
    // A story quest that became available while a level ran is reported once back on the island.
    arrival.Add("pending quest event", [](IslandArrival&) {
        ProgressData* progress = Core::Instance()->StorageController()->Progress();
        // An empty id means that no quest is waiting to be reported.
        if (progress->Analytics_CurrentQuestIdRunning.empty()) return;
        EventQuestAnalytics_Available(progress->Analytics_CurrentQuestIdRunning);
        // Cleared only after the report has used it, then saved, so that the next arrival finds it
        // empty and does not report the quest again.
        progress->Analytics_CurrentQuestIdRunning.clear();
        Core::Instance()->StorageController()->SaveAll();
    });
}
