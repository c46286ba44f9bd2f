/*
 * Shows the rewards of an earned chest, flies them to the HUD and then grants them. SetData fills
 * two copies of the rewards, one to show and one to grant, and must come before OpenWindow. The
 * tap starts Reveal, which places the cells, waits for the flight and hands over to WaitForPlay;
 * that grants, pauses and closes. The save's chest queue is shortened along with the grant, and
 * the HUD's chest is refreshed at the close, when the queue is already up to date.
 */
#include "events/UIChestReward.h"

#include <algorithm>
#include <utility>

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "analytics/backoffice/Tutorial_v2_Event.h"
#include "core/Core.h"
#include "core/audio/AudioManager.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/anim/SkeletonData.h"
#include "engine/ui/Button.h"
#include "events/ChestRewardFlight.h"
#include "events/ChestRewardItem.h"
#include "events/ChestUI.h"
#include "events/EventChestGrants.h"
#include "tutorial/FUESystem.h"
#include "ui/HudParts.h"
#include "ui/IconsAnimationsController.h"
#include "ui/IslandWindows.h"
#include "ui/PopupTemplates.h"
#include "ui/RewardPieces.h"
#include "ui/UIGameController.h"
#include "ui/WindowFrame.h"

namespace {

using Keys = Norvanes::Analytics::BackOfficeAnalytics::Tutorial_v2_Keys;

constexpr const char* kOwner = "[x] UIChestReward >> ";
constexpr const char* kChestSkeleton = "MagicChestOpening";
constexpr const char* kTrigger = "mystery_chest";

// Null while there is no HUD, so callers test the result.
UIGameController* Hud() {
    return UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
}

// The limit is inclusive: with kFunnelOpenings at 1, counts of 0 and 1 send the step and a count
// of 2 does not.
void FunnelStep(const char* step) {
    if (Core::Instance()->StorageController()->Progress()->openedChestCount > UIChestReward::kFunnelOpenings)
        return;
    Core::Instance()->AnalyticsController()->BackOffice()->Tutorial_V2()->SendEvent(step, "", "");
}

}  // namespace

void UIChestReward::BuildTemplate(Engine::GameObject& rootObject, UIChestReward& window) {
    // The template gets kRevealSeconds as well, and Reveal waits by the same constant instead of
    // asking the animation for its length. Changing the constant moves both.
    const EventChestParts parts =
        BuildEventChestWindow(rootObject, window,
                              {kWindowName, "ChestReward.Title", "ChestTap", "MagicChest_Closed",
                               "MagicChest_Open", kChestSkeleton, kChestAnimation, kRevealSeconds},
                              [](UIBaseWindow& self) { static_cast<UIChestReward&>(self).GetReward(); });
    window.chest = parts.chest;
    window._animChest = parts.opening;
    window.root = parts.rewards;
    window._tapOnTheChestText = parts.tapText;
    window._parentForTargetObject = parts.flightParent;
    window._coinPrefab = parts.flyers.coin;
    window._heartPrefab = parts.flyers.heart;
    window._boostersPrefabs.assign(parts.flyers.boosters.begin(), parts.flyers.boosters.end());
}

void UIChestReward::SetData(const std::vector<RewardData>& rewards) {
    // Two copies, because Reveal empties rewardsList after the flight while ApplyGifts still has
    // to read rewardsToApply.
    rewardsList = rewards;
    rewardsToApply = rewards;
}

void UIChestReward::OpenWindow() {
    UIBaseWindow::OpenWindow();
    _alreadyClick = false;
    if (_animChest) {
        if (auto* picture = _animChest->gameObject().GetComponent<Engine::UI::Image>()) {
            // Only the alpha is put back to full; the picture keeps the rest of its colour.
            Engine::Color color = picture->color();
            color.a = 1;
            picture->SetColor(color);
        }
        _animChest->gameObject().SetActive(false);
    }
    SetHudIconsCycle(false);
    // GetReward hides the closed chest and the hint, so a window opened again has to turn them
    // back on.
    if (chest) chest->SetActive(true);
    if (_tapOnTheChestText) _tapOnTheChestText->SetActive(true);
    Engine::Debug::Log(
        EventChestRewardsLine(kOwner + std::string("chest ") +
                                  std::to_string(rewardsList.empty() ? 0 : rewardsList.front().index) + ":",
                              rewardsList));
}

void UIChestReward::GetReward() {
    // Further taps are ignored until OpenWindow resets the flag; otherwise each would start its
    // own Reveal.
    if (_alreadyClick) return;
    _alreadyClick = true;
    FunnelStep(Keys::CHEST_OPEN);
    // The closed chest goes as the opening one appears, so the two pictures do not overlap.
    if (chest) chest->SetActive(false);
    if (_tapOnTheChestText) _tapOnTheChestText->SetActive(false);
    if (_animChest) {
        _animChest->gameObject().SetActive(true);
        _animChest->animationState().SetAnimation(0, kChestAnimation, false);
    }
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlayDefaultUISound(AudioClipType::ChestOpen);
    StartRoutine(Reveal());
}

