/*
 * Carries one siege chest from the choice of its pack to the saved grant and the close. SetData
 * must run before OpenWindow, which relies on the chosen index and pack; the tap then starts a
 * chain of routines: opening animation, reward cells, flight, grant, pause, close. The pack stays
 * in one list the whole way, so the cells, the grant and the analytics agree on it. Two flags
 * guard the chain, one against a second tap and one against a second grant. Siege progress is
 * changed in two places: the grant marks the chest, and the close resets the run once both chests
 * are marked.
 */
#include "events/UIBanditRewardPopup.h"

#include <algorithm>
#include <utility>

#include "analytics/QuestAnalytics.h"
#include "analytics/backoffice/Quest_Event.h"
#include "core/Core.h"
#include "core/audio/AudioManager.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/model/GameRewardsNames.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "events/ChestRewardFlight.h"
#include "events/ChestRewardItem.h"
#include "events/EventChestGrants.h"
#include "events/UIEventSiegePopup.h"
#include "ui/IslandWindows.h"
#include "ui/UIGameController.h"

namespace {

constexpr const char* kOwner = "[x] UIBanditRewardPopup >> ";
constexpr const char* kTrigger = "attack_on_the_village";
constexpr const char* kChestSkeletons[] = {"SiegeRewardChestThird", "SiegeRewardChestFifth"};

// A chest's tap target shown and taking taps, or hidden and letting them through.
void ShowTapTarget(Engine::UI::CanvasGroup* target, bool shown) {
    if (!target) return;
    target->SetAlpha(shown ? 1.0f : 0.0f);
    target->SetBlocksRaycasts(shown);
    if (auto* button = target->GetComponent<Engine::UI::Button>()) button->SetInteractable(shown);
}

// The types ApplyGifts passes on to the grant. An entry of another type is skipped there, while
// the rest of the pack is still granted.
bool Grantable(const std::string& type) {
    using namespace GameRewardsNames;
    return type == COINS || type == BOOSTER_A || type == BOOSTER_B || type == BOOSTER_C;
}

}  // namespace

void UIBanditRewardPopup::BuildTemplate(Engine::GameObject& rootObject, UIBanditRewardPopup& popup) {
    // One handler serves both chests: GetReward goes by currentChestIndex, not by which target was
    // tapped.
    const auto onTap = [](UIBaseWindow& self) { static_cast<UIBanditRewardPopup&>(self).GetReward(); };
    const EventChestParts parts =
        BuildEventChestWindow(rootObject, popup,
                              {kWindowName, "SiegeReward.Title", "ChestTap", "Siege_ChestThird",
                               "Siege_ChestThirdOpen", kChestSkeletons[0], kChestAnimation, kChestSeconds},
                              onTap);
    const EventChest fifth =
        AddEventChest(rootObject, popup,
                      {kWindowName, "SiegeReward.Title", "ChestTap", "Siege_ChestFifth",
                       "Siege_ChestFifthOpen", kChestSkeletons[1], kChestAnimation, kChestSeconds},
                      onTap);
    // The order here is the meaning of currentChestIndex: 0 is the third level's chest, 1 the
    // fifth's. The animations and the tap targets are both filled from it, so they stay in step.
    const std::array<EventChest, 2> chests{EventChest{parts.chest, parts.opening}, fifth};
    for (std::size_t k = 0; k < chests.size(); ++k) {
        popup._chestAnimations[k] = chests[k].opening;
        // Both wait hidden for SetData to choose one.
        popup._rewardButtons[k] = chests[k].chest->AddComponent<Engine::UI::CanvasGroup>();
        ShowTapTarget(popup._rewardButtons[k].Get(), false);
    }
    popup.root = parts.rewards;
    popup._tapOnTheChestText = parts.tapText;
    popup._parentForRewardTarget = parts.flightParent;
    popup._coinPrefab = parts.flyers.coin;
    popup._heartPrefab = parts.flyers.heart;
    popup._boostersPrefabs.assign(parts.flyers.boosters.begin(), parts.flyers.boosters.end());
}

