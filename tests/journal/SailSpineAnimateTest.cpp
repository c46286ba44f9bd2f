/*
 * Checks how a sail's component drives its skeleton when its object is enabled: a one-shot
 * opening, then a looping second animation. The fixture builds an inactive ship with an inactive
 * skeleton child, so nothing plays until a test calls SetActive(true). Tests set the first
 * animation's name before that, then step time and read track 0 through Playing().
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "journal/SailSpineAnimate.h"
#include "support/EngineTest.h"

namespace {

// A sail on its own, without the game's sounds: a skeleton with a short "Unfurl" and an "Idle".
class SailSpineAnimateTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto data = std::make_shared<Engine::SkeletonData>();
        data->name = "Sail";
        data->animations = {{"Unfurl", 0.5f, {}}, {"Idle", 1, {}}};
        Engine::SkeletonData::Register(data);
        Engine::GameObject* object = Engine::GameObject::Create("Ship");
        // Inactive before the component is added, so the enabling under test is the one each test
        // makes itself.
        object->SetActive(false);
        Engine::GameObject* skeletonObject = Engine::GameObject::Create("Sail", &object->transform());
        skeleton = skeletonObject->AddComponent<Engine::SkeletonAnimation>();
        skeleton->SetSkeletonData("Sail");
        // Starts hidden, so a later activeSelf() of true shows that the component turned it on.
        skeletonObject->SetActive(false);
        sail = object->AddComponent<SailSpineAnimate>();
        sail->skeleton = skeleton;
        sail->animationName_2 = "Idle";
    }
    std::string Playing() const {
        // Gives name and loop mode in one string, such as "Idle loop", or "none" when track 0 is
        // empty.
        const auto entry = skeleton->animationState().GetCurrent(0);
        return entry ? entry->animationName() + (entry->loop() ? " loop" : " once") : "none";
    }

    Engine::SkeletonAnimation* skeleton = nullptr;
    SailSpineAnimate* sail = nullptr;
};

TEST_F(SailSpineAnimateTest, EachEnablingPlaysTheFirstAnimationThenTheSecond) {
    sail->animationName_1 = "Unfurl";
    for (int enabling = 0; enabling < 2; ++enabling) {
        sail->gameObject().SetActive(true);
        EXPECT_TRUE(skeleton->gameObject().activeSelf());
        EXPECT_EQ(Playing(), "Unfurl once");
        // 0.4 s is still inside the 0.5 s opening; the next two steps reach 0.6 s, past its end.
        TestSupport::Step(0.1f, 4);
        EXPECT_EQ(Playing(), "Unfurl once");
        TestSupport::Step(0.1f, 2);
        EXPECT_EQ(Playing(), "Idle loop");
        sail->gameObject().SetActive(false);
    }
    // Disabled half way: the old wait does not cut the new opening short.
    sail->gameObject().SetActive(true);
    TestSupport::Step(0.1f, 3);
    sail->gameObject().SetActive(false);
    sail->gameObject().SetActive(true);
    // 0.6 s since the first enabling but only 0.3 s since the second, so a leftover wait would
    // already show "Idle loop".
    TestSupport::Step(0.1f, 3);
    EXPECT_EQ(Playing(), "Unfurl once");
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(SailSpineAnimateTest, WithoutAFirstAnimationOnlyTheSkeletonShows) {
    sail->gameObject().SetActive(true);
    EXPECT_TRUE(skeleton->gameObject().activeSelf());
    // Two seconds outlast both animations, so a late start would be seen too.
    TestSupport::Step(0.1f, 20);
    EXPECT_EQ(Playing(), "none");
}

TEST_F(SailSpineAnimateTest, AFirstAnimationTheSkeletonLacksGoesOnAtOnceLogged) {
    sail->animationName_1 = "Billow";
    sail->gameObject().SetActive(true);
    EXPECT_TRUE(log->ContainsSubstring("[x] SailSpineAnimate >> Ship has no animation Billow"));
    // No step in between: the second animation must start within SetActive itself.
    EXPECT_EQ(Playing(), "Idle loop");
}

}  // namespace
