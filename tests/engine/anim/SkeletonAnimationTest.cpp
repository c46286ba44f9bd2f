#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/anim/SkeletonAnimation.h"
#include "support/EngineTest.h"

using namespace Engine;
using TestSupport::Step;

namespace {

class SkeletonAnimationTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SkeletonData::Register(SkeletonData::Parse(R"({"name": "hero", "skins": ["default", "pirate"],
          "animations": [{"name": "Idle", "duration": 1, "events": [{"name": "blink", "time": 0.5, "string": "l"}]},
                         {"name": "Excitement", "duration": 0.5},
                         {"name": "Angry", "duration": 0.75}]})"));
        hero = GameObject::Create("Hero")->AddComponent<SkeletonAnimation>();
        ASSERT_TRUE(hero->SetSkeletonData("hero"));
        state = &hero->animationState();
        auto record = [this](std::string kind) {
            return [this, kind](TrackEntry& entry) { events.push_back(kind + entry.animationName()); };
        };
        state->OnStart().Subscribe(record("start:"));
        state->OnComplete().Subscribe(record("complete:"));
        state->OnEnd().Subscribe(record("end:"));
    }

    std::string Current(int track = 0) const {
        auto entry = state->GetCurrent(track);
        return entry ? entry->animationName() : "";
    }

    SkeletonAnimation* hero = nullptr;
    AnimationState* state = nullptr;
    std::vector<std::string> events;
};

TEST_F(SkeletonAnimationTest, CompleteFiresAfterTheDurationAndOnEveryLoop) {
    auto entry = state->SetAnimation(0, "Idle", true);
    int completes = 0;
    entry->OnComplete().Subscribe([&](TrackEntry&) { ++completes; });
    Step(0.25f, 3);
    EXPECT_EQ(completes, 0);
    Step(0.25f);
    EXPECT_EQ(completes, 1);
    Step(0.25f, 4);
    EXPECT_EQ(completes, 2);
    EXPECT_NEAR(entry->animationTime(), 0.0f, 1e-4f);

    auto once = state->SetAnimation(0, "Excitement", false);
    Step(0.25f, 6);
    EXPECT_EQ(events, (std::vector<std::string>{"start:Idle", "complete:Idle", "complete:Idle", "end:Idle",
                                                "start:Excitement", "complete:Excitement"}));
    EXPECT_TRUE(once->isComplete());
    EXPECT_EQ(Current(), "Excitement");  // a finished entry holds its last pose
}

TEST_F(SkeletonAnimationTest, AddAnimationQueuesBehindTheCurrentEntry) {
    state->SetAnimation(0, "Excitement", false);
    auto idle = state->AddAnimation(0, "Idle", true, 0);
    EXPECT_FLOAT_EQ(idle->delay(), 0.5f);
    Step(0.25f);
    EXPECT_EQ(Current(), "Excitement");
    Step(0.25f);
    EXPECT_EQ(Current(), "Idle");
    EXPECT_EQ(events, (std::vector<std::string>{"start:Excitement", "complete:Excitement", "end:Excitement",
                                                "start:Idle"}));

    // A positive delay counts from the start of the previous entry; time past the switch carries over.
    state->SetAnimation(1, "Angry", false);
    auto queued = state->AddAnimation(1, "Idle", false, 0.3f);
    Step(0.25f);
    EXPECT_EQ(Current(1), "Angry");
    Step(0.25f);
    EXPECT_EQ(Current(1), "Idle");
    EXPECT_NEAR(queued->trackTime(), 0.2f, 1e-4f);
}

TEST_F(SkeletonAnimationTest, AddAnimationOnAnEmptyTrackWaitsItsDelay) {
    auto entry = state->AddAnimation(0, "Excitement", false, 0.5f);
    EXPECT_EQ(Current(), "Excitement");
    Step(0.25f, 2);
    EXPECT_FLOAT_EQ(entry->trackTime(), 0.0f);
    Step(0.25f, 2);
    EXPECT_TRUE(entry->isComplete());
}

TEST_F(SkeletonAnimationTest, CompleteHandlerCanChainTheNextAnimation) {
    auto entry = state->SetAnimation(0, "Excitement", false);
    entry->OnComplete().Subscribe([this](TrackEntry&) { state->SetAnimation(0, "Idle", true); });
    Step(0.25f, 2);
    EXPECT_EQ(Current(), "Idle");
    EXPECT_EQ(events, (std::vector<std::string>{"start:Excitement", "complete:Excitement", "end:Excitement",
                                                "start:Idle"}));
}

