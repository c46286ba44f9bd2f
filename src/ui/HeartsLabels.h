#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/ui/Text.h"

class UIUpdater;

// The hearts count and the timer label beside it, as the island HUD and the level header show them: the
// count, or an "8" turned a quarter into an infinity sign while endless hearts run; the timer label reads
// "full" at the cap, else every second the time to the next heart or to the end of the endless hearts.
struct HeartsLabels {
    Engine::Ref<Engine::UI::Text> count;
    Engine::Ref<Engine::UI::Text> timer;
    Engine::Ref<UIUpdater> updater;

    // Writes both labels and sets the timer going or stops it; nothing before the service locator exists.
    void Update() const;

    // The time to the next heart.
    static std::string GetHeartRecoveryTimeLeftString();
    // The endless hearts' time left; once it is over the bonus ends (saved) and the text is "full".
    static std::string GetEndlessHeartsBonusTimeLeftString();
    // Clears the endless hearts, saves at once and tells the game state's listeners.
    static void DeactivateEndlessHeartsBonus();
    // "mm:ss" below one hour, "h:mm:ss" from one hour up.
    static std::string FormatRecoveryTime(int seconds);
    // Total hours, minutes and seconds, "hh:mm:ss" (25 hours read "25:00:00").
    static std::string FormatEndlessTime(int seconds);
};
