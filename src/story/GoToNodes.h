#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/JsonRecord.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "story/IslandLookup.h"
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

    // The start of the random walks: a character not on the island finishes the node; else one of the
    // points drawn at random (kept in `target`), walked to, facing the direction listed at its place or else
    // `facing`. Without points the node finishes, logged once.
    template <class Point>
    void WalkToDrawnPoint(std::string& characterName, const std::vector<Point>& points,
                          const std::vector<int>& directions, int facing, float speed, Point& target) {
        ActionNode::Start();
        ResolveCharacterName(characterName);
        BaseCharacter* character = FindCharacter(characterName);
        const auto drawn =
            character ? DrawPoint(points.size(), directions, facing, characterName) : std::nullopt;
        if (!drawn) {
            Finish();
            return;
        }
        target = points[drawn->first];
        Walk(*character, target, speed, drawn->second, false);
    }
    // Logged when the walk of a quest's stage ends on arrival ("<class> >> <name> reached <point>").
    void NoteArrival(const std::string& characterName, const std::string& pointName);

private:
    std::optional<std::pair<std::size_t, int>> DrawPoint(std::size_t count,
                                                         const std::vector<int>& directions, int facing,
                                                         const std::string& characterName);
    void LetGo();
    bool Follow(BaseCharacter& character);

    // Dropped with the node, so a controller that outlives it calls nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::string arrival_;
    bool emptyLogged_ = false;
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
};

// Walks a character to one of its positions drawn at random, facing that position's direction when it has
// one.
class GoToRandomPointNode : public WalkNode {
public:
    static constexpr std::string_view ClassName = "GoToRandomPointNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::MOVE};

    void Start() override;

    std::string CharacterName;
    int DirectionToLookAfter = 0;
    std::vector<Engine::Vector3> points;
    std::vector<int> directions;
    float Speed = 0;
    ENGINE_JSON_FIELDS(CharacterName, DirectionToLookAfter, points, directions, Speed)

    Engine::Vector3 Target;
};

}  // namespace Assets::Scripts::Cutscene
