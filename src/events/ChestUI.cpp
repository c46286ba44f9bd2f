/*
 * Runs the HUD chest from the saved progress: levels fill it, a full count stores a numbered
 * chest, and a tap opens the lowest number. UpdateValues is the central step; it redraws the
 * widget, stores a chest when one is due and ends in ShowFull, which also switches the chest on
 * the island. OpenChest repairs the stored list before it reads from it, and calls UpdateValues
 * again around the opening. Two lists in the progress must agree: `indexes` holds the chest
 * numbers, and each entry of `rewardsList` carries the number of its chest.
 */
#include "events/ChestUI.h"

#include <algorithm>

#include "core/Core.h"
#include "core/interfaces/IIslandScene.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "events/UIChestReward.h"
#include "events/UIMysteriousChestPopup.h"
#include "ui/HudParts.h"
#include "ui/PopupTemplates.h"
#include "ui/RewardPieces.h"
#include "ui/UIGameController.h"

namespace {

constexpr int kCountFont = 40;

StorageController& Storage() {
    return *Core::Instance()->StorageController();
}

ProgressData& Progress() {
    return *Storage().Progress();
}

// A chest may own several rewards; one with its number is enough.
bool HasRewards(const ProgressData& progress, int index) {
    return std::any_of(progress.rewardsList.begin(), progress.rewardsList.end(),
                       [index](const RewardData& reward) { return reward.index == index; });
}

}  // namespace

void ChestUI::Build(Engine::GameObject& widget, ChestUI& chest) {
    chest.group = widget.AddComponent<Engine::UI::CanvasGroup>();
    // The widget's panel takes its taps.
    PopupTemplates::AddPanel(widget, "Chest");
    chest.shine = Child(widget, "Shine", {0, 0.45f}, {1, 1}, {-30, -30}, {30, 30});
    Picture(*chest.shine, "HudChestShine");
    chest.icon = Picture(*Child(widget, "Icon", {0, 0.45f}, {1, 1}), chest.iconName);
    chest.icon->SetPreserveAspect(true);
    Engine::GameObject* bar = Child(widget, "Progress", {0, 0}, {1, 0.45f});
    chest.progress = bar->AddComponent<Engine::UI::Slider>();
    // The slider only displays the progress, so it must not react to input itself.
    chest.progress->SetInteractable(false);
    Engine::UI::Text* word = PopupTemplates::AddLocalizedLabel(*bar, "Word", "Hud.ChestLevels");
    PopupTemplates::Place(word->transform(), {0, 0.55f}, {1, 1});
    PopupTemplates::Style(*word, kCountFont);
    chest.progressText = PopupTemplates::Style(*PopupTemplates::AddLabel(*bar, "Count"), kCountFont);
    PopupTemplates::Place(chest.progressText->transform(), {0, 0}, {1, 0.55f});
    // The widget is the button; its open mark shows while a chest waits.
    widget.AddComponent<Engine::UI::Button>()->onClick().Subscribe([self = Engine::Ref<ChestUI>(&chest)] {
        // The subscription holds a Ref, so a tap after the chest is gone does nothing.
        if (self) self->OpenChest();
    });
    chest.openButton = Child(widget, "Open", {0, 0}, {1, 0.45f});
    Picture(*chest.openButton, "HudChestOpen");
    PopupTemplates::Fill(
        PopupTemplates::AddLocalizedLabel(*chest.openButton, "Label", "Hud.ChestOpen")->transform());
}

void ChestUI::UpdateValues() {
    ProgressData& progress = Progress();
    // A locked chest is made invisible and untouchable through its group rather than deactivated.
    // The return also skips storing a chest and the change of look.
    if (!progress.isChestEnable) {
        if (group) {
            group->SetAlpha(0);
            group->SetBlocksRaycasts(false);
            group->SetInteractable(false);
        }
        return;
    }
    if (icon) icon->SetSprite(iconName);
    if (group) {
        group->SetAlpha(1);
        group->SetBlocksRaycasts(true);
        group->SetInteractable(true);
    }
    if (progressText)
        progressText->SetText(
            Engine::Text::Format("{0}/{1}", progress.currentLevelInChest, progress.levelsToOpenChest));
    // `this->` is needed because the local `progress`, the saved data, hides the slider of the
    // same name.
    if (this->progress) {
        this->progress->SetMinValue(0);
        this->progress->SetMaxValue(static_cast<float>(progress.levelsToOpenChest));
        this->progress->SetValue(static_cast<float>(progress.currentLevelInChest));
    }
    if (progress.currentLevelInChest >= progress.levelsToOpenChest) {
        // With chests 3 and 4 stored the new one is 5; with none stored, 10 levels give 10 / 10 =
        // 1. Taking the last entry relies on the list being in ascending order, which
        // RepairStoredChests restores.
        const int number = progress.indexes.empty() ? progress.currentLevelInChest / kLevelsPerChest
                                                    : progress.indexes.back() + 1;
        progress.indexes.push_back(number);
        progress.currentLevelInChest = 0;
        progress.levelsToOpenChest = kLevelsPerChest;
        // Without the handler the number stays listed with no rewards, until RepairStoredChests
        // drops it.
        if (UIGameController* hud = UIGameController::Instance(); hud && hud->handlers.drawChestRewards)
            hud->handlers.drawChestRewards(number);
        else
            Engine::Debug::LogError("ChestUI >> chest " + std::to_string(number) +
                                    " stored without its rewards: no magic-chest balance");
        // Saved after the number, the reset counter and the handler's work, so that one save
        // covers them together.
        Storage().SaveAll();
        // The text and slider were set above from the full count, so they are set again for the
        // new one.
        if (progressText) progressText->SetText(Engine::Text::Format("0/{0}", progress.levelsToOpenChest));
        if (this->progress) {
            this->progress->SetMaxValue(static_cast<float>(progress.levelsToOpenChest));
            this->progress->SetValue(0);
        }
    }
    Engine::Debug::Log("Rewards COUNT: " + std::to_string(progress.rewardsList.size()));
    // The rewards are checked only now, after the handler has run, so a chest stored in this call
    // can show at once.
    ShowFull(!progress.rewardsList.empty());
}

