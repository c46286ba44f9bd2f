/*
 * Opens the tower floor's chest, pays out its rewards and moves the player to the next floor.
 * SetData must come before OpenWindow, as it rolls the rewards that the window reports, shows and
 * grants. A tap starts one chain of routines: the chest animation, the reward cells, their flight,
 * the grant with its save, and the close. The grant also resets the floor's progress and level
 * list, which the tower map reads at its next opening.
 */
#include "events/UITowerOfLevelsRewardPopup.h"

#include <memory>
#include <utility>

#include "core/Core.h"
#include "core/audio/AudioManager.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/anim/SkeletonData.h"
#include "engine/ui/Button.h"
#include "events/ChestRewardFlight.h"
#include "events/ChestRewardItem.h"
#include "events/EventChestGrants.h"
#include "events/UITheTowerOfLevelsPopup.h"
#include "ui/IconsAnimationsController.h"
#include "ui/IslandWindows.h"
#include "ui/PopupTemplates.h"
#include "ui/RewardPieces.h"
#include "ui/UIGameController.h"
#include "ui/WindowFrame.h"

namespace {

constexpr const char* kOwner = "[x] UITowerOfLevelsRewardPopup >> ";
constexpr const char* kChestSkeleton = "TowerOfLevelsRewardChest";
constexpr const char* kTrigger = "tower_of_levels";

}  // namespace

void UITowerOfLevelsRewardPopup::BuildTemplate(Engine::GameObject& rootObject,
                                               UITowerOfLevelsRewardPopup& popup) {
    // The shared builder makes the window and wires the chest's tap to GetReward; the lines below
    // only hand its pieces to this popup's fields.
    const EventChestParts parts = BuildEventChestWindow(
        rootObject, popup,
        {kWindowName, "TowerOfLevelsReward.Title", "TowerChestTap", "TowerOfLevels_Chest",
         "TowerOfLevels_ChestOpen", kChestSkeleton, kChestAnimation, kChestSeconds},
        [](UIBaseWindow& self) { static_cast<UITowerOfLevelsRewardPopup&>(self).GetReward(); });
    popup._rewardButton = parts.chest->AddComponent<Engine::UI::CanvasGroup>();
    popup._chestAnimation = parts.opening;
    popup.root = parts.rewards;
    popup._tapOnTheChestText = parts.tapText;
    popup._parentForTargetObject = parts.flightParent;
    popup._coinPrefab = parts.flyers.coin;
    popup._heartPrefab = parts.flyers.heart;
    popup._boostersPrefabs.assign(parts.flyers.boosters.begin(), parts.flyers.boosters.end());
}

void UITowerOfLevelsRewardPopup::SetData() {
    // The upper end is left out of the draw, so the + 1 lets kMostRoll itself come up.
    SetData(Engine::Random::Range(0, kMostRoll + 1));
}

// Looks up the rewards for a given roll, so a caller can also ask for a fixed one. Without a
// balance the list is emptied, which keeps rewards from an earlier roll from being paid again.
void UITowerOfLevelsRewardPopup::SetData(int roll) {
    _random = roll;
    const auto balance = Core::Instance()->AssetBundlesLoader()->Get_TowerOfLevelsBalance(
        "BalanceSettings", "TowerOfLevels_Balance");
    if (!balance) {
        Engine::Debug::LogError(kOwner +
                                std::string("no balance \"TowerOfLevels_Balance\": the chest is empty"));
        _rewards.clear();
        return;
    }
    _rewards = balance->Get_Reward(_random);
}

void UITowerOfLevelsRewardPopup::OpenWindow() {
    UIBaseWindow::OpenWindow();
    // Both flags are reset here so that a reused window accepts a tap and grants again.
    _alreadyClicked = false;
    _granted = false;
    if (_chestAnimation) _chestAnimation->gameObject().SetActive(false);
    if (_rewardButton) _rewardButton->gameObject().SetActive(true);
    if (_tapOnTheChestText) _tapOnTheChestText->SetActive(true);
    SetHudIconsCycle(false);
    Engine::Debug::Log(
        EventChestRewardsLine(kOwner + std::string("roll ") + std::to_string(_random) + ":", _rewards));
}

void UITowerOfLevelsRewardPopup::GetReward() {
    // Further taps are ignored until the next opening, so a second chain cannot start while the
    // first runs.
    if (_alreadyClicked) return;
    _alreadyClicked = true;
    if (_tapOnTheChestText) _tapOnTheChestText->SetActive(false);
    StartRoutine(ChestAnimationRoutine());
}

