#pragma once

#include <functional>

#include "core/content/LevelTaskObject.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"
#include "ui/UIBaseWindow.h"

// The level's goal at its start: the hero plays "Level Start" (the bandit appears first on bandit levels),
// then the panel shows the goal's icon and text for 1.5 s or until a tap, and its close releases the field
// and starts the level's guided tutorial. The field's first build opens it; a retry does not. The HUD makes
// it from its template and destroys it when it has closed.
class UITaskPanelWindow : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UITaskPanelWindow";
    static constexpr float kShowSeconds = 1.5f;
    static constexpr float kSoundVolume = 2;
    using UIBaseWindow::CloseWindow;
    using UIBaseWindow::OpenWindow;

    // The level-start sequence: the hero's (and the bandit's) animation, then Continue.
    void OpenWindow() override;
    // The panel shows the goal with the field held; the close timer starts.
    void Continue();
    void SetTargets(Bubble::Target::TargetType type);
    // A tap: the close timer stops and the panel closes at the end of the frame.
    void CloseWindowByButton() override;
    // The tap's close: the level's tutorial starts and the field is released unless a tutorial took it.
    void CloseWindow() override;
    void DestroyWindow();

    Engine::Ref<Engine::UI::Text> taskDescription;
    Engine::Ref<Engine::GameObject> levelTasksContainer;
    Engine::Ref<Engine::GameObject> levelTaskTemplate;
    Bubble::Target::TargetType targetType = Bubble::Target::TargetType::DestroyAllBubbles;
    Engine::RoutineHandle timer;

private:
    Engine::Routine TimerToClosw(std::function<void()> onComplete);
    Engine::Routine WaitForClose();
    // The level's guided tutorial: main levels and bandit levels have theirs in the core list.
    static void StartLevelTutorial();
    static void ReleaseField(const char* how);
    // A tap's close while the tutorial runs: the tutorial holds the field instead of the panel.
    static void HandFieldToTutorial();
};
