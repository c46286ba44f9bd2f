/*
 * Turns raw values into text for the player. Dialogue placeholders are filled from the input kept
 * by the game controller, and durations are fitted into localized patterns chosen by their size.
 */
#include "core/text/TextUtils.h"

#include "core/Core.h"
#include "core/GameController.h"
#include "core/localization/Language.h"
#include "engine/Text.h"

namespace {

// The pattern is compiled once and shared; its single group captures the word without the percent
// signs.
const Engine::Regex& UserInputPattern() {
    static const Engine::Regex pattern("%(\\w+)%");
    return pattern;
}

std::string TwoDigits(int value) {
    return Engine::Text::FormatNumber(value, "00");
}

}  // namespace

std::string TextUtils::ReplaceDialogueTextByUserInput(std::string_view text) {
    // Without a Core instance the pointer stays null and each placeholder becomes its bare word.
    const GameController* game = Core::HasInstance() ? Core::Instance()->GameController() : nullptr;
    return UserInputPattern().Replace(text, [game](const std::vector<std::string>& match) {
        const std::string& word = match[1];
        // With "Fox" stored under hero, "Hi %hero%" becomes "Hi Fox"; with nothing stored it
        // becomes "Hi hero".
        if (game)
            if (const auto input = game->GetUserInput(word); input && !input->empty()) return *input;
        return word;
    });
}

std::string TextUtils::SecondsToText(int seconds) {
    // Each unit is what remains after the larger ones: 93784 seconds split into 1 day, 2 hours, 3
    // minutes and 4 seconds. The Days pattern then receives only 1 and 2.
    const int days = seconds / 86400;
    const int hours = seconds % 86400 / 3600;
    const int minutes = seconds % 3600 / 60;
    const int rest = seconds % 60;
    if (days >= 1) return Engine::Text::Format(Language::Get("TimerFormat.Days", "Common"), days, hours);
    // Whole days have already returned, so hours is the full hour count here: 3725 seconds give 1
    // and "02".
    if (seconds >= 3600)
        return Engine::Text::Format(Language::Get("TimerFormat.Hours", "Common"), hours, TwoDigits(minutes));
    if (minutes >= 1)
        return Engine::Text::Format(Language::Get("TimerFormat.Minutes", "Common"), TwoDigits(minutes),
                                    TwoDigits(rest));
    // Zero seconds end here and show as "00".
    return Engine::Text::Format(Language::Get("TimerFormat.Seconds", "Common"), TwoDigits(rest));
}
