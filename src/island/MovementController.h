#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/JsonRecord.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "island/PathfinderManager.h"

// Walks an island character, prop or bird along the waypoint path of its zone: the path is smoothed, walked
// at the end of every frame with a small side offset, a speed that makes up for slopes and a speed-up while
// off screen, turning along the way and, at the end, to one of eight facings.
class MovementController : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "MovementController";

    struct ExtraSpeedMovement {
        bool useExtraSpeedMovement = false;
        // Whether the first renderer is visible, judged on physics steps.
        bool active = false;
        float speedMultiply = 5;
        // The first entry is the renderer whose visibility is judged.
        std::vector<Engine::Ref<Engine::Renderer>> renderers;
        ENGINE_JSON_FIELDS(useExtraSpeedMovement, speedMultiply)
    };

    ExtraSpeedMovement extraSpeedMovement;
    // The points still to walk, the first the current target; path requests write into it.
    std::vector<Engine::Vector3> Path;
    float rotateSpeed = 5;
    bool IsMoving = false;
    PathfinderManager::WaypointsZone Zone = PathfinderManager::WaypointsZone::Quests;
    bool ignoreLockedWaypoints = false;
    // Side offset of the walk from the waypoint line.
    float offset = 0.2f;
    // The path is smoothed this many times plus one; none when negative.
    int smoothPathIterations = 1;
    Engine::Vector3 relativeOffset;
    // The facing follows the step without blending towards the next point.
    bool oldRotation = false;
    // Called whenever a walk ends or is stopped.
    std::function<void()> OnMovementComplete;

    ENGINE_JSON_FIELDS(extraSpeedMovement, rotateSpeed, Zone, offset, smoothPathIterations, oldRotation)

    // Walks from the object's position to the target at speed (units a second), then faces directionAfter
    // (-1 keeps the facing) and, with deleteObj, the island removes the character.
    void MoveToTarget(Engine::Vector3 target, float speed, int directionAfter, bool deleteObj);
    // The same to a named point of the zone; nothing changes, logged, for a name the zone lacks.
    void MoveToTarget(const std::string& target, float speed, int directionAfter, bool deleteObj);
    // Puts the object at once on a named point of its zone; nothing, logged, for a name the zone lacks.
    void SetPosImmidiatly(const std::string& target);
    // Asks the zone's path finder for a path into Path; without one the request fails.
    void FindPath(Engine::Vector3 start, Engine::Vector3 end);

    // Ends the walk under way; nothing when standing.
    void Stop() {
        if (IsMoving) AgentStop();
    }
    // Ends the walk whether or not one is under way.
    void ForceStop() { AgentStop(); }
    // Ends the walk: standing with no path, turning to the final facing, OnMovementComplete, and the removal
    // asked for.
    void AgentStop();
    // Drops the path; a walk under way ends at the end of the frame.
    void ResetMovement() { Path.clear(); }
    // Turns smoothly to a facing; -1 does nothing.
    void SetDirection(int direction);
    // Faces a direction at once; -1 does nothing.
    void SetDirectionImmediate(int direction);
    void SetIgnoreWaypoints(bool value) { ignoreLockedWaypoints = value; }

    float CurrentSpeed() const { return _curSpeed; }
    void SetCurrentSpeed(float speed) { _curSpeed = speed; }
    bool IsRotating() const { return _isRotate; }

    // The yaw of a facing: 0 to 7 are 180, 225, 270, 315, 360, 45, 90 and 135 degrees; anything else 0.
    static float GetAngleFromDirection(int direction);

protected:
    void OnEnable() override;
    void FixedUpdate() override;

    // One step of the walk, at the end of a frame with points to walk.
    virtual void MoveMethod();
    // The path request's result.
    virtual void SmoothPathPositions(bool successful);
    // Cuts the path's corners, smoothPathIterations + 1 times.
    virtual void MakePathSmooth();
    // The side offset from the first two points of the path.
    void CalculateOffset();
    // The speed coefficient of the way between the two points: 1 on the level; on a slope, what makes up
    // for the height change as seen along the view tilted 30 degrees.
    void SetSpeedCoef(Engine::Vector3 from, Engine::Vector3 to);
    // Turns towards that yaw over the next frames; a new yaw while turning changes the goal.
    void ApplyRotation(float yaw);

    int _agentDirection = -1;
    float _curSpeed = 0;
    bool _isRotate = false;
    float _newRotation = 0;  // yaw
    bool _deleteAfter = false;
    float _deltarotationSpeed = 1;
    Engine::Vector3 _targetPos, _nextPos, _deltaPos;
    float _speedDeltaCoef = 1;
    static constexpr float _delta = 0.005f;
    Engine::Vector3 _endPosition;

private:
    Engine::Routine EndOfFrames();
    void Turn();
    float Yaw() const;
    void SetYaw(float yaw);

    std::vector<Engine::Vector3> smoothed_;
};
