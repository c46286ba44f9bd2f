/*
 * Fills, opens and closes the window shown before a level of a drakkar or market pack, and hands
 * the chosen level to the game. SetData_Drakkar or SetData_Market has to run before OpenWindow,
 * because the pack id, level and kind they store make up the path of the task. Play copies the
 * same values into GameController, and Callback_CanStartBubbleLevel then sets the mode and starts
 * the level, either at once or by way of the offer of more lives.
 */
#include "bubble/level/UIAdvancedTaskForLevelWindow.h"

#include <string>

#include "core/Core.h"
#include "core/GameController.h"
#include "core/interfaces/IGameAnalytics.h"
#include "core/interfaces/IIslandScene.h"
#include "core/localization/Language.h"
#include "core/player_data/StorageController.h"
#include "engine/Text.h"
#include "ui/UIGameController.h"

void UIAdvancedTaskForLevelWindow::SetData(int levelPackId, int toPlay, int bubblelevelsCount,
                                           AdvancedType type, int shownLevel) {
    // The fields are filled even when there is no title to write. shownLevel goes into the title
    // only, while toPlay names the task and is the level handed over by Play.
    idOfTrick = levelPackId;
    targetType = type;
    levelToPlay = toPlay;
    _currentAdvancedLevelsCount = bubblelevelsCount;
    if (title)
        title->SetText(Engine::Text::Format(Language::Get("AnvancedGoalsPopup.Title", "UI"), shownLevel,
                                            bubblelevelsCount));
}

void UIAdvancedTaskForLevelWindow::SetData_Drakkar(int levelPackId, int currLevel, int toPlay,
                                                   int bubblelevelsCount, AdvancedType type) {
    SetData(levelPackId, toPlay, bubblelevelsCount, type, currLevel);
}

void UIAdvancedTaskForLevelWindow::SetData_Market(int levelPackId, int marketLevel, int currLevel, int toPlay,
                                                  int bubblelevelsCount, AdvancedType type) {
    SetData(levelPackId, toPlay, bubblelevelsCount, type, currLevel + 1);
    _currentMarketLevel = marketLevel;
}

void UIAdvancedTaskForLevelWindow::OpenWindow() {
    // The streak ends on opening, not in Play, so closing the window without playing ends it too.
    if (Core::HasInstance()) Core::Instance()->StorageController()->Progress()->WinningStreak = 0;
    SetConfetti();
    const std::string name = std::to_string(levelToPlay);
    // With idOfTrick 2, _currentMarketLevel 3 and levelToPlay 4, a market level loads the task "4"
    // from "MarketLevelTask/2/3"; a drakkar level has no market part and would load it from
    // "DrakkarLevelTask/2".
    if (targetType == AdvancedType::Drakkar) {
        LoadTask("DrakkarLevelTask/" + std::to_string(idOfTrick), name);
    } else if (targetType == AdvancedType::Market) {
        LoadTask("MarketLevelTask/" + std::to_string(idOfTrick) + "/" + std::to_string(_currentMarketLevel),
                 name);
    }
    ShowTask(false);
    UIBaseWindow::OpenWindow();
}

void UIAdvancedTaskForLevelWindow::Play() {
    CloseWindow();
    if (!Core::HasInstance()) return;
    Core* core = Core::Instance();
    GameController* game = core->GameController();
    // Written before the hearts are checked, so the level is in place whichever branch below
    // starts it.
    game->advancedLevelNum = levelToPlay;
    game->idOfTrick = idOfTrick;
    game->CurrentAdvancedLevelsCount = _currentAdvancedLevelsCount;
    // The lambdas below take this copy instead of the window, which is closing and may be
    // destroyed before they run.
    const AdvancedType type = targetType;
    // Endless hearts count as a heart, as they do for a main level.
    if (game->GetHearts() >= 1 || core->StorageController()->Progress()->dayBonus_IsEndlessHearts) {
        Callback_CanStartBubbleLevel(type);
    } else if (IIslandScene* island = core->Service<IIslandScene>()) {
        island->OfferMoreLives([type] {
            Core::Instance()->GameController()->TryStartGame([type] { Callback_CanStartBubbleLevel(type); });
        });
    }
}

void UIAdvancedTaskForLevelWindow::Callback_CanStartBubbleLevel(AdvancedType type) {
    Core* core = Core::Instance();
    GameController* game = core->GameController();
    // The flag and the kind are set before StartBubbleLevel. Without analytics LevelId keeps the
    // value it had.
    core->isAdvancedLevels = true;
    game->LevelType = type;
    if (IGameAnalytics* analytics = core->Service<IGameAnalytics>())
        game->LevelId = analytics->LevelIdByLevelType();
    game->StartBubbleLevel();
}

void UIAdvancedTaskForLevelWindow::CloseWindowByButton() {
    // Play calls CloseWindow directly, so the bottom elements are brought back on this way out
    // only.
    CloseWindow();
    if (UIGameController* windows = UIGameController::Instance()) windows->ShowBottomElements();
}

void UIAdvancedTaskForLevelWindow::CloseWindow() {
    UIBaseWindow::CloseWindow([this] { DestroyWindow(); });
}

void UIAdvancedTaskForLevelWindow::DestroyWindow() {
    if (UIGameController* windows = UIGameController::Instance())
        windows->DestroyWindow<UIAdvancedTaskForLevelWindow>();
}
