#include "analytics/AnalyticsController.h"

#include "analytics/AnalyticsSink.h"
#include "analytics/BackOfficeWrapper.h"
#include "analytics/DevToDevWrapper.h"
#include "engine/Log.h"

#include <string>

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

namespace Norvanes::Analytics {

namespace {

void SendNamed(const char* sink, const char* name) {
    Engine::Debug::Log(std::string("[x] ANALYTICS (") + sink + ") >> " + name);
    AnalyticsSink::Send(AnalyticsEvent{sink, name, {}});
}

}  // namespace

void AppsFlyerWrapper::Day_7_Retention() {
    SendNamed(SINK, "Day_7_Retention");
}

void AppsFlyerWrapper::Day_30_Retention() {
    SendNamed(SINK, "Day_30_Retention");
}

void FacebookAnalyticsWrapper::Day_7_Retention() {
    SendNamed(SINK, "fb_mobile_rate");
}

void FacebookAnalyticsWrapper::Day_30_Retention() {
    SendNamed(SINK, "fb_mobile_search");
}

}  // namespace Norvanes::Analytics
