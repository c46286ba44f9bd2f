#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/anim/Animator.h"
#include "island/CharacterAnimatorController.h"
#include "island/PathfinderManager.h"
#include "story/AnimationNode.h"
#include "story/CharacterNodes.h"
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

    // A random walk to positions, the facing past a shorter directions list the node's own.
    auto random = std::make_shared<GoToRandomPointNode>();
    random->CharacterName = "Walker";
    random->points = {{3, 0, 0}};
    random->DirectionToLookAfter = 2;
    random->Speed = 20;
    auto drawn = Stage({random});
    ASSERT_TRUE(Run(*drawn));
    EXPECT_EQ(random->Target, (Engine::Vector3{3, 0, 0}));
    EXPECT_LT(Engine::Vector3::Distance(walker->GetPosition(), {3, 0, 0}), 0.05f);
    ASSERT_TRUE(TestSupport::StepUntil([walker] { return !walker->MovementController->IsRotating(); }));
    EXPECT_LT(Gap(walker->GetRotation().y, MovementController::GetAngleFromDirection(2)), 0.01f);
}

// Only a quest's walk to a named point logs its arrival; an idle walk and a skipped one do not.
TEST_F(CharacterNodesTest, AQuestsWalkLogsItsArrival) {
    Place("Walker", Point("P0"));
    const auto walk = [this](ActionStage::StageType owner, const char* point, bool skip) {
        auto node = std::make_shared<GoToNamedPointNode>();
        node->CharacterName = "Walker";
        node->pointName = point;
        node->Speed = 20;
        auto stage = Stage({node});
        stage->Owner = owner;
        if (skip) {
            stage->Update();
            stage->ForceFinish();
            TestSupport::Step(1.0f / 60, 60);
        } else {
            EXPECT_TRUE(Run(*stage));
        }
    };
    walk(ActionStage::StageType::Character, "P2", false);
    walk(ActionStage::StageType::Quest, "P4", true);
    EXPECT_FALSE(log->ContainsSubstring("reached"));
    walk(ActionStage::StageType::Quest, "P1", false);
    EXPECT_TRUE(log->Contains("[x] GoToNamedPointNode >> Walker reached P1"));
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

// Already on the island: moved to the named point, restarted, its AI kept paused, free of the locked
// waypoints and turned at once. With an empty name the template is placed but not found, so not turned.
TEST_F(CharacterNodesTest, AddingACharacterPlacesItAtItsPointPausedAndTurned) {
    BaseCharacter* hero = Place("Hero", Point("P0"));
    AI("Hero").Pause(false);
    auto add = std::make_shared<AddCharacterNode>();
    add->characterName = "Hero";
    add->pointName = "P3";
    add->direction = 2;
    auto stage = Stage({add});
    stage->Update();
    EXPECT_TRUE(add->IsCompleted());
    ASSERT_EQ(island->LC->GetCharacterByName("Hero"), hero) << "the same character, moved";
    EXPECT_EQ(hero->GetPosition(), Point("P3"));
    EXPECT_TRUE(AI("Hero").IsPaused());
    EXPECT_TRUE(hero->MovementController->ignoreLockedWaypoints);
    EXPECT_LT(Gap(hero->GetRotation().y, MovementController::GetAngleFromDirection(2)), 0.01f);
    EXPECT_EQ(add->_characterPrefabName, "Hero");

    // The template's name alone, at the authored place as the point is unknown (logged).
    log->Clear();
    auto byTemplate = std::make_shared<AddCharacterNode>();
    byTemplate->_characterPrefabName = "Walker";
    byTemplate->pointName = "Nowhere";
    byTemplate->positionx = 2;
    byTemplate->positiony = 1;
    byTemplate->direction = 2;
    auto placing = Stage({byTemplate});
    placing->Update();
    EXPECT_TRUE(byTemplate->IsCompleted());
    BaseCharacter* walker = island->LC->GetCharacterByName("Walker");
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->GetPosition(), (Engine::Vector3{2, 0, 1}));
    EXPECT_TRUE(log->ContainsSubstring("Not found point Nowhere"));
    EXPECT_FALSE(walker->MovementController->ignoreLockedWaypoints);
    EXPECT_GT(Gap(walker->GetRotation().y, MovementController::GetAngleFromDirection(2)), 1.0f)
        << "not turned";

    // Skipped unstarted, it still places the character.
    Place("Hero", Point("P0"));
    add->CurrentState = ActionNode::State::Waiting;
    add->ForceFinish();
    EXPECT_TRUE(add->IsCompleted());
    EXPECT_EQ(hero->GetPosition(), Point("P3"));
}

