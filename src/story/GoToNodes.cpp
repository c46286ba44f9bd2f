/*
 * Walks island characters to points for the story graphs. A Start resolves the character's name,
 * finds the character and settles the target; Walk then subscribes to the movement controller and
 * orders the move, whose end calls Finish. A missing character, controller or point calls Finish
 * at once, so the node completes instead of staying in a running state. Finish and ForceFinish
 * both pass through LetGo, which unsubscribes and stops the walk.
 */
#include "story/GoToNodes.h"

#include <utility>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "island/BaseCharacter.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "island/MainCharacterAI.h"
#include "island/MovementController.h"
#include "island/PathfinderManager.h"
#include "story/ActionStage.h"
#include "story/IslandLookup.h"
#include "story/Quest.h"

namespace Assets::Scripts::Cutscene {

bool WalkNode::Follow(BaseCharacter& character) {
    _characterMoveController = character.MovementController;
    if (!_characterMoveController) return false;
    std::weak_ptr<bool> alive = alive_;
    // The callback holds a raw pointer to the node, so it tests the token first: once the node is
    // destroyed, no member is touched. The arrival text is logged before Finish, which would clear
    // it. Finish is virtual, so a GoToAndDeleteNode also removes its character from here.
    _characterMoveController->OnMovementComplete = [this, alive] {
        if (alive.expired()) return;
        if (!arrival_.empty()) Engine::Debug::Log(std::exchange(arrival_, {}));
        Finish();
    };
    return true;
}

void WalkNode::Walk(BaseCharacter& character, Engine::Vector3 target, float speed, int directionAfter,
                    bool deleteObj) {
    // Subscribing comes before the move, so that a walk ending inside MoveToTarget would still
    // finish the node.
    if (!Follow(character)) {
        Finish();
        return;
    }
    _characterMoveController->MoveToTarget(target, speed, directionAfter, deleteObj);
}

void WalkNode::Walk(BaseCharacter& character, const std::string& pointName, float speed, int directionAfter,
                    bool deleteObj) {
    // Without a controller the Quests zone serves the lookup alone; the other Walk then finds no
    // controller and finishes the node.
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

std::optional<std::pair<std::size_t, int>> WalkNode::DrawPoint(std::size_t count,
                                                               const std::vector<int>& directions, int facing,
                                                               const std::string& characterName) {
    // The flag belongs to this node object and is not copied, so a copy logs its own empty list
    // once.
    if (count == 0) {
        if (!std::exchange(emptyLogged_, true))
            Engine::Debug::LogError(ClassName() + " " + name + " of " + characterName +
                                    " has no points; it does nothing");
        return std::nullopt;
    }
    // With three points, directions {1, -1} and a facing of 0, index 1 gives -1 and index 2, past
    // the list's end, gives 0.
    const auto i = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(count)));
    // A directions list shorter than the points keeps the node's own facing for the points past its end. The
    // node is shared by every run of its graph, so the draw's facing is not written into it.
    return std::pair{i, i < directions.size() ? directions[i] : facing};
}

void WalkNode::NoteArrival(const std::string& characterName, const std::string& pointName) {
    // Set before the walk starts, because the arrival callback reads it. A stage that is gone or
    // not a quest's leaves the text empty, which the callback takes as nothing to log.
    const auto stage = ParentStage.lock();
    arrival_ = stage && stage->Owner == ActionStage::StageType::Quest
                   ? "[x] " + ClassName() + " >> " + characterName + " reached " + pointName
                   : std::string();
}

void WalkNode::LetGo() {
    arrival_.clear();
    if (!_characterMoveController) return;
    // Dropped before Stop, so that stopping the walk cannot call back into Finish.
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
    // A point name wins over the coordinates, which are read only when it is empty.
    if (!PointName.empty()) {
        Walk(*character, PointName, Speed, directionAfter, deleteObj);
        return;
    }
    target = {x, 0, y};
    Walk(*character, target, Speed, directionAfter, deleteObj);
}

// Does not go through GoToNode::Start, which would pass the authored facing and no deletion; here
// StartWalk gets -1 and true.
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
        // The character exists here, so this class's own Finish runs and removes it although it
        // never walked.
        Finish();
        return;
    }
    StartWalk(-1, true);
}

// The pig's flag is cleared while the character can still be found, since the removal waits for
// the end of the frame.
void GoToAndDeleteNode::Finish() {
    WalkNode::Finish();
    if (CharacterName == "Pig")
        if (BaseCharacter* pig = FindCharacter(CharacterName); pig && pig->CharacterAI)
            pig->CharacterAI->isCharacterClicked = false;
    RemoveCharacterAtEndOfFrame(CharacterName);
}

void GoToNamedPointNode::Start() {
    ActionNode::Start();
    ResolveCharacterName(CharacterName);
    BaseCharacter* character = FindCharacter(CharacterName);
    if (!character) {
        Engine::Debug::LogError("Character is NULL " + CharacterName);
        // Placement replaces the walk: the character is created for the named point and the node
        // finishes in the same call.
        if (LocationController* island = Island())
            island->CreateCharacterInSceneByPointName(-1, CharacterName, pointName, {}, false, "idle");
        Finish();
        return;
    }
    NoteArrival(CharacterName, pointName);
    Walk(*character, pointName, Speed, DirectionToLookAfter, false);
}

// The type of the points picks the Walk overload: names go through the zone lookup first,
// positions straight to the controller.
void GoToRandomNamedPointNode::Start() {
    WalkToDrawnPoint(CharacterName, points, directions, DirectionToLookAfter, Speed, Target);
}

void GoToRandomPointNode::Start() {
    WalkToDrawnPoint(CharacterName, points, directions, DirectionToLookAfter, Speed, Target);
}

}  // namespace Assets::Scripts::Cutscene
