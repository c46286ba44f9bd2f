/*
 * Copies the player's balances from the save into the header's labels and leaves the hearts, their
 * timer and the endless bonus to HeartsLabels. Nothing is cached, so UpdateValues has to be called
 * again after a balance changes.
 */
#include "economy/UICurencysHeader.h"

#include <string>

#include "core/Core.h"
#include "core/player_data/StorageController.h"
#include "ui/HeartsLabels.h"
#include "ui/UIUpdater.h"

void UICurencysHeader::Init() {
    if (!MoveAnimation) MoveAnimation = gameObject().GetComponent<UITweenMoveAnimation>();
    UpdateValues();
}

void UICurencysHeader::UpdateValues() {
    if (!Core::HasInstance()) return;
    Core* core = Core::Instance();
    ProgressData* progress = core->StorageController() ? core->StorageController()->Progress() : nullptr;
    if (!progress) return;
    const int values[] = {progress->Coins(), progress->Stars()};
    // Bounded by both lists: a header with one label shows just the coins, and a third label is
    // left untouched.
    for (std::size_t i = 0; i < texts.size() && i < std::size(values); ++i)
        if (texts[i]) texts[i]->SetText(std::to_string(values[i]));
    UpdateHeartsCount();
}

void UICurencysHeader::UpdateHeartsCount() {
    if (!Core::HasInstance() || !Core::Instance()->GameController()) return;
    HeartsLabels{heartsCountText, heartsTimerText, timerUpdater}.Update();
}

std::string UICurencysHeader::GetHeartRecoveryTimeLeftString() {
    return HeartsLabels::GetHeartRecoveryTimeLeftString();
}

std::string UICurencysHeader::GetEndlessHeartsBonusTimeLeftString() {
    return HeartsLabels::GetEndlessHeartsBonusTimeLeftString();
}

// The bonus ends before the redraw, so that the label already shows the plain count.
void UICurencysHeader::DeactivateEndlessHeartsBonus() {
    HeartsLabels::DeactivateEndlessHeartsBonus();
    UpdateHeartsCount();
}
