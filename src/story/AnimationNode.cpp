/*
 * Plays cutscene animations on a character or, failing that, on the island's props of the same
 * name. AnimationNode::Start hands the animation to the animators and remembers whom it asked;
 * Update then polls them and finishes the node once none is still playing. BoolAnimationNode
 * reuses that start, sets an animator bool on top and finishes in the same call, so it does not
 * depend on the polling.
 */
#include "story/AnimationNode.h"

#include "engine/GameObject.h"
#include "island/AnimationObject.h"
#include "island/BaseCharacter.h"
#include "island/CharacterAnimatorController.h"
#include "island/CharacterAudioController.h"
#include "island/LocationController.h"
#include "island/MovementController.h"
#include "story/IslandLookup.h"

namespace Assets::Scripts::Cutscene {

void AnimationNode::Start() {
    // Read before the flag is overwritten: a node whose flag was off plays as Running the first
    // time, and a replay finds it true and plays as RunningDetached.
    const bool detached = DoNotWaitForFinish;
    DoNotWaitForFinish = true;
    CurrentState = detached ? State::RunningDetached : State::Running;
    ResolveCharacterName(CharacterName);
    LocationController* island = Island();
    character = FindCharacter(CharacterName);
    animationObjects.clear();
    if (character) {
        character->currentAnim = Animation;
        if (character->MovementController) character->MovementController->SetDirection(DirectionToLook);
        if (character->AnimController)
            character->AnimController->PlayAnimation(Animation, Time, PlayCount, PlayInReverse);
        if (!SoundKey.empty() && character->AudioController)
            character->AudioController->PlayCharacterSound(SoundKey, SoundDelay, PlayingSoundQuantity,
                                                           StartingSoundDelay);
        return;
    }
    const auto props = island ? island->GetAnimationObjectByName(CharacterName) : std::nullopt;
    // Neither a character nor a prop to poll, so the node ends within Start instead of waiting for
    // Update.
    if (!props || props->empty()) {
        Finish();
        return;
    }
    for (AnimationObject* prop : *props) {
        animationObjects.emplace_back(prop);
        if (prop->MovementController) prop->MovementController->SetDirection(DirectionToLook);
        if (prop->AnimController)
            prop->AnimController->PlayAnimation(Animation, Time, PlayCount, PlayInReverse);
    }
}

void AnimationNode::Update() {
    if (character) {
        if (!character->AnimController || character->AnimController->isSetAnimationEnd) Finish();
        return;
    }
    // One prop still playing keeps the node running. Props that are gone or have no animator count
    // as done, so they cannot hold it up.
    for (const auto& prop : animationObjects) {
        if (!prop) continue;
        if (prop->AnimController && !prop->AnimController->isSetAnimationEnd) return;
    }
    Finish();
}

void BoolAnimationNode::Start() {
    AnimationNode::Start();
    SetBool();
    Finish();
}

void BoolAnimationNode::Finish() {
    AnimationNode::Finish();
    if (!IsPlayAnimation) SetBool();
}

void BoolAnimationNode::ForceFinish() {
    AnimationNode::ForceFinish();
    if (!IsPlayAnimation) SetBool();
}

// Looks the name up afresh instead of using what Start stored; a character wins over props. Props
// inactive in the hierarchy are passed over here, while AnimationNode::Start does not filter them.
void BoolAnimationNode::SetBool() {
    ResolveCharacterName(CharacterName);
    if (BaseCharacter* found = FindCharacter(CharacterName)) {
        if (found->MovementController) found->MovementController->SetDirection(DirectionToLook);
        if (found->AnimController) found->AnimController->PlayBoolAnimation(Animation, IsPlayAnimation);
        return;
    }
    LocationController* island = Island();
    const auto props = island ? island->GetAnimationObjectByName(CharacterName) : std::nullopt;
    if (!props) return;
    for (AnimationObject* prop : *props) {
        if (!prop->gameObject().activeInHierarchy()) continue;
        if (prop->MovementController) prop->MovementController->SetDirection(DirectionToLook);
        if (prop->AnimController) prop->AnimController->PlayBoolAnimation(Animation, IsPlayAnimation);
    }
}

}  // namespace Assets::Scripts::Cutscene
