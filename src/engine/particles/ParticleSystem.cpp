/*
 * Advances particle effects on scaled frame time, keeping just an age for each live particle.
 * Enabling a component puts it on a shared tick list, and the frame system's tick runs Simulate on
 * the listed ones. Simulate ages and expires particles, then emits new ones until the duration
 * ends or a stop is asked for. Once emission is over and the last particle is gone, CheckFinished
 * stops the system and applies its stop action.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/anim/TickList.h"
#include "engine/detail/FrameSystems.h"
#include "engine/detail/NoDestructor.h"

namespace Engine {

namespace {

detail::TickList<ParticleSystem>& Systems() {
    static detail::NoDestructor<detail::TickList<ParticleSystem>> list;
    return *list;
}

}  // namespace

void ParticleSystem::Tick() {
    Systems().ForEach(
        [](ParticleSystem& p) { p.Simulate(static_cast<double>(Time::deltaTime()) * p.simulationSpeed_); });
}

detail::FrameSystem detail::ParticleFrameSystem() {
    return {FramePhase::Animation, "ParticleSystems", &ParticleSystem::Tick, [] { Systems().Clear(); }};
}

ParticleSystem::~ParticleSystem() {
    Systems().Remove(*this);
}

void ParticleSystem::OnEnable() {
    Systems().Add(*this);
    if (playOnAwake_) PlaySelf();
}

// Resets directly instead of going through CheckFinished, so disabling does not trigger the stop
// action.
void ParticleSystem::OnDisable() {
    Systems().Remove(*this);
    state_ = State::Stopped;
    emitting_ = false;
    ages_.clear();
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (withChildren) return gameObject().GetComponentsInChildren<ParticleSystem>();
    return {this};
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren)) p->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* p : Targets(withChildren)) p->StopSelf(behavior);
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren))
        if (p->state_ == State::Playing) p->state_ = State::Paused;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren)) {
        p->ages_.clear();
        // Clearing removes what a system that has ceased emitting was waiting for, so it may
        // finish here; one still emitting carries on.
        p->CheckFinished();
    }
}

void ParticleSystem::PlaySelf() {
    if (!isActiveAndEnabled()) return;
    // Resuming keeps the remaining delay, the time and the emission carry; only a fresh start
    // resets them.
    if (state_ == State::Paused) {
        state_ = State::Playing;
        return;
    }
    if (isEmitting()) return;
    state_ = State::Playing;
    emitting_ = true;
    delayLeft_ = startDelay_;
    time_ = 0;
    emitCarry_ = 0;
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    if (state_ == State::Stopped) return;
    // A paused system runs again so that its remaining particles can age out; CheckFinished also
    // ignores any state but Playing.
    state_ = State::Playing;
    emitting_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ages_.clear();
    CheckFinished();
}

void ParticleSystem::Simulate(double dt) {
    if (state_ != State::Playing || dt <= 0) return;
    // Ageing comes before emission, so particles born in this step start at age 0.
    for (double& age : ages_) age += dt;
    std::erase_if(ages_, [&](double age) { return age + detail::kTimeEpsilon >= startLifetime_; });
    if (emitting_) {
        if (delayLeft_ > 0) {
            delayLeft_ -= dt;
            // Only the time past the delay emits: with 0.1 left and a step of 0.25, 0.15 remains.
            dt = delayLeft_ < 0 ? -delayLeft_ : 0;
            delayLeft_ = std::max(0.0, delayLeft_);
        }
        const double end = time_ + dt;
        if (!loop_ && end + detail::kTimeEpsilon >= duration_) {
            // Emits just for the part of the step that lies within the duration.
            Emit(std::max(0.0, duration_ - time_));
            time_ = duration_;
            emitting_ = false;
        } else {
            Emit(dt);
            time_ = duration_ > 0 ? std::fmod(end, static_cast<double>(duration_)) : 0;
        }
    }
    CheckFinished();
}

void ParticleSystem::Emit(double seconds) {
    emitCarry_ += seconds * emissionRate_;
    const double count = std::floor(emitCarry_);
    // The fraction carries over: at 10 per second, a step of 0.16 gives 1 and leaves 0.6. Whole
    // particles beyond the room are dropped, not postponed.
    emitCarry_ -= count;
    const auto room = static_cast<double>(std::max(0, maxParticles_ - particleCount()));
    ages_.insert(ages_.end(), static_cast<size_t>(std::min(count, room)), 0.0);
}

void ParticleSystem::CheckFinished() {
    if (state_ != State::Playing || emitting_ || !ages_.empty()) return;
    // Set before the action, so a nested call returns early and the action runs once.
    state_ = State::Stopped;
    switch (stopAction_) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Disable:
            gameObject().SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            Destroy(&gameObject());
            break;
    }
}

Vector3 ParticleSystem::scale() const {
    switch (scalingMode_) {
        case ParticleSystemScalingMode::Hierarchy:
            return transform().lossyScale();
        case ParticleSystemScalingMode::Local:
            return transform().localScale();
        case ParticleSystemScalingMode::Shape:
            return Vector3::one();
    }
    return Vector3::one();
}

}  // namespace Engine
