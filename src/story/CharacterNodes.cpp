/*
 * Stage nodes that place, remove, move, turn, reskin or change the idles of an island character
 * found by name. Each does its work in one call and finishes within Start, so none needs an Update
 * here. A missing character or island never holds the stage: the step is passed over, in some
 * nodes with a logged error. Where a skip must leave the same result, ForceFinish repeats the work
 * through a shared helper or through Start itself.
 */
#include "story/CharacterNodes.h"

#include "engine/Log.h"
#include "engine/Text.h"
#include "island/BaseCharacter.h"
#include "island/LocationController.h"
#include "island/MainCharacterAI.h"
#include "island/MovementController.h"
#include "island/PathfinderManager.h"
#include "story/IslandLookup.h"

namespace Assets::Scripts::Cutscene {

void AddCharacterNode::Start() {
    ActionNode::Start();
    Place();
    Finish();
}

void AddCharacterNode::ForceFinish() {
    ActionNode::ForceFinish();
    Place();
}

void AddCharacterNode::Place() {
    // A character name, when given, replaces the authored prefab name.
    if (!characterName.empty()) _characterPrefabName = characterName;
    // The height goes in the middle: positionx 3, positiony 5 and positionUp 1 give {3, 1, 5}.
    _characterPosition = {positionx, positionUp, positiony};
    // An unknown point is logged by the lookup; the character then stands at its authored place.
    if (!pointName.empty())
        if (const auto point =
                PathfinderManager::NamedPoint(PathfinderManager::WaypointsZone::Quests, pointName))
            _characterPosition = *point;
    LocationController* island = Island();
    if (!island) return;
    island->CreateCharacterInScene(_characterPrefabName, _characterPosition, {}, true, "idle");
    BaseCharacter* character = island->GetCharacterByName(characterName);
    if (!character) return;
    if (character->CharacterAI) {
        character->CharacterAI->Pause(true);
        if (character->MovementController) character->MovementController->SetIgnoreWaypoints(true);
    }
    // Outside the AI check, so a character without an AI is turned too.
    if (character->MovementController) character->MovementController->SetDirectionImmediate(direction);
}

void RemoveCharacterNode::Start() {
    ActionNode::Start();
    ResolveCharacterName(characterName);
    if (LocationController* island = Island()) island->RemoveCharacterFromScene(characterName);
    // Calls this class's Finish, so the removal at the end of the frame is requested right after
    // the immediate one.
    Finish();
}

void RemoveCharacterNode::Finish() {
    ActionNode::Finish();
    RemoveCharacterAtEndOfFrame(characterName);
}

void RemoveCharacterNode::ForceFinish() {
    ActionNode::ForceFinish();
    RemoveCharacterAtEndOfFrame(characterName);
}

void SetCharacterPosImmidiatlyNode::Start() {
    ActionNode::Start();
    BaseCharacter* character = FindCharacter(CharacterName);
    if (!character)
        Engine::Debug::LogError("Character is NULL " + CharacterName);
    else if (character->MovementController)
        character->MovementController->SetPosImmidiatly(pointName);  // an unknown point is logged there
    Finish();
}

void SetDirectionNode::Start() {
    ActionNode::Start();
    Turn();
    Finish();
}

// Start has already turned the character when it gets here, so a normal run turns it twice; the
// turn comes before the base call, which ends the node.
void SetDirectionNode::Finish() {
    Turn();
    ActionNode::Finish();
}

void SetDirectionNode::ForceFinish() {
    Turn();
    ActionNode::ForceFinish();
}

void SetDirectionNode::Turn() const {
    if (BaseCharacter* character = FindCharacter(characterName); character && character->MovementController)
        character->MovementController->SetDirection(direction);
}

void IdleAnimationsNode::Start() {
    // ActionNode::Start is not called, so the state is set here. The authored flag is read before
    // it is overwritten: false gives Running and true gives RunningDetached, while
    // DoNotWaitForFinish is true afterwards in both cases.
    const bool detached = DoNotWaitForFinish;
    DoNotWaitForFinish = true;
    CurrentState = detached ? State::RunningDetached : State::Running;
    BaseCharacter* character = FindCharacter(Character);
    if (!character || !character->CharacterAI) {
        Engine::Debug::LogError(Engine::Text::Format(
            "IdleAnimationsNode: no character with an AI by name {0}; its idles stay as they are",
            Character));
        Finish();
        return;
    }
    for (const std::string& graph : ToAdd) character->CharacterAI->AddActionStage(graph, false);
    // Removals run after all additions, so a name in both lists is added first and then asked to
    // be removed.
    for (const std::string& entry : ToRemove) character->CharacterAI->RemoveActionsStage(entry);
    Finish();
}

// Start applies both lists on a skip as well, and ends in Finish whether or not the character is
// found.
void IdleAnimationsNode::ForceFinish() {
    ActionNode::ForceFinish();
    Start();
}

void IdleEnableNode::Start() {
    ActionNode::Start();
    BaseCharacter* character = FindCharacter(Character);
    if (!character) {
        Engine::Debug::LogError(
            Engine::Text::Format("ActionIdleEnable: do not found character by name. Name {0}", Character));
    } else if (!character->CharacterAI) {
        Engine::Debug::LogError(Engine::Text::Format(
            "ActionIdleEnable: do not found MainCharacterAI Script on object. Name {0}", Character));
    } else {
        character->CharacterAI->Enable(enable);
        // Enabling also lifts a pause, such as the one AddCharacterNode leaves; disabling does not
        // touch the pause.
        if (enable) character->CharacterAI->Pause(false);
    }
    Finish();
}

void IdleEnableNode::ForceFinish() {
    Start();
    ActionNode::ForceFinish();
}

void CharacterChangeSkinNode::Start() {
    ActionNode::Start();
    // The skin is changed in Finish, not here, so ending the node by any call to Finish applies
    // it.
    Finish();
}

void CharacterChangeSkinNode::Finish() {
    ChangeSkin();
    ActionNode::Finish();
}

void CharacterChangeSkinNode::ForceFinish() {
    ChangeSkin();
    ActionNode::ForceFinish();
}

void CharacterChangeSkinNode::ChangeSkin() const {
    if (BaseCharacter* character = FindCharacter(characterName)) character->SetSkin(skinName);
}

}  // namespace Assets::Scripts::Cutscene
