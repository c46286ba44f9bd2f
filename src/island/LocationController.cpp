/*
 * Sets up the island from the local saves and keeps its buildings, characters and quests in step
 * with them. Init fixes the order: quests, building settings and skins, waypoints, characters,
 * then the first quest or the day's autostart ones. Characters are placed through Place, which
 * reuses or creates one, and AddCharacter files it in _characters, the map that lookup, pausing,
 * saving and removal share. Storage and Root fall back on the global instances when the
 * controller's own pointers are null. EnableCharacters undoes DisableCharacters, but leaves the AI
 * alone while an action runs.
 */
#include "island/LocationController.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>

#include "core/Core.h"
#include "core/GameController.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/content/ResourceManager.h"
#include "core/interfaces/ISceneLoader.h"
#include "core/interfaces/IStartScreen.h"
#include "core/player_data/StorageController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "island/AnimationObject.h"
#include "island/BuildingGameObject.h"
#include "island/BuildingSettingsController.h"
#include "island/CameraController.h"
#include "island/CharacterAnimatorController.h"
#include "island/CharacterData.h"
#include "island/CharacterTemplates.h"
#include "island/DirectStarter.h"
#include "island/IslandSaveRepair.h"
#include "island/Locations.h"
#include "island/MainCharacterAI.h"
#include "island/MovementController.h"
#include "island/PathfinderManager.h"
#include "story/QuestData.h"
#include "story/QuestsRepair.h"
#include "ui/UIGameController.h"

using Assets::Scripts::Quests::Quest;

namespace {

// Gives null when there is no core, so callers need one pointer test before they ask for a
// service.
const Core* TheCore() {
    return Core::HasInstance() ? Core::Instance() : nullptr;
}

// The settings asset "QuestsDatabase"; none, logged, when bundle "settings" has none.
std::shared_ptr<const Assets::Scripts::Quests::QuestsDatabase> QuestsDatabase(::AssetBundlesLoader* loader) {
    std::shared_ptr<const Assets::Scripts::Quests::QuestsDatabase> database;
    try {
        // A throwing loader is logged and then treated like a missing asset, so the caller gets
        // null and never an exception.
        if (loader) database = loader->GetQuestsDatabase("", "QuestsDatabase");
    } catch (const std::exception& e) {
        Engine::Debug::LogError(e.what());
    }
    if (!database) Engine::Debug::LogError("QuestsDatabase not found");
    return database;
}

// Destroys the object after that many seconds, when it is still there.
Engine::Routine DestroyLater(Engine::Ref<Engine::GameObject> object, float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    // The object may have been destroyed by something else during the wait; the reference is then
    // empty and nothing is done.
    if (object) Engine::Destroy(*object);
}

// Runs the step once nothing covers the island.
Engine::Routine WhenUncovered(std::function<void()> step) {
    // One frame first: the screen's close is asked for after this.
    co_await Engine::EndOfFrame();
    // Either the start screen or the loading window counts as a cover. Both services are looked up
    // anew on each frame, and without a core the island counts as uncovered, so the wait cannot
    // hang on a core that is gone.
    const auto covered = [] {
        const Core* core = TheCore();
        if (!core) return false;
        const IStartScreen* screen = core->Service<IStartScreen>();
        const ISceneLoader* loader = core->Service<ISceneLoader>();
        return (screen && screen->IsShown()) || (loader && loader->IsLoadingWindowShown());
    };
    while (covered()) co_await Engine::EndOfFrame();
    step();
}

}  // namespace

LocationController::LocationController(::StorageController* storage, ::AssetBundlesLoader* abLoader,
                                       Locations* locations)
    : actionManager_(std::make_unique<::ActionManager>(storage)),
      _storage(storage),
      _abLoader(abLoader),
      _locations(locations) {}

LocationController::~LocationController() {
    Dispose();
}

// The destructor calls this too, so after an explicit call it runs a second time; the calls made
// here must bear being repeated. The action manager is disposed of but not released, so its
// pointer stays valid until the destructor ends.
void LocationController::Dispose() {
    _buildingSettingsController = nullptr;
    _characters.clear();
    if (actionManager_) actionManager_->Dispose();
    questSystem_.Dispose();
    _storage = nullptr;
    _abLoader = nullptr;
    _locations = nullptr;
}

