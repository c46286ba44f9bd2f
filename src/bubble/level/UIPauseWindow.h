#pragma once

#include <functional>

#include "core/content/LevelTaskObject.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/UIBaseWindow.h"

// The level's pause window, opened by the HUD's pause button: the level paused, its title and goal row, the
// music and sound switches, Continue, Restart (through the try-again window), Home (through the quit window)
// and, in test builds, a button that completes the level. The HUD makes it from its template and destroys
// it when it has closed.
class UIPauseWindow : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIPauseWindow";
    // The tower of levels' floors, as its title shows them.
    static constexpr int kTowerFloors = 10;
    using UIBaseWindow::CloseWindow;
    using UIBaseWindow::OpenWindow;

    void OpenWindow() override;
    // The title by the running level's kind.
    void SetTittle();
    // One goal row for the goal kind; none for another kind.
    void SetTargets(Bubble::Target::TargetType type);
    void SetTaskPresetToContainer(int id, int count, int need);
    // The switches' handlers: the level's source follows, the choice is stored.
    void MuteSound();
    void MuteMusic();
    // Back to the level: the top panel shown, the header hidden.
    void Continue();
    // Below zero hearts the level ends; otherwise the try-again window takes over after the close.
    void RestartLevel();
    // As Restart, with the quit window.
    void GoToLocation();
    // The test button: the level counts as won, with no rewards, and the island loads.
    void CompleteLevel();
    void CloseWindowByButton() override { Continue(); }
    // Closes and destroys the window at the end of its close.
    void CloseWindow() override;
    void DestroyWindow();

    Engine::Ref<Engine::UI::Text> levelNum;
    Engine::Ref<Engine::GameObject> levelTasksContainer;
    Engine::Ref<Engine::GameObject> levelTaskTemplate;
    // On: music (sound effects) on.
    Engine::Ref<Engine::UI::Toggle> muteMusic;
    Engine::Ref<Engine::UI::Toggle> muteSound;
    Engine::Ref<Engine::GameObject> testButton;

private:
    // The header hidden; below zero hearts the level ends and the island loads, otherwise the window closes
    // and `next` opens at the end of the close.
    void LeaveThrough(std::function<void()> next);
};