void ChestUI::FindChestOnLocation() {
    // Once found, the skin is kept and the search is not repeated. While it is missing, each
    // ShowFull looks again.
    if (MistChest) return;
    const IIslandScene* island = Core::Instance()->Service<IIslandScene>();
    Engine::GameObject* skin = island ? island->BuildingSkin(kBuilding, kChestSkin) : nullptr;
    if (!skin) return;
    MistChest = skin;
    Engine::Transform& parts = skin->transform();
    // With fewer than two children neither part is set, and ShowFull then changes only the widget.
    if (parts.childCount() < 2) return;
    chestImage = &parts.GetChild(0)->gameObject();
    chestOnLoc = &parts.GetChild(1)->gameObject();
}

void ChestUI::ShowFull(bool full) {
    if (shine) shine->SetActive(full);
    if (openButton) openButton->SetActive(full);
    if (progress) progress->gameObject().SetActive(!full);
    FindChestOnLocation();
    if (!full) {
        if (chestImage) chestImage->SetActive(true);
        if (chestOnLoc) chestOnLoc->SetActive(false);
        return;
    }
    // A hidden still picture means the animated chest is already on. Stopping here keeps repeated
    // updates from restarting its animation.
    if (!chestImage || !chestImage->activeSelf()) return;
    chestImage->SetActive(false);
    if (!chestOnLoc) return;
    chestOnLoc->SetActive(true);
    if (auto* animation = chestOnLoc->GetComponent<Engine::SkeletonAnimation>())
        animation->animationState().SetAnimation(0, kChestAnimation, true);
}

// Rewards decide which chests exist. With rewards of chests 2, 2 and 3 and the list [3, 5], the
// first pass adds 2 once, the second drops 5, and sorting gives [2, 3]. If any reward is stored,
// the list cannot end up empty, and OpenChest depends on that. Nothing is saved here.
void ChestUI::RepairStoredChests() {
    ProgressData& progress = Progress();
    for (const RewardData& reward : progress.rewardsList) {
        if (std::find(progress.indexes.begin(), progress.indexes.end(), reward.index) !=
            progress.indexes.end())
            continue;
        Engine::Debug::LogError("ChestUI >> chest " + std::to_string(reward.index) +
                                " has rewards but is not listed; it is listed again");
        progress.indexes.push_back(reward.index);
    }
    std::erase_if(progress.indexes, [&progress](int index) {
        if (HasRewards(progress, index)) return false;
        Engine::Debug::LogError("ChestUI >> chest " + std::to_string(index) +
                                " has no rewards; it is dropped");
        return true;
    });
    std::sort(progress.indexes.begin(), progress.indexes.end());
}

void ChestUI::OpenChest() {
    UIGameController* hud = UIGameController::Instance();
    const IIslandScene* island = Core::Instance()->Service<IIslandScene>();
    if (!hud || (island && island->IsQuestRun()) || hud->IsOpeningByButton) return;
    ProgressData& progress = Progress();
    if (progress.rewardsList.empty()) {
        // The flag is raised before the popup opens, to block another opening, and taken back here
        // only when there is no popup.
        hud->IsOpeningByButton = true;
        if (auto* popup = hud->GetWindow<UIMysteriousChestPopup>())
            popup->OpenWindow();
        else
            hud->IsOpeningByButton = false;
        UpdateValues();
        return;
    }
    RepairStoredChests();
    // The rewards are copied out before UpdateValues, which may store a further chest and so
    // change the progress. The first number exists because RepairStoredChests has just run with
    // rewards present.
    std::vector<RewardData> oldest;
    for (const RewardData& reward : progress.rewardsList)
        if (reward.index == progress.indexes.front()) oldest.push_back(reward);
    UpdateValues();
    auto* window = hud->GetWindow<UIChestReward>();
    // Without a window the opening is neither counted nor flagged, and the chest stays stored.
    if (!window) return;
    hud->IsOpeningByButton = true;
    window->SetData(oldest);
    window->OpenWindow();
    ++progress.openedChestCount;
    Storage().SaveAll();
    // The test is for equality, so the handler is called at the tenth opening and not again at the
    // eleventh.
    if (progress.openedChestCount == kRichManOpenings && hud->handlers.chestAchievement)
        hud->handlers.chestAchievement();
    UpdateValues();
}
