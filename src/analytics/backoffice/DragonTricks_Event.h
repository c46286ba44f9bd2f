#pragma once

namespace Norvanes::Analytics::BackOfficeAnalytics {

enum class DragonTricksActionId {
    NONE = 0,
    Available = 1,
    Activated = 2,
    PressLeft = 3,
    PressRight = 4,
    CloseWindow = 5
};

// What the player did with the dragon's tricks.
class DragonTricks_Event {
public:
    static constexpr const char* EVENT_NAME = "TricksDragon";

    // With the current main level.
    void Send(int actionId);
};

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
