#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "island/CharacterAnimatorController.h"
#include "island/MainCharacterAI.h"
#include "island/MovementController.h"
#include "story/ActionManager.h"
#include "story/QuestSystem.h"

class BuildingGameObject;
class StorageController;

// An island character; for now its name, template, placement, idle flag, animation, skin, AI (none yet), walk
// and animations.
class BaseCharacter {
public:
    Engine::Vector3 GetPosition() const { return position; }
    Engine::Vector3 GetRotation() const { return rotation; }
    // An empty name does nothing.
    void SetSkin(const std::string& skinName) {
        if (!skinName.empty()) skin = skinName;
    }

    std::string characterName;
    std::string prefabName;
    Engine::Vector3 position;
    Engine::Vector3 rotation;
    // Whether its action AI runs.
    bool idleEnabled = false;
    std::string currentAnim = "idle";
    std::string skin;
    std::unique_ptr<MainCharacterAI> CharacterAI;
    ::MovementController MovementController;
    CharacterAnimatorController AnimController;
};

// The island model; for now the cut-scene runner, the quest system, the buildings and the
// characters with their placing and switch, and the save repair's entry point.
class LocationController {
public:
    // The storage controller records placed characters; without one the Core's is used.
    explicit LocationController(::StorageController* storage = nullptr);
    // Ends the story's model and drops the cut-scene queue.
    ~LocationController();

    ::ActionManager* ActionManager() const { return actionManager_.get(); }
    Assets::Scripts::Quests::QuestSystem& QuestSystem() { return questSystem_; }

    // Starts the island's story: reads the quest file (a broken one is logged and leaves no quests), applies
    // the saved quest block, re-arms its build timers on the placed buildings, runs the save repair (unless
    // started directly) and starts the first quest, or else the current day's autostart quests.
    void Init();
    // Repairs the quest states against the current chapter and day; there are no quests yet.
    void RepairSave() {}

    // Pauses the characters while a level is shown, and lets them go again.
    void DisableCharacters() { charactersEnabled = false; }
    void EnableCharacters() { charactersEnabled = true; }
    void AddBuilding(BuildingGameObject& building);
    // None, logged, when the island has no building of that name.
    BuildingGameObject* GetBuildingObjectByName(const std::string& name) const;
    // None when the island has no building of that name.
    BuildingGameObject* FindBuilding(const std::string& name) const;
    // None for an empty name or one the island does not have.
    BaseCharacter* GetCharacterByName(const std::string& name);
    // The island's characters by name (the live map).
    std::map<std::string, BaseCharacter>& GetAllCharacters() { return characters_; }
    // Places the character (made when the island has none of that name) and records it in the save.
    void CreateCharacterInScene(const std::string& templateName, Engine::Vector3 position,
                                Engine::Vector3 rotation, bool idleEnabled, const std::string& animation);
    // The same at a named waypoint; nothing, logged, for a waypoint the island does not have.
    void CreateCharacterInSceneByPointName(int direction, const std::string& templateName,
                                           const std::string& pointName, Engine::Vector3 rotation,
                                           bool idleEnabled, const std::string& animation);

    // A quest's cut-scene runs on the island.
    bool IsQuestRun = false;
    bool charactersEnabled = true;
    // The quests' waypoint zone: positions by waypoint name.
    std::map<std::string, Engine::Vector3> waypoints;

private:
    ::StorageController* Storage() const;

    std::unique_ptr<::ActionManager> actionManager_;
    Assets::Scripts::Quests::QuestSystem questSystem_;
    ::StorageController* storage_;
    std::vector<Engine::Ref<BuildingGameObject>> buildings_;
    std::map<std::string, BaseCharacter> characters_;
};
