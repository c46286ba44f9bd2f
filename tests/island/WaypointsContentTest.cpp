/*
 * Checks the waypoint prefab that ships with the game against the content that refers to it. The
 * test compares the two copies of the file, instantiates the prefab and walks the resulting zones,
 * asking for a path between each ordered pair of named points. It then gathers point names from
 * other content files by scanning their JSON for a key, and looks each one up in the zone that
 * should hold it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Prefab.h"
#include "engine/physics/Physics.h"
#include "island/PathfinderManager.h"
#include "island/WaypointNode.h"
#include "island/WaypointPathfinder.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using Zone = PathfinderManager::WaypointsZone;

// The two paths below are built from this one, so it must stay above them: constants in a file are
// initialised in order.
const fs::path kContent = NORVANES_SOURCE_DIR "/content";
const fs::path kBuiltIn = kContent / "resources/Navigations/Waypoints.prefab";
const fs::path kInBundle = kContent / "bundles/settings/Assets/Resources/Navigations/Waypoints.prefab";

std::string ReadText(const fs::path& path) {
    // Binary mode keeps line endings as they are, so the two copies are compared byte for byte.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every value of the key anywhere in the JSON.
void Collect(const Engine::Json& json, const std::string& key, std::vector<std::string>& out) {
    if (json.is_object()) {
        for (auto it = json.begin(); it != json.end(); ++it) {
            // Empty strings are left out and repeats are kept. The search then goes on into the
            // value itself, so for the key "k" the input {"a": [{"k": "x"}, {"k": ""}]} gives just
            // "x".
            if (it.key() == key && it->is_string() && !it->get<std::string>().empty())
                out.push_back(it->get<std::string>());
            Collect(*it, key, out);
        }
    } else if (json.is_array()) {
        for (const Engine::Json& item : json) Collect(item, key, out);
    }
}

std::vector<std::string> ValuesOf(const fs::path& file, const std::string& key) {
    std::string error;
    // Unreadable JSON is reported as a failure and gives an empty list, so the caller carries on.
    const auto json = Engine::ParseJson(ReadText(file), &error);
    EXPECT_TRUE(json) << file << ": " << error;
    std::vector<std::string> values;
    if (json) Collect(*json, key, values);
    return values;
}

class WaypointsContentTest : public TestSupport::EngineTest {
protected:
    // The component types are registered before the test reads the prefab, which names its
    // components.
    void SetUp() override {
        EngineTest::SetUp();
        Engine::ComponentTypes::Register<WaypointNode>();
        Engine::ComponentTypes::Register<WaypointPathfinder>();
        Engine::ComponentTypes::Register<PathfinderManager>();
        Engine::ComponentTypes::Register<Engine::BoxCollider>();
    }
};

TEST_F(WaypointsContentTest, TheShippedWaypointsHoldThreeConnectedZonesWithEveryPointTheContentNames) {
    const std::string text = ReadText(kBuiltIn);
    EXPECT_EQ(text, ReadText(kInBundle)) << "the built-in copy is the bundle's";
    std::string error;
    const auto prefab = Engine::Prefab::Read(text, error);
    ASSERT_NE(prefab, nullptr) << error;
    prefab->Instantiate();
    PathfinderManager* manager = PathfinderManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->waypointPathfinders.size(), 3u);

    for (const Zone zone : {Zone::Quests, Zone::Outside, Zone::Birds}) {
        SCOPED_TRACE(static_cast<int>(zone));
        WaypointPathfinder* pathfinder = manager->ZonePathfinder(zone);
        ASSERT_NE(pathfinder, nullptr);
        ASSERT_FALSE(pathfinder->Map.empty());
        for (const auto& node : pathfinder->Map) {
            EXPECT_FALSE(node->neighbors.empty()) << node->gameObject().name();
            for (const auto& neighbour : node->neighbors) {
                ASSERT_TRUE(neighbour) << node->gameObject().name();
                // An ID is the node's index in its own zone's Map, so a neighbour from another
                // zone would meet a different node in that slot.
                EXPECT_EQ(pathfinder->Map[static_cast<std::size_t>(neighbour->ID)].Get(), neighbour.Get())
                    << "within its zone";
            }
        }
        // Every named point reaches every other, ending on it.
        ASSERT_GE(pathfinder->NamedNodes.size(), 2u);
        std::vector<Engine::Vector3> path;
        for (const auto& [from, start] : pathfinder->NamedNodes)
            for (const auto& [to, end] : pathfinder->NamedNodes) {
                if (from == to) continue;
                bool found = false;
                pathfinder->InsertInQueue(
                    start->position, end->position, path, [&found](bool ok) { found = ok; }, false);
                EXPECT_TRUE(found) << from << " to " << to;
                ASSERT_FALSE(path.empty());
                // The last point must equal the named point exactly, not merely be a node near it.
                EXPECT_EQ(path.back(), end->position) << from << " to " << to;
            }
    }
    EXPECT_FALSE(manager->ZonePathfinder(Zone::Quests)->DisallowedTags.empty());

    // The points of the story: one at each building of the layout and each the quest database names.
    std::vector<std::string> used = ValuesOf(kContent / "resources/Templates/Island.prefab", "buildingName");
    // Counted before the quest names are added, so 17 stands for the building names alone, repeats
    // included.
    EXPECT_EQ(used.size(), 17u);
    const auto pointNames =
        ValuesOf(kContent / "bundles/settings/Assets/SettingsBundles/QuestsDatabase.asset", "pointName");
    EXPECT_FALSE(pointNames.empty());
    used.insert(used.end(), pointNames.begin(), pointNames.end());
    const WaypointPathfinder& quests = *manager->ZonePathfinder(Zone::Quests);
    for (const std::string& name : used) EXPECT_TRUE(quests.NamedNodes.contains(name)) << name;
    for (const char* name : {"Passers_Spawn_0", "Passers_Exit_0"})
        EXPECT_TRUE(manager->ZonePathfinder(Zone::Outside)->NamedNodes.contains(name)) << name;
    EXPECT_TRUE(manager->ZonePathfinder(Zone::Birds)->NamedNodes.contains("Birds_0"));
}

}  // namespace