void UIBanditRewardPopup::SetData(int level) {
    if (level != REWARD_LEVEL_A && level != REWARD_LEVEL_B) return;
    const auto balance = Core::Instance()->AssetBundlesLoader()->Get_AssaultOnVillageBalance(
        "BalanceSettings", "AssaultOnVillage_Balance");
    // Level 3 gives index 0 and level 5 gives index 1; the index then selects the tap target, the
    // animation and the completion flag.
    currentChestIndex = level == REWARD_LEVEL_A ? 0 : 1;
    // Shown before the balance is checked, so that a chest without a pack can still be tapped.
    // Without a tap the grant would not run, and the window waits for the grant before it closes.
    ShowTapTarget(_rewardButtons[static_cast<std::size_t>(currentChestIndex)].Get(), true);
    if (!balance) {
        Engine::Debug::LogError(kOwner +
                                std::string("no balance \"AssaultOnVillage_Balance\": the chest is empty"));
        rewards.clear();
        return;
    }
    // The pack is taken from the balance here and kept until the close. Asking again later could
    // give a pack other than the one shown.
    rewards = currentChestIndex == 0 ? balance->Get_RewardThird() : balance->Get_RewardFifth();
}

void UIBanditRewardPopup::OpenWindow() {
    UIBaseWindow::OpenWindow();
    StorageController& storage = *Core::Instance()->StorageController();
    // Saved before the tap, so the flag survives if the game ends between this opening and the
    // grant. ApplyGifts clears it.
    storage.Progress()->isBanditRewardWaiting = true;
    storage.SaveAll();
    if (_tapOnTheChestText) _tapOnTheChestText->SetActive(true);
    // The opening animations stay hidden until the tap; ChestAnimationRoutine turns on the chosen
    // one.
    for (const auto& chest : _chestAnimations)
        if (chest) chest->gameObject().SetActive(false);
    SetHudIconsCycle(false);
    // Both guards are reset, so a window opened again takes a new tap and a new grant.
    alreadyClick = false;
    _granted = false;
    const std::string pack = rewards.empty() ? std::string("no pack") : rewards.front().ID;
    Engine::Debug::Log(EventChestRewardsLine(
        kOwner + std::string(currentChestIndex == 0 ? "third" : "fifth") + " chest " + pack + ":", rewards));
}

void UIBanditRewardPopup::GetReward() {
    // The animation and the flight run for some time after the tap; a second tap must not start a
    // second chain.
    if (alreadyClick) return;
    alreadyClick = true;
    if (_tapOnTheChestText) _tapOnTheChestText->SetActive(false);
    StartRoutine(ChestAnimationRoutine(currentChestIndex));
}

Engine::Routine UIBanditRewardPopup::ChestAnimationRoutine(int index) {
    const std::size_t k = static_cast<std::size_t>(index);
    // Stays 0 without a skeleton or an animation entry; the wait below is then for zero seconds
    // and the chain goes on to the cells.
    float length = 0;
    if (_chestAnimations[k]) {
        _chestAnimations[k]->gameObject().SetActive(true);
        if (auto entry = _chestAnimations[k]->animationState().SetAnimation(0, kChestAnimation, false))
            length = entry->duration();
    }
    ShowTapTarget(_rewardButtons[k].Get(), false);
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlayDefaultUISound(AudioClipType::ChestOpen);
    co_await Engine::WaitForSeconds(length);
    if (_chestAnimations[k]) _chestAnimations[k]->gameObject().SetActive(false);
    // The placed cells are kept in childs, which CloseWindowEvents destroys. The pack itself is
    // left as it is, since ApplyGifts still needs it.
    std::vector<ChestRewardFlight::Reward> flight =
        PlaceEventChestCells(template_, root ? root->transform() : transform(), rewards, childs);
    co_await Engine::WaitForSeconds(kCellsSeconds);
    const ChestRewardFlight::Flyers flyers = EventChestFlyersOf(_coinPrefab, _heartPrefab, _boostersPrefabs);
    const ChestRewardFlight::Timing timing{.boosterCountTail = 0.2f,
                                           .lastRewardWait = 1,
                                           .otherRewardWait = 0.25f,
                                           .punchPlayButtonPoint = false};
    // The routine resumes here when the flight has ended, so the grant follows the last flyer.
    co_await ChestRewardFlight::Fly(*this, std::move(flight), flyers, _parentForRewardTarget, timing,
                                    _startedTweens);
    // Drops an earlier pending close, so that a single WaitForPlay is left running.
    StopRoutine(waitForPlay);
    waitForPlay = StartRoutine(WaitForPlay());
}