// Removed in the start, and once more at the end of the frame: one placed again meanwhile goes too; a skip
// removes at the end of the frame only.
TEST_F(CharacterNodesTest, RemovingACharacterTakesItOffNowAndAgainAtTheEndOfTheFrame) {
    Place("Walker");
    auto remove = std::make_shared<RemoveCharacterNode>();
    auto stage = Stage({remove}, &AI("Walker"));
    stage->Update();
    EXPECT_EQ(remove->characterName, "Walker") << "named by the stage's owner";
    EXPECT_TRUE(remove->IsCompleted());
    EXPECT_EQ(island->LC->GetCharacterByName("Walker"), nullptr);
    Place("Walker");
    TestSupport::Step();
    EXPECT_EQ(island->LC->GetCharacterByName("Walker"), nullptr) << "the end-of-frame removal";

    Place("Walker");
    remove->CurrentState = ActionNode::State::Waiting;
    remove->ForceFinish();
    EXPECT_TRUE(remove->IsCompleted());
    EXPECT_NE(island->LC->GetCharacterByName("Walker"), nullptr) << "still there in the frame";
    TestSupport::Step();
    EXPECT_EQ(island->LC->GetCharacterByName("Walker"), nullptr);
}

TEST_F(CharacterNodesTest, PuttingACharacterOnAPointAndTurningIt) {
    BaseCharacter* walker = Place("Walker", Point("P0"));
    const auto run = [this](std::shared_ptr<ActionNode> node) {
        auto stage = Stage({node});
        stage->Update();
        EXPECT_TRUE(node->IsCompleted()) << node->ClassName();
    };
    const auto put = [](const std::string& character, const std::string& point) {
        auto node = std::make_shared<SetCharacterPosImmidiatlyNode>();
        node->CharacterName = character;
        node->pointName = point;
        return node;
    };
    run(put("Walker", "P2"));
    EXPECT_EQ(walker->GetPosition(), Point("P2"));
    run(put("Walker", "Nowhere"));
    EXPECT_EQ(walker->GetPosition(), Point("P2")) << "an unknown point moves nothing";
    EXPECT_TRUE(log->ContainsSubstring("Not found point Nowhere"));
    run(put("Ghost", "P1"));
    EXPECT_TRUE(log->ContainsSubstring("Character is NULL Ghost"));

    const auto turn = [](int direction) {
        auto node = std::make_shared<SetDirectionNode>();
        node->characterName = "Walker";
        node->direction = direction;
        return node;
    };
    run(turn(2));
    ASSERT_TRUE(TestSupport::StepUntil([walker] { return !walker->MovementController->IsRotating(); }));
    const float faced = walker->GetRotation().y;
    EXPECT_LT(Gap(faced, MovementController::GetAngleFromDirection(2)), 0.01f);
    run(turn(-1));
    TestSupport::Step(1.0f / 60, 30);
    EXPECT_FLOAT_EQ(walker->GetRotation().y, faced) << "-1 keeps the facing";
}

class IdleNodesTest : public CharacterNodesTest {
protected:
    std::map<std::string, std::string> IdleGraphs() const override {
        return {{"Extra", StoryTest::ReadFixture("IdleWeights.asset")}};
    }
};

