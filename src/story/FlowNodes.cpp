/*
 * Hands a stage of an action graph to a character's AI queue, and answers story conditions about
 * characters and buildings. The condition nodes look their subject up by name on each Update and
 * write the answer to _state. When the subject is not found they keep the last answer, except for
 * the node that asks whether the character is there.
 */
#include "story/FlowNodes.h"

#include "core/Core.h"
#include "core/content/AssetBundlesLoader.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/anim/Animator.h"
#include "island/BaseCharacter.h"
#include "island/BuildingGameObject.h"
#include "island/CharacterAnimatorController.h"
#include "island/Locations.h"
#include "island/MainCharacterAI.h"
#include "story/ActionStage.h"
#include "story/IslandLookup.h"
#include "story/QuestObject.h"

namespace Assets::Scripts::Cutscene {

void AddActionStageNode::Start() {
    ActionNode::Start();
    // Finish follows whatever happens in HandOver, so a missing character or graph does not hold
    // up the story.
    HandOver();
    Finish();
}

void AddActionStageNode::HandOver() {
    // Resolved on a copy, which leaves the node's own characterName as it was loaded.
    std::string name = characterName;
    ResolveCharacterName(name);
    _character = FindCharacter(name);
    if (!_character || !_character->CharacterAI) return;
    AssetBundlesLoader* loader = Core::HasInstance() ? Core::Instance()->AssetBundlesLoader() : nullptr;
    const auto graph = loader ? loader->GetActionAsset(ACTION_SCRIPTABLE_PATH, idleObject) : nullptr;
    if (!graph) {
        Engine::Debug::LogError(Engine::Text::Format("AddActionStageNode: no graph {0} in {1}", idleObject,
                                                     ACTION_SCRIPTABLE_PATH));
        return;
    }
    _stage = graph->GetStageByName(stage);  // a missing entry is logged there
    if (!_stage) return;
    // Owner, ActionOwner and the weight are filled in before the stage enters the queue, so the AI
    // never receives it half set up.
    _stage->Owner = ActionStage::StageType::Character;
    _stage->ActionOwner = _character->CharacterAI.Get();
    // A Weight of 0 becomes a BaseWeight of 1; a Weight of 5 stays 5.
    _stage->BaseWeight = _stage->Weight != 0 ? _stage->Weight : 1;
    _character->CharacterAI->AddStageToActionQueue(_stage, reset);
}

void AnimatorBoolNode::Update() {
    ResolveOwnerName(ParentStage, CharacterName);
    const BaseCharacter* character = FindCharacter(CharacterName);
    if (!character) return;
    const Engine::Animator* animator =
        character->AnimController ? character->AnimController->Animator() : nullptr;
    // A missing animator reads as false, so the condition then holds when Value is false.
    _state = (animator && animator->GetBool(Animation)) == Value;
}

void CharacterOnSceneConditionNode::Update() {
    const BaseCharacter* character = FindCharacter(CharacterName);
    // Here a missing character is itself the answer, so _state is written either way.
    _state = character != nullptr;
    Engine::Debug::Log(Engine::Text::Format(
        "[x] CharacterOnSceneConditionNode >> character = {0} | _state = {1}",
        character ? character->gameObject().name() : std::string(), _state ? "True" : "False"));
}

void CharacterSkinConditionNode::Update() {
    BaseCharacter* character = FindCharacter(CharacterName);
    if (!character) {
        Engine::Debug::Log(Engine::Text::Format("Character {0} null", CharacterName));
        // Leaves _state as the previous Update set it.
        return;
    }
    const CharacterSkin* skin = character->skinManager.GetCurrentSkin();
    _state = skin && skin->name == SkinName && Exists;
}

void BuildingCompliteNode::Update() {
    // Skin id 0 means not built. Id 3 with IsBuilded true holds, and so does id 0 with IsBuilded
    // false.
    if (const BuildingGameObject* building = Locations::FindBuildingByName(BuildingName))
        _state = (building->currentSkinId != 0) == IsBuilded;
}

void BuildingCurrentSkinNode::Update() {
    const BuildingGameObject* building = Locations::FindBuildingByName(BuildingName);
    if (!building) return;
    // BuildingCurrentSkin may be an id in text form or the name of the skin's object. With skin 2
    // current, "2" matches here, and the loop below accepts the object name of skin 2. The text
    // must be equal, so "02" does not match.
    _state = std::to_string(building->currentSkinId) == BuildingCurrentSkin;
    for (const SkinObject& skin : building->_skinsList)
        if (skin.id == building->currentSkinId && skin.data.skinGO &&
            skin.data.skinGO->name() == BuildingCurrentSkin)
            _state = true;
}

}  // namespace Assets::Scripts::Cutscene
