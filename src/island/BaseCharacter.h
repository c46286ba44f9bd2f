#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/JsonRecord.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "island/CharacterSkinManager.h"

class CharacterAnimatorController;
class CharacterAudioController;
class MainCharacterAI;
class MovementController;

// An island character: its name, the hub of its sibling components, its skins and the animation it holds.
class BaseCharacter : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "BaseCharacter";

    // Raised once, with the character, when its object is destroyed.
    Engine::Event<BaseCharacter&> OnRemoveCharacter;
    std::string characterName;
    Engine::Vector3 dialogueOffset;
    Engine::Ref<CharacterAnimatorController> AnimController;
    Engine::Ref<::MovementController> MovementController;
    Engine::Ref<MainCharacterAI> CharacterAI;
    Engine::Ref<CharacterAudioController> AudioController;
    CharacterSkinManager skinManager;
    std::string currentAnim;

    ENGINE_JSON_FIELDS(characterName, dialogueOffset, skinManager, currentAnim)
    ENGINE_PREFAB_REFS(AnimController, MovementController, CharacterAI, AudioController)

    Engine::Transform& Transform();
    // An empty name does nothing; a name the skins lack keeps the current skin.
    void SetSkin(const std::string& skinName);
    // The renderer of the skin shown becomes the one the off-screen speed-up judges.
    void SetSkin(CharacterSkin& skin);
    Engine::Vector3 GetPosition() { return Transform().position(); }
    Engine::Vector3 GetRotation() { return Transform().eulerAngles(); }
    void SetPosition(Engine::Vector3 position) { Transform().SetPosition(position); }
    void SetRotation(Engine::Vector3 eulerAngles) { Transform().SetEulerAngles(eulerAngles); }

    // Set once the island has let the character go: its delayed resets and sound repeats do nothing then.
    bool IsRemoved() const { return removed_; }
    void MarkRemoved() { removed_ = true; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Transform* transform_ = nullptr;
    bool removed_ = false;
};

// The kinds below take the AI of their own object and give it the character's name.
class OwnAICharacter : public BaseCharacter {
protected:
    void Awake() override;
};

class BirdPerson : public OwnAICharacter {
public:
    static constexpr std::string_view ClassName = "BirdPerson";
};

class CarObject : public OwnAICharacter {
public:
    static constexpr std::string_view ClassName = "CarObject";
};

class CatPerson : public OwnAICharacter {
public:
    static constexpr std::string_view ClassName = "CatPerson";
};
