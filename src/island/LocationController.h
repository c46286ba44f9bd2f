#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "island/BaseCharacter.h"
#include "island/BuildingData.h"
#include "story/ActionManager.h"
#include "story/QuestSystem.h"

class AnimationObject;
class AssetBundlesLoader;
class BuildingGameObject;
class BuildingSettingsController;
class Locations;
class StorageController;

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

    // None, logged, when the island has no building of that name.
    BuildingGameObject* GetBuildingObjectByName(const std::string& name) const;

    // Places a character: the live one of that name is moved (its walk reset, its AI paused and enabled by
    // idleEnabled), else one is made from its template in bundle "characters" and registered; either way
    // it plays the animation and its save record is made or refreshed. A template that is missing or makes
    // no character is logged and leaves nothing.
    void CreateCharacterInScene(const std::string& characterPrefabName, Engine::Vector3 position,
                                Engine::Vector3 rotation, bool idleEnabled,
                                const std::string& currentAnimation);
    // The same with "idle"; hands back the character registered under the name, or none.
    void CreateCharacterInScene(const std::string& characterPrefabName, Engine::Vector3 position,
                                Engine::Vector3 rotation, BaseCharacter*& character, bool idleEnabled);
    // The same at a named point of the Quests zone's waypoints, then facing the direction at once (-1 keeps
    // the rotation); nothing, logged, for a point the zone does not have.
    void CreateCharacterInSceneByPointName(int direction, const std::string& characterPrefabName,
                                           const std::string& pointName, Engine::Vector3 rotation,
                                           bool idleEnabled, const std::string& currentAnimation);
    // A character that is never saved (a passer-by): a new one takes instanceName as its name; no animation
    // is played and its AI is not marked running.
    void CreateCharacterInScene(const std::string& characterPrefabName, const std::string& instanceName,
                                Engine::Vector3 position, Engine::Vector3 rotation, bool idleEnabled);
    // The same; hands back the character it placed, or none.
    void CreateCharacterInScene(const std::string& characterPrefabName, const std::string& instanceName,
                                Engine::Vector3 position, Engine::Vector3 rotation, BaseCharacter*& character,
                                bool idleEnabled);
    // None for an empty name or one not registered.
    BaseCharacter* GetCharacterByName(const std::string& charName) const;
    // The live registry, by character name.
    std::map<std::string, Engine::Ref<BaseCharacter>>& GetAllCharacters() { return _characters; }
    // Registers the character under its name (replacing one of that name) with its built-in sprite set.
    void AddCharacter(BaseCharacter& character);
    // Unregisters the character, unloads its sprite set and drops its save record; nothing when its name is
    // not registered.
    void RemoveCharacter(BaseCharacter& character);
    // Stops, unregisters and destroys the character; a "Glutton" goes 0.6 s later.
    void RemoveCharacterFromScene(const std::string& characterName);
    // Places the saved characters not yet on the island; a record without a name is skipped and one whose
    // template is missing is logged and kept.
    void LoadSavedCharacters();
    // Each registered character's AI loads its start-of-game actions.
    void LoadStartCharactersIdles();
    // Refreshes the saved records of the registered characters; adds and drops none.
    void SaveCharacters();
    // Freezes the characters while a level is shown, and lets them go again (their AIs only when no
    // cut-scene runs).
    void DisableCharacters();
    void EnableCharacters();

    // A quest's cut-scene runs on the island.
    bool IsQuestRun = false;

private:
    ::StorageController* Storage() const;
    Locations* Root() const;
    // The waypoints template placed at its own position: its manager registers and builds the zones' graphs.
    void LoadNavigationPointsToScene();
    // Step 13 of the start: the first quest, or the day's autostart quests and the HUD (and a finish graph
    // that a kill cut short, again); then the start screen or the curtain goes.
    void StartFirstQuest();
    // Runs the step once nothing covers the island (at once without the island's root).
    void WhenIslandUncovered(std::function<void()> step);
    // How a placement treats the character; see the forms above.
    struct Placement {
        std::string instanceName;  // empty: the template's own character name
        bool playAnimation = true;
        bool pause = true;
        bool markRunning = true;
        bool record = true;
    };
    BaseCharacter* Place(const std::string& characterPrefabName, Engine::Vector3 position,
                         Engine::Vector3 rotation, bool idleEnabled, const std::string& currentAnimation,
                         const Placement& placement);
    // A new character from its template, posed; none, logged, when the template is missing or makes none.
    BaseCharacter* Instantiate(const std::string& characterPrefabName, Engine::Vector3 position,
                               Engine::Vector3 rotation);

    std::unique_ptr<::ActionManager> actionManager_;
    Assets::Scripts::Quests::QuestSystem questSystem_;
    ::StorageController* _storage;
    ::AssetBundlesLoader* _abLoader;
    Locations* _locations;
    const BuildingSettingsController* _buildingSettingsController = nullptr;
    std::map<std::string, Engine::Ref<BaseCharacter>> _characters;
    std::vector<Engine::Ref<AnimationObject>> _animationObjects;
};