// Idles added from a graph and dropped by entry name; the stage does not wait for the node, and a character
// without an AI is logged.
TEST_F(IdleNodesTest, IdleGraphsAreAddedAndEntriesRemovedWithoutHoldingTheStage) {
    Place("Walker");
    auto idles = std::make_shared<IdleAnimationsNode>();
    idles->Character = "Walker";
    idles->ToAdd = {"Extra"};
    idles->ToRemove = {"rare", "unknown"};
    auto next = std::make_shared<StoryTest::TestInstantNode>();
    auto stage = Stage({idles, next});
    stage->Update();
    EXPECT_TRUE(idles->IsCompleted());
    EXPECT_TRUE(idles->DoNotWaitForFinish);
    EXPECT_EQ(next->finishes, 1) << "the next node starts in the same step";
    const auto& actions = AI("Walker").AvailableActions;
    EXPECT_TRUE(actions.count("often"));
    EXPECT_FALSE(actions.count("rare"));

    // Skipped, it adds them again.
    idles->ToRemove.clear();
    idles->ForceFinish();
    EXPECT_TRUE(actions.count("rare"));
    EXPECT_TRUE(idles->IsCompleted());

    log->Clear();
    auto lost = std::make_shared<IdleAnimationsNode>();
    lost->Character = "Ghost";
    auto alone = Stage({lost});
    alone->Update();
    EXPECT_TRUE(lost->IsCompleted());
    EXPECT_EQ(log->Count(Engine::LogType::Error), 1u);
}

TEST_F(IdleNodesTest, IdlesAreTurnedOnWithTheirAIRunningOrOff) {
    Place("Walker");
    AI("Walker").Pause(true);
    const struct {
        const char* character;
        bool enable;
        const char* logged;
    } cases[] = {{"Walker", true, nullptr},
                 {"Walker", false, nullptr},
                 {"Ghost", true, "ActionIdleEnable: do not found character by name. Name Ghost"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.character + std::to_string(c.enable));
        log->Clear();
        auto node = std::make_shared<IdleEnableNode>();
        node->Character = c.character;
        node->enable = c.enable;
        auto stage = Stage({node});
        stage->Update();
        EXPECT_TRUE(node->IsCompleted());
        if (c.logged) {
            EXPECT_TRUE(log->ContainsSubstring(c.logged));
            continue;
        }
        EXPECT_EQ(AI("Walker").IsEnabled, c.enable);
        if (c.enable) {
            EXPECT_FALSE(AI("Walker").IsPaused());
        }
    }
}

// A false bool is set in the start and again when the node ends; a true one only in the start.
TEST_F(CharacterNodesTest, ABoolAnimationSetsItsBoolAndAFalseOneAgainAtTheEnd) {
    BaseCharacter* hero = Place("Hero");
    auto* animator = hero->GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    for (const bool value : {false, true}) {
        SCOPED_TRACE(value);
        animator->SetBool("walk", !value);
        auto node = std::make_shared<BoolAnimationNode>();
        node->CharacterName = "Hero";
        node->Animation = "walk";
        node->IsPlayAnimation = value;
        auto stage = Stage({node});
        stage->Update();
        EXPECT_TRUE(node->IsCompleted());
        EXPECT_EQ(animator->GetBool("walk"), value);
        animator->SetBool("walk", !value);
        node->ForceFinish();
        // A false node sets its false again; a true one leaves the false it finds.
        EXPECT_FALSE(animator->GetBool("walk"));
    }
    // No name: neither a character nor props; only completed.
    auto none = std::make_shared<BoolAnimationNode>();
    none->Animation = "walk";
    auto alone = Stage({none});
    alone->Update();
    EXPECT_TRUE(none->IsCompleted());
}

TEST_F(CharacterNodesTest, ASkinChangeAppliesInItsStartOrSkip) {
    BaseCharacter* hero = Place("Hero");
    auto node = std::make_shared<CharacterChangeSkinNode>();
    node->characterName = "Hero";
    node->skinName = "winter";
    auto stage = Stage({node});
    stage->Update();
    EXPECT_TRUE(node->IsCompleted());
    EXPECT_EQ(hero->skinManager.currentSkin, "winter");
    node->skinName = "default";
    node->ForceFinish();
    EXPECT_EQ(hero->skinManager.currentSkin, "default");
    node->skinName = "summer";
    node->ForceFinish();
    EXPECT_EQ(hero->skinManager.currentSkin, "default") << "a skin it lacks changes nothing";
}

}  // namespace
