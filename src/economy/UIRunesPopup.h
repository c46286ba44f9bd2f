#pragma once

#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "ui/IslandWindows.h"

// The HUD's runes popup: three pictures of how runes are earned, highlighted in turn, and a way on to play;
// destroyed once closed.
class UIRunesPopup : public UIButtonOpenedPopup<UIRunesPopup> {
public:
    static constexpr const char* kWindowName = "UIRunesPopup";
    // The highlight cycle starts this long after opening; each of its scale tweens takes kHighlightStep.
    static constexpr float kHighlightDelay = 1.25f;
    static constexpr float kHighlightStep = 0.75f;
    static constexpr float kRestScale = 0.8f;
    static constexpr float kHighlightScale = 1.15f;

    // The pictures highlighted in turn and the texts under them.
    std::vector<Engine::Ref<Engine::GameObject>> elements;
    std::vector<Engine::Ref<Engine::GameObject>> elementsText;

    // The title, the three pictures with their texts, the continue and close buttons.
    static void BuildTemplate(Engine::GameObject& root, UIRunesPopup& popup);

    using UIButtonOpenedPopup::OpenWindow;
    void OpenWindow() override;
    // Both closes stop the cycle and reset the scales.
    void CloseWindow() override;
    void CloseWindow(std::function<void()> onComplete) override;

    // Closes the popup; once it has closed, the play-level button's action runs (the tower of levels past
    // the last main level).
    void ClickOnContinueButton();

private:
    void ResetScales();
    Engine::Routine Highlight();
};
