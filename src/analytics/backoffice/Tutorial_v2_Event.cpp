/*
 * Reports a step of the first-run funnel, but only while the player's saved progress keeps the
 * funnel open. Core and its stored progress must exist before the first call.
 */
#include "analytics/backoffice/Tutorial_v2_Event.h"

#include "analytics/backoffice/BackOfficeEvent.h"
#include "core/Core.h"
#include "core/player_data/StorageController.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

void Tutorial_v2_Event::SendEvent(const std::string& stepId, const std::string& prefix,
                                  const std::string& postfix) {
    const ProgressData* progress = Core::Instance()->StorageController()->Progress();
    // Level 11 still reports and level 12 does not. With "level_", "3" and "_win" the step goes
    // out as "level_3_win".
    if (progress->BubblesLevel > MAX_BUBBLE_LEVEL || progress->Analytics_IsTutorial_V2_End) return;
    BackOfficeEvent("Tutorial_v2_Event")
        .String(TUTORIAL_STEP_ID, "stepId", prefix + stepId + postfix)
        .Send(EVENT_NAME);
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
