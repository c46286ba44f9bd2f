#include "analytics/AnalyticsController.h"

#include "analytics/BackOfficeWrapper.h"
#include "analytics/DevToDevWrapper.h"
#include "engine/Log.h"

namespace Norvanes::Analytics {

AnalyticsController::AnalyticsController() = default;
AnalyticsController::~AnalyticsController() = default;

void AnalyticsController::Init() {
    backOffice_ = std::make_unique<BackOfficeWrapper>();
    backOffice_->Init();
    appsFlyer_ = std::make_unique<AppsFlyerWrapper>();
    facebookAnalytics_ = std::make_unique<FacebookAnalyticsWrapper>();
    devToDev_ = std::make_unique<DevToDevWrapper>();
    devToDev_->Init();
    Engine::Debug::Log("[x] AnalyticsController.Init()");
}

}  // namespace Norvanes::Analytics
