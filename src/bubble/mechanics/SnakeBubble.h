#pragma once

#include <memory>

#include "bubble/mechanics/PerMoveKind.h"

namespace Bubble::Mechanics::Logic {

// The snake: counts down after every field move that leaves it in view, then bites: it and the line of cells
// it faces turn into random blockers. The landing shot's touch destroys it.
class SnakeBubble : public PerMoveKind, public Base::IBlocker, public Base::IActivatableByTouch {
public:
    // Directions: 0 up-left, 1 up-right, 2 right, 3 down-right, 4 down-left, 5 left.
    SnakeBubble(int timer = 0, int direction = 0, int bubblesCount = 0)
        : timer(timer), direction(direction), bubblesCount(bubblesCount) {}
    // From level data {"timer", "direction", "bubblesCount"}; a missing key reads as 0.
    static std::shared_ptr<IMechanic> FromData(const Engine::Json& data);

    std::string_view ClassName() const override { return "SnakeBubble"; }
    void OnBoosterArrives(BlastContext& blast) override { blast.Unhook(); }
    // A booster takes the snake's cell without its bite.
    void OnBoosterBlast(BlastContext& blast) override;
    void Init(Mechanic& wrapper) override;

    // After a field move: a snake in view counts down and bites at 0.
    void SwitchTimer();
    // The bite.
    void DoMove();
    int Timer() const { return timer; }
    void Timer(int value) { timer = value; }

    int timer;
    int direction;
    int bubblesCount;
};

}  // namespace Bubble::Mechanics::Logic
