#pragma once

#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "island/MovementController.h"

// A bird's walk: every leg of its path ends in a spiral closing in on the leg's end point, and points too far
// from the bird are dropped from the path's start.
class BirdMovementController : public MovementController {
public:
    static constexpr std::string_view ClassName = "BirdMovementController";

    float deltaAngle = 0.2f;
    float stretchX = 10;
    float stretchZ = 10;

    template <class Self, class Visit>
    static void JsonVisit(Self& self, Visit&& visit) {
        MovementController::JsonVisit(self, visit);
        visit("deltaAngle", self.deltaAngle);
        visit("stretchX", self.stretchX);
        visit("stretchZ", self.stretchZ);
    }

    // Points farther than this from the bird are pruned from the path's start.
    static constexpr float kMaxDistance = 50;

    // The spirals inserted after the path's first point, pruned after each leg.
    void MakePathSmooth() override;

private:
    std::vector<Engine::Vector3> original_;
    std::vector<Engine::Vector3> reversed_;
};
