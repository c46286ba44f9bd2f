#include "core/player_data/RepairSaveManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/player_data/StorageController.h"
#include "engine/Log.h"
#include "island/BuildingGameObject.h"
#include "island/LocationController.h"

using Assets::Scripts::Quests::Chapter;
using Assets::Scripts::Quests::Day;
using Assets::Scripts::Quests::Quest;
using Assets::Scripts::Quests::QuestInfo;
using Assets::Scripts::Quests::QuestState;

namespace {

constexpr const char* kRepairQuest = "L2D2Q1_RepairTownHall";

}  // namespace

RepairSaveManager::RepairSaveManager(Assets::Scripts::Quests::QuestSystem& questSystem,
                                     LocationController& location, StorageController& storage,
                                     std::shared_ptr<const Assets::Scripts::Quests::QuestsDatabase> database)
    : _questSystem(questSystem), _location(location), _storage(storage), questsDatabase(std::move(database)) {
    Chapter* chapter = _questSystem.GetCurrentChapter();
    Day* day = chapter ? chapter->GetCurrentDay() : nullptr;
    if (chapter && !day && _questSystem.NextChapter()) {
        chapter = _questSystem.GetCurrentChapter();
        day = chapter ? chapter->GetCurrentDay() : nullptr;
    }
    if (chapter) locationIndex = chapter->LocationIndex;
    if (day) currentDayId = day->Id;
    if (questsDatabase) characterQuests = questsDatabase->characterQuests;
}

void RepairSaveManager::RepairSave() {
    try {
        if (!_questSystem.GetCurrentChapter()) throw std::runtime_error("RepairSave: no current chapter");
        if (!questsDatabase) throw std::runtime_error("RepairSave: no QuestsDatabase");
        RepairQuests();
        RepairSaveByQuestInfo();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(e.what());
    }
}

void RepairSaveManager::RepairQuests() {
    for (Quest* quest : _questSystem.AllQuests()) {
        if (quest->Status != QuestState::Available || !quest->ParentDay || !quest->ParentDay->ParentChapter)
            continue;
        const Day& day = *quest->ParentDay;
        const int location = day.ParentChapter->LocationIndex;
        if (location < locationIndex) {
            CompleteQuest(*quest);
            continue;
        }
        if (location != locationIndex) continue;
        if (day.Id < currentDayId) {
            CompleteQuest(*quest);
        } else if (day.Id == currentDayId && quest->Id == kRepairQuest) {
            for (const std::string& id : quest->QuestsOnFinish)
                if (const Quest* next = _questSystem.GetQuestByName(id);
                    next && next->Status == QuestState::Complete) {
                    quest->Status = QuestState::Complete;
                    break;
                }
        }
    }
}

void RepairSaveManager::CompleteQuest(Quest& quest) {
    quest.Status = QuestState::Complete;
    // Only a follower that is still locked opens: one that is under way or done keeps its state.
    for (const std::string& id : quest.QuestsOnFinish)
        if (Quest* next = _questSystem.GetQuestByName(id); next && next->Status == QuestState::Locked)
            next->Status = QuestState::Available;
}

Quest* RepairSaveManager::KnownQuest(const std::string& id) const {
    Quest* quest = _questSystem.GetQuestByName(id);
    if (!quest) Engine::Debug::LogError("Quest not found " + id);
    return quest;
}

void RepairSaveManager::RepairSaveByQuestInfo() {
    for (const QuestInfo& info : questsDatabase->quests) {
        const Quest* quest = KnownQuest(info.id);
        if (!quest) continue;
        if (quest->Status == QuestState::Available)
            RepairBuildings(info, true);
        else if (quest->Status == QuestState::Complete)
            RepairBuildings(info, false);
    }
    RepairCharacters();
}

void RepairSaveManager::RepairBuildings(const QuestInfo& info, bool availableStages) {
    for (const auto& stage : info.buildings) {
        if (stage.isAvailableBuilding != availableStages) continue;
        BuildingGameObject* building = _location.GetBuildingObjectByName(stage.name);
        if (!building) {
            Engine::Debug::Log("Building not found " + stage.name);
            continue;
        }
        if (building->buildingType == BuildingGameObject::BuildingType::Customizable) {
            if (building->currentSkinId == 0) building->SetSkinFromRepair(1);
            continue;
        }
        if (stage.progressSkin <= 0) {
            building->SetSkinFromRepair(0);
            continue;
        }
        const bool market =
            std::find(_marketNames.begin(), _marketNames.end(), stage.name) != _marketNames.end();
        if (stage.progressSkin != building->currentSkinId && !market)
            building->SetSkinFromRepair(stage.progressSkin);
    }
}

void RepairSaveManager::RepairCharacters() {
    for (const auto& character : characterQuests) {
        const Quest* quest = KnownQuest(character.questKey);
        if (!quest || quest->Status != QuestState::Complete ||
            _location.GetCharacterByName(character.characterName))
            continue;
        if (character.pointName.empty())
            _location.CreateCharacterInScene(character.characterName, character.position, {}, true, "idle");
        else
            _location.CreateCharacterInSceneByPointName(character.direction, character.characterName,
                                                        character.pointName, {}, true, "idle");
        if (BaseCharacter* placed = _location.GetCharacterByName(character.characterName))
            _storage.AddCharactersInCache(*placed);
    }
}
