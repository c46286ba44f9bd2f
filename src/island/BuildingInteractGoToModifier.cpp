/*
 * Gives a randomly picked character one stage from the weighted list that the base class's Init
 * builds. StartInteract runs Init before Action; with the list still empty, Action returns without
 * queuing anything.
 */
#include "island/BuildingInteractGoToModifier.h"

#include <typeinfo>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "island/BaseCharacter.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "island/MainCharacterAI.h"
#include "story/ActionStage.h"
#include "story/GoToNodes.h"

void BuildingInteractGoToModifier::Action() {
    if (targets.empty()) {
        // The flag is set as it is read, so repeated interactions log this error once per
        // component.
        if (!std::exchange(noTargetsLogged_, true))
            Engine::Debug::LogError(gameObject().name() +
                                    " BuildingInteractGoToModifier \"Targets\" are empty.");
        return;
    }
    const std::string& target =
        targets[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(targets.size())))];
    Locations* root = Locations::Instance();
    BaseCharacter* character = root && root->LC ? root->LC->GetCharacterByName(target) : nullptr;
    if (!character || !character->CharacterAI || stagesByWeight.empty()) return;
    // A plain uniform draw is enough, because a stage appears in the list as often as its weight.
    const std::shared_ptr<ActionStage> stage = stagesByWeight[static_cast<std::size_t>(
        Engine::Random::Range(0, static_cast<int>(stagesByWeight.size())))];
    if (!pointName.empty()) {
        using Assets::Scripts::Cutscene::GoToNamedPointNode;
        GoToNamedPointNode* walk = nullptr;
        // The typeid test matches the exact class, not classes derived from it, and the search
        // stops at the first match; later walks in the stage keep their own points.
        for (const auto& node : stage->ActionQueue)
            if (const auto* queued = node.get(); queued && typeid(*queued) == typeid(GoToNamedPointNode)) {
                walk = static_cast<GoToNamedPointNode*>(node.get());
                break;
            }
        if (walk) {
            walk->pointName = pointName;
            walk->DirectionToLookAfter = directionToLook;
        } else {
            Engine::Debug::LogWarning(gameObject().name() + ": stage " + stage->Name +
                                      " has no walk to a named point; it goes as it is, not to " + pointName);
        }
    }
    // Owner, weight and walk target are written to the drawn stage itself, before the duplicate is
    // made from it.
    stage->Owner = ActionStage::StageType::Character;
    stage->BaseWeight = stage->Weight;
    stage->ActionOwner = character->CharacterAI.Get();
    // Fresh nodes for each walk: the graph's own would keep the first target's name for every later one.
    character->CharacterAI->AddStageToActionQueue(stage->DuplicateWithConditions(true), true);
}
