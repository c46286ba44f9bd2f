#include "story/GoToNodes.h"

#include <utility>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "island/BaseCharacter.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "island/MainCharacterAI.h"
#include "island/MovementController.h"
#include "island/PathfinderManager.h"
#include "story/Quest.h"

namespace Assets::Scripts::Cutscene {

namespace {

LocationController* Island() {
    Locations* root = Locations::Instance();
    return root ? root->LC.get() : nullptr;
}

Engine::Routine RemoveAtEndOfFrame(std::string characterName) {
    co_await Engine::EndOfFrame();
    if (LocationController* island = Island()) island->RemoveCharacterFromScene(characterName);
}

}  // namespace

BaseCharacter* WalkNode::FindCharacter(const std::string& name) {
    LocationController* island = Island();
    return island ? island->GetCharacterByName(name) : nullptr;
}

bool WalkNode::Follow(BaseCharacter& character) {
    _characterMoveController = character.MovementController;
    if (!_characterMoveController) return false;
    std::weak_ptr<bool> alive = alive_;
    _characterMoveController->OnMovementComplete = [this, alive] {
        if (!alive.expired()) Finish();
    };
    return true;
}

void WalkNode::Walk(BaseCharacter& character, Engine::Vector3 target, float speed, int directionAfter,
                    bool deleteObj) {
    if (!Follow(character)) {
        Finish();
        return;
    }
    _characterMoveController->MoveToTarget(target, speed, directionAfter, deleteObj);
}

void WalkNode::Walk(BaseCharacter& character, const std::string& pointName, float speed, int directionAfter,
                    bool deleteObj) {
    const auto zone = character.MovementController ? character.MovementController->Zone
                                                   : PathfinderManager::WaypointsZone::Quests;
    // The lookup logs an unknown point; the walk would never start, so the node ends here.
    const auto point = PathfinderManager::NamedPoint(zone, pointName);
    if (!point) {
        Finish();
        return;
    }
    Walk(character, *point, speed, directionAfter, deleteObj);
}

void WalkNode::LetGo() {
    if (!_characterMoveController) return;
    _characterMoveController->OnMovementComplete = nullptr;
    _characterMoveController->Stop();
}

void WalkNode::Finish() {
    LetGo();
    ActionNode::Finish();
}

void WalkNode::ForceFinish() {
    LetGo();
    ActionNode::ForceFinish();
}

void GoToNode::Start() {
    ActionNode::Start();
    ResolveCharacterName(CharacterName);
    StartWalk(DirectionToLookAfter, false);
}

void GoToNode::StartWalk(int directionAfter, bool deleteObj) {
    BaseCharacter* character = FindCharacter(CharacterName);
    if (!character) {
        Engine::Debug::LogError("Character is NULL " + CharacterName);
        Finish();
        return;
    }
    if (!PointName.empty()) {
        Walk(*character, PointName, Speed, directionAfter, deleteObj);
        return;
    }
    target = {x, 0, y};
    Walk(*character, target, Speed, directionAfter, deleteObj);
}

void GoToAndDeleteNode::Start() {
    ActionNode::Start();
    ResolveCharacterName(CharacterName);
    BaseCharacter* character = FindCharacter(CharacterName);
    if (!character) {
        const Quests::Quest* quest = ParentQuest();
        Engine::Debug::LogError(
            Engine::Text::Format("ActionIdleEnable: do not found character by name. Name {0}, Quest: {1}",
                                 CharacterName, quest ? quest->Id : std::string()));
        // Nothing walked, so nothing to remove: one of that name placed later must stay.
        WalkNode::Finish();
        return;
    }
    if (!character->MovementController) {
        Engine::Debug::LogError(Engine::Text::Format(
            "ActionIdleEnable: do not found _characterMoveController. CharacterName {0}", CharacterName));
        Finish();
        return;
    }
    StartWalk(-1, true);
}

void GoToAndDeleteNode::Finish() {
    WalkNode::Finish();
    if (CharacterName == "Pig")
        if (BaseCharacter* pig = FindCharacter(CharacterName); pig && pig->CharacterAI)
            pig->CharacterAI->isCharacterClicked = false;
    if (Locations* root = Locations::Instance()) root->StartRoutine(RemoveAtEndOfFrame(CharacterName));
}

void GoToNamedPointNode::Start() {
    ActionNode::Start();
    ResolveCharacterName(CharacterName);
    BaseCharacter* character = FindCharacter(CharacterName);
    if (!character) {
        Engine::Debug::LogError("Character is NULL " + CharacterName);
        if (LocationController* island = Island())
            island->CreateCharacterInSceneByPointName(-1, CharacterName, pointName, {}, false, "idle");
        Finish();
        return;
    }
    Walk(*character, pointName, Speed, DirectionToLookAfter, false);
}

void GoToRandomNamedPointNode::Start() {
    ActionNode::Start();
    ResolveCharacterName(CharacterName);
    BaseCharacter* character = FindCharacter(CharacterName);
    if (!character) {
        Finish();
        return;
    }
    if (points.empty()) {
        if (!std::exchange(emptyLogged_, true))
            Engine::Debug::LogError("GoToRandomNamedPointNode " + name + " of " + CharacterName +
                                    " has no points; it does nothing");
        Finish();
        return;
    }
    const int i = Engine::Random::Range(0, static_cast<int>(points.size()));
    Target = points[static_cast<std::size_t>(i)];
    // A directions list shorter than the points keeps the node's own facing for the points past its end. The
    // node is shared by every run of its graph, so the draw's facing is not written into it.
    const int direction = static_cast<std::size_t>(i) < directions.size()
                              ? directions[static_cast<std::size_t>(i)]
                              : DirectionToLookAfter;
    Walk(*character, Target, Speed, direction, false);
}

}  // namespace Assets::Scripts::Cutscene
