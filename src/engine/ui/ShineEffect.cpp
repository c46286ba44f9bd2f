/*
 * Advances a sweep each frame by the elapsed share of its duration and stops it at 1; playing
 * again restarts it.
 */
#include "engine/ui/ShineEffect.h"

#include <algorithm>

#include "engine/Application.h"

namespace Engine::UI {

void ShineEffect::Play(float duration) {
    duration_ = std::max(duration, 0.0f);
    location_ = 0;
    playing_ = true;
    ++plays_;
    // Finishing at once keeps Update from dividing by zero.
    if (duration_ == 0) {
        location_ = 1;
        playing_ = false;
    }
}

void ShineEffect::Update() {
    if (!playing_) return;
    location_ = std::min(1.0f, location_ + Time::deltaTime() / duration_);
    playing_ = location_ < 1;
}

}  // namespace Engine::UI
