/*
 * Scales the rune's particle systems evenly with the screen's shape: an aspect of 0.6 against the
 * default 0.75 gives 0.6 / 0.75 = 0.8 on each axis.
 */
#include "story/UIRuneEffects.h"

#include "engine/Camera.h"
#include "ui/UIGameController.h"

void UIRuneEffects::SetParticlesScale() {
    UIGameController* hud = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
    if (!hud || !hud->UICamera) return;
    const float scale = hud->UICamera->aspect() / UIGameController::defaultAspect;
    for (const Engine::Ref<Engine::ParticleSystem>& particles : _particles)
        if (particles) particles->transform().SetLocalScale({scale, scale, scale});
}
