/*
 * Gathers one sample per frame and rewrites the label when the interval runs out; Start reads the
 * debug mode once, so a later change of it has no effect here.
 */
#include "ui/FpsCounterC.h"

#include "core/settings/BuiltInSettings.h"
#include "engine/Application.h"
#include "engine/Text.h"

void FpsCounterC::Start() {
    timeleft = updateInterval;
    isEnable = BuiltInSettings::GetGeneralSettings().DebugMode();
}

void FpsCounterC::Update() {
    if (!isEnable) {
        if (Text) Text->SetEnabled(false);
        return;
    }
    const float dt = Engine::Time::deltaTime();
    timeleft -= dt;
    // A frame of zero length would divide by zero, so it adds nothing to the sum.
    if (dt > 0) accum += Engine::Time::timeScale() / dt;
    frames += 1;
    if (timeleft > 0) return;
    if (Text) Text->SetText("FPS - " + Engine::Text::FormatNumber(frames > 0 ? accum / frames : 0.0f, "F2"));
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
}
