/*
 * Runs an endless routine that waits a random time and then plays the eye clip, if the object has
 * an animation.
 */
#include "bubble/mechanics/TurtleEyeAnimationController.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/anim/Animation.h"

namespace Bubble::Target {

int TurtleEyeAnimationController::NextWait() {
    static Engine::SeededRandomSource source(kLongestWait);
    // 17 - 2 + 1 = 16 choices, so the remainder is 0 to 15 and the wait 2 to 17.
    constexpr std::uint32_t kChoices = kLongestWait - kShortestWait + 1;
    return kShortestWait + static_cast<int>(source.Next() % kChoices);
}

void TurtleEyeAnimationController::OnEnable() {
    StartRoutine(Blink());
}

Engine::Routine TurtleEyeAnimationController::Blink() {
    while (true) {
        co_await Engine::WaitForSeconds(NextWait());
        if (auto* animation = GetComponent<Engine::Animation>()) animation->Play("TurtleEye");
    }
}

}  // namespace Bubble::Target
