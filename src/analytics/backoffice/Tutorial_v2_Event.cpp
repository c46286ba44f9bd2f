#include "analytics/backoffice/Tutorial_v2_Event.h"

#include "analytics/AnalyticsSink.h"
#include "core/Core.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

void Tutorial_v2_Event::SendEvent(const std::string& stepId, const std::string& prefix,
                                  const std::string& postfix) {
    const ProgressData* progress = Core::Instance()->StorageController()->Progress();
    if (progress->BubblesLevel > MAX_BUBBLE_LEVEL || progress->Analytics_IsTutorial_V2_End) return;
    const std::string id = prefix + stepId + postfix;
    AnalyticsSink::Send(AnalyticsEvent{AnalyticsSink::BACK_OFFICE, EVENT_NAME, {}}.Put(TUTORIAL_STEP_ID, id));
    Engine::Debug::Log("[x] ANALYTICS (BackOffice) >> Tutorial_v2_Event >> | stepId = " + id);
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