// The order matters: the building settings and saved skins are applied before the characters are
// placed, the waypoints are there before the characters, and the quests start last, when the scene
// they act on is complete.
void LocationController::Init() {
    if (auto* camera = Engine::FindObjectOfType<CameraController>()) camera->Init();
    try {
        // A broken quest file does not stop the island from loading. The half-read quest system is
        // disposed of, and the steps below go on with what is left.
        questSystem_.Initialize();
    } catch (const Assets::Scripts::Quests::QuestFileError& e) {
        Engine::Debug::LogError(std::string(e.what()) + "; the island starts without quests");
        questSystem_.Dispose();
    }
    ::StorageController* storage = Storage();
    // The steps below work on the local saves, so the set-up ends here without a storage.
    if (!storage) return;
    QuestData& saved = storage->LocalSaves()->Block<QuestData>();
    saved.Apply();
    ReadConfig();
    ApplyUserProgress(storage->LocalSaves()->Block<BuildingData>().buildings);
    if (Locations* root = Root()) {
        root->InitAllBuildings();
        Engine::Debug::Log("[x] LocationController >> " + std::to_string(root->bgoDict.size()) +
                           " buildings in " + std::to_string(root->locs.size()) + " locations, " +
                           std::to_string(storage->LocalSaves()->Block<BuildingData>().buildings.size()) +
                           " with saved skins");
    }
    saved.RestartTimers();
    LoadNavigationPointsToScene();
    LoadSavedCharacters();
    // The save repair is skipped on a direct start, and also when no quests were loaded, as there
    // would be nothing to compare the save with. It runs after the saved characters are placed and
    // before their start actions are loaded.
    if (!DirectStarter::isDirectStart && !questSystem_.AllQuests.empty())
        IslandSaveRepair::Run(*this, *storage, QuestsDatabase(_abLoader));
    LoadStartCharactersIdles();
    // The event is raised once by hand so that its listeners get a first update; with no listeners
    // it is not called.
    if (const Core* core = TheCore())
        if (::GameController* game = core->GameController(); game && !game->OnUpdateCurrencyChanged.Empty())
            game->OnUpdateCurrencyChanged();
    // An action still running at this point is stopped before the quests start, so that it does
    // not run on beside an opening.
    if (actionManager_->IsRunning) actionManager_->Stop();
    StartFirstQuest();
}

// The wait runs as a routine on the Locations object. Without that object nothing can host the
// wait, so the step runs at once, before this method returns.
void LocationController::WhenIslandUncovered(std::function<void()> step) {
    if (Locations* root = Root())
        root->StartRoutine(WhenUncovered(std::move(step)), {}, root);
    else
        step();
}

// Either the very first quest is still Available and gets started, or the day's autostart quests
// run and the HUD is shown. Both branches then fall through to the closing of the covers, on which
// the delayed steps wait.
void LocationController::StartFirstQuest() {
    if (Quest* first = questSystem_.GetQuestByName("L1D1Q0_Start");
        first && first->Status == Quest::State::Available) {
        Engine::Debug::Log("[x] LocationController >> the first quest starts");
        // Its opening plays once the start screen or the curtain no longer covers the island.
        WhenIslandUncovered([first] { first->Start(); });
    } else {
        Engine::Debug::Log("[x] LocationController >> the day's autostart quests run");
        questSystem_.RunZeroQuests();
        if (UIGameController::HasInstance()) UIGameController::Instance()->ShowHUD();
        // This is looked up after the autostart quests have run, so it sees the states they leave
        // behind.
        if (Quest* cut = questSystem_.UnfinishedFinishingQuest()) {
            Engine::Debug::Log("[x] LocationController >> the finish of " + cut->Id +
                               " was cut short; it plays again");
            WhenIslandUncovered([cut] { cut->PlayFinish(); });
        }
    }
    // The start screen while it still covers the first arrival; the curtain of a reload, which would
    // otherwise stay shut. A reload can come while the faded start screen still waits to go.
    const Core* core = TheCore();
    if (!core) return;
    // Closing comes last on purpose: the delayed step has been queued by now. Each cover is closed
    // only if it is shown, and both can be shown at the same time.
    if (IStartScreen* screen = core->Service<IStartScreen>(); screen && screen->IsShown()) screen->Close();
    if (ISceneLoader* loader = core->Service<ISceneLoader>(); loader && loader->IsLoadingWindowShown())
        loader->CloseLoadingWindow(false);
}

