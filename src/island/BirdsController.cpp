/*
 * Fills the island with birds in one pass: Init finds the table, then draws a random kind per bird
 * and PlaceBird turns the next spawn index into a named point and a character. The index is shared
 * by all kinds and only grows.
 */
#include "island/BirdsController.h"

#include <algorithm>
#include <optional>

#include "engine/Log.h"
#include "island/Locations.h"
#include "island/PassersController.h"
#include "island/PathfinderManager.h"

void BirdsController::Init() {
    if (!database && !databaseName.empty()) database = FindPassersDataBase(databaseName);
    if (!database) return;
    if (database->data.Collection().empty()) {
        Engine::Debug::LogError("Birds table " + databaseName + " lists no birds");
        return;
    }
    // The longest spawn list bounds the loop: with 3 points, indexes 0 to 3 are tried, and the
    // loop ends once the index is 4.
    std::size_t mostPoints = 0;
    for (const Passers::PassersData& kind : database->data.Collection())
        mostPoints = std::max(mostPoints, kind.spawnCollection.Collection().size());
    for (int i = 0; static_cast<float>(i) < database->countOnScene.max; ++i) {
        // Past every kind's spawn points no bird can be placed any more: a huge cap must not hold the island.
        if (static_cast<std::size_t>(currentPointIndex) > mostPoints) break;
        PlaceBird(database->GetRandomPasserData());
        ++currentCount;
    }
}

void BirdsController::PlaceBird(const Passers::PassersData& kind) {
    // The index is used up even when the bird is not placed, so no two birds get the same one,
    // whatever their kinds.
    const int index = currentPointIndex++;
    const std::string name = kind.characterName + std::to_string(currentCount);
    if (index >= static_cast<int>(kind.spawnCollection.Collection().size())) {
        Engine::Debug::LogError("Bird " + name + " has no spawn point " + std::to_string(index) +
                                " among the " + std::to_string(kind.spawnCollection.Collection().size()) +
                                " of " + kind.characterName + "; it is not placed");
        return;
    }
    // A spawn name that yields no point gives no position, and the bird is passed over without a
    // log here.
    const std::optional<Engine::Vector3> position =
        PathfinderManager::NamedPoint(PathfinderManager::WaypointsZone::Birds, kind.GetSpawnPosition(index));
    Locations* island = Locations::Instance();
    if (position && island && island->LC)
        island->LC->CreateCharacterInScene(kind.characterName, name, *position, {0, 0, 0}, true);
}
