#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/detail/FrameSystems.h"

namespace Engine {

// What a system does once it has stopped (emission over and every particle gone).
enum class ParticleSystemStopAction { None, Disable, Destroy };
// Which transform scale sizes the particles: the whole hierarchy's, the object's own, or none (Shape).
enum class ParticleSystemScalingMode { Hierarchy, Local, Shape };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// A particle effect, modelled: it emits `emissionRate` particles per second over `duration` seconds (again
// and again when looping) after `startDelay`, each living `startLifetime` seconds, in scaled time x
// simulation speed. It plays until emission is over and its last particle has died; it then stops and runs
// its stop action. Stopping by disabling the object clears it and runs no stop action.
class ParticleSystem : public Component {
public:
    ~ParticleSystem() override;

    // Starts emitting (resumes when paused). withChildren: the systems of the object's active descendants
    // too.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes every particle.
    void Clear(bool withChildren = true);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const { return state_ == State::Playing && emitting_; }
    // Seconds into the current emission cycle.
    float time() const { return static_cast<float>(time_); }
    int particleCount() const { return static_cast<int>(ages_.size()); }

    float duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float startDelay() const { return startDelay_; }
    void SetStartDelay(float seconds) { startDelay_ = seconds; }
    float startLifetime() const { return startLifetime_; }
    void SetStartLifetime(float seconds) { startLifetime_ = seconds; }
    float emissionRate() const { return emissionRate_; }
    void SetEmissionRate(float perSecond) { emissionRate_ = perSecond; }
    int maxParticles() const { return maxParticles_; }
    void SetMaxParticles(int count) { maxParticles_ = count; }
    float simulationSpeed() const { return simulationSpeed_; }
    void SetSimulationSpeed(float speed) { simulationSpeed_ = speed; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
    ParticleSystemStopAction stopAction() const { return stopAction_; }
    void SetStopAction(ParticleSystemStopAction action) { stopAction_ = action; }
    ParticleSystemScalingMode scalingMode() const { return scalingMode_; }
    void SetScalingMode(ParticleSystemScalingMode mode) { scalingMode_ = mode; }
    // The scale the particles are drawn at under the scaling mode.
    Vector3 scale() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };

    friend detail::FrameSystem detail::ParticleFrameSystem();
    static void Tick();
    std::vector<ParticleSystem*> Targets(bool withChildren);
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void Simulate(double dt);
    void Emit(double seconds);
    // Stops once emission is over and no particle is left, then runs the stop action.
    void CheckFinished();

    State state_ = State::Stopped;
    bool emitting_ = false;
    double delayLeft_ = 0;
    double time_ = 0;
    double emitCarry_ = 0;
    std::vector<double> ages_;

    float duration_ = 5;
    bool loop_ = true;
    float startDelay_ = 0;
    float startLifetime_ = 5;
    float emissionRate_ = 10;
    int maxParticles_ = 1000;
    float simulationSpeed_ = 1;
    bool playOnAwake_ = true;
    ParticleSystemStopAction stopAction_ = ParticleSystemStopAction::None;
    ParticleSystemScalingMode scalingMode_ = ParticleSystemScalingMode::Local;
};

}  // namespace Engine
