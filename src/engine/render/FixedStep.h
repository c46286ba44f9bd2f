#pragma once

#include <algorithm>
#include <cmath>

namespace Engine::Render {

// The engine's fixed steps for a window's frames: each shown frame runs as many steps of dt as the real time
// since the previous one covers, the rest carried to the next frame. After a stall at most kMaxSteps run and
// the time beyond them is dropped, so the game slows down rather than racing to catch up.
class FixedStep {
public:
    static constexpr int kMaxSteps = 4;

    explicit FixedStep(float dt) : dt_(dt) {}
    float dt() const { return dt_; }

    // The steps due after `seconds` more of real time.
    int Advance(double seconds) {
        carry_ += std::max(0.0, seconds);
        const int steps = std::min(kMaxSteps, static_cast<int>(carry_ / dt_));
        carry_ = std::fmod(carry_ - steps * static_cast<double>(dt_), static_cast<double>(dt_));
        return steps;
    }

private:
    float dt_;
    double carry_ = 0;
};

}  // namespace Engine::Render
