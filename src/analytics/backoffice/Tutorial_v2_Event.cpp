#include "analytics/backoffice/Tutorial_v2_Event.h"

#include "core/Core.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

void Tutorial_v2_Event::SendEvent(const std::string& stepId, const std::string& prefix,
                                  const std::string& postfix) {
    const ProgressData* progress = Core::Instance()->StorageController()->Progress();
    if (progress->BubblesLevel > MAX_BUBBLE_LEVEL || progress->Analytics_IsTutorial_V2_End) return;
    Engine::Debug::Log("[x] ANALYTICS (BackOffice) >> Tutorial_v2_Event >> | stepId = " + prefix + stepId +
                       postfix);
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
