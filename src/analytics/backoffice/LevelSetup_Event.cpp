#include "analytics/backoffice/LevelSetup_Event.h"

#include "analytics/AnalyticsSink.h"
#include "engine/Text.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

void LevelSetup_Event::Send(const LevelSetupContainer& c) {
    AnalyticsEvent event{AnalyticsSink::BACK_OFFICE, EVENT_NAME, {}};
    event.Put("StepsLim", c.StepsLim)
        .Put("BundleVer", c.BundleVer)
        .Put("LevelVer", c.LevelVer)
        .Put("Abgroup", NullableText(c.ABgroup))
        .Put("IsTutorial", c.IsTutorial)
        .Put("TypeId", c.TypeId)
        .Put("LevelId", c.LevelId)
        .Put("XBoosterSpeed", c.XBoosterSpeed)
        .Put("Difficulty", Engine::Text::WidenFloat(c.Difficulty))
        .Put("GameModeId", NullableText(c.GameModeId));
    AnalyticsSink::Send(event);
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
