/*
 * Feeds a slider's value into the engine's time scale while the component is enabled.
 */
#include "core/utils/TimeScaleController.h"

#include <algorithm>

#include "engine/Application.h"

void TimeScaleController::SetTimeScale(float value) {
    // A value of 0.5 becomes 1, so the slider cannot slow or stop the game.
    Engine::Time::SetTimeScale(std::clamp(value, 1.0f, 1000.0f));
}

void TimeScaleController::SetDefaultTimeScale() {
    Engine::Time::SetTimeScale(1);
    if (timeScaleSlider) timeScaleSlider->SetValue(1);
}

void TimeScaleController::OnEnable() {
    if (timeScaleSlider)
        timeScaleSlider->onValueChanged().Subscribe([this](float value) { SetTimeScale(value); });
}

void TimeScaleController::OnDisable() {
    if (timeScaleSlider) timeScaleSlider->onValueChanged().Clear();
}
