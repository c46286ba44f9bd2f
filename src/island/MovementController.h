#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/JsonRecord.h"
#include "engine/Object.h"
#include "engine/Renderer.h"

// A character's walking; for now what the island model and the cut-scenes call on it: stopping and resetting
// a walk, the facing, the locked-waypoint exemption, the speed the animator reads and the off-screen
// speed-up's renderers.
class MovementController : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "MovementController";

    struct ExtraSpeedMovement {
        bool useExtraSpeedMovement = false;
        // The first entry is the renderer whose visibility is judged.
        std::vector<Engine::Ref<Engine::Renderer>> renderers;
    };

    // Ends the walk under way, raising OnMovementComplete; nothing when not walking.
    void Stop() {
        if (isMoving) AgentStop();
    }
    // Ends the walk: not moving any more, OnMovementComplete raised.
    void AgentStop() {
        isMoving = false;
        if (OnMovementComplete) OnMovementComplete();
    }
    // Drops the path; a walk under way ends.
    void ResetMovement() { Stop(); }
    void SetIgnoreWaypoints(bool ignore) { ignoreLockedWaypoints = ignore; }
    // Turns the character at once; -1 keeps its facing.
    void SetDirectionImmediate(int newDirection) {
        if (newDirection != -1) direction = newDirection;
    }

    bool isMoving = false;
    bool ignoreLockedWaypoints = false;
    int direction = -1;
    float CurrentSpeed = 0;
    ExtraSpeedMovement extraSpeedMovement;
    std::function<void()> OnMovementComplete;
};
