/*
 * Brings the island into line with the state of its quests. Run lends the live objects to a repair
 * manager and starts it, and the two repair functions fetch those parts back by type. Buildings
 * are matched through the quests' stage lists, and characters through the database's list of
 * quests that bring them. Unknown quests and buildings are logged and skipped, so one stale name
 * does not stop the rest.
 */
#include "island/IslandSaveRepair.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/player_data/RepairSaveManager.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"
#include "island/BuildingGameObject.h"
#include "island/CharacterData.h"
#include "island/LocationController.h"
#include "story/QuestSystem.h"

using Assets::Scripts::Quests::Quest;
using Assets::Scripts::Quests::QuestInfo;
using Assets::Scripts::Quests::QuestsDatabase;
using Assets::Scripts::Quests::QuestSystem;

namespace {

// The market buildings, whose positive stages the repair leaves alone.
constexpr std::array<const char*, 4> kMarketNames{"L5_Shop_1", "L5_Shop_2", "L5_Shop_3", "L5_Shop_4"};

// The quest of that id; logged and none when the quest system does not know it.
const Quest* KnownQuest(const QuestSystem& quests, const std::string& id) {
    const Quest* quest = quests.GetQuestByName(id);
    if (!quest) Engine::Debug::LogError("Quest not found " + id);
    return quest;
}

// A quest lists stages of both kinds together, and availableStages picks the kind to apply in this
// pass.
void RepairStages(LocationController& island, const QuestInfo& info, bool availableStages) {
    for (const auto& stage : info.buildings) {
        if (stage.isAvailableBuilding != availableStages) continue;
        BuildingGameObject* building = island.GetBuildingObjectByName(stage.name);
        if (!building) {
            Engine::Debug::Log("Building not found " + stage.name);
            continue;
        }
        // A customizable building ignores the stage's number: skin 0 becomes 1, while a chosen
        // skin 3 stays 3.
        if (building->buildingType == BuildingGameObject::BuildingType::Customizable) {
            if (building->currentSkinId == 0) building->SetSkinFromRepair(1);
            continue;
        }
        // Zero and negative stages both reset the building to skin 0, market buildings included.
        if (stage.progressSkin <= 0) {
            building->SetSkinFromRepair(0);
            continue;
        }
        const bool market =
            std::find(kMarketNames.begin(), kMarketNames.end(), stage.name) != kMarketNames.end();
        if (stage.progressSkin != building->currentSkinId && !market)
            building->SetSkinFromRepair(stage.progressSkin);
    }
}

}  // namespace

namespace IslandSaveRepair {

void RepairBuildings(RepairSaveManager& repair) {
    const auto& database = repair.Part<const QuestsDatabase>("QuestsDatabase");
    const auto& quests = repair.Part<QuestSystem>("quest system");
    auto& island = repair.Part<LocationController>("island");
    // Quests are applied in list order, so when two of them set the same ordinary building, the
    // later one decides. Quests in other states change nothing.
    for (const QuestInfo& info : database.quests) {
        const Quest* quest = KnownQuest(quests, info.id);
        if (!quest) continue;
        if (quest->Status == Quest::State::Available)
            RepairStages(island, info, true);
        else if (quest->Status == Quest::State::Complete)
            RepairStages(island, info, false);
    }
}

void RepairCharacters(RepairSaveManager& repair) {
    const auto& database = repair.Part<const QuestsDatabase>("QuestsDatabase");
    const auto& quests = repair.Part<QuestSystem>("quest system");
    auto& island = repair.Part<LocationController>("island");
    auto& storage = repair.Part<StorageController>("storage");
    for (const auto& character : database.characterQuests) {
        const Quest* quest = KnownQuest(quests, character.questKey);
        // A character already on the island is left where it is, so repeating the repair does not
        // place it twice.
        if (!quest || quest->Status != Quest::State::Complete ||
            island.GetCharacterByName(character.characterName))
            continue;
        if (character.pointName.empty())
            island.CreateCharacterInScene(character.characterName, character.position, {}, true, "idle");
        else
            island.CreateCharacterInSceneByPointName(character.direction, character.characterName,
                                                     character.pointName, {}, true, "idle");
        // Looked up again after the placing, so that only a character that really stands on the
        // island enters the save.
        if (BaseCharacter* placed = island.GetCharacterByName(character.characterName))
            storage.LocalSaves()->Block<CharacterData>().AddCharactersInCache(*placed);
    }
}

void Run(LocationController& island, StorageController& storage,
         std::shared_ptr<const QuestsDatabase> database) {
    RepairSaveManager repair;
    repair.Lend(island.QuestSystem()).Lend(island).Lend(storage);
    // Lent as const because the repairs ask for Part<const QuestsDatabase>. The shared pointer
    // keeps the database alive until RepairSave returns.
    if (database) repair.Lend<const QuestsDatabase>(*database);
    repair.RepairSave();
}

}  // namespace IslandSaveRepair