Engine::Routine UIBanditRewardPopup::WaitForPlay() {
    // The grant comes before the pause: if the window goes away while waiting, the rewards are
    // already saved.
    ApplyGifts();
    co_await Engine::WaitForSeconds(kCloseSeconds);
    // Read before the close, because CloseWindowEvents may set the progress back to 0. With
    // progress 3 the test 3 >= 5 fails and the map is opened after the close; with 5 the window
    // just closes.
    if (Core::Instance()->StorageController()->Progress()->AssaultOnTheVillage_CurrentProgress >=
        REWARD_LEVEL_B)
        CloseWindow();
    else
        CloseWindow(&UIBanditRewardPopup::OpenEventSiegePopup);
}

void UIBanditRewardPopup::ApplyGifts() {
    if (_granted) return;
    StorageController& storage = *Core::Instance()->StorageController();
    // Holds back the saves made while granting, so that rewards, chest mark and cleared waiting
    // flag are written together. A file with just some of them could give the chest twice or lose
    // its rewards.
    StorageController::DeferredSave save(storage);
    ProgressData& progress = *storage.Progress();
    // The chest shown is the one taken, whatever the flags say.
    if (currentChestIndex == 0)
        progress.AssaultOnTheVillage_IsThirdLevelCompleted = true;
    else
        progress.AssaultOnTheVillage_IsFifthLevelCompleted = true;
    for (const BanditReward& reward : rewards)
        if (Grantable(reward.type))
            GrantEventChestReward(reward.type, reward.amount, {kTrigger, "rewarded", "event"});
    progress.isBanditRewardWaiting = false;
    storage.SaveAll();
    // Stays set until the next OpenWindow, so a repeated call returns at the top.
    _granted = true;
    EventQuestAnalytics();
}

void UIBanditRewardPopup::EventQuestAnalytics() const {
    // Reports the first coin entry with its ID. A pack of 50 coins and a booster sends that ID
    // with 50; a pack without coins sends an empty value.
    const auto coins = std::find_if(rewards.begin(), rewards.end(), [](const BanditReward& reward) {
        return reward.type == GameRewardsNames::COINS;
    });
    std::optional<Norvanes::Analytics::SiegeCoins> first;
    if (coins != rewards.end()) first = Norvanes::Analytics::SiegeCoins{coins->ID, coins->amount};
    Norvanes::Analytics::EventQuestAnalytics_Siege(
        Norvanes::Analytics::BackOfficeAnalytics::QuestTaskActionIDs::PASSED, first);
}

// Uses nothing of this window, so it can serve as the callback that runs after the close. Without
// a HUD or a map window nothing opens.
void UIBanditRewardPopup::OpenEventSiegePopup() {
    UIGameController* hud = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
    if (auto* map = hud ? hud->GetWindow<UIEventSiegePopup>() : nullptr) map->OpenWindow();
}

void UIBanditRewardPopup::CloseWindowEvents() {
    StorageController& storage = *Core::Instance()->StorageController();
    ProgressData& progress = *storage.Progress();
    // The run ends when both chests are marked. After the third chest alone the block is skipped,
    // and the progress stays where it is for the levels up to the fifth.
    if (progress.AssaultOnTheVillage_IsThirdLevelCompleted &&
        progress.AssaultOnTheVillage_IsFifthLevelCompleted) {
        const int day = progress.AssaultOnTheVillage_CurrentDayInAssault;
        if (!Engine::PlayerPrefs::HasKey(kEventKey) || Engine::PlayerPrefs::GetInt(kEventKey) != day)
            Engine::PlayerPrefs::SetInt(kEventKey, day + 1);
        progress.AssaultOnTheVillage_CurrentProgress = 0;
        progress.AssaultOnTheVillage_IsThirdLevelCompleted = false;
        progress.AssaultOnTheVillage_IsFifthLevelCompleted = false;
    }
    // A cell may already be gone by now, so each reference is tested before it is destroyed.
    for (const auto& cell : childs)
        if (cell) Engine::Destroy(*cell);
    storage.SaveAll();
    childs.clear();
    rewards.clear();
}

void UIBanditRewardPopup::CloseWindow() {
    // Forwards an empty callback, so both forms of closing pass through the same check and the
    // same clean-up.
    CloseWindow(std::function<void()>{});
}

void UIBanditRewardPopup::CloseWindow(std::function<void()> onComplete) {
    // CloseWindowEvents is handed over and not called here, so a refused close leaves the cells,
    // the pack and the siege progress untouched.
    CloseGrantedChestWindow(
        *this, kOwner, [this] { CloseWindowEvents(); }, std::move(onComplete));
}
