/*
 * Rewrites six movement and zoom flags from the current input on each step, so a released key
 * clears its flag on the next one.
 */
#include "island/KeyboardInputController.h"

#include "engine/Input.h"

void KeyboardInputController::FixedUpdate() {
    using Engine::Input;
    using Engine::KeyCode;
    MovingDown = Input::GetKey(KeyCode::DownArrow);
    MovingUp = Input::GetKey(KeyCode::UpArrow);
    MovingRight = Input::GetKey(KeyCode::RightArrow);
    MovingLeft = Input::GetKey(KeyCode::LeftArrow);
    const float wheel = Input::GetAxis("Mouse ScrollWheel");
    // A wheel value of 0 clears both zoom flags.
    ZoomIn = wheel > 0;
    ZoomOut = wheel < 0;
}
