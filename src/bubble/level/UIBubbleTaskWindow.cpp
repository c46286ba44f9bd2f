/*
 * Shows the player's current main level and starts it on request. OpenWindow loads the task named
 * after the level number, and StartLevel hands a static callback to TryStartGame and closes the
 * window. The callback marks the run as a main level, starts it and then checks whether the
 * tutorial funnel is over.
 */
#include "bubble/level/UIBubbleTaskWindow.h"

#include <string>

#include "bubble/level/LevelReports.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/localization/Language.h"
#include "core/player_data/StorageController.h"
#include "engine/Text.h"
#include "journal/UIQuestJournalWindow.h"
#include "ui/UIGameController.h"

void UIBubbleTaskWindow::OpenWindow(std::function<void()> onComplete) {
    if (Core::HasInstance()) {
        // Controllers that are already set are kept. Without Core and without a preset controller
        // the level is 0.
        if (!_gameController) _gameController = Core::Instance()->GameController();
        if (!_storageController) _storageController = Core::Instance()->StorageController();
    }
    const int level = _gameController ? _gameController->GetBubblesLevel() : 0;
    if (LevelNum)
        LevelNum->SetText(Engine::Text::Format(Language::Get("ResolveConfirmation.Level", "Common"), level));
    LoadTask("MainLevelTasks", std::to_string(level));
    SetConfetti();
    UIBaseWindow::OpenWindow(std::move(onComplete));
    // taskObject is read only after ShowTask has succeeded; otherwise targetType keeps its earlier
    // value.
    if (ShowTask(true)) targetType = taskObject->type;
}

void UIBubbleTaskWindow::StartLevel() {
    // The callback is static, so it does not depend on this window, which closes right after.
    if (taskObject && _gameController)
        _gameController->TryStartGame(&UIBubbleTaskWindow::Callback_CanStartBubbleLevel);
    CloseWindow();
}

void UIBubbleTaskWindow::Callback_CanStartBubbleLevel() {
    Core* core = Core::Instance();
    GameController* game = core->GameController();
    core->isAdvancedLevels = false;
    game->LevelType = AdvancedType::Default;
    game->LevelId = game->GetBubblesLevel();
    game->StartBubbleLevel();
    Check_Tutorial_V2_End();
}

void UIBubbleTaskWindow::Check_Tutorial_V2_End() {
    StorageController* storage = Core::Instance()->StorageController();
    ProgressData* progress = storage->Progress();
    // Levels 10 and 12 pass without a report. At 11 the flag is set and saved even when there is
    // no analytics, so later starts stop here.
    if (progress->BubblesLevel != 11 || progress->Analytics_IsTutorial_V2_End) return;
    if (auto* analytics = LevelReports::Analytics()) analytics->TutorialFinished();
    progress->Analytics_IsTutorial_V2_End = true;
    storage->SaveAll();
}

void UIBubbleTaskWindow::CloseWindow() {
    if (UIGameController* windows = UIGameController::Instance()) {
        if (auto* journal = windows->GetWindow<UIQuestJournalWindow>())
            journal->IsTaskForLevelWindowOpen = false;
        windows->IsOpeningByButton = false;
        windows->ShowHUD();
    }
    UIBaseWindow::CloseWindow([this] { DestroyWindow(); });
}

void UIBubbleTaskWindow::DestroyWindow() {
    if (UIGameController* windows = UIGameController::Instance())
        windows->DestroyWindow<UIBubbleTaskWindow>();
}
