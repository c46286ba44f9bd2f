#pragma once

#include <memory>

#include "story/QuestsDatabase.h"

class LocationController;
class RepairSaveManager;
class StorageController;

// The island's part of the save repair: buildings show the stages their quests call for, and characters that
// completed quests brought are placed and recorded in the save's character list at once.
namespace IslandSaveRepair {

// By the database's quest list: a building named by an available quest takes its available stage, by a
// complete one its completed stage.
void RepairBuildings(RepairSaveManager& repair);
// By the database's character list.
void RepairCharacters(RepairSaveManager& repair);

// Repairs the save on this island: the quest system, the island, the storage and the database are lent to the
// repair of every save block.
void Run(LocationController& island, StorageController& storage,
         std::shared_ptr<const Assets::Scripts::Quests::QuestsDatabase> database);

}  // namespace IslandSaveRepair
