#pragma once

#include <string>

class Core;

// The checks that both arrivals on the island run: the start screen's first checks and the loading
// curtain's back-on-the-island checks. Each step writes "[x] <owner> >> <step>" to the log.
class IslandChecks {
public:
    IslandChecks() = delete;

    static constexpr const char* kIslandScene = "Norvane(locastions)";
    static constexpr const char* kLevelScene = "VeviruvUvodeve";

    static bool IsIslandActive();
    static void LogStep(const char* owner, const std::string& step);

    // Interface sound and sea back to full volume; then the island music once the intro is over or the
    // player is past level 1. With stopLevelMusic the level's music stops too.
    static void CheckAudio(bool stopLevelMusic);
    // With a winning streak on the island: the level-completed reminders wait for the HUD's animations.
    static void AddLevelCompletedReminders();
    // Level 2 asks for "tutorial_2", level 31 for "tutorial_7".
    static void CheckFUE();
    // The daily count of watched videos restarts a day after it was saved.
    static void Check_ResetShowsAdsCount();
    // The day-7 and day-30 retention events, each once and only in its one-day window; saves after one.
    static void CheckRetention();
    // The quest-available events of a story quest.
    static void EventQuestAnalytics_Available(const std::string& questId);
    // The HUD's ad button, sailing notification and market buttons.
    static void CheckAdSailingAndMarkets();
    // The drakkar shows unless a voyage of an unfinished pack is under way.
    static void CheckDrakkar();
    // The HUD buttons of the chest, the pig, the social login, the all-levels and the offer sale.
    static void CheckHudButtons();
    // The booster that the level just won unlocks, shown when back from a won level.
    static void CheckBoosterUnlocked();
};
