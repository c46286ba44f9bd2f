/*
 * Lays out three rows of picture and text and runs an endless routine that enlarges the pictures
 * in turn. The template fills the element lists in row order, and the routine addresses the
 * pictures by that index. Opening resets the scales before the routine starts; closing stops the
 * routine and resets them again.
 */
#include "economy/UIRunesPopup.h"

#include <string>

#include "core/Core.h"
#include "core/GameController.h"
#include "engine/Log.h"
#include "engine/tween/Tween.h"
#include "ui/HudParts.h"
#include "ui/PopupTemplates.h"
#include "ui/WindowFrame.h"

namespace {

constexpr float kHeight = 1500;
constexpr float kPicture = 220;
// Pictures are 220 high, so rows 300 apart leave a gap of 80.
constexpr float kStepRow = 300;

// Each way to runes: its picture and its text.
constexpr struct {
    const char* sprite;
    const char* key;
} kSteps[] = {{HudParts::kLevelIcon, "RunesPopup.Step1"},
              {"zodev_win_bubbles", "RunesPopup.Step2"},
              {HudParts::kRunesIcon, "RunesPopup.Step3"}};

void Scale(Engine::Transform* t, float x) {
    if (t) Engine::Tweens::Scale(*t, {x, x, 1}, UIRunesPopup::kHighlightStep);
}

}  // namespace

void UIRunesPopup::BuildTemplate(Engine::GameObject& root, UIRunesPopup& popup) {
    using WindowFrame::kSide;
    WindowFrame::Frame(root, kWindowName, kHeight);
    WindowFrame::Title(root, "RunesPopup.Title");
    float top = WindowFrame::kUnderTitle;
    for (const auto& step : kSteps) {
        Engine::GameObject* picture = Engine::GameObject::Create("Picture", &root.transform());
        PopupTemplates::Place(picture->transform(), {0, 1}, {0, 1}, {kSide, -top - kPicture},
                              {kSide + kPicture, -top});
        PopupTemplates::AddPanel(*picture, step.sprite)->SetRaycastTarget(false);
        Engine::UI::Text* text = WindowFrame::Band(root, "Step", step.key, top, top + kPicture);
        text->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
        // Band's own placement is replaced: the text starts one kSide to the right of the picture
        // and ends one kSide before the window's edge.
        PopupTemplates::Place(text->transform(), {0, 1}, {1, 1}, {2 * kSide + kPicture, -top - kPicture},
                              {-kSide, -top});
        popup.elements.emplace_back(picture);
        popup.elementsText.emplace_back(&text->gameObject());
        top += kStepRow;
    }
    WindowFrame::Buttons(
        root, popup, "RunesPopup.Continue",
        [](UIBaseWindow& window) { static_cast<UIRunesPopup&>(window).ClickOnContinueButton(); },
        [](UIBaseWindow& window) { window.CloseWindow(); });
}

void UIRunesPopup::OpenWindow() {
    ResetScales();
    UIButtonOpenedPopup::OpenWindow();
    StartRoutine(Highlight(), "highlight");
}

void UIRunesPopup::CloseWindow() {
    StopAllRoutines();
    // Without the stop before it, the loop would scale a picture again at its next step and undo
    // the reset.
    ResetScales();
    UIButtonOpenedPopup::CloseWindow();
}

void UIRunesPopup::CloseWindow(std::function<void()> onComplete) {
    UIButtonOpenedPopup::CloseWindow(std::move(onComplete));
    StopAllRoutines();
    ResetScales();
}

void UIRunesPopup::ClickOnContinueButton() {
    const GameController* game = Core::Instance()->GameController();
    // The comparison is strict: with a maximum of 100, level 100 logs "play" and 101 logs "tower".
    // The result serves the log alone.
    const bool tower = game->GetBubblesLevel() > game->GameSettings().maxBubblesLevel;
    Engine::Debug::Log(std::string("[x] UIRunesPopup >> continue: ") + (tower ? "tower" : "play"));
    // The play-level button's action opens the tower of levels past the last main level.
    CloseWindow([] {
        // The callback captures nothing, so it does not rely on the popup, which is destroyed once
        // closed.
        if (UIGameController* hud = UIGameController::Instance()) hud->OnStartBubblesButtonClick();
    });
}

void UIRunesPopup::ResetScales() {
    for (const auto& picture : elements)
        if (picture) {
            // A running tween would overwrite the rest scale set next.
            Engine::Tweens::Kill(*picture);
            picture->transform().SetLocalScale({kRestScale, kRestScale, 1});
        }
    for (const auto& text : elementsText)
        if (text) text->transform().SetLocalScale({1, 1, 1});
}

// Runs until the closes stop it. The first picture grows at 1.25 s, the second at 2 s, the third
// at 2.75 s and the first again at 3.5 s, a cycle of 3 * 0.75 = 2.25 s.
Engine::Routine UIRunesPopup::Highlight() {
    co_await Engine::WaitForSeconds(kHighlightDelay);
    const auto at = [this](std::size_t i) -> Engine::Transform* {
        // A missing picture gives null, which Scale ignores, so the timing of the others stays the
        // same.
        return i < elements.size() && elements[i] ? &elements[i]->transform() : nullptr;
    };
    for (;;) {
        // On the first pass the third picture is still at rest and needs no tween; on later passes
        // it shrinks while the first grows.
        if (Engine::Transform* last = at(2); last && last->localScale().x > kRestScale)
            Scale(last, kRestScale);
        Scale(at(0), kHighlightScale);
        co_await Engine::WaitForSeconds(kHighlightStep);
        Scale(at(0), kRestScale);
        Scale(at(1), kHighlightScale);
        co_await Engine::WaitForSeconds(kHighlightStep);
        Scale(at(1), kRestScale);
        Scale(at(2), kHighlightScale);
        co_await Engine::WaitForSeconds(kHighlightStep);
    }
}
