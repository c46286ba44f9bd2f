/*
 * Swaps the HUD's play button for the tower's button once the player has passed the last bubbles
 * level. Build leaves it hidden, Init fetches the controllers, and CheckEnabled then picks the
 * button to show, counts a tower level just won and starts the introduction the first time.
 * Progress changes are saved as they are made, and a tap opens the tower's map.
 */
#include "events/UIAllLevelCompleteButton.h"

#include "core/Core.h"
#include "core/GameController.h"
#include "core/interfaces/IIslandScene.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "engine/ui/Button.h"
#include "events/EventChestGrants.h"
#include "events/UITheTowerOfLevelsPopup.h"
#include "ui/HudParts.h"
#include "ui/PopupTemplates.h"
#include "ui/RewardPieces.h"
#include "ui/UIGameController.h"

namespace {

// Canvas units: the button's width, as the play button's.
constexpr float kWidth = 420;

}  // namespace

void UIAllLevelCompleteButton::Build(Engine::GameObject& object, UIAllLevelCompleteButton& button) {
    PopupTemplates::Place(object.transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                          {-kWidth / 2, -HudParts::kButton / 2}, {kWidth / 2, HudParts::kButton / 2});
    button._group = object.AddComponent<Engine::UI::CanvasGroup>();
    Engine::GameObject* tap = Child(object, "TowerButton", {0, 0}, {1, 1});
    PopupTemplates::AddPanel(*tap, "TowerButton");
    tap->AddComponent<Engine::UI::Button>()->onClick().Subscribe(
        [self = Engine::Ref<UIAllLevelCompleteButton>(&button)] {
            if (self) self->ClickOnButton();
        });
    button.icon = Picture(*Child(*tap, "Icon", {0, 0}, {0.3f, 1}, {10, 10}, {0, -10}), button.iconName);
    button.icon->SetPreserveAspect(true);
    Engine::UI::Text* label = PopupTemplates::AddLocalizedLabel(*tap, "Label", "Hud.TowerOfLevels");
    PopupTemplates::Place(label->transform(), {0.3f, 0}, {1, 1});
    PopupTemplates::Style(*label, HudParts::kFont);
    button.Hide();
}

void UIAllLevelCompleteButton::Init() {
    if (_isWasInited) return;
    _isWasInited = true;
    _gameController = Core::Instance()->GameController();
    _storageController = Core::Instance()->StorageController();
}

bool UIAllLevelCompleteButton::IsNeedShow_TowerOfLevels() const {
    // Strictly greater: with a maximum of 100, level 100 still shows the play button and 101 the
    // tower's. Before Init the controller is null and the answer is false.
    return _gameController &&
           _gameController->GetBubblesLevel() > _gameController->GameSettings().maxBubblesLevel;
}

void UIAllLevelCompleteButton::CheckEnabled() {
    if (!_isWasInited) return;
    if (!IsNeedShow_TowerOfLevels()) {
        Hide();
        return;
    }
    Show();
    // The won level is counted before the first-time step, whose report subtracts the current
    // progress and so includes that win.
    CheckTowerOfLevelsProgress();
    Check_ShowingTowerOfLevels_FirstTime();
}

void UIAllLevelCompleteButton::Show() {
    if (icon) icon->SetSprite(iconName);
    if (_basicButton) _basicButton->SetActive(false);
    if (_group) {
        _group->SetAlpha(1);
        _group->SetBlocksRaycasts(true);
        _group->SetInteractable(true);
    }
}

void UIAllLevelCompleteButton::Hide() {
    if (_basicButton) _basicButton->SetActive(true);
    if (_group) {
        _group->SetAlpha(0);
        _group->SetBlocksRaycasts(false);
        _group->SetInteractable(false);
    }
}

bool UIAllLevelCompleteButton::IsCompletedLevel() const {
    // Uses the controller untested: CheckEnabled gets here only after IsNeedShow_TowerOfLevels has
    // found it set.
    return _gameController->GetWinningStreakValue() > 0 &&
           _gameController->LevelType == AdvancedType::TheTowerOfLevels;
}

void UIAllLevelCompleteButton::CheckTowerOfLevelsProgress() {
    if (!IsCompletedLevel()) return;
    ProgressData* progress = _storageController->Progress();
    // The streak's reset and the new progress go into the same save, so neither is stored without
    // the other.
    progress->WinningStreak = 0;
    ++progress->TowerOfLevels_CurrentProgress;
    _storageController->SaveAll();
}

void UIAllLevelCompleteButton::Check_ShowingTowerOfLevels_FirstTime() {
    ProgressData* progress = _storageController->Progress();
    if (progress->TowerOfLevels_IsQuestShowed) return;
    StartRoutine(ActivateCutScene());
    // Marked as shown when the routine starts, not when the scene has played, so a further
    // CheckEnabled during the delay doesn't start it twice.
    progress->TowerOfLevels_IsQuestShowed = true;
    _storageController->SaveAll();
    SpecialEventAnalytics();
}

Engine::Routine UIAllLevelCompleteButton::ActivateCutScene() {
    co_await Engine::WaitForSeconds(kCutSceneDelay);
    // The island is looked up after the wait, so the scene runs on the one present then, or not at
    // all if there is none.
    if (IIslandScene* island = Core::Instance()->Service<IIslandScene>())
        island->RunCutScene(TOWER_OF_LEVEL_SO_NAME);
}

void UIAllLevelCompleteButton::ClickOnButton() {
    UIGameController* hud = UIGameController::Instance();
    if (!hud || hud->IsOpeningByButton) return;
    // The journal handler is optional, and the journal is closed only when completely open, not in
    // the middle of its animation.
    if (hud->handlers.journal)
        if (UIBaseWindow* journal = hud->handlers.journal(); journal && journal->IsWindowCompletelyOpen())
            journal->CloseWindow();
    hud->IsOpeningByButton = true;
    hud->HideHUD();
    if (auto* map = hud->GetWindow<UITheTowerOfLevelsPopup>()) map->OpenWindow();
}

void UIAllLevelCompleteButton::SpecialEventAnalytics() const {
    const ProgressData* progress = _storageController->Progress();
    // Reports the levels left on the floor: with 3 won, the floor's maximum minus 3. There are no
    // rewards yet, and the level is left to its default.
    SendEventChestSpecial(
        UITheTowerOfLevelsPopup::kTaskId, "update", UITheTowerOfLevelsPopup::kTypeId,
        ProgressData::TowerOfLevels_MaxLevelsInFloor - progress->TowerOfLevels_CurrentProgress, {});
}
