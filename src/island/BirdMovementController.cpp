#include "island/BirdMovementController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using Engine::Vector3;

void BirdMovementController::MakePathSmooth() {
    if (Path.size() < 2) return;
    // The path is kept reversed while it grows, so that inserting after its first point and pruning at its
    // start cost what they insert and remove, not the length of the path.
    original_ = Path;
    reversed_.assign(Path.rbegin(), Path.rend());
    const Vector3 bird = transform().position();
    constexpr float pi = std::numbers::pi_v<float>;
    for (std::size_t j = 0; j + 1 < original_.size(); ++j) {
        const Vector3 end = original_[j + 1];
        const Vector3 first = reversed_.back();
        reversed_.pop_back();
        const std::size_t blockEnd = reversed_.size();
        // A step of 0 or less would never close the spiral.
        if (deltaAngle > 0)
            for (float a = deltaAngle * pi * Vector3::Distance(original_[j], end); a > 0; a -= deltaAngle)
                reversed_.push_back({end.x + a * stretchX * std::cos(a) / pi, end.y,
                                     end.z + a * stretchZ * std::sin(a) / pi});
        std::reverse(reversed_.begin() + static_cast<std::ptrdiff_t>(blockEnd), reversed_.end());
        reversed_.push_back(first);
        // The index moves on after each removal, so of the far points at the start every other one goes.
        for (std::size_t i = 0; i < reversed_.size(); ++i) {
            const auto at = reversed_.end() - 1 - static_cast<std::ptrdiff_t>(i);
            if (Vector3::Distance(*at, bird) <= kMaxDistance) break;
            reversed_.erase(at);
        }
    }
    Path.assign(reversed_.rbegin(), reversed_.rend());
    SetSpeedCoef(bird, Path.front());
}
