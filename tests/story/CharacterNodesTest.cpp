#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "island/CharacterAnimatorController.h"
#include "island/PathfinderManager.h"
#include "story/AnimationNode.h"
#include "story/GoToNodes.h"
#include "story/IdleFixture.h"

namespace {

using namespace Assets::Scripts::Cutscene;

class CharacterNodesTest : public IdleFixture {
protected:
    // Degrees between two yaws, 0 to 180.
    static float Gap(float a, float b) {
        const float d = std::fmod(std::abs(a - b), 360.0f);
        return d > 180 ? 360 - d : d;
    }
    static Engine::Vector3 Point(const std::string& name) {
        return *PathfinderManager::NamedPoint(PathfinderManager::WaypointsZone::Quests, name);
    }
};

// One node plays every time its graph runs: each draw faces the direction listed with its point, a list
// shorter than the points the node's own facing past its end, and the node's settings stay as authored.
TEST_F(CharacterNodesTest, ARandomPointIsWalkedToAndFacesTheDirectionListedWithIt) {
    BaseCharacter* walker = Place("Walker");
    ASSERT_NE(walker, nullptr);
    const std::vector<std::string> points{"P2", "P3", "P4"};
    const struct {
        std::vector<int> directions;
        int own;
        std::vector<int> faced;  // by point
    } cases[] = {{{2, 4, 6}, 0, {2, 4, 6}}, {{7}, 1, {7, 1, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.directions.size());
        auto node = std::make_shared<GoToRandomNamedPointNode>();
        node->points = points;
        node->directions = c.directions;
        node->DirectionToLookAfter = c.own;
        node->Speed = 20;
        std::set<std::string> reached;
        for (std::uint32_t seed = 1; seed <= 12; ++seed) {
            Engine::Random::Seed(seed);
            node->CurrentState = ActionNode::State::Waiting;  // as the AI's copy of the graph's stage sets it
            auto stage = Stage({node}, &AI("Walker"));
            ASSERT_TRUE(Run(*stage));
            const auto at = std::find(points.begin(), points.end(), node->Target);
            ASSERT_NE(at, points.end());
            reached.insert(node->Target);
            EXPECT_EQ(node->CharacterName, "Walker") << "named by the stage's owner";
            EXPECT_EQ(node->DirectionToLookAfter, c.own) << "unchanged by the run";
            EXPECT_LT(Engine::Vector3::Distance(walker->GetPosition(), Point(node->Target)), 0.05f);
            ASSERT_TRUE(
                TestSupport::StepUntil([walker] { return !walker->MovementController->IsRotating(); }));
            const int faced = c.faced[static_cast<std::size_t>(at - points.begin())];
            EXPECT_LT(Gap(walker->GetRotation().y, MovementController::GetAngleFromDirection(faced)), 0.01f)
                << node->Target;
        }
        EXPECT_EQ(reached.size(), 3u) << "every point is drawn";
    }

    // No points: logged once, and the node still finishes every time.
    auto empty = std::make_shared<GoToRandomNamedPointNode>();
    for (int play = 0; play < 2; ++play) {
        auto stage = Stage({empty}, &AI("Walker"));
        ASSERT_TRUE(Run(*stage, 5));
    }
    const auto messages = log->Messages();
    EXPECT_EQ(std::count_if(
                  messages.begin(), messages.end(),
                  [](const std::string& line) { return line.find("has no points") != std::string::npos; }),
              1);
}

TEST_F(CharacterNodesTest, AWalkForACharacterNotOnTheIslandOrToAnUnknownPointFinishesAtOnce) {
    Engine::Random::Seed(3);
    const auto named = [](auto node) {
        node->CharacterName = "Ghost";
        return node;
    };
    auto goTo = named(std::make_shared<GoToNode>());
    goTo->PointName = "P1";
    auto andDelete = named(std::make_shared<GoToAndDeleteNode>());
    auto toPoint = named(std::make_shared<GoToNamedPointNode>());
    toPoint->pointName = "P3";
    auto random = named(std::make_shared<GoToRandomNamedPointNode>());
    random->points = {"P1"};
    const struct {
        std::shared_ptr<ActionNode> node;
        const char* logged;
    } cases[] = {{goTo, "Character is NULL Ghost"},
                 {andDelete, "ActionIdleEnable: do not found character by name. Name Ghost, Quest: "},
                 {random, nullptr},
                 {toPoint, "Character is NULL Ghost"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node->ClassName());
        log->Clear();
        auto stage = Stage({c.node});
        stage->Update();
        EXPECT_TRUE(c.node->IsCompleted()) << "finished in its start";
        EXPECT_EQ(log->Count(Engine::LogType::Error), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_TRUE(log->ContainsSubstring(c.logged));
        }
    }
    // The walk to a named point places the missing character there instead, not idling.
    const Engine::Ref<BaseCharacter> ghost = island->LC->GetCharacterByName("Ghost");
    ASSERT_TRUE(ghost);
    EXPECT_EQ(ghost->GetPosition(), Point("P3"));
    EXPECT_FALSE(ghost->CharacterAI->IsEnabled);

    // An unknown point: logged, and the character stays where it is.
    log->Clear();
    auto lost = std::make_shared<GoToNode>();
    lost->CharacterName = "Ghost";
    lost->PointName = "Nowhere";
    auto stage = Stage({lost});
    stage->Update();
    EXPECT_TRUE(lost->IsCompleted());
    EXPECT_TRUE(log->ContainsSubstring("Not found point Nowhere"));
    TestSupport::Step(1.0f / 60, 5);
    ASSERT_TRUE(ghost);
    EXPECT_EQ(ghost->GetPosition(), Point("P3"));
}

TEST_F(CharacterNodesTest, AWalkWithoutARouteEndsOnTheTargetLikeAWalk) {
    BaseCharacter* walker = Place("Walker", Point("P0"));
    auto node = std::make_shared<GoToNamedPointNode>();
    node->CharacterName = "Walker";
    node->pointName = "Far";
    node->DirectionToLookAfter = 3;
    auto after = std::make_shared<StoryTest::TestInstantNode>();
    auto stage = Stage({node, after});
    stage->Update();
    EXPECT_TRUE(node->IsCompleted());
    EXPECT_EQ(walker->GetPosition(), Point("Far"));
    ASSERT_TRUE(Run(*stage, 5));
    EXPECT_EQ(after->finishes, 1) << "the stage goes on";

    // A walk along the line to (x, 0, y) ends with its node.
    auto goTo = std::make_shared<GoToNode>();
    goTo->CharacterName = "Walker";
    goTo->x = 4;
    auto walk = Stage({goTo});
    ASSERT_TRUE(Run(*walk));
    EXPECT_LT(Engine::Vector3::Distance(walker->GetPosition(), {4, 0, 0}), 0.05f);
    EXPECT_FALSE(walker->MovementController->OnMovementComplete) << "the node let go of the walk";
}

TEST_F(CharacterNodesTest, AWalkAndDeleteRemovesTheCharacterOnArrivalOrWhenItEndsEarlier) {
    ASSERT_NE(Place("Pig", Point("P0")), nullptr);
    auto node = std::make_shared<GoToAndDeleteNode>();
    node->CharacterName = "Pig";
    node->PointName = "P4";
    node->Speed = 0.5f;
    auto stage = Stage({node});
    TestSupport::Step(1.0f / 60, 3);
    stage->Update();
    ASSERT_TRUE(node->IsRunning());
    // Ended before its arrival: the stopped walk removes the pig, and the end-of-frame removal finds nothing.
    stage->Stop();
    EXPECT_EQ(island->LC->GetCharacterByName("Pig"), nullptr);
    TestSupport::Step();

    // A walk to its end removes the character on arrival.
    Place("Pig", Point("P3"));
    auto away = std::make_shared<GoToAndDeleteNode>();
    away->CharacterName = "Pig";
    away->PointName = "P4";
    auto leave = Stage({away});
    ASSERT_TRUE(Run(*leave));
    EXPECT_EQ(island->LC->GetCharacterByName("Pig"), nullptr);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(CharacterNodesTest, AnAnimationTurnsTheCharacterAndEndsWithItButIsWaitedForOnlyOnItsFirstPlay) {
    BaseCharacter* hero = Place("Hero");
    auto node = std::make_shared<AnimationNode>();
    node->Animation = "wave";
    node->DirectionToLook = 6;
    auto next = std::make_shared<StoryTest::TestInstantNode>();
    auto stage = Stage({node, next}, &AI("Hero"));
    stage->Update();
    EXPECT_EQ(node->CurrentState, ActionNode::State::Running);
    EXPECT_TRUE(node->DoNotWaitForFinish);
    EXPECT_EQ(next->finishes, 1) << "the next node starts in the same step";
    EXPECT_EQ(hero->currentAnim, "wave");
    TestSupport::Step(0.5f);
    stage->Update();
    EXPECT_FALSE(node->IsCompleted());
    ASSERT_TRUE(Run(*stage, 200));
    EXPECT_TRUE(node->IsCompleted()) << "ended with the animation";
    EXPECT_LT(Gap(hero->GetRotation().y, MovementController::GetAngleFromDirection(6)), 0.01f);

    // The graph's node is left unwaited: a later play leaves the queue at once.
    node->CurrentState = ActionNode::State::Waiting;
    auto again = Stage({node}, &AI("Hero"));
    again->Update();
    EXPECT_EQ(node->CurrentState, ActionNode::State::RunningDetached);
    EXPECT_TRUE(again->ActionQueue.empty());

    // No character and no prop of the name: finished at once.
    auto none = std::make_shared<AnimationNode>();
    none->CharacterName = "Nobody";
    auto alone = Stage({none});
    alone->Update();
    EXPECT_TRUE(none->IsCompleted());
}

}  // namespace
