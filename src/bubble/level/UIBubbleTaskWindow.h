#pragma once

#include <functional>

#include "bubble/level/UITaskWindowBase.h"

class GameController;
class StorageController;

// The island's window before the next main level: its number, goal and difficulty, and the play button that
// starts it. Destroyed when it has closed.
class UIBubbleTaskWindow : public UITaskWindowBase {
public:
    static constexpr const char* kWindowName = "UIBubbleTaskWindow";

    using UIBaseWindow::CloseWindow;
    using UIBaseWindow::OpenWindow;
    void OpenWindow() override { OpenWindow(std::function<void()>()); }
    // Shows the next main level's number and its task, then opens.
    void OpenWindow(std::function<void()> onComplete) override;
    // The play button: starts the level when a heart allows it (or the player takes more lives), and
    // closes the window either way. A level without a task asset starts nothing.
    void StartLevel();
    // Releases the island's opening guards, shows the HUD and closes.
    void CloseWindow() override;
    // Starts the player's main level; at level 11 the first-run funnel ends, once per save.
    static void Callback_CanStartBubbleLevel();
    static void Check_Tutorial_V2_End();
    void DestroyWindow();

    Engine::Ref<Engine::UI::Text> LevelNum;
    Bubble::Target::TargetType targetType = Bubble::Target::TargetType::DestroyAllBubbles;
    GameController* _gameController = nullptr;
    StorageController* _storageController = nullptr;
};
