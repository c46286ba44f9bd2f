#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/JsonRecord.h"
#include "engine/Object.h"
#include "story/Node.h"

class ActionStage;
class BaseCharacter;

namespace Assets::Scripts::Cutscene {

// Hands one entry of a graph to a character's AI, which queues it when its conditions hold.
class AddActionStageNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "AddActionStageNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::CHARACTER};
    static constexpr const char* ACTION_SCRIPTABLE_PATH = "ActionsScriptableObjects";

    void Start() override;

    std::string characterName;
    std::string idleObject;
    std::string stage;
    bool reset = false;
    ENGINE_JSON_FIELDS(characterName, idleObject, stage, reset)

    Engine::Ref<BaseCharacter> _character;
    std::shared_ptr<ActionStage> _stage;

private:
    void HandOver();
};

// Holds when the character's animator bool equals Value; an empty name is the stage owner's, kept.
class AnimatorBoolNode : public ConditionNode {
public:
    static constexpr std::string_view ClassName = "AnimatorBoolNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::CHARACTER};

    void Update() override;

    std::string CharacterName;
    std::string Animation;
    bool Value = false;
    ENGINE_JSON_FIELDS(CharacterName, Animation, Value)
};

// Holds while the character is on the island.
class CharacterOnSceneConditionNode : public ConditionNode {
public:
    static constexpr std::string_view ClassName = "CharacterOnSceneConditionNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::CHARACTER};

    void Update() override;

    std::string CharacterName;
    ENGINE_JSON_FIELDS(CharacterName)
};

// Exists when the character wears the skin, false otherwise.
class CharacterSkinConditionNode : public ConditionNode {
public:
    static constexpr std::string_view ClassName = "CharacterSkinConditionNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::QUESTS};

    void Update() override;

    std::string CharacterName;
    std::string SkinName;
    bool Exists = false;
    ENGINE_JSON_FIELDS(CharacterName, SkinName, Exists)
};

// Holds when "the building shows a skin other than its first" equals IsBuilded.
class BuildingCompliteNode : public ConditionNode {
public:
    static constexpr std::string_view ClassName = "BuildingCompliteNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::BUILDING};

    void Update() override;

    std::string BuildingName;
    bool IsBuilded = true;
    ENGINE_JSON_FIELDS(BuildingName, IsBuilded)
};

// Holds when the building's current skin has BuildingCurrentSkin as its id or its object's name.
class BuildingCurrentSkinNode : public ConditionNode {
public:
    static constexpr std::string_view ClassName = "BuildingCurrentSkinNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::BUILDING};

    void Update() override;

    std::string BuildingName;
    std::string BuildingCurrentSkin;
    ENGINE_JSON_FIELDS(BuildingName, BuildingCurrentSkin)
};

}  // namespace Assets::Scripts::Cutscene