void LocationController::LoadNavigationPointsToScene() {
    const std::shared_ptr<Engine::Prefab> points = ResourceManager::GetNavigationPoints();
    // Missing waypoints are logged and loading goes on, so characters with a saved position can
    // still be placed.
    if (!points) {
        Engine::Debug::LogError(
            "The waypoints Navigations/Waypoints are missing; no character stands at a point");
        return;
    }
    points->Instantiate();
}

// Hands each settings entry to the building of the same name. The controller pointer is fetched
// from the core again on each call, and without it, its settings or the locations nothing is read.
void LocationController::ReadConfig() {
    const Core* core = TheCore();
    _buildingSettingsController = core ? core->BuildingSettingsController() : nullptr;
    Locations* root = Root();
    if (!_buildingSettingsController || !_buildingSettingsController->bs || !root) return;
    for (const auto& entry : _buildingSettingsController->bs->building) {
        auto found = root->bgoDict.find(entry.name);
        // An entry without a live building is logged and passed over; the entries after it are
        // still read.
        if (found != root->bgoDict.end() && found->second)
            found->second->ReadFromBuildingData(entry);
        else
            Engine::Debug::LogError("Building is remove or check " + entry.name + " in location prefab");
    }
}

// Brings the saved purchases and current skins back onto the buildings. For an entry with Skins
// {1, 2} and CurSkin 2, the options of skins 1 and 2 become purchased and skin 2 becomes the
// initial one.
void LocationController::ApplyUserProgress(const std::vector<BuildingData::SBuilding>& buildings) {
    for (const BuildingData::SBuilding& entry : buildings) {
        BuildingGameObject* building = Locations::FindBuildingByName(entry.Name);
        if (!building) continue;
        // The current skin is checked before anything is changed, so an entry that names an
        // unknown skin leaves its building, purchases included, as it was.
        if (!building->GetBuildingSkinById(entry.CurSkin)) {
            Engine::Debug::LogError("Saved building " + entry.Name + " has no skin " +
                                    std::to_string(entry.CurSkin) + "; its entry is skipped");
            continue;
        }
        // Purchased is only ever set to true here; a skin that the save does not list keeps the
        // value it has. A skin without an option has nothing to mark.
        for (SkinObject* skin : building->GetBuildingSkins())
            if (std::find(entry.Skins.begin(), entry.Skins.end(), skin->id) != entry.Skins.end())
                if (BuildingSkinOption* option = skin->data.GetSkinOption()) option->Purchased = true;
        building->SetInitialSkin(entry.CurSkin);
    }
    if (Locations* root = Root()) root->InitAllBuildings();
}

// Writes the buildings back in the form that ApplyUserProgress reads. Only the block in memory is
// changed here.
void LocationController::UpdateBuildings() {
    ::StorageController* storage = Storage();
    Locations* root = Root();
    if (!storage || !root) return;
    auto& saved = storage->LocalSaves()->Block<BuildingData>().buildings;
    for (const auto& [name, building] : root->bgoDict) {
        if (!building) continue;
        const SkinObject* current = building->GetCurrentBuildingSkin();
        // A building with no current skin, or with one whose id is 0 or less, is not recorded; an
        // entry saved for it earlier stays in the list.
        if (!current || current->id <= 0) continue;
        BuildingData::SBuilding entry{building->buildingName, current->id, {}};
        for (const SkinObject& skin : building->_skinsList) {
            const BuildingSkinOption* option = skin.data.GetSkinOption();
            // A skin without an option counts as owned. Take skins 0, 1, 2 and 3, where 1 has no
            // option, 2 is not purchased and 3 is: the list becomes {1, 3}, since ids below 1 are
            // left out.
            if (skin.id >= 1 && (!option || option->Purchased)) entry.Skins.push_back(skin.id);
        }
        // All older entries of that name go before the new one is added, so a duplicate in the
        // save shrinks to one entry. The refreshed entry moves to the end, so the order of the
        // list carries no meaning.
        std::erase_if(saved, [&entry](const BuildingData::SBuilding& old) { return old.Name == entry.Name; });
        saved.push_back(std::move(entry));
    }
}

