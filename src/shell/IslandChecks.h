#pragma once

#include <span>
#include <string>

#include "core/SceneNames.h"
#include "core/modules/IslandArrival.h"

// What both arrivals on the island share: the start screen's first checks and the loading curtain's
// back-on-the-island checks. The modules add the checks (GameModule::OnIslandArrived); the orders here run
// them. Each step of the screens writes "[x] <owner> >> <step>" to the log.
class IslandChecks {
public:
    IslandChecks() = delete;

    static bool IsIslandActive();
    static void LogStep(const char* owner, const std::string& step);

    // Interface sound and sea back to full volume; then the island music once the intro is over or the
    // player is past level 1. With stopLevelMusic the level's music stops too.
    static void CheckAudio(bool stopLevelMusic);
    // With a winning streak on the island: the level-completed reminders wait for the HUD's animations.
    static void AddLevelCompletedReminders();
    // Level 2 asks for "tutorial_2", level 31 for "tutorial_7".
    static void CheckFUE();

    // The checks of an arrival of that kind, by the names they are added under, in their order.
    static std::span<const IslandArrival::Step> Order(IslandArrivalKind kind);
    // The shell's own checks: the tutorials and the HUD's two tutorial arrows.
    static void AddChecks(IslandArrival& arrival);
};
