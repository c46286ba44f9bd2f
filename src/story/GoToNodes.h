#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/JsonRecord.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "story/Node.h"

class BaseCharacter;
class MovementController;

namespace Assets::Scripts::Cutscene {

// What the walk nodes share: the character's movement controller, whose end of walk finishes the node. A
// finish or skip lets go of the controller and stops its walk.
class WalkNode : public ActionNode {
public:
    WalkNode() = default;
    WalkNode(const WalkNode& other) : ActionNode(other) {}
    WalkNode& operator=(const WalkNode&) = delete;

    void Finish() override;
    void ForceFinish() override;

    Engine::Ref<::MovementController> _characterMoveController;

protected:
    // Keeps the character's controller, finishes the node when its walk ends and walks it to the position.
    void Walk(BaseCharacter& character, Engine::Vector3 target, float speed, int directionAfter,
              bool deleteObj);
    // The same to a named point of the controller's zone; an unknown point is logged and finishes the node.
    void Walk(BaseCharacter& character, const std::string& pointName, float speed, int directionAfter,
              bool deleteObj);
    // The character of that name on the island; none for an empty name or no island.
    static BaseCharacter* FindCharacter(const std::string& name);

private:
    void LetGo();
    bool Follow(BaseCharacter& character);

    // Dropped with the node, so a controller that outlives it calls nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Walks a character to a named point, or else to (x, 0, y), then turns it.
class GoToNode : public WalkNode {
public:
    static constexpr std::string_view ClassName = "GoToNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::MOVE};

    void Start() override;

    std::string CharacterName;
    int DirectionToLookAfter = 0;
    std::string PointName;
    float x = 0;
    float y = 0;
    float Speed = 2.5f;
    ENGINE_JSON_FIELDS(CharacterName, DirectionToLookAfter, PointName, x, y, Speed)

    Engine::Vector3 target;

protected:
    // The walk of Start, with its facing and removal on arrival.
    void StartWalk(int directionAfter, bool deleteObj);
};

// Walks a character off and removes it from the island; the pig's find-the-pig tap works again after it.
class GoToAndDeleteNode : public GoToNode {
public:
    static constexpr std::string_view ClassName = "GoToAndDeleteNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::MOVE};

    void Start() override;
    void Finish() override;
};

// Walks a character to a named point; a character not on the island is placed there instead.
class GoToNamedPointNode : public WalkNode {
public:
    static constexpr std::string_view ClassName = "GoToNamedPointNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::MOVE};

    void Start() override;

    std::string CharacterName;
    int DirectionToLookAfter = 0;
    std::string pointName;
    float Speed = 2.5f;
    ENGINE_JSON_FIELDS(CharacterName, DirectionToLookAfter, pointName, Speed)
};

// Walks a character to one of its points drawn at random, facing that point's direction when it has one.
class GoToRandomNamedPointNode : public WalkNode {
public:
    static constexpr std::string_view ClassName = "GoToRandomNamedPointNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::MOVE};

    void Start() override;

    std::string CharacterName;
    int DirectionToLookAfter = 0;
    std::vector<std::string> points;
    std::vector<int> directions;
    float Speed = 0;
    ENGINE_JSON_FIELDS(CharacterName, DirectionToLookAfter, points, directions, Speed)

    std::string Target;

private:
    bool emptyLogged_ = false;
};

}  // namespace Assets::Scripts::Cutscene