void LocationController::ProgressBuilding(const std::string& buildingName, int skinId) {
    Locations* root = Root();
    if (!root) return;
    // An unknown name is ignored without a log, unlike in GetBuildingObjectByName.
    if (auto found = root->bgoDict.find(buildingName); found != root->bgoDict.end() && found->second)
        found->second->ChangeSkin(skinId, false);
}

void LocationController::RepairSave() {
    try {
        // The saved block is updated only after the repair has finished; if the repair throws, the
        // update is skipped and the error is logged, not passed to the caller.
        QuestsRepair(questSystem_).RepairQuests();
        if (::StorageController* storage = Storage()) storage->LocalSaves()->Block<QuestData>().Update();
    } catch (const std::exception& e) {
        Engine::Debug::LogException(std::runtime_error(std::string("Error in repaire save: ") + e.what()));
    }
}

// Objects are told apart by address, not by name, so several may share one ObjectName. Adding the
// same object again logs an error and still leaves it in the list once, now at the end.
void LocationController::AddAnimationObject(AnimationObject& animationObject) {
    const auto same = [&animationObject](const Engine::Ref<AnimationObject>& held) {
        return held.Get() == &animationObject;
    };
    if (std::erase_if(_animationObjects, same) > 0)
        Engine::Debug::LogError("This object already present in dictionary _animationObjects. ObjectName: " +
                                animationObject.ObjectName);
    _animationObjects.emplace_back(&animationObject);
}

std::optional<std::vector<AnimationObject*>> LocationController::GetAnimationObjectByName(
    const std::string& objName) const {
    // An empty name gives no value at all, while a name that matches nothing gives an empty list;
    // callers have to tell the two apart.
    if (objName.empty()) return std::nullopt;
    std::vector<AnimationObject*> found;
    // References to destroyed objects stay in the list and are passed over here.
    for (const auto& prop : _animationObjects)
        if (prop && prop->ObjectName == objName) found.push_back(prop.Get());
    return found;
}

::StorageController* LocationController::Storage() const {
    // The pointer given at construction wins. After Dispose it is null, so the lookup goes to the
    // core and can still succeed while the core lives.
    if (_storage) return _storage;
    const Core* core = TheCore();
    return core ? core->StorageController() : nullptr;
}

Locations* LocationController::Root() const {
    // Callers must test the result, since the global instance can be absent as well.
    return _locations ? _locations : Locations::Instance();
}

BuildingGameObject* LocationController::GetBuildingObjectByName(const std::string& name) const {
    Locations* root = Root();
    BuildingGameObject* building = nullptr;
    if (root)
        if (auto found = root->bgoDict.find(name); found != root->bgoDict.end())
            building = found->second.Get();
    // A name that is not in the map and an entry whose building has been destroyed end the same
    // way: logged, with null returned.
    if (!building) Engine::Debug::LogError("[ERROR] Can't find building object by name: <" + name + ">");
    return building;
}
BaseCharacter* LocationController::GetCharacterByName(const std::string& charName) const {
    if (charName.empty()) return nullptr;
    auto found = _characters.find(charName);
    // An entry can outlive its object; its reference then yields null, just as an unknown name
    // does.
    return found == _characters.end() ? nullptr : found->second.Get();
}

