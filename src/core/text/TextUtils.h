#pragma once

#include <string>
#include <string_view>

// Helpers for texts shown to the player.
class TextUtils {
public:
    TextUtils() = delete;

    // Replaces every %word% by the player's input stored under word (GameController::GetUserInput), or by
    // the bare word when there is none or it is empty. Lone percent signs stay as they are.
    static std::string ReplaceDialogueTextByUserInput(std::string_view text);

    // A duration through the localized patterns "TimerFormat.Days" ({0} days, {1} hours), ".Hours" ({0}
    // hours, {1} minutes), ".Minutes" ({0} minutes, {1} seconds) and ".Seconds" ({0} seconds) of sheet
    // "Common"; minutes and seconds in two digits.
    static std::string SecondsToText(int seconds);
};
