/*
 * Brings passers to the island one timer at a time. Start finds the table, ScheduleSpawn waits a
 * random delay from it and TrySpawn draws a kind and places it at one of its spawn points. A kind
 * held back or not placed sets the next timer at once, while a placed passer sets it only when
 * removed, through OnRemoveCharacter. Each path must therefore schedule exactly once, or the chain
 * stops or doubles.
 */
#include "island/PassersController.h"

#include <optional>
#include <stdexcept>

#include "core/Core.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/helpers/InvokeHelper.h"
#include "core/helpers/RandFuncs.h"
#include "engine/Log.h"
#include "island/BaseCharacter.h"
#include "island/Locations.h"
#include "island/MainCharacterAI.h"
#include "island/PathfinderManager.h"

std::shared_ptr<const Passers::PassersDataBase> FindPassersDataBase(const std::string& name) {
    std::shared_ptr<const Passers::PassersDataBase> table;
    if (Core::HasInstance() && Core::Instance()->AssetBundlesLoader()) {
        try {
            // A table of another type makes the cast give null, which is logged below like a
            // missing one.
            table = std::dynamic_pointer_cast<const Passers::PassersDataBase>(
                Core::Instance()->AssetBundlesLoader()->GetPasserDataBase(name));
        } catch (const std::exception& error) {
            Engine::Debug::LogError("Passers table " + name + ": " + error.what());
            return nullptr;
        }
    }
    if (!table) Engine::Debug::LogError("Passers table " + name + " is missing or unreadable");
    return table;
}

void PassersController::Start() {
    if (!dataBase && !dataBaseName.empty()) dataBase = FindPassersDataBase(dataBaseName);
    if (dataBase) ScheduleSpawn();
}

void PassersController::ScheduleSpawn() {
    // With delays of 10 to 30, a draw of 0.5 waits 20.
    const float wait = dataBase->delay.min + RandFuncs::Rnd() * (dataBase->delay.max - dataBase->delay.min);
    InvokeHelper::Invoke(
        this, [self = Engine::Ref<PassersController>(this)] { self->TrySpawn(); }, wait);
}

void PassersController::TrySpawn() {
    // No timer is set here or for an empty table; with passers still out, the removal of one sets
    // the next.
    if (static_cast<float>(currentCount) >= dataBase->countOnScene.max) return;
    if (dataBase->data.Collection().empty()) {
        Engine::Debug::LogError("Passers table " + dataBaseName + " lists no passers; none will come");
        return;
    }
    const Passers::PassersData& kind = dataBase->GetRandomPasserData();
    Locations* island = Locations::Instance();
    // One of that name on the island holds its kind back, also one this controller did not place (restored
    // from the save, walking off): placing would take that character over.
    const auto placed = _characters.find(kind.characterName);
    if ((placed != _characters.end() && placed->second) ||
        (island && island->LC && island->LC->GetCharacterByName(kind.characterName))) {
        ScheduleSpawn();
        return;
    }
    // A spawn point the zone lacks or a passer that cannot be placed must not end the chain of passers.
    std::optional<Engine::Vector3> position;
    if (kind.spawnCollection.Collection().empty())
        Engine::Debug::LogError("Passer " + kind.characterName + " has no spawn points");
    else
        position = PathfinderManager::NamedPoint(PathfinderManager::WaypointsZone::Outside,
                                                 kind.GetRandomSpawnPosition());
    BaseCharacter* character = nullptr;
    if (position && island && island->LC)
        island->LC->CreateCharacterInScene(kind.characterName, *position, {0, 0, 0}, character, true);
    if (!character) {
        Engine::Debug::LogError("Passer " + kind.characterName + " could not be placed; the next one is due");
        ScheduleSpawn();
        return;
    }
    character->OnRemoveCharacter.Subscribe(
        [self = Engine::Ref<PassersController>(this)](BaseCharacter& gone) {
            // The passer can outlive this controller, hence the check before the call.
            if (self) self->OnRemoveCharacter(gone);
        });
    // This pointer shares ownership of the whole table while pointing at one entry, so the entry
    // stays valid as long as the AI holds it.
    if (character->CharacterAI)
        character->CharacterAI->passerData = std::shared_ptr<const Passers::PassersData>(dataBase, &kind);
    _characters[kind.characterName] = character;
    ++currentCount;
}

void PassersController::OnRemoveCharacter(BaseCharacter& character) {
    // Frees the name, so that this kind can be placed again.
    _characters.erase(character.characterName);
    ScheduleSpawn();
    --currentCount;
}
