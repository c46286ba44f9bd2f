/*
 * Fade() only sets the starting state; Update() then moves the blend each frame until it passes an
 * end.
 */
#include "shell/FadeManager.h"

#include "engine/Application.h"

void FadeManager::Fade(bool showing, float duration) {
    _isShowing = showing;
    _duration = duration;
    _isInTransition = true;
    _transition = showing ? 0.0f : 1.0f;
}

void FadeManager::Fade(bool showing, float duration, Engine::Color color) {
    _color = color;
    Fade(showing, duration);
}

void FadeManager::Update() {
    if (!_isInTransition) return;
    // A duration of 0 or less jumps to the end.
    const float step = _duration > 0 ? Engine::Time::deltaTime() / _duration : 2.0f;
    // A 0.1 second frame of a 0.5 second fade moves it by 0.2. The 2.0 step overshoots from either
    // start.
    _transition += _isShowing ? step : -step;
    if (FadeImage) FadeImage->SetColor(Engine::Color::Lerp(Engine::Color{1, 1, 1, 0}, _color, _transition));
    if (_transition > 1 || _transition < 0) _isInTransition = false;
}