Engine::Routine UITowerOfLevelsRewardPopup::ChestAnimationRoutine() {
    float length = 0;
    if (_chestAnimation) {
        _chestAnimation->gameObject().SetActive(true);
        if (auto entry = _chestAnimation->animationState().SetAnimation(0, kChestAnimation, false))
            length = entry->duration();
    }
    // The closed chest's picture is hidden once the animated one is on, so the two do not show
    // together.
    if (_rewardButton) _rewardButton->gameObject().SetActive(false);
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlayDefaultUISound(AudioClipType::ChestOpen);
    co_await Engine::WaitForSeconds(length);
    if (_chestAnimation) _chestAnimation->gameObject().SetActive(false);
    // The cells go under root, or under the window itself if root is not set, and are kept in
    // _childs for CloseWindowEvents to destroy.
    std::vector<ChestRewardFlight::Reward> flight =
        PlaceEventChestCells(template_, root ? root->transform() : transform(), _rewards, _childs);
    co_await Engine::WaitForSeconds(kCellsSeconds);
    const ChestRewardFlight::Flyers flyers = EventChestFlyersOf(_coinPrefab, _heartPrefab, _boostersPrefabs);
    const ChestRewardFlight::Timing timing{
        .boosterCountTail = 0, .lastRewardWait = 1, .otherRewardWait = 0.25f, .punchPlayButtonPoint = false};
    co_await ChestRewardFlight::Fly(*this, std::move(flight), flyers, _parentForTargetObject, timing,
                                    _startedTweens);
    // An earlier wait is stopped before its handle is replaced, so that two waits do not both
    // close the window.
    StopRoutine(_waitForPlay);
    _waitForPlay = StartRoutine(WaitForPlay());
}

Engine::Routine UITowerOfLevelsRewardPopup::WaitForPlay() {
    // The grant comes before the wait, so the rewards and the new floor are already saved when the
    // close begins.
    ApplyGifts();
    co_await Engine::WaitForSeconds(kCloseSeconds);
    if (OnCloseWindowOpenOtherWindow)
        CloseWindow(OnCloseWindowOpenOtherWindow);
    else
        CloseWindow();
}

// Pays the rewards and completes the floor at most once per opening. An empty reward list still
// moves the player to the next floor.
void UITowerOfLevelsRewardPopup::ApplyGifts() {
    if (_granted) return;
    std::vector<EventChestSlot> slots;
    for (const TowerOfLevelsReward& reward : _rewards) slots.push_back({reward.type, reward.amount});
    const ProgressData& saved = *Core::Instance()->StorageController()->Progress();
    // The event goes out before the progress is reset, because it reports the levels left from the
    // old value.
    SendEventChestSpecial(
        UITheTowerOfLevelsPopup::kTaskId, "reward_received", UITheTowerOfLevelsPopup::kTypeId,
        ProgressData::TowerOfLevels_MaxLevelsInFloor - saved.TowerOfLevels_CurrentProgress, slots);
    StorageController& storage = *Core::Instance()->StorageController();
    // The deferral spans the grants and the floor change, so that rewards are not written without
    // the floor they complete.
    StorageController::DeferredSave save(storage);
    for (const TowerOfLevelsReward& reward : _rewards)
        GrantEventChestReward(reward.type, reward.amount, {kTrigger, "received", "event"});
    // The floor is complete in the grants' write.
    ProgressData& progress = *storage.Progress();
    // Floor 4 with 10 wins becomes floor 5 with none. Clearing the numbers makes the map's Play
    // button draw a new list.
    ++progress.TowerOfLevels_CurrentFloor;
    progress.TowerOfLevels_Numbers.clear();
    progress.TowerOfLevels_CurrentProgress = 0;
    storage.SaveAll();
    _granted = true;
}

// Cleans up what one opening left behind: the cells are destroyed, and both lists are emptied so
// the next opening starts without them.
void UITowerOfLevelsRewardPopup::CloseWindowEvents() {
    for (const auto& cell : _childs)
        if (cell) Engine::Destroy(*cell);
    _childs.clear();
    _rewards.clear();
    Core::Instance()->StorageController()->SaveAll();
}

void UITowerOfLevelsRewardPopup::CloseWindow() {
    CloseWindow(std::function<void()>{});
}

// Both closes come through here, so CloseWindowEvents is handed over as the cleanup whether or not
// another window is to follow.
void UITowerOfLevelsRewardPopup::CloseWindow(std::function<void()> onComplete) {
    CloseGrantedChestWindow(
        *this, kOwner, [this] { CloseWindowEvents(); }, std::move(onComplete));
}
