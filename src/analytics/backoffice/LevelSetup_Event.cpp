/*
 * Sends the setup of a level from a container the caller has filled, one key for each field.
 * Difficulty is the only fractional value: it is stored as a float and passes through WidenFloat
 * before it goes out as a double. A, B group and game mode may be unset and are handed on as they
 * are.
 */
#include "analytics/backoffice/LevelSetup_Event.h"

#include "analytics/backoffice/BackOfficeEvent.h"
#include "engine/Text.h"

namespace Norvanes::Analytics::BackOfficeAnalytics {

void LevelSetup_Event::Send(const LevelSetupContainer& c) {
    // "Abgroup" is spelled so here, "ABGroup" in the other level events.
    BackOfficeEvent("LevelSetup_Event")
        .Int("StepsLim", "stepsLim", c.StepsLim)
        .Int("BundleVer", "bundleVer", c.BundleVer)
        .Int("LevelVer", "levelVer", c.LevelVer)
        .String("Abgroup", "abGroup", c.ABgroup)
        .Int("IsTutorial", "isTutorial", c.IsTutorial)
        .Int("TypeId", "typeId", c.TypeId)
        .Int("LevelId", "levelId", c.LevelId)
        .Int("XBoosterSpeed", "xBoosterSpeed", c.XBoosterSpeed)
        .Double("Difficulty", "difficulty", Engine::Text::WidenFloat(c.Difficulty))
        .String("GameModeId", "gameModeId", c.GameModeId)
        .Send(EVENT_NAME);
}

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
