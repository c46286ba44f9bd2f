#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/UIBaseWindow.h"

// Asks whether the player leaves the level: leaving takes a heart (none with endless hearts) and goes to the
// island, staying continues the level. Opened from the pause window's Home; the HUD makes it from its
// template and destroys it when it has closed.
class UIQuitLevelWindow : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIQuitLevelWindow";
    using UIBaseWindow::CloseWindow;
    using UIBaseWindow::OpenWindow;

    // The heart line unless hearts are endless; the level paused.
    void OpenWindow() override;
    // Stay: the level goes on with the top panel shown and the header hidden.
    void Play();
    // Leave: the level ends as lost, the heart taken when there is one; the island loads.
    void Quit();
    void CloseWindowByButton() override { Play(); }
    // Unless leaving, the level goes on; closes and destroys the window at the end of its close.
    void CloseWindow() override;
    void DestroyWindow();

    // The line that a heart will be lost.
    Engine::Ref<Engine::GameObject> livesText;
    bool isQuit = false;
};