TEST_F(SkeletonAnimationTest, TimeScalesOfStateAndEntryMultiply) {
    auto entry = state->SetAnimation(0, "Idle", true);
    state->SetTimeScale(2);
    entry->SetTimeScale(0.25f);
    Step(0.5f, 3);
    EXPECT_NEAR(entry->trackTime(), 0.75f, 1e-4f);
    EXPECT_EQ(std::count(events.begin(), events.end(), "complete:Idle"), 0);
    Step(0.5f);
    EXPECT_EQ(std::count(events.begin(), events.end(), "complete:Idle"), 1);
}

TEST_F(SkeletonAnimationTest, KeyedEventsFireEachLoop) {
    auto entry = state->SetAnimation(0, "Idle", true);
    std::vector<std::string> keyed;
    entry->OnEvent().Subscribe(
        [&](TrackEntry&, const SkeletonEventData& e) { keyed.push_back(e.name + "/" + e.stringValue); });
    Step(0.25f, 7);
    EXPECT_EQ(keyed, (std::vector<std::string>{"blink/l", "blink/l"}));
}

TEST_F(SkeletonAnimationTest, EmptyAnimationAndClearTrackEndTheEntry) {
    state->SetAnimation(0, "Idle", true);
    auto empty = state->SetEmptyAnimation(0, 0.5f);
    EXPECT_EQ(Current(), "<empty>");
    Step(0.25f, 2);
    EXPECT_TRUE(empty->isComplete());
    state->ClearTrack(0);
    EXPECT_EQ(Current(), "");
    EXPECT_EQ(events, (std::vector<std::string>{"start:Idle", "end:Idle", "start:<empty>", "complete:<empty>",
                                                "end:<empty>"}));
}

TEST_F(SkeletonAnimationTest, UnknownNamesAreLoggedAndChangeNothing) {
    state->SetAnimation(0, "Idle", true);
    EXPECT_EQ(state->SetAnimation(0, "Dance", false), nullptr);
    EXPECT_EQ(state->AddAnimation(0, "Dance", false, 0), nullptr);
    EXPECT_TRUE(log->Contains("Skeleton 'hero': animation not found: Dance"));
    EXPECT_EQ(Current(), "Idle");

    EXPECT_TRUE(hero->skeleton().SetSkin("pirate"));
    EXPECT_FALSE(hero->skeleton().SetSkin("ninja"));
    EXPECT_TRUE(log->Contains("Skeleton 'hero': skin not found: ninja"));
    EXPECT_EQ(hero->skeleton().skinName(), "pirate");

    auto* other = GameObject::Create("Other")->AddComponent<SkeletonAnimation>();
    EXPECT_FALSE(other->SetSkeletonData("kraken"));
    EXPECT_TRUE(log->ContainsSubstring("no skeleton data named 'kraken'"));
    EXPECT_EQ(other->animationState().SetAnimation(0, "Idle", true), nullptr);

    EXPECT_EQ(SkeletonData::Parse(R"({"name": "bad", "animations": [{"duration": 1}]})"), nullptr);
    EXPECT_TRUE(log->ContainsSubstring("Skeleton data 'bad' could not be read"));
}

TEST_F(SkeletonAnimationTest, DurationsComeFromTheRegisteredData) {
    const SkeletalAnimation* angry = hero->skeletonData()->FindAnimation("Angry");
    ASSERT_NE(angry, nullptr);
    EXPECT_FLOAT_EQ(angry->duration, 0.75f);
    EXPECT_EQ(hero->skeletonData()->FindAnimation("Dance"), nullptr);

    Application::Reset();
    EXPECT_EQ(SkeletonData::Find("hero"), nullptr);
}

TEST_F(SkeletonAnimationTest, DisabledSkeletonsStandStill) {
    auto entry = state->SetAnimation(0, "Idle", true);
    hero->gameObject().SetActive(false);
    Step(0.25f, 4);
    EXPECT_FLOAT_EQ(entry->trackTime(), 0.0f);
    hero->gameObject().SetActive(true);
    Step(0.25f);
    EXPECT_FLOAT_EQ(entry->trackTime(), 0.25f);
}

}  // namespace
