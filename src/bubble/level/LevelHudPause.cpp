/*
 * Registers the task panel, pause window and quit window as templates in the HUD's popups, and
 * builds the pause button on the canvas. Each template is a callback that gets a window's root
 * object and component, dresses them, adds labels, goal rows, switches and buttons, and calls
 * LayOutWindow last, once the children exist. The handlers set up here hold their window or HUD as
 * an Engine::Ref and test it on each call, so a click that outlives its target does nothing.
 * AddPauseWindows is the one entry from outside.
 */
#include <string>

#include "bubble/level/HUDController.h"
#include "bubble/level/LevelHud.h"
#include "bubble/level/UICollectTaskInfo.h"
#include "bubble/level/UIPauseWindow.h"
#include "bubble/level/UIQuitLevelWindow.h"
#include "bubble/level/UITaskPanelWindow.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "ui/PopupTemplates.h"

// The level HUD's side of a level's start and pause: the task panel, the pause and quit windows and the
// pause button.
namespace LevelHud {

namespace {

// Canvas units: the pause button at the bottom left over the booster row, below the height where a press
// starts the gun's aim.
constexpr float kPauseLeft = 0.03f;
constexpr float kPauseBottom = 184;
constexpr float kPauseSize = 120;
constexpr int kPauseFont = 30;

// The goal rows' place and their model, whose icons the rows take.
void AddTaskRows(Engine::GameObject& root, Engine::Ref<Engine::GameObject>& container,
                 Engine::Ref<Engine::GameObject>& model) {
    // Both outputs are references to the window's own fields, so they are filled here. The model
    // is a sibling of the container under `root`, not a child of it, and so never counts among the
    // container's rows.
    container = Engine::GameObject::Create("Tasks", &root.transform());
    Engine::GameObject* row = Engine::GameObject::Create("TaskTemplate", &root.transform());
    row->AddComponent<UICollectTaskInfo>()->Sprites = {"task_bubbles", "task_turtles", "task_kite",
                                                       "task_bandit"};
    // Only a pattern for rows: it stays inactive so that it does not show up as a goal itself.
    row->SetActive(false);
    model = row;
}

// A labelled switch whose change runs `changed` on the window.
Engine::UI::Toggle* Switch(Engine::GameObject& root, UIPauseWindow& window, const std::string& name,
                           const std::string& key, void (UIPauseWindow::*changed)()) {
    auto* toggle = Engine::GameObject::Create(name, &root.transform())->AddComponent<Engine::UI::Toggle>();
    // Set without a notification and before the subscription, so building the window never runs
    // `changed`.
    toggle->SetIsOnWithoutNotify(true);
    // The new value is dropped because `changed` takes no argument. The toggle is returned so the
    // caller can keep it in the window, as muteMusic and muteSound are, and the state can be read
    // from there.
    toggle->onValueChanged().Subscribe([self = Engine::Ref<UIPauseWindow>(&window), changed](bool) {
        if (self) (self.Get()->*changed)();
    });
    Label(toggle->gameObject(), "Label", key);
    return toggle;
}

void AddTaskPanel(HUDController& hud) {
    // The template captures nothing: all it changes comes in through `root` and `window`, so it
    // carries no state from one run to the next.
    hud.popups.Add<UITaskPanelWindow>(
        UITaskPanelWindow::kWindowName, [](Engine::GameObject& root, UITaskPanelWindow& window) {
            PopupTemplates::Dress(root, window, UITaskPanelWindow::kWindowName);
            window.taskDescription = Label(root, "Description");
            AddTaskRows(root, window.levelTasksContainer, window.levelTaskTemplate);
            PopupTemplates::LayOutWindow(root, "panel_window");
            // A tap anywhere on the panel closes it.
            root.AddComponent<Engine::UI::Button>()->onClick().Subscribe(
                [self = Engine::Ref<UITaskPanelWindow>(&window)] {
                    if (self) self->CloseWindowByButton();
                });
        });
}

void AddPauseWindow(HUDController& hud) {
    hud.popups.Add<UIPauseWindow>(
        UIPauseWindow::kWindowName, [](Engine::GameObject& root, UIPauseWindow& window) {
            PopupTemplates::Dress(root, window, UIPauseWindow::kWindowName);
            window.levelNum = Label(root, "Title");
            AddTaskRows(root, window.levelTasksContainer, window.levelTaskTemplate);
            window.muteMusic = Switch(root, window, "Music", "PauseInBS.Music", &UIPauseWindow::MuteMusic);
            window.muteSound = Switch(root, window, "Sound", "PauseInBS.Sound", &UIPauseWindow::MuteSound);
            Button(root, window, "Continue", "PauseInBS.Continue", &UIPauseWindow::Continue);
            Button(root, window, "Restart", "PauseInBS.Restart", &UIPauseWindow::RestartLevel);
            Button(root, window, "Home", "PauseInBS.Home", &UIPauseWindow::GoToLocation);
            // Wired like the other buttons but left inactive, so it cannot be pressed until code
            // that holds testButton turns it on.
            window.testButton =
                &Button(root, window, "Test", "PauseInBS.Complete", &UIPauseWindow::CompleteLevel);
            window.testButton->SetActive(false);
            Button(root, window, "Close", "PauseInBS.Close", &UIPauseWindow::CloseWindowByButton);
            PopupTemplates::LayOutWindow(root, "panel_window");
        });
}

void AddQuitWindow(HUDController& hud) {
    hud.popups.Add<UIQuitLevelWindow>(
        UIQuitLevelWindow::kWindowName, [](Engine::GameObject& root, UIQuitLevelWindow& window) {
            PopupTemplates::Dress(root, window, UIQuitLevelWindow::kWindowName);
            Label(root, "Title", "QuitLevelPopup.Title");
            Label(root, "Description", "QuitLevelPopup.Description");
            window.livesText = &Label(root, "Lives", "QuitLevelPopup.LivesText")->gameObject();
            Button(root, window, "Play", "QuitLevelPopup.Play", &UIQuitLevelWindow::Play);
            Button(root, window, "Quit", "QuitLevelPopup.Quit", &UIQuitLevelWindow::Quit);
            // Shares its text key with the pause window's close button, so a change to that text
            // shows in both windows.
            Button(root, window, "Close", "PauseInBS.Close", &UIQuitLevelWindow::CloseWindowByButton);
            PopupTemplates::LayOutWindow(root, "panel_window");
        });
}

void AddPauseButton(HUDController& hud, Engine::Transform& canvas) {
    Engine::GameObject* button = Engine::GameObject::Create("PauseButton", &canvas);
    // Both anchors are the same point, 3% of the width from the left on the bottom edge, so the
    // size comes from the offsets alone: x runs from 0 to 120 and y from 184 to 184 + 120 = 304, a
    // square of 120 units.
    PopupTemplates::Place(button->transform(), {kPauseLeft, 0}, {kPauseLeft, 0}, {0, kPauseBottom},
                          {kPauseSize, kPauseBottom + kPauseSize});
    PopupTemplates::AddPanel(*button, "button_pause");
    // Reads from the inside out: the label is made, Style gives it font size 30 and returns it,
    // and its transform then goes to Fill.
    PopupTemplates::Fill(
        PopupTemplates::Style(*PopupTemplates::AddLocalizedLabel(*button, "Label", "LevelHud.Pause"),
                              kPauseFont)
            ->transform());
    button->AddComponent<Engine::UI::Button>()->onClick().Subscribe(
        [target = Engine::Ref<HUDController>(&hud)] {
            if (HUDController* h = target.Get()) h->OnPauseButtonClick();
        });
}

}  // namespace

// The windows need only the HUD, where they are kept by name; the button alone is placed on the
// canvas.
void AddPauseWindows(HUDController& hud, Engine::Transform& canvas) {
    AddTaskPanel(hud);
    AddPauseWindow(hud);
    AddQuitWindow(hud);
    AddPauseButton(hud, canvas);
}

}  // namespace LevelHud
