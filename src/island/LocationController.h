#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "island/BuildingData.h"
#include "island/CharacterAnimatorController.h"
#include "island/MainCharacterAI.h"
#include "island/MovementController.h"
#include "story/ActionManager.h"
#include "story/QuestSystem.h"

class AnimationObject;
class AssetBundlesLoader;
class BuildingGameObject;
class BuildingSettingsController;
class Locations;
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

// The island model: the quest system and the cut-scene runner, the saved state brought onto the island's
// buildings when it starts and written back with every save, the quest repair, the animated props and the
// characters.
class LocationController {
public:
    // Without a storage controller, or a root, the Core's storage and the live root are used.
    LocationController(::StorageController* storage, ::AssetBundlesLoader* abLoader, Locations* locations);
    // Ends the story's model and drops the cut-scene queue.
    ~LocationController();

    ::ActionManager* ActionManager() const { return actionManager_.get(); }
    Assets::Scripts::Quests::QuestSystem& QuestSystem() { return questSystem_; }

    // The island's start: the camera, the quests (an unreadable quest file is logged and leaves none) with
    // their saved states, the buildings' settings and saved skins, the build timers, the save repair (not on
    // a direct start), then the first quest or the day's autostart quests with the HUD, and the start screen
    // or the loading curtain closed.
    void Init();
    // Drops what the model holds; the scene objects go with the scene.
    void Dispose();

    // Each building of the settings asset that the island has reads its skins' options from it.
    void ReadConfig();
    // The saved skins: owned ones purchased, the current one set; then every building shows its own.
    void ApplyUserProgress(const std::vector<BuildingData::SBuilding>& buildings);
    // Writes every building past its default skin into the buildings block (moved to the end).
    void UpdateBuildings();
    // Switches the building to that skin without animation; a name the island lacks is ignored.
    void ProgressBuilding(const std::string& buildingName, int skinId);
    // Completes Available quests of earlier locations and days, then writes the quest block; a failure is
    // logged and ends it there.
    void RepairSave();

    // A prop registered twice is logged and moved to the end.
    void AddAnimationObject(AnimationObject& animationObject);
    // None for an empty name; else the props of that name in registration order.
    std::optional<std::vector<AnimationObject*>> GetAnimationObjectByName(const std::string& objName) const;

    // Pauses the characters while a level is shown, and lets them go again.
    void DisableCharacters() { charactersEnabled = false; }
    void EnableCharacters() { charactersEnabled = true; }
    // None, logged, when the island has no building of that name.
    BuildingGameObject* GetBuildingObjectByName(const std::string& name) const;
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
    // The waypoints' positions by name.
    std::map<std::string, Engine::Vector3> waypoints;

private:
    ::StorageController* Storage() const;
    Locations* Root() const;
    // The waypoints template placed at its own position; its points give `waypoints`.
    void LoadNavigationPointsToScene();
    // Step 13 of the start: the first quest, or the day's autostart quests and the HUD; then the start
    // screen or the curtain goes.
    void StartFirstQuest();

    std::unique_ptr<::ActionManager> actionManager_;
    Assets::Scripts::Quests::QuestSystem questSystem_;
    ::StorageController* _storage;
    ::AssetBundlesLoader* _abLoader;
    Locations* _locations;
    const BuildingSettingsController* _buildingSettingsController = nullptr;
    std::map<std::string, BaseCharacter> characters_;
    std::vector<Engine::Ref<AnimationObject>> _animationObjects;
};
