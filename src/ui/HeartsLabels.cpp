/*
 * Fills the hearts count and its timer label and keeps the timer running through a UIUpdater.
 * Update chooses between the endless and the normal state from the saved progress, writes the
 * count, then gives the updater a callback for that state or stops it. The endless callback also
 * ends the bonus: reading the time left at zero clears the saved flag, and Update then runs again
 * in the normal state.
 */
#include "ui/HeartsLabels.h"

#include <cstdio>
#include <utility>

#include "core/Core.h"
#include "core/GameController.h"
#include "core/localization/Language.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "engine/GameObject.h"
#include "ui/UIUpdater.h"

namespace {

constexpr const char* kHeartsFullKey = "HUD.HeartsFull";
constexpr const char* kCommonSheet = "Common";
constexpr Engine::Vector3 kHeartsCountNormal{0, 0, 0};
// The count reads as a sideways 8, an infinity sign, while endless hearts last.
constexpr Engine::Vector3 kHeartsCountEndless{0, 0, 90};

void SetText(const Engine::Ref<Engine::UI::Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// Two is the least width, not a limit: 7 reads "07" and 125 stays "125". The buffer has room for
// the longest long long with its sign.
std::string TwoDigits(long long value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", value);
    return text;
}

GameController* Game() {
    return Core::Instance()->GameController();
}

}  // namespace

void HeartsLabels::Update() const {
    if (!Core::HasInstance()) return;
    GameController* game = Game();
    const bool endless = Core::Instance()->StorageController()->Progress()->dayBonus_IsEndlessHearts;
    const auto setRotation = [this](Engine::Vector3 euler) {
        if (count) count->transform().SetLocalEulerAngles(euler);
    };
    if (endless) {
        SetText(count, "8");
        setRotation(kHeartsCountEndless);
    } else {
        SetText(count, std::to_string(game->GetHearts()));
        setRotation(kHeartsCountNormal);
        if (game->GetHearts() >= GameController::kHeartsCap)
            SetText(timer, Language::Get(kHeartsFullKey, kCommonSheet));
    }
    // Without an updater the timer label can get the "full" text above but no running time.
    if (!updater) return;
    if (endless) {
        // The last run finds the bonus over: the labels turn back to the count at once.
        updater->StartUpdater(
            [labels = *this] {
                // The text is fetched first because that call may clear the flag tested next. The
                // callback works on its own copy of the labels, so it does not depend on this
                // struct staying alive.
                SetText(labels.timer, GetEndlessHeartsBonusTimeLeftString());
                if (!Core::Instance()->StorageController()->Progress()->dayBonus_IsEndlessHearts)
                    labels.Update();
            },
            1.0f);
        return;
    }
    // Stops any countdown left from an earlier state, which would otherwise overwrite the "full"
    // text on its next run.
    updater->StopUpdater();
    if (game->IsHeartsLimitReached())
        SetText(timer, Language::Get(kHeartsFullKey, kCommonSheet));
    else
        updater->StartUpdater([timer = timer] { SetText(timer, GetHeartRecoveryTimeLeftString()); }, 1.0f);
}

std::string HeartsLabels::GetHeartRecoveryTimeLeftString() {
    return FormatRecoveryTime(Game()->GetHeartRecoveryTimeLeft());
}

// More than a getter: at zero or below, the call itself ends the bonus, saves and notifies
// listeners.
std::string HeartsLabels::GetEndlessHeartsBonusTimeLeftString() {
    const int left = Game()->GetEndlessHeartsBonusTimeLeft();
    if (left <= 0) {
        DeactivateEndlessHeartsBonus();
        return Language::Get(kHeartsFullKey, kCommonSheet);
    }
    return FormatEndlessTime(left);
}

void HeartsLabels::DeactivateEndlessHeartsBonus() {
    ProgressData* progress = Core::Instance()->StorageController()->Progress();
    progress->dayBonus_IsEndlessHearts = false;
    progress->daysBonus_EndlessHearts_TimeInsSecondsBonus = 0;
    Core::Instance()->StorageController()->SaveAll();
    // Sent after the flag is cleared and saved, so listeners that read the progress already find
    // the bonus over.
    Game()->SendEvent_OnEndlessHeartsBonusDeactivated();
}

// Negative input counts as 0. 125 seconds read "02:05"; 3725 give 1 hour, 62 % 60 = 2 minutes and
// 5 seconds, so "1:02:05".
std::string HeartsLabels::FormatRecoveryTime(int seconds) {
    const long long total = seconds < 0 ? 0 : seconds;
    const std::string minutesAndSeconds = TwoDigits(total / 60 % 60) + ":" + TwoDigits(total % 60);
    return total < 3600 ? minutesAndSeconds : std::to_string(total / 3600) + ":" + minutesAndSeconds;
}

std::string HeartsLabels::FormatEndlessTime(int seconds) {
    const long long total = seconds < 0 ? 0 : seconds;
    return TwoDigits(total / 3600) + ":" + TwoDigits(total / 60 % 60) + ":" + TwoDigits(total % 60);
}
