#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/anim/Animation.h"
#include "support/EngineTest.h"

using namespace Engine;
using TestSupport::Step;

namespace {

class AnimationTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        player = GameObject::Create("Button")->AddComponent<Animation>();
        player->AddClip({"Pulse", 0.5f, WrapMode::Once});
        player->AddClip({"Glow", 1, WrapMode::Loop});
        player->OnClipEnd().Subscribe([this](const std::string& clip) { ended.push_back(clip); });
    }

    Animation* player = nullptr;
    std::vector<std::string> ended;
};

TEST_F(AnimationTest, AClipPlayedOnceStopsAtItsEnd) {
    ASSERT_NE(player->clip(), nullptr);
    EXPECT_FLOAT_EQ(player->clip()->length, 0.5f);  // the first clip added is the default
    ASSERT_TRUE(player->Play());
    EXPECT_TRUE(player->IsPlaying("Pulse"));
    Step(0.1f, 4);
    EXPECT_TRUE(player->isPlaying());
    Step(0.1f);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(ended, (std::vector<std::string>{"Pulse"}));
}

TEST_F(AnimationTest, LoopingClipsPlayUntilStopped) {
    player->Play("Glow");
    Step(0.25f, 10);
    EXPECT_TRUE(player->IsPlaying("Glow"));
    EXPECT_FALSE(player->IsPlaying("Pulse"));
    player->Stop();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FLOAT_EQ(player->time(), 0.0f);
    EXPECT_TRUE(ended.empty());
}

TEST_F(AnimationTest, PlayRestartsAndUnknownClipsAreLogged) {
    player->Play("Pulse");
    Step(0.1f, 3);
    player->Play("Pulse");
    Step(0.1f, 3);
    EXPECT_TRUE(player->isPlaying());  // 0.3 s into the restarted clip

    EXPECT_FALSE(player->Play("Spin"));
    EXPECT_TRUE(log->ContainsSubstring("no clip named 'Spin'"));
    EXPECT_TRUE(player->IsPlaying("Pulse"));
}

TEST_F(AnimationTest, PlaysAutomaticallyWhenEnabled) {
    player->gameObject().SetActive(false);
    EXPECT_FALSE(player->isPlaying());
    player->gameObject().SetActive(true);
    EXPECT_TRUE(player->IsPlaying("Pulse"));

    player->SetPlayAutomatically(false);
    player->SetEnabled(false);
    player->SetEnabled(true);
    EXPECT_FALSE(player->isPlaying());
}

}  // namespace
