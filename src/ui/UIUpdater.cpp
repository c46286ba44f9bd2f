/*
 * Counts the delay down by each frame's time and runs the stored action once it falls below zero.
 * The full period is restored before the call, so an action that restarts the timer keeps its new
 * delay.
 */
#include "ui/UIUpdater.h"

#include <utility>

#include "engine/Application.h"

void UIUpdater::StartUpdater(std::function<void()> updateAction, float delay) {
    _updateAction = std::move(updateAction);
    _startDelay = delay;
    _delay = delay;
    SetEnabled(true);
}

void UIUpdater::StopUpdater() {
    _updateAction = nullptr;
    SetEnabled(false);
}

void UIUpdater::Update() {
    _delay -= Engine::Time::deltaTime();
    if (_delay >= 0) return;
    // Time past zero is not carried over: with a period of 1, a count that ends at -0.2 starts
    // again from 1.
    _delay = _startDelay;
    // The action may stop or restart the timer.
    if (auto action = _updateAction) action();
}
