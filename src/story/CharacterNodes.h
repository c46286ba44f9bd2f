#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/JsonRecord.h"
#include "engine/Math.h"
#include "story/Node.h"

namespace Assets::Scripts::Cutscene {

// Puts a character on the island from its template, or moves and restarts the one already there, at its
// position or a named point of the zone Quests; a character with an AI is left paused, free of the locked
// waypoints, and turned at once.
class AddCharacterNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "AddCharacterNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::CHARACTER};

    void Start() override;
    void ForceFinish() override;

    std::string characterName;
    std::string _characterPrefabName;
    int direction = 0;
    std::string pointName;
    float positionx = 0;
    float positiony = 0;
    float positionUp = 0;
    ENGINE_JSON_FIELDS(characterName, _characterPrefabName, direction, pointName, positionx, positiony,
                       positionUp)

    Engine::Vector3 _characterPosition;

private:
    void Place();
};

// Takes a character off the island, and once more at the end of the frame.
class RemoveCharacterNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "RemoveCharacterNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::CHARACTER};

    void Start() override;
    void Finish() override;
    void ForceFinish() override;

    std::string characterName;
    ENGINE_JSON_FIELDS(characterName)
};

// Puts a character on a named point of its own zone at once; an unknown point moves nothing.
class SetCharacterPosImmidiatlyNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "SetCharacterPosImmidiatlyNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::MOVE};

    void Start() override;

    std::string CharacterName;
    std::string pointName;
    ENGINE_JSON_FIELDS(CharacterName, pointName)
};

// Turns a character to a facing (-1 keeps it), again when it finishes or is skipped.
class SetDirectionNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "SetDirectionNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::CHARACTER};

    void Start() override;
    void Finish() override;
    void ForceFinish() override;

    std::string characterName;
    int direction = 0;
    ENGINE_JSON_FIELDS(characterName, direction)

private:
    void Turn() const;
};

// Adds idle graphs to a character's AI and drops idle entries from it; the stage never waits for it.
class IdleAnimationsNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "IdleAnimationsNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::CHARACTER};

    void Start() override;
    void ForceFinish() override;

    std::string Character;
    std::vector<std::string> ToAdd;
    std::vector<std::string> ToRemove;
    ENGINE_JSON_FIELDS(Character, ToAdd, ToRemove)
};

// Turns a character's idles on (and lets its AI run) or off.
class IdleEnableNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "IdleEnableNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::CHARACTER};

    void Start() override;
    void ForceFinish() override;

    std::string Character;
    bool enable = false;
    ENGINE_JSON_FIELDS(Character, enable)
};

// Gives a character another of its skins, also when skipped.
class CharacterChangeSkinNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "CharacterChangeSkinNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::CHARACTER};

    void Start() override;
    void Finish() override;
    void ForceFinish() override;

    std::string characterName;
    std::string skinName;
    ENGINE_JSON_FIELDS(characterName, skinName)

private:
    void ChangeSkin() const;
};

}  // namespace Assets::Scripts::Cutscene
