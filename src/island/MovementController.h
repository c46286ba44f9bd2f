#pragma once

#include <functional>

// A character's walking; for now what a cut-scene does to it: stopping a walk and opening locked waypoints.
class MovementController {
public:
    // Stops a walk in progress, raising OnMovementComplete; nothing when not walking.
    void Stop() {
        if (!isMoving) return;
        isMoving = false;
        if (OnMovementComplete) OnMovementComplete();
    }
    // Lets the character walk through locked waypoints.
    void SetIgnoreWaypoints(bool ignore) { ignoreWaypoints = ignore; }

    bool isMoving = false;
    bool ignoreWaypoints = false;
    std::function<void()> OnMovementComplete;
};
