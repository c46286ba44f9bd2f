#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace Bubble::Target {

// Blinks a turtle bubble's eyes: while its object is enabled, the "TurtleEye" clip of its animation plays
// after every wait of 2 to 17 whole seconds. The waits come from a random source of their own, so that the
// blinking never shifts the game's draws.
class TurtleEyeAnimationController : public Engine::Component {
public:
    static constexpr int kShortestWait = 2;
    static constexpr int kLongestWait = 17;
    static constexpr float kBlinkSeconds = 0.5f;

    // The next wait in whole seconds.
    static int NextWait();

    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<TurtleEyeAnimationController>();
    }

protected:
    void OnEnable() override;

private:
    Engine::Routine Blink();
};

}  // namespace Bubble::Target