// Creates the object but does not register it; Place does that. Null means that the template is
// missing or has no BaseCharacter.
BaseCharacter* LocationController::Instantiate(const std::string& characterPrefabName,
                                               Engine::Vector3 position, Engine::Vector3 rotation) {
    const std::shared_ptr<const Engine::Prefab> prefab = CharacterTemplates::Get(characterPrefabName);
    if (!prefab) {
        Engine::Debug::LogError("Character template Characters/" + characterPrefabName +
                                " is missing; the character is not placed");
        return nullptr;
    }
    Engine::GameObject* object = prefab->Instantiate();
    object->SetName(characterPrefabName);
    object->transform().SetPosition(position);
    object->transform().SetEulerAngles(rotation);
    auto* character = object->GetComponent<BaseCharacter>();
    if (!character) {
        Engine::Debug::LogError("Character template Characters/" + characterPrefabName +
                                " has no BaseCharacter; the character is not placed");
        // The object was created before the check, so it has to be removed again or it would stay
        // in the scene with nobody holding it.
        Engine::Destroy(*object);
    }
    return character;
}

// Puts a character at a position, reusing the one registered under that name if it is alive and
// creating it otherwise. The placement flags decide whether the animation, the pause, the running
// mark and the save record are applied. Null comes back only if a new character could not be
// created.
BaseCharacter* LocationController::Place(const std::string& characterPrefabName, Engine::Vector3 position,
                                         Engine::Vector3 rotation, bool idleEnabled,
                                         const std::string& currentAnimation, const Placement& placement) {
    BaseCharacter* character = GetCharacterByName(characterPrefabName);
    const bool reused = character != nullptr;
    if (reused) {
        // Movement is reset before the new position is set, so that a walk under way is not
        // carried over to the new place.
        if (character->MovementController) character->MovementController->ResetMovement();
        character->SetPosition(position);
        character->SetRotation(rotation);
    } else {
        character = Instantiate(characterPrefabName, position, rotation);
        if (!character) return nullptr;
        if (!placement.instanceName.empty()) {
            // The instance name has to be set before AddCharacter below, which uses characterName
            // as the map key. The AI holds its own copy, so both are changed.
            character->characterName = placement.instanceName;
            if (character->CharacterAI) character->CharacterAI->characterName = placement.instanceName;
        }
    }
    if (placement.playAnimation) {
        if (character->AnimController)
            character->AnimController->PlayAnimation(currentAnimation, 0, 0, false);
        // The name is noted even if the character has no AnimController to play it.
        character->currentAnim = currentAnimation;
    }
    if (MainCharacterAI* ai = character->CharacterAI.Get()) {
        // Placing the main character also moves the camera straight to it.
        if (ai->MainCharacter)
            if (CameraController* camera = CameraController::Instance())
                camera->SetCamPositionDirect(character->Transform());
        // Only a reused character is paused, since its AI may be in the middle of something; this
        // comes before Enable sets the new idle mode.
        if (reused && placement.pause) ai->Pause(true);
        ai->Enable(idleEnabled);
        // The mark is only ever set here; placing a character with idling off leaves it unchanged.
        if (idleEnabled && placement.markRunning) ai->AiIsRunning = true;
    }
    if (!reused) AddCharacter(*character);
    // The record is made last, when position, name and animation are already those of the placed
    // character.
    if (placement.record)
        if (::StorageController* storage = Storage())
            storage->LocalSaves()->Block<CharacterData>().AddCharactersInCache(*character);
    return character;
}

void LocationController::CreateCharacterInScene(const std::string& characterPrefabName,
                                                Engine::Vector3 position, Engine::Vector3 rotation,
                                                bool idleEnabled, const std::string& currentAnimation) {
    Place(characterPrefabName, position, rotation, idleEnabled, currentAnimation, {});
}

void LocationController::CreateCharacterInScene(const std::string& characterPrefabName,
                                                Engine::Vector3 position, Engine::Vector3 rotation,
                                                BaseCharacter*& character, bool idleEnabled) {
    Place(characterPrefabName, position, rotation, idleEnabled, "idle", {});
    // The character is looked up again by the prefab name, so the caller gets null when no live
    // character is registered under that name.
    character = GetCharacterByName(characterPrefabName);
}

