/*
 * Tests how passers and birds are put on the island and how a bird's route is smoothed. Kind and
 * Table build spawn databases in memory, which the fixture's Passers and Birds helpers hand to a
 * controller on a new game object. Passers arrive through delayed attempts, so their tests step
 * time and count steps, while birds stand on the island as soon as Init returns. Results are read
 * from the island model, the controller's currentCount and the log. The path tests need no island:
 * they fill Path on a bare movement controller, call MakePathSmooth and check the points that come
 * out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "StartedIslandFixture.h"
#include "core/player_data/StorageController.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "island/BaseCharacter.h"
#include "island/BirdMovementController.h"
#include "island/BirdsController.h"
#include "island/CharacterData.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "island/MainCharacterAI.h"
#include "island/PassersController.h"
#include "island/PassersData.h"
#include "support/FixtureCharacters.h"
#include "support/WaypointGraphs.h"

namespace {

using Engine::Vector3;
using Passers::PassersData;
using Passers::PassersDataBase;
using Zone = PathfinderManager::WaypointsZone;

// Both vectors are taken by value, so their strings can be moved into the collections without
// touching the caller's. Each entry gets the same number 1, so none differs from another in that
// value.
PassersData Kind(const std::string& name, std::vector<std::string> spawns,
                 std::vector<std::string> actions = {}) {
    PassersData kind;
    kind.characterName = name;
    for (std::string& spawn : spawns) kind.spawnCollection.Collection().push_back({std::move(spawn), 1});
    for (std::string& action : actions) kind.logicCollection.Collection().push_back({std::move(action), 1});
    return kind;
}

// One cap fills both halves of countOnScene, which leaves no range to draw from. Equal delayMin
// and delayMax do the same for the delay, so a test can tell to the step when a spawn is due.
std::shared_ptr<PassersDataBase> Table(float cap, float delayMin, float delayMax,
                                       std::vector<PassersData> kinds) {
    auto table = std::make_shared<PassersDataBase>();
    table->countOnScene = {cap, cap};
    table->delay = {delayMin, delayMax};
    table->data.Collection() = std::move(kinds);
    return table;
}

// An island root over no buildings with small waypoint zones: the Outside zone's points In0 (at x 10),
// In1 (x 11) and Out, the Birds zone's B0 to B3 (x 0 to 3, z 5). Fixture templates for any name but "Ghost".
class PassersTest : public StartedIslandFixture {
protected:
    void SetUp() override {
        StartedIslandFixture::SetUp();
        using TestSupport::GraphNode;
        // Runs after the base set-up, because it replaces waypoints. Zones go by position, with a
        // plain line filling the first. The braces after a position hold neighbour indices: In0
        // links to 1, In1 to 0 and 2, so each named zone is a simple chain.
        TestSupport::ReplaceWaypoints(
            {{TestSupport::Line(3)},
             {{GraphNode({10, 0, 0}, {1}, "In0"), GraphNode({11, 0, 0}, {0, 2}, "In1"),
               GraphNode({12, 0, 0}, {1}, "Out")}},
             {{GraphNode({0, 0, 5}, {1}, "B0"), GraphNode({1, 0, 5}, {0, 2}, "B1"),
               GraphNode({2, 0, 5}, {1, 3}, "B2"), GraphNode({3, 0, 5}, {2}, "B3")}}});
    }
    // Nothing is started by hand here, unlike in Birds. The database has to be set before the
    // first Step, from which the controller's delay runs.
    Engine::Ref<PassersController> Passers(std::shared_ptr<PassersDataBase> table) {
        auto* controller = Engine::GameObject::Create("Passers")->AddComponent<PassersController>();
        controller->dataBase = std::move(table);
        return controller;
    }
    Engine::Ref<BirdsController> Birds(std::shared_ptr<PassersDataBase> table) {
        auto* controller = Engine::GameObject::Create("Birds")->AddComponent<BirdsController>();
        controller->database = std::move(table);
        // Init places the birds from the database, so the table must be assigned before it. Tests
        // look for birds right after this helper, without a step in between.
        controller->Init();
        return controller;
    }
    // Counts every character of the model, whether passer, bird or restored, so the exact counts
    // in the tests rely on the island starting empty.
    std::size_t OnIsland() { return Model().GetAllCharacters().size(); }
    bool Saved(const std::string& name) {
        for (const auto& record :
             core->StorageController()->LocalSaves()->Block<CharacterData>().Characters())
            if (record.CharacterName == name) return true;
        return false;
    }

    // As a member it is constructed before SetUp runs, so the templates are served by the time the
    // island starts, and it is destroyed only after TearDown.
    TestSupport::ServedCharacters served{{{"Ghost", ""}}, true};
};

TEST_F(PassersTest, ACapOfZeroPlacesNoPasserAndNoBird) {
    const auto passers = Passers(Table(0, 1, 1, {Kind("Walker", {"In0"})}));
    const auto birds = Birds(Table(0, 0, 0, {Kind("Gull", {"B0"})}));
    // Five seconds against a delay of one: several attempts would have come due, so the zeros
    // below are not just a matter of checking too early.
    TestSupport::Step(0.1f, 50);
    EXPECT_EQ(OnIsland(), 0u);
    EXPECT_EQ(passers->currentCount, 0);
    EXPECT_EQ(birds->currentCount, 0);
}

TEST_F(PassersTest, AFixedDelayBringsOnePasserAtATimeThatLongAfterTheLastLeft) {
    const auto passers =
        Passers(Table(3, 5, 5, {Kind("Walker", {"In0"}, {"WalkerVisit"}), Kind("Rider", {"In1"})}));
    // 49 steps make 4.9 s, just short of the delay, and two more make 5.1 s. The tenth of a second
    // on either side absorbs the rounding of summed 0.1f steps.
    TestSupport::Step(0.1f, 49);
    EXPECT_EQ(OnIsland(), 0u) << "4.9 s after the start";
    TestSupport::Step(0.1f, 2);
    ASSERT_EQ(passers->Characters().size(), 1u);
    // Either kind may be drawn first, so the expectations follow the name: Walker has to stand on
    // In0 at x 10, Rider on In1 at x 11.
    const std::string first = passers->Characters().begin()->first;
    BaseCharacter* character = Model().GetCharacterByName(first);
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->GetPosition(), (first == "Walker" ? Vector3{10, 0, 0} : Vector3{11, 0, 0}));
    ASSERT_TRUE(character->CharacterAI->passerData);
    EXPECT_EQ(character->CharacterAI->passerData->characterName, first);
    EXPECT_EQ(passers->currentCount, 1);

    // Ten more seconds cover two delays, with the cap at 3 and the other kind still free, so a
    // second passer would have shown up if attempts went on.
    TestSupport::Step(0.1f, 100);
    EXPECT_EQ(OnIsland(), 1u) << "a placed passer ends the chain until it leaves";

    for (int round = 0; round < 3; ++round) {
        // Copied, because the entry it comes from is gone once the passer has left, and the
        // message below still prints the name.
        const std::string name = passers->Characters().begin()->first;
        Model().RemoveCharacterFromScene(name);
        // This step lets the controller notice the departure, and the new delay counts from about
        // here: nobody after another 4.8 s, one passer after 5.1 s. Three rounds show that each
        // departure starts a new wait.
        TestSupport::Step();
        EXPECT_EQ(passers->currentCount, 0);
        EXPECT_TRUE(passers->Characters().empty());
        TestSupport::Step(0.1f, 48);
        EXPECT_EQ(OnIsland(), 0u);
        TestSupport::Step(0.1f, 3);
        EXPECT_EQ(OnIsland(), 1u) << "5 s after " << name << " left";
        EXPECT_EQ(passers->currentCount, 1);
    }
}

TEST_F(PassersTest, ASpawnDueAfterTheControllerHasGoneDoesNothing) {
    const auto passers = Passers(Table(1, 2, 2, {Kind("Walker", {"In0"})}));
    TestSupport::Step(0.1f, 10);
    // The controller goes one second into its two-second wait. The next three seconds run past the
    // due time, so a wait that outlived it would place a walker or write a log line.
    Engine::Destroy(passers->gameObject());
    TestSupport::Step(0.1f, 30);
    EXPECT_EQ(OnIsland(), 0u);
    EXPECT_FALSE(log->ContainsSubstring("Passer"));
}

TEST_F(PassersTest, AMissingSpawnPointOrTemplateIsLoggedAndTheNextPasserIsStillDue) {
    struct Case {
        const char* what;
        PassersData kind;
        const char* logged;
    };
    // Each case breaks one thing only: Nowhere is in no zone, the second kind has an empty list,
    // and Ghost has a valid point but no template.
    const std::vector<Case> cases = {
        {"unknown point", Kind("Walker", {"Nowhere"}), "Nowhere"},
        {"no points", Kind("Walker", {}), "Passer Walker has no spawn points"},
        {"no template", Kind("Ghost", {"In0"}), "Passer Ghost could not be placed; the next one is due"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log->Clear();
        const auto passers = Passers(Table(1, 1, 1, {c.kind}));
        TestSupport::Step(0.1f, 11);
        EXPECT_TRUE(log->ContainsSubstring(c.logged));
        EXPECT_TRUE(log->ContainsSubstring("could not be placed"));
        // 11 steps reach 1.1 s, just past the first attempt. Clearing here means that the message
        // found at 2.1 s can only come from the second attempt.
        log->Clear();
        TestSupport::Step(0.1f, 10);
        EXPECT_TRUE(log->ContainsSubstring("could not be placed")) << "a second attempt a second later";
        EXPECT_EQ(OnIsland(), 0u);
        EXPECT_EQ(passers->currentCount, 0);
        // Without this the controller would go on trying every second and write its messages into
        // the next case's log.
        Engine::DestroyImmediate(&passers->gameObject());
    }
}

// One restored from the save counts as on the island: its kind drawn again waits for the next attempt
// instead of taking over that character, which is walking off.
TEST_F(PassersTest, APasserOnTheIslandThatTheControllerDidNotPlaceHoldsBackItsKind) {
    BaseCharacter* restored = nullptr;
    Model().CreateCharacterInScene("Walker", Vector3{0, 0, 0}, Vector3{0, 0, 0}, restored, true);
    ASSERT_NE(restored, nullptr);
    // The Ref turns empty when its character is destroyed, which the raw pointer cannot show. The
    // wait for the walker to leave depends on that.
    const Engine::Ref<BaseCharacter> walking(restored);
    walking->MovementController->MoveToTarget(Vector3{2, 0, 0}, 0.5f, -1, true);
    const auto passers = Passers(Table(1, 1, 1, {Kind("Walker", {"In0"})}));
    // 2.5 s take in the attempts at 1 s and 2 s, and the walk has to outlast both. A held-back
    // kind counts as neither placed nor failed, hence no log line and a count of 0.
    TestSupport::Step(0.1f, 25);
    EXPECT_FALSE(log->ContainsSubstring("could not be placed"));
    ASSERT_TRUE(walking) << "two attempts left it walking";
    EXPECT_TRUE(walking->MovementController->IsMoving);
    EXPECT_EQ(passers->currentCount, 0);
    ASSERT_TRUE(TestSupport::StepUntil([&] { return !walking; }, 100, 0.1f)) << "it walks off";
    ASSERT_TRUE(TestSupport::StepUntil([&] { return passers->currentCount == 1; }, 15, 0.1f))
        << "the next attempt places one";
    // In0 at x 10 proves that this is a new character, as the restored one was heading for x 2.
    EXPECT_EQ(Model().GetCharacterByName("Walker")->GetPosition(), (Vector3{10, 0, 0}));
    EXPECT_FALSE(log->ContainsSubstring("could not be placed"));
}

TEST_F(PassersTest, BirdsAreNamedByTheirCountAndTakeTheSpawnPointsInListOrder) {
    // A cap of 2.5 gives three birds just as 3 does: counts 0, 1 and 2 are all below it. With four
    // spawn points, it is the cap and not the list that ends the placing.
    for (const float cap : {3.0f, 2.5f}) {
        SCOPED_TRACE(cap);
        const auto birds = Birds(Table(cap, 0, 0, {Kind("Gull", {"B0", "B1", "B2", "B3"})}));
        for (int i = 0; i < 3; ++i) {
            const BaseCharacter* gull = Model().GetCharacterByName("Gull" + std::to_string(i));
            ASSERT_NE(gull, nullptr) << i;
            EXPECT_EQ(gull->characterName, "Gull" + std::to_string(i));
            EXPECT_EQ(gull->transform().position(), (Vector3{static_cast<float>(i), 0, 5}));
            EXPECT_FALSE(Saved(gull->characterName)) << "birds are never saved";
        }
        EXPECT_EQ(OnIsland(), 3u);
        EXPECT_EQ(birds->currentCount, 3);
        // The birds are removed by hand so that the second cap starts on an empty island with the
        // name Gull0 free again.
        for (int i = 0; i < 3; ++i) Model().RemoveCharacterFromScene("Gull" + std::to_string(i));
        Engine::DestroyImmediate(&birds->gameObject());
        TestSupport::Step();
    }
}

TEST_F(PassersTest, BirdsBeyondTheirKindsSpawnPointsAreLoggedAndNotPlaced) {
    for (const float cap : {3.0f, 1e30f}) {  // a huge cap stops once no point is left
        SCOPED_TRACE(cap);
        log->Clear();
        const auto birds = Birds(Table(cap, 0, 0, {Kind("Gull", {"B0", "B1"})}));
        EXPECT_NE(Model().GetCharacterByName("Gull0"), nullptr);
        EXPECT_NE(Model().GetCharacterByName("Gull1"), nullptr);
        EXPECT_EQ(OnIsland(), 2u);
        EXPECT_TRUE(log->Contains("Bird Gull2 has no spawn point 2 among the 2 of Gull; it is not placed"));
        // Gull0 and Gull1 use up points 0 and 1, and Gull2 finds none. A line for Gull3 would mean
        // that placing went on after that, which under the huge cap would hardly ever end.
        EXPECT_FALSE(log->ContainsSubstring("Bird Gull3"));
        for (const char* name : {"Gull0", "Gull1"}) Model().RemoveCharacterFromScene(name);
        Engine::DestroyImmediate(&birds->gameObject());
        TestSupport::Step();
    }
}

// --- bird paths ---

class BirdPathTest : public TestSupport::EngineTest {
protected:
    // The position matters to MakePathSmooth, because far points at the start of a path are
    // measured from the bird.
    BirdMovementController& Bird(Vector3 at) {
        auto* bird = Engine::GameObject::Create("Bird")->AddComponent<BirdMovementController>();
        bird->transform().SetPosition(at);
        return *bird;
    }
};

TEST_F(BirdPathTest, ATwoPointLegOfLengthTenGetsThirtyTwoSpiralPointsAfterTheFirst) {
    BirdMovementController& bird = Bird({0, 0, 0});
    const Vector3 end{10, 0, 0};
    bird.Path = {{0, 0, 0}, end};
    bird.MakePathSmooth();
    // 34 is the first point, 32 spiral points at indices 1 to 32, and the end. The spiral runs
    // round the end point and starts at twice the leg's length, here 20.
    ASSERT_EQ(bird.Path.size(), 34u);
    EXPECT_EQ(bird.Path.front(), (Vector3{0, 0, 0}));
    EXPECT_EQ(bird.Path.back(), end);
    EXPECT_NEAR(Vector3::Distance(bird.Path[1], end), 20, 1e-3);
    // The distance shrinks in proportion to the angle: 20 at 2 pi, so 20 * 0.083 / 6.28, or about
    // 0.26, at the last one. 31 steps of 0.2 down from 2 pi leave that 0.083.
    EXPECT_NEAR(Vector3::Distance(bird.Path[32], end), 0.083f * 10 / 3.14159f, 0.01f)
        << "the last angle is about 0.083";
    for (std::size_t i = 2; i < 33; ++i)
        EXPECT_LT(Vector3::Distance(bird.Path[i], end), Vector3::Distance(bird.Path[i - 1], end));
}

TEST_F(BirdPathTest, LaterLegsGoRightAfterTheFirstPoint) {
    BirdMovementController& bird = Bird({0, 0, 0});
    bird.Path = {{0, 0, 0}, {10, 0, 0}, {10, 0, 5}};
    bird.MakePathSmooth();
    // 32 points for the first leg, 16 (from pi down) for the second, which come first.
    ASSERT_EQ(bird.Path.size(), 3u + 32 + 16);
    // Index 0 is the first point, 1 to 16 circle the end of the second leg, 17 to 48 the end of
    // the first, and 49 and 50 are the original points. Each spiral starts at twice its own leg:
    // 10 for the leg of 5, 20 for the leg of 10.
    EXPECT_NEAR(Vector3::Distance(bird.Path[1], {10, 0, 5}), 10, 1e-3);
    EXPECT_NEAR(Vector3::Distance(bird.Path[17], {10, 0, 0}), 20, 1e-3);
    EXPECT_EQ(bird.Path[49], (Vector3{10, 0, 0}));
    EXPECT_EQ(bird.Path[50], (Vector3{10, 0, 5}));
}

TEST_F(BirdPathTest, FarPointsAtTheStartArePrunedEveryOtherOne) {
    BirdMovementController& bird = Bird({0, 0, 0});
    // The leg is 10 long, so its spiral stays within 20 of x 110, at least 90 from a bird at the
    // origin.
    const Vector3 end{110, 0, 0};
    bird.Path = {{100, 0, 0}, end};
    bird.MakePathSmooth();
    // All 34 points lie beyond 50: the walk removes the 1st, 3rd, ... and keeps the others.
    ASSERT_EQ(bird.Path.size(), 17u);
    EXPECT_NEAR(Vector3::Distance(bird.Path.front(), end), 20, 1e-3) << "the first spiral point";
    EXPECT_EQ(bird.Path.back(), end);

    // From x 95 the first point is only 5 away, so nothing at all is removed.
    BirdMovementController& near = Bird({95, 0, 0});
    near.Path = {{100, 0, 0}, end};
    near.MakePathSmooth();
    EXPECT_EQ(near.Path.size(), 34u) << "a first point within 50 stops the pruning";
}

TEST_F(BirdPathTest, APathOfOnePointIsLeftAlone) {
    BirdMovementController& bird = Bird({0, 0, 0});
    bird.Path = {{3, 0, 0}};
    bird.MakePathSmooth();
    EXPECT_EQ(bird.Path, (std::vector<Vector3>{{3, 0, 0}}));
}

}  // namespace
