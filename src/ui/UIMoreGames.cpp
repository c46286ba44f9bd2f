/*
 * Repeats a shine on the component's own object in an endless routine, until its routines are
 * stopped; the window part only logs.
 */
#include "ui/UIMoreGames.h"

#include "engine/Log.h"
#include "engine/ui/ShineEffect.h"

namespace {

constexpr double kPauseSeconds = 6;

}  // namespace

void UIMoreGamesWindow::CreateButtons() {
    Engine::Debug::LogError("CreateButtons");
}

void UIMoreGamesShinyController::PlayShine() {
    StartRoutine(ShineLoop());
}

Engine::Routine UIMoreGamesShinyController::ShineLoop() {
    while (true) {
        Engine::UI::ShineEffect* shine = GetComponent<Engine::UI::ShineEffect>();
        if (!shine) shine = gameObject().AddComponent<Engine::UI::ShineEffect>();
        shine->Play(AnimationDuration);
        // The sweep is not awaited, so the pause counts from its start: a 1 s sweep leaves about 5
        // s of rest.
        co_await Engine::WaitForSeconds(kPauseSeconds);
    }
}