void LocationController::CreateCharacterInSceneByPointName(int direction,
                                                           const std::string& characterPrefabName,
                                                           const std::string& pointName,
                                                           Engine::Vector3 rotation, bool idleEnabled,
                                                           const std::string& currentAnimation) {
    const std::optional<Engine::Vector3> point =
        PathfinderManager::NamedPoint(PathfinderManager::WaypointsZone::Quests, pointName);
    // Without such a quest point nothing is placed and nothing changes, even if the character is
    // already on the scene.
    if (!point) return;
    BaseCharacter* character =
        Place(characterPrefabName, *point, rotation, idleEnabled, currentAnimation, {});
    // The direction is applied after Place, which has already set the rotation.
    if (character && character->MovementController)
        character->MovementController->SetDirectionImmediate(direction);
}

void LocationController::CreateCharacterInScene(const std::string& characterPrefabName,
                                                const std::string& instanceName, Engine::Vector3 position,
                                                Engine::Vector3 rotation, bool idleEnabled) {
    BaseCharacter* character = nullptr;
    CreateCharacterInScene(characterPrefabName, instanceName, position, rotation, character, idleEnabled);
}

void LocationController::CreateCharacterInScene(const std::string& characterPrefabName,
                                                const std::string& instanceName, Engine::Vector3 position,
                                                Engine::Vector3 rotation, BaseCharacter*& character,
                                                bool idleEnabled) {
    // The false flags turn off the animation, the pause, the running mark and the save record. The
    // empty animation name is therefore never played, and this call adds no record to the save.
    character = Place(characterPrefabName, position, rotation, idleEnabled, "",
                      {instanceName, false, false, false, false});
}

void LocationController::AddCharacter(BaseCharacter& character) {
    // A character with the same name replaces the earlier map entry; the earlier object itself is
    // not destroyed.
    _characters[character.characterName] = &character;
    Locations* root = Root();
    // The sprites are loaded once per name. A failed load stores nothing, so the next character of
    // that name tries again.
    if (!root || root->DS.contains(character.characterName)) return;
    if (auto sprites = Engine::Resources::Load<LocationSpriteMapper>(character.characterName))
        root->DS[character.characterName] = sprites;
}

// Takes the character out of the map, the sprite table and the saved cache, but leaves its object
// alone; destroying it is up to the caller. A character whose name is not registered is left
// untouched.
void LocationController::RemoveCharacter(BaseCharacter& character) {
    auto found = _characters.find(character.characterName);
    if (found == _characters.end()) return;
    if (Locations* root = Root())
        if (auto sprites = root->DS.find(character.characterName); sprites != root->DS.end()) {
            // The sprites are unloaded while the table still holds them; after the erase this
            // entry could no longer reach them.
            if (sprites->second) sprites->second->Unload();
            root->DS.erase(sprites);
        }
    _characters.erase(found);
    // The mark lets code that still holds the character, such as RemoveCharacterFromScene, see
    // that the removal is done.
    character.MarkRemoved();
    if (::StorageController* storage = Storage())
        storage->LocalSaves()->Block<CharacterData>().RemoveCharacterFromCache(character);
}

void LocationController::RemoveCharacterFromScene(const std::string& characterName) {
    BaseCharacter* character = GetCharacterByName(characterName);
    if (!character) return;
    // Stopping the movement can end in the character's deletion, so a reference is held that can
    // be tested afterwards; the bare pointer could not show it.
    Engine::Ref<BaseCharacter> held(character);
    if (character->MovementController) character->MovementController->AgentStop();
    // A walk that ends in deletion has removed the character already.
    if (!held || held->IsRemoved()) return;
    RemoveCharacter(*character);
    Engine::GameObject& object = character->gameObject();
    // A name containing "Glutton" keeps its object for another 0.6 seconds, though the character
    // is already unregistered and lookups no longer find it. The delay needs the core to run the
    // routine; without it the object is destroyed at once.
    if (characterName.find("Glutton") == std::string::npos || !Core::HasInstance()) {
        Engine::Destroy(object);
        return;
    }
    Core::Instance()->StartRoutine(DestroyLater(&object, 0.6f));
}

