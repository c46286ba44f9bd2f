#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/UIBaseWindow.h"

// The interlude between two scenes of a cut-scene: "A few moments later..." with a clock that swings from
// a moment after the window opens until it closes; the closed window is destroyed.
class UIFewMomentsLater : public UIBaseWindow {
public:
    using UIBaseWindow::CloseWindow;
    using UIBaseWindow::OpenWindow;

    static constexpr const char* kWindowName = "UIFewMomentsLater";
    // Seconds of one swing of the clock.
    static constexpr float kSwing = 3;

    static void BuildTemplate(Engine::GameObject& root, UIFewMomentsLater& window);

    void Show() { OpenWindow(); }
    void Hide() { CloseWindow(); }
    void OpenWindow() override;
    void CloseWindow() override;
    void ClockAnimation();

    Engine::Ref<Engine::GameObject> clock;
    std::vector<Engine::Vector3> waypoints;
    float AnimDuration = 0.8f;

private:
    Engine::Routine Swing();
};
