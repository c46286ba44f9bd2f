/*
 * Builds the interlude window and keeps its clock moving while it is open. OpenWindow starts the
 * clock after AnimDuration seconds, ClockAnimation sets the path and starts the Swing routine, and
 * CloseWindow stops tween and routine before the window is closed and destroyed.
 */
#include "story/UIFewMomentsLater.h"

#include "core/helpers/InvokeHelper.h"
#include "engine/tween/Tween.h"
#include "ui/PopupTemplates.h"
#include "ui/UIGameController.h"

void UIFewMomentsLater::BuildTemplate(Engine::GameObject& root, UIFewMomentsLater& window) {
    using PopupTemplates::Place;
    PopupTemplates::Fill(root.transform());
    auto* backdrop = root.AddComponent<Engine::UI::Image>();
    backdrop->SetSprite(kWindowName);
    backdrop->SetColor({0.02f, 0.03f, 0.08f, 1});
    Engine::GameObject* panel = Engine::GameObject::Create("Panel", &root.transform());
    Place(panel->transform(), {0.1f, 0.5f}, {0.9f, 0.5f}, {0, -260}, {0, 260});
    PopupTemplates::AddPanel(*panel, "FewMomentsLaterPanel");
    Engine::UI::Text* title =
        PopupTemplates::AddLocalizedLabel(*panel, "Title", "FewMomentsLater.Title", "Dialogues");
    Place(title->transform(), {0, 0}, {1, 0.4f}, {30, 20}, {-30, 0});
    PopupTemplates::Style(*title, 60);
    Engine::GameObject* clockPlace = Engine::GameObject::Create("ClockPlace", &panel->transform());
    Place(clockPlace->transform(), {0.5f, 0.45f}, {0.5f, 0.45f});
    Engine::GameObject* clock = Engine::GameObject::Create("Clock", &clockPlace->transform());
    Place(clock->transform(), {0.5f, 0}, {0.5f, 0}, {-90, 0}, {90, 180});
    clock->AddComponent<Engine::UI::Image>()->SetSprite("FewMomentsLaterClock");
    window.clock = clock;
}

void UIFewMomentsLater::OpenWindow() {
    UIBaseWindow::OpenWindow();
    InvokeHelper::Invoke(
        this,
        [self = Engine::Ref<UIFewMomentsLater>(this)] {
            if (self) self->ClockAnimation();
        },
        AnimDuration);
}

void UIFewMomentsLater::ClockAnimation() {
    // Local points under ClockPlace: up by 250, then back to the origin, so each swing ends where
    // the next can begin.
    waypoints = {{0, 250, 0}, {0, 0, 0}};
    StartRoutine(Swing(), "clock");
}

Engine::Routine UIFewMomentsLater::Swing() {
    while (clock) {
        // The clock is the tween's target so that CloseWindow can kill the tween through it. The
        // wait equals the path's duration, so swings follow one another without overlapping.
        Engine::Tweens::LocalPath(clock->transform(), waypoints, kSwing, Engine::PathType::CatmullRom, 8)
            .SetTarget(clock.Get());
        co_await Engine::WaitForSeconds(kSwing);
    }
}

void UIFewMomentsLater::CloseWindow() {
    if (clock) Engine::Tweens::Kill(*clock);
    StopAllRoutines();
    // The window is destroyed only in the completion callback, which captures nothing and finds
    // the window by its type through the HUD.
    UIBaseWindow::CloseWindow([] {
        if (UIGameController* hud = UIGameController::Instance()) hud->DestroyWindow<UIFewMomentsLater>();
    });
}