Engine::Routine UIChestReward::Reveal() {
    co_await Engine::WaitForSeconds(kRevealSeconds);
    if (_animChest) _animChest->gameObject().SetActive(false);
    if (rewardsList.empty()) co_return;
    // The cells are kept in childs until CloseWindow destroys them.
    std::vector<ChestRewardFlight::Reward> flight =
        PlaceEventChestCells(template_, root ? root->transform() : transform(), rewardsList, childs);
    // Sent while rewardsList is still filled, since the event is built from that list.
    SpecialEventAnalytics();
    co_await Engine::WaitForSeconds(kCellsSeconds);
    const ChestRewardFlight::Flyers flyers = EventChestFlyersOf(_coinPrefab, _heartPrefab, _boostersPrefabs);
    const ChestRewardFlight::Timing timing{.boosterCountTail = 0.2f,
                                           .lastRewardWait = 1.15f,
                                           .otherRewardWait = 0.25f,
                                           .punchPlayButtonPoint = true};
    co_await ChestRewardFlight::Fly(*this, std::move(flight), flyers, _parentForTargetObject, timing,
                                    _startedTweens);
    // The flight is over and the shown list is done with; what is to be granted remains in
    // rewardsToApply.
    rewardsList.clear();
    StopRoutine(waitForPlay);
    waitForPlay = StartRoutine(WaitForPlay());
}

Engine::Routine UIChestReward::WaitForPlay() {
    // Granted before the pause, so the rewards do not depend on the window living through it.
    ApplyGifts();
    co_await Engine::WaitForSeconds(kCloseSeconds);
    CloseWindow();
}

void UIChestReward::ApplyGifts() {
    StorageController& storage = *Core::Instance()->StorageController();
    {
        // Lives to the end of the inner braces, so the rewards and the shortened queue are written
        // together, before the funnel step goes out.
        StorageController::DeferredSave save(storage);
        for (const RewardData& reward : rewardsToApply)
            GrantEventChestReward(reward.type, reward.amount, {kTrigger, "rewarded", "location"});
        // Emptied at once, so a second call would find no rewards left to grant.
        rewardsToApply.clear();
        // The opened chest leaves the save in the grants' write.
        ProgressData& progress = *storage.Progress();
        // The opened chest is the first in the queue. With indexes 4 and 5, every saved reward
        // with index 4 is erased and the queue becomes just 5. With an empty queue the saved
        // rewards stay as they are.
        if (!progress.indexes.empty()) {
            // Copied as a value, because the entry itself is erased from the queue below.
            const int opened = progress.indexes.front();
            std::erase_if(progress.rewardsList,
                          [opened](const RewardData& reward) { return reward.index == opened; });
            progress.indexes.erase(progress.indexes.begin());
        }
        storage.SaveAll();
    }
    FunnelStep(Keys::CHEST_GET_REWARD);
}

void UIChestReward::SpecialEventAnalytics() const {
    const ProgressData& progress = *Core::Instance()->StorageController()->Progress();
    std::vector<EventChestSlot> rewards;
    // The shared event takes type and amount only, so the chest's index is left out.
    for (const RewardData& reward : rewardsList) rewards.push_back({reward.type, reward.amount});
    // The difference is the number of levels still to go: 10 to open with 3 done sends 7.
    SendEventChestSpecial("MysteryChest", "reward_received", 1,
                          progress.levelsToOpenChest - progress.currentLevelInChest, rewards);
}

// Reached from WaitForPlay, after the grant. The window's own objects go first, then the HUD is
// given back: icon cycle, chest values, opening guard, tutorial.
void UIChestReward::CloseWindow() {
    for (const auto& cell : childs)
        if (cell) Engine::Destroy(*cell);
    childs.clear();
    Core::Instance()->StorageController()->SaveAll();
    SetHudIconsCycle(true);
    // Comes after ApplyGifts has taken the opened chest from the save. A missing HUD, or one
    // without a chest, is passed over.
    if (UIGameController* hud = Hud(); hud && hud->chest) hud->chest->UpdateValues();
    UIGameController::ReleaseOpeningGuard();
    FUE::FUESystem::StartTutorial(kTutorial, nullptr);
    // The window is destroyed from the base close's callback, not here, so it still exists while
    // the base class is closing it.
    UIBaseWindow::CloseWindow([] { DestroyIslandWindow<UIChestReward>(); });
}
