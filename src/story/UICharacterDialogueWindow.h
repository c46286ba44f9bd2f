#pragma once

#include <functional>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/UIBaseWindow.h"

// The island's character dialogue window; for now its two buttons and the callbacks they run.
class UICharacterDialogueWindow : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UICharacterDialogueWindow";

    // Hides the accept button, then runs the accept callback (which stays stored).
    void OnAcceptedButtonClick() {
        if (goAcceptButton) goAcceptButton->SetActive(false);
        if (acceptCallback) acceptCallback();
    }
    // Opens the window in its cut-scene form.
    void OpenCutScene() { OpenWindow(); }
    void OnSkipButtonClick() {
        if (skipCallback) skipCallback();
    }

    // A dialogue is shown.
    bool isDialogueStart = false;
    Engine::Ref<Engine::GameObject> goAcceptButton;
    std::function<void()> acceptCallback;
    std::function<void()> skipCallback;
};
