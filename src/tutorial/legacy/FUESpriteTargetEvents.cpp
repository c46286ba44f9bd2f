/*
 * Keeps a reference to the target passed in and starts nothing.
 */
#include "tutorial/legacy/FUETargetController.h"

namespace FUE {

void FUESpriteTargetEvents::HoldTarget(Engine::GameObject& target, std::function<void()>) {
    _target = &target;
}

}  // namespace FUE
