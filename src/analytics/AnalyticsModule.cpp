#include "analytics/AnalyticsModule.h"

#include <memory>

#include "analytics/AnalyticsController.h"
#include "core/modules/ServiceRegistry.h"

using Norvanes::Analytics::AnalyticsController;

void AnalyticsModule::RegisterServices(ServiceRegistry& services) {
    services.Provide<AnalyticsController>(
        "AnalyticsController", [](ServiceRegistry&) { return std::make_unique<AnalyticsController>(); }, {},
        [](AnalyticsController& analytics, ServiceRegistry& registry) {
            analytics.Init();
            registry.Trace("AnalyticsController.Init");
        });
}
