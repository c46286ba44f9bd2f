/*
 * Ties a character to its transform, skins and sibling components, and announces its removal when
 * it is destroyed.
 */
#include "island/BaseCharacter.h"

#include "engine/GameObject.h"
#include "island/MainCharacterAI.h"
#include "island/MovementController.h"

void BaseCharacter::Awake() {
    transform_ = &transform();
    skinManager.Resolve(*transform_);
}

void BaseCharacter::OnDestroy() {
    if (!OnRemoveCharacter.Empty()) OnRemoveCharacter.RaiseAndClear(*this);
}

Engine::Transform& BaseCharacter::Transform() {
    // Fetched on demand, so position calls work even before Awake has run.
    if (!transform_) transform_ = &transform();
    return *transform_;
}

void BaseCharacter::SetSkin(const std::string& skinName) {
    if (skinName.empty()) return;
    if (CharacterSkin* shown = skinManager.SetSkin(skinName)) SetSkin(*shown);
}

void BaseCharacter::SetSkin(CharacterSkin& skin) {
    if (!MovementController) return;
    auto& speedUp = MovementController->extraSpeedMovement;
    // Only the first renderer is replaced; an empty list stays empty.
    if (speedUp.useExtraSpeedMovement && !speedUp.renderers.empty()) speedUp.renderers.front() = skin.skin;
}

void OwnAICharacter::Awake() {
    // The base step comes first, since it resolves the transform and skins.
    BaseCharacter::Awake();
    CharacterAI = GetComponent<MainCharacterAI>();
    if (CharacterAI) CharacterAI->characterName = characterName;
}