void LocationController::LoadSavedCharacters() {
    ::StorageController* storage = Storage();
    if (!storage) return;
    // The count is taken once, so records that placing might append are not visited.
    const std::size_t count = storage->LocalSaves()->Block<CharacterData>().Characters().size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy: placing refreshes the list.
        const CharacterData::SCharacter record =
            storage->LocalSaves()->Block<CharacterData>().Characters()[i];
        if (record.CharacterName.empty()) {
            Engine::Debug::LogError("Saved character " + std::to_string(i) + " has no name; it is skipped");
            continue;
        }
        // A name that is already on the scene is skipped, so a second record of the same name does
        // not move the character.
        if (GetCharacterByName(record.CharacterName)) continue;
        // A record without a prefab name uses the character's own name as the template name.
        const std::string& templateName =
            record.PrefabName.empty() ? record.CharacterName : record.PrefabName;
        // The sprites are stored under the template name before the character is placed.
        // AddCharacter later loads more only if the character's own name is not in the table yet.
        if (Locations* root = Root(); root && !root->DS.contains(templateName))
            if (auto sprites = Engine::Resources::Load<LocationSpriteMapper>(templateName))
                root->DS[templateName] = sprites;
        if (Place(templateName, record.Position, record.Rotation, record.IdleEnabled, record.currentAnim, {}))
            Engine::Debug::Log(Engine::Text::Format(
                "[x] LocationController >> {0} is back at ({1}, {2}, {3})", record.CharacterName,
                record.Position.x, record.Position.y, record.Position.z));
        else
            Engine::Debug::LogError("Saved character " + record.CharacterName +
                                    " cannot be placed; its record is kept");
    }
}

// Init calls this after the saved characters are placed and the save repair had its turn, so it
// reaches the characters left by both.
void LocationController::LoadStartCharactersIdles() {
    for (const auto& [name, character] : _characters)
        if (character && character->CharacterAI) character->CharacterAI->LoadStartGameActions();
}

// Refreshes existing records only. A record without a live character keeps its old values, and a
// character without a record, such as one placed with recording off, is not added.
void LocationController::SaveCharacters() {
    ::StorageController* storage = Storage();
    if (!storage) return;
    CharacterData& block = storage->LocalSaves()->Block<CharacterData>();
    for (std::size_t i = 0; i < block.Characters().size(); ++i)
        if (BaseCharacter* character = GetCharacterByName(block.Characters()[i].CharacterName))
            block.SaveCharacter(i, *character);
}

void LocationController::DisableCharacters() {
    // Pausing ends a walk-and-delete under way, which unregisters its character at once.
    std::vector<Engine::Ref<BaseCharacter>> characters;
    // The loop below walks this copy, because removing an entry from _characters while iterating
    // over it would break the iteration. A character destroyed along the way shows up as an empty
    // reference and is skipped.
    for (const auto& [name, character] : _characters) characters.push_back(character);
    for (const auto& character : characters) {
        if (!character) continue;
        if (character->AnimController) character->AnimController->AnimatorActivate(false);
        if (character->CharacterAI) character->CharacterAI->Pause(true);
        if (character->MovementController) {
            // Locked waypoints are ignored from here until EnableCharacters sets the flag back.
            character->MovementController->ignoreLockedWaypoints = true;
            character->MovementController->ResetMovement();
        }
    }
}

void LocationController::EnableCharacters() {
    // While an action runs, only the animators are switched on. The AI stays paused and locked
    // waypoints stay ignored, so that the characters do not start idling in the middle of a cut
    // scene.
    const bool cutScene = actionManager_ && actionManager_->IsRunning;
    for (const auto& [name, character] : _characters) {
        if (!character) continue;
        if (character->AnimController) character->AnimController->AnimatorActivate(true);
        if (cutScene) continue;
        if (MainCharacterAI* ai = character->CharacterAI.Get()) {
            ai->AiIsRunning = true;
            ai->SetPaused(false);
        }
        if (character->MovementController) character->MovementController->ignoreLockedWaypoints = false;
        // New actions are asked for last, when the AI is running and unpaused and the waypoint
        // locks count again.
        if (character->CharacterAI) character->CharacterAI->GetActions();
    }
}
