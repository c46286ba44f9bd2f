/*
 * Checks the shipped island content in two ways once ReachIsland has brought the game to the
 * island. The first test reads the passer and bird tables straight from their files and follows
 * the names in them to spawn points, idle graphs and character templates, placing a probe
 * character for each kind. The second steps simulated time and watches birds move and passers come
 * and go. Both look at the running game through Locations::Instance and the controllers found in
 * the scene, so ReachIsland has to succeed before anything else is touched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/Asset.h"
#include "engine/GameObject.h"
#include "island/BaseCharacter.h"
#include "island/BirdMovementController.h"
#include "island/BirdsController.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "island/MainCharacterAI.h"
#include "island/MovementController.h"
#include "island/PassersController.h"
#include "island/PassersData.h"
#include "island/PathfinderManager.h"
#include "story/ActionStage.h"
#include "story/GoToNodes.h"
#include "story/QuestObject.h"
#include "support/BackgroundLife.h"
#include "support/IslandFixture.h"

namespace {

// Start-up funnel steps sent before the login are lost with this line; no login happens here.
constexpr std::string_view kBackOfficeNotOpen =
    "before sending an event, you need to call the method \"AppOpen\"";

namespace fs = std::filesystem;
using namespace Assets::Scripts::Cutscene;
using Zone = PathfinderManager::WaypointsZone;

// Builds the table from the raw file text through the asset type registry, so the type is
// registered before Make is called. The result is null when Make yields nothing or an object of
// another type, and callers have to check it.
std::shared_ptr<Passers::PassersDataBase> ReadTable(const std::string& name) {
    const fs::path file = TestSupport::kPassersTables / (name + ".asset");
    std::ifstream in(file);
    // The extra parentheses round the first iterator keep this from being parsed as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Engine::AssetTypes::Register<Passers::PassersDataBase>();
    return std::dynamic_pointer_cast<Passers::PassersDataBase>(
        Engine::AssetTypes::Make(file.string(), std::move(text), "settings"));
}

// The shipped island with its passers and birds.
class IslandLifeContentTest : public IslandFixture {
protected:
    // Dereferences the root and its model unchecked, so it may be used only after ReachIsland has
    // succeeded.
    LocationController& Model() { return *Locations::Instance()->LC; }
    // Every point a graph's walks name is one of the zone's.
    static void CheckWalks(const std::string& graphName, Zone zone) {
        SCOPED_TRACE(graphName);
        const auto graph =
            std::dynamic_pointer_cast<IdleObject>(FindGraph(MainCharacterAI::kGraphFolder, graphName));
        // A graph of another type also ends up null here, through the cast. A fatal assertion
        // leaves only this helper, so the calling loops go on to the next name.
        ASSERT_NE(graph, nullptr) << "read whole";
        ASSERT_FALSE(graph->stage.empty());
        for (const auto& stage : graph->stage)
            for (const auto& node : stage->action) {
                // Nodes of other kinds leave the list empty and so pass unchecked; only the two
                // walking kinds name points.
                std::vector<std::string> points;
                if (auto* walk = dynamic_cast<GoToNode*>(node.get())) points = {walk->PointName};
                if (auto* walk = dynamic_cast<GoToRandomNamedPointNode*>(node.get())) points = walk->points;
                for (const std::string& point : points)
                    EXPECT_TRUE(PathfinderManager::NamedPoint(zone, point)) << point;
            }
    }
};

TEST_F(IslandLifeContentTest, TheTablesNameShippedTemplatesPointsAndGraphsOfTheirZones) {
    pressThroughOpening = false;  // before any passer comes
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    const auto* passers = Engine::FindObjectOfType<PassersController>();
    const auto* birds = Engine::FindObjectOfType<BirdsController>();
    ASSERT_TRUE(passers && birds);
    std::set<std::string> kinds;
    // The zone paired with each table decides which points, movement controller and idle graphs
    // are expected below.
    for (const auto& [tableName, zone] :
         {std::pair{passers->dataBaseName, Zone::Outside}, std::pair{birds->databaseName, Zone::Birds}}) {
        SCOPED_TRACE(tableName);
        const auto table = ReadTable(tableName);
        ASSERT_NE(table, nullptr);
        ASSERT_FALSE(table->data.Collection().empty());
        EXPECT_GE(table->countOnScene.max, 1);
        EXPECT_LE(table->delay.min, table->delay.max);
        for (const Passers::PassersData& kind : table->data.Collection()) {
            SCOPED_TRACE(kind.characterName);
            kinds.insert(kind.characterName);
            EXPECT_GT(kind.weight, 0);
            for (const Passers::SpawnData& spawn : kind.spawnCollection.Collection())
                EXPECT_TRUE(PathfinderManager::NamedPoint(zone, spawn.name)) << spawn.name;
            for (const Passers::IdleActionData& action : kind.logicCollection.Collection())
                CheckWalks(action.name, zone);
            const auto placed = Model().GetAllCharacters();
            // The probe gets a name of its own and is removed after the checks, so the next kind
            // can reuse that name.
            Model().CreateCharacterInScene(kind.characterName, "Probe", {}, {}, false);
            BaseCharacter* probe = Model().GetCharacterByName("Probe");
            ASSERT_NE(probe, nullptr) << "the template exists";
            ASSERT_TRUE(probe->MovementController && probe->CharacterAI && probe->AnimController);
            EXPECT_EQ(probe->MovementController->Zone, zone);
            // Tested in both directions: a bird must have the bird controller, and a passer must
            // not.
            EXPECT_EQ(dynamic_cast<BirdMovementController*>(probe->MovementController.Get()) != nullptr,
                      zone == Zone::Birds);
            EXPECT_TRUE(probe->CharacterAI->IgnoreChapter);
            Model().RemoveCharacterFromScene("Probe");
            if (zone == Zone::Birds) {
                // The flock takes the spawn points in order, and each bird idles by its own name.
                EXPECT_GE(static_cast<float>(kind.spawnCollection.Collection().size()),
                          table->countOnScene.max);
                // Birds are numbered from 0. With a maximum of 4, a kind "Gull" needs idle graphs
                // for Gull0 to Gull3, each name followed by DEFAULT_IDLE.
                for (int i = 0; static_cast<float>(i) < table->countOnScene.max; ++i)
                    CheckWalks(kind.characterName + std::to_string(i) + MainCharacterAI::DEFAULT_IDLE, zone);
            } else {
                // One brought back by the save has no table entry: its own idle takes it away.
                CheckWalks(kind.characterName + MainCharacterAI::DEFAULT_IDLE, zone);
            }
        }
    }
    // Equality of the sets catches a kind missing from the tables as well as one the support list
    // does not know.
    EXPECT_EQ(kinds, TestSupport::BackgroundKinds());
}

TEST_F(IslandLifeContentTest, BirdsCircleFromTheStartAndPassersComeWanderAndLeaveOneAfterAnother) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    const auto* passers = Engine::FindObjectOfType<PassersController>();
    ASSERT_NE(passers, nullptr);
    // Start positions by character name, taken before any further step, as the reference for
    // having flown.
    std::map<std::string, Engine::Vector3> birds;
    for (int i = 0; i < 4; ++i) {
        BaseCharacter* gull = Model().GetCharacterByName("Gull" + std::to_string(i));
        ASSERT_NE(gull, nullptr) << i;
        birds[gull->characterName] = gull->GetPosition();
    }
    std::set<std::string> flown;
    int arrivals = 0;
    int departures = 0;
    std::string present;
    // Twenty steps of 0.05 make one second, so the limit is 120 simulated seconds; the loop ends
    // early at the second departure.
    for (int frame = 0; frame < 20 * 120 && departures < 2; ++frame) {
        TestSupport::Step(0.05f);
        // With at most one passer present, the first entry's name is enough to stand for the whole
        // collection below.
        ASSERT_LE(passers->Characters().size(), 1u) << "one passer at a time";
        for (const auto& [name, start] : birds)
            if (Engine::Vector3::Distance(Model().GetCharacterByName(name)->GetPosition(), start) > 1)
                flown.insert(name);
        const std::string now = passers->Characters().empty() ? "" : passers->Characters().begin()->first;
        // Going from none to A counts as an arrival and from A to none as a departure; A replaced
        // by B between two steps counts as both.
        if (now != present) {
            arrivals += !now.empty();
            departures += !present.empty();
            present = now;
        }
    }
    // Names enter the set only from the birds map, so equal sizes mean that no bird is missing.
    EXPECT_EQ(flown.size(), birds.size()) << "every bird flies";
    EXPECT_GE(departures, 2) << "a passer came and went, and the next one too";
    EXPECT_GE(arrivals, 2);
    // Any logged error fails the test, except messages that start with "bytes.Length" and those
    // that end with the back-office line, whatever stands before it.
    for (const auto& entry : log->Entries())
        if (entry.type == Engine::LogType::Error && entry.message.rfind("bytes.Length", 0) != 0 &&
            !entry.message.ends_with(kBackOfficeNotOpen))
            ADD_FAILURE() << entry.message;
}

}  // namespace
