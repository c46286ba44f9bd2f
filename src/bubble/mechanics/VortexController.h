#pragma once

#include <memory>
#include <vector>

class FieldController;

namespace Bubble::Mechanics::Logic {
class VortexBubble;
}

// The level's vortex bubbles, which hold what hangs on them when cells fall. Made anew at every level start
// or retry.
class VortexController {
public:
    explicit VortexController(FieldController& field) : _FC(&field) {}

    // Each registered vortex whose layer still lives clears the fall mark of what hangs on it, in list
    // order; the others leave the list.
    void UpdateVortex();
    // The vortex leaves the list.
    void Remove(const Bubble::Mechanics::Logic::VortexBubble& vortex);

    FieldController* _FC;
    std::vector<std::shared_ptr<Bubble::Mechanics::Logic::VortexBubble>> vortexes;
};
