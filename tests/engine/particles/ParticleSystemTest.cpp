/*
 * The tests build particle systems that start playing as they are created, advance them in fixed
 * steps and compare state, time, particle count or scale with values worked out by hand. The step
 * sizes are binary fractions, so the sums meet the one-second end exactly. The shared helper makes
 * a system that emits nothing, so its end depends on its duration alone until a test turns
 * emission on.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "support/EngineTest.h"

using namespace Engine;
using TestSupport::Step;

namespace {

class ParticleSystemTest : public TestSupport::EngineTest {
protected:
    // A one-second burst that does not loop and, by default, emits nothing.
    static ParticleSystem* Burst(const char* name, Transform* parent = nullptr) {
        auto* p = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
        p->SetLoop(false);
        p->SetDuration(1);
        p->SetEmissionRate(0);
        return p;
    }
};

TEST_F(ParticleSystemTest, ANonLoopingSystemStopsAfterItsDurationAndRunsItsStopAction) {
    for (auto action : {ParticleSystemStopAction::None, ParticleSystemStopAction::Disable,
                        ParticleSystemStopAction::Destroy}) {
        SCOPED_TRACE(static_cast<int>(action));
        ParticleSystem* p = Burst("Sparks");
        p->SetStopAction(action);
        // In the Destroy case the step leaves p dangling, so the reference has to be tested before
        // p is used again.
        Ref<GameObject> go(&p->gameObject());
        ASSERT_TRUE(p->isPlaying());  // played on awake
        Step(0.25f, 3);
        EXPECT_TRUE(p->isPlaying());
        Step(0.25f);  // one second: the frame's destroy phase has run as well
        EXPECT_EQ(static_cast<bool>(go), action != ParticleSystemStopAction::Destroy);
        if (!go) continue;
        EXPECT_TRUE(p->isStopped());
        EXPECT_EQ(go->activeSelf(), action != ParticleSystemStopAction::Disable);
    }
}

TEST_F(ParticleSystemTest, PlaysOnUntilTheLastParticleHasDied) {
    ParticleSystem* p = Burst("Coins");
    // Each quarter-second step bears 8 * 0.25 = 2 particles; with a life of 0.5 s, the last two
    // steps' 4 are alive at one second.
    p->SetEmissionRate(8);
    p->SetStartLifetime(0.5f);
    Step(0.25f, 4);
    EXPECT_FALSE(p->isEmitting());
    EXPECT_TRUE(p->isPlaying());
    EXPECT_EQ(p->particleCount(), 4);  // born in the last half second
    Step(0.25f, 2);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_TRUE(p->isStopped());

    p->Play();
    // Half a second would bear 4 particles, so the cap is what leaves 3.
    p->SetMaxParticles(3);
    Step(0.25f, 2);
    EXPECT_EQ(p->particleCount(), 3);
    p->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(p->isStopped());
    EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ChildSystemsFollowTheParent) {
    ParticleSystem* parent = Burst("Effect");
    ParticleSystem* child = Burst("Glow", &parent->transform());
    parent->Stop();
    ASSERT_TRUE(child->isStopped());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    parent->Pause();
    EXPECT_TRUE(child->isPaused());
    // Two seconds would outlast the child's duration, but its paused clock stays at 0.
    Step(0.25f, 8);
    EXPECT_FLOAT_EQ(child->time(), 0.0f);
    parent->Play(false);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_TRUE(child->isPaused());
}

TEST_F(ParticleSystemTest, StartDelayAndSimulationSpeedShiftTheEnd) {
    ParticleSystem* p = Burst("Smoke");
    // The system is already running without a delay, so it is stopped first and the new delay
    // counts from Play.
    p->Stop();
    p->SetStartDelay(0.5f);
    p->SetSimulationSpeed(2);
    p->Play();
    Step(0.125f, 2);  // the delay, at double speed
    EXPECT_FLOAT_EQ(p->time(), 0.0f);
    // Each step simulates 0.25 s: three reach 0.75, and the fourth reaches the 1 s duration.
    Step(0.125f, 3);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_FLOAT_EQ(p->time(), 0.75f);
    Step(0.125f);
    EXPECT_TRUE(p->isStopped());
}

TEST_F(ParticleSystemTest, ScaleFollowsTheScalingMode) {
    ParticleSystem* parent = Burst("Popup");
    ParticleSystem* p = Burst("Coin", &parent->transform());
    parent->transform().SetLocalScale({2, 2, 2});
    p->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    EXPECT_EQ(p->scale(), Vector3(0.5f, 0.5f, 0.5f));
    // The parent's 2 times the child's 0.5 gives 1; before this, the child's own scale alone
    // counted.
    p->SetScalingMode(ParticleSystemScalingMode::Hierarchy);
    EXPECT_EQ(p->scale(), Vector3(1, 1, 1));
    p->SetScalingMode(ParticleSystemScalingMode::Shape);
    EXPECT_EQ(p->scale(), Vector3::one());
}

}  // namespace
