/*
 * Checks PoolManager, which keeps idle copies of effect objects by prefab name, hands them out
 * with Activate and takes them back once their playing time is over. The fixture registers three
 * small templates that differ in where their duration comes from, then wakes a pool over them.
 * Tests activate effects, move time on with Step and compare the idle list with the copies visible
 * in the scene. Flying turtles are checked apart, since they are made from a list of names indexed
 * by colour.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "bubble/field/PoolManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/anim/Animation.h"
#include "engine/particles/ParticleSystem.h"
#include "support/EngineTest.h"
#include "support/ScriptedRandom.h"

namespace {

using Bubble::EffectsEnum;
using Bubble::PoolableObject;
using Bubble::PoolManager;
using TestSupport::Step;

class EffectPool : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The three templates cover the ways an effect can end: by its particle system after 0.5
        // s, with no duration at all, and by a timeToDeactivate of 0.3 s that matches its clips.
        Engine::Templates::Register("BubbleDestroy", [](Engine::GameObject& effect) {
            effect.AddComponent<PoolableObject>();
            effect.AddComponent<Engine::ParticleSystem>()->SetDuration(0.5f);
        });
        Engine::Templates::Register(
            "Fog", [](Engine::GameObject& effect) { effect.AddComponent<PoolableObject>(); });
        Engine::Templates::Register("JellyfishBubble_2Destr", [](Engine::GameObject& effect) {
            effect.AddComponent<PoolableObject>()->timeToDeactivate = 0.3f;
            auto* anim = effect.AddComponent<Engine::Animation>();
            anim->AddClip({"Jellyfish_nwe_destr", 0.3f});
            anim->AddClip({"Jellyfish_rigtnwe_destr", 0.3f});
        });
        Engine::GameObject* object = Engine::GameObject::Create("PoolManager");
        // Kept inactive until the prefab list is filled, so that the pool wakes with the list in
        // place and makes its first copy of each. The templates have to be registered by then.
        object->SetActive(false);
        pool = object->AddComponent<PoolManager>();
        pool->prefabs = {"BubbleDestroy", "Fog", "JellyfishBubble_2Destr"};
        object->SetActive(true);
    }
    // IdleCopies gives null for an effect without a pool, so this may be asked only about the
    // prefabs listed in SetUp.
    size_t Idle(EffectsEnum effect) { return pool->IdleCopies(effect)->size(); }
    int Shown(const std::string& name) {
        int shown = 0;
        // Without an argument the search skips inactive objects, so copies waiting in the pool are
        // not counted.
        for (auto* copy : Engine::FindObjectsOfType<PoolableObject>())
            if (copy->prefabName == name) ++shown;
        return shown;
    }

    PoolManager* pool = nullptr;
};

TEST_F(EffectPool, GrowsWhenEveryCopyPlaysAndTakesThemBackAfterTheirDuration) {
    EXPECT_EQ(PoolManager::Instance(), pool);
    EXPECT_EQ(Idle(EffectsEnum::BubbleDestroy), 1u);
    pool->Activate(EffectsEnum::BubbleDestroy, {1, 2, 0}, 90);
    // The single copy is already playing, so the pool has to make a second one.
    pool->Activate(EffectsEnum::BubbleDestroy, {3, 4, 0}, 0);
    EXPECT_EQ(Shown("BubbleDestroy"), 2);
    EXPECT_EQ(Idle(EffectsEnum::BubbleDestroy), 0u);
    auto copies = Engine::FindObjectsOfType<PoolableObject>();
    ASSERT_FALSE(copies.empty());
    EXPECT_EQ(copies.front()->transform().position(), Engine::Vector3(1, 2, 0));
    EXPECT_FLOAT_EQ(copies.front()->transform().eulerAngles().z, 90);

    // At 0.25 s both effects are within their 0.5 s. The next step brings them to 0.55 s, and both
    // copies return.
    Step(0.25f);
    EXPECT_EQ(Idle(EffectsEnum::BubbleDestroy), 0u);
    Step(0.3f);
    EXPECT_EQ(Idle(EffectsEnum::BubbleDestroy), 2u);
    EXPECT_EQ(Shown("BubbleDestroy"), 0);

    // Recycled: a third effect reuses a copy instead of making one.
    pool->Activate(EffectsEnum::BubbleDestroy, {}, 0);
    EXPECT_EQ(Idle(EffectsEnum::BubbleDestroy), 1u);
    // Passing true includes inactive objects: two BubbleDestroy copies, one Fog and one jellyfish
    // make 4, so nothing new was created.
    EXPECT_EQ(Engine::FindObjectsOfType<PoolableObject>(true).size(), 4u);
}

TEST_F(EffectPool, AnEffectWithoutDurationEndsAtOnce) {
    pool->Activate(EffectsEnum::Fog, {}, 0);
    // No Step is needed: the copy is back in the list as soon as Activate returns.
    EXPECT_EQ(Idle(EffectsEnum::Fog), 1u);
    EXPECT_EQ(Shown("Fog"), 0);
    EXPECT_FALSE(pool->IdleCopies(EffectsEnum::Fog)->front()->isActivated);

    // No pool for the name: nothing plays, and a copy handed back under it stays out of every list.
    pool->Activate(EffectsEnum::StoneCrush, {}, 0);
    EXPECT_EQ(pool->IdleCopies(EffectsEnum::StoneCrush), nullptr);
    PoolableObject& fog = *pool->IdleCopies(EffectsEnum::Fog)->front();
    pool->DeActivate("StoneCrush", fog);
    // Still null rather than a list with one entry: handing back a copy does not create a pool for
    // an unknown name.
    EXPECT_EQ(pool->IdleCopies(EffectsEnum::StoneCrush), nullptr);
}

TEST_F(EffectPool, AJellyfishCopyPicksItsAnimationAnewEachTime) {
    std::set<std::string> played;
    // One low and one high draw, so two activations should land on different clips. A choice made
    // once per copy would leave only one name in the set.
    TestSupport::ScriptedRandom::Install({0.2, 0.8});
    for (int i = 0; i < 2; ++i) {
        pool->Activate(EffectsEnum::JellyfishBubble_2Destr, {}, 0);
        for (auto* anim : Engine::FindObjectsOfType<Engine::Animation>())
            for (const char* name : {"Jellyfish_nwe_destr", "Jellyfish_rigtnwe_destr"})
                if (anim->IsPlaying(name)) played.insert(name);
        // Longer than the 0.3 s of the effect, so the second round reuses the same copy. The
        // single idle copy at the end confirms it.
        Step(0.35f);
    }
    EXPECT_EQ(played.size(), 2u);
    EXPECT_EQ(Idle(EffectsEnum::JellyfishBubble_2Destr), 1u);
}

TEST_F(EffectPool, FlyingGraphicsNeedATemplateForTheColour) {
    Engine::Templates::Register("Turtles_3_Flying", [](Engine::GameObject&) {});
    pool->turtlesDestroy = {"Turtles_0_Flying", "Turtles_1_Flying", "Turtles_2_Flying", "Turtles_3_Flying"};
    pool->parent = Engine::GameObject::Create("Turtles");
    Engine::GameObject* turtle = pool->GetTurtle(3, {1, 1, 0});
    ASSERT_NE(turtle, nullptr);
    EXPECT_EQ(turtle->transform().parent(), &pool->parent->transform());
    // The list has four names, so 7 lies past its end and -1 before its start. Both give null
    // instead of an object, and the colour is named in the log.
    EXPECT_EQ(pool->GetTurtle(7, {}), nullptr);
    EXPECT_EQ(pool->GetTurtle(-1, {}), nullptr);
    EXPECT_TRUE(log->Contains("No flying turtle for colour 7"));
}

}  // namespace
