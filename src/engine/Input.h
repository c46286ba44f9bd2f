#pragma once

#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace Engine {

enum class KeyCode {
    Escape,
    Return,
    KeypadEnter,
    Space,
    Backspace,
    Tab,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    D,
    N
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels, origin bottom-left
    Vector2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// Per-frame input state. Tests and the headless runner inject events; the Input phase of the next frame turns
// them into that frame's state. On Android the back key arrives as KeyCode::Escape.
class Input {
public:
    static bool GetKeyDown(KeyCode key);  // went down this frame
    static bool GetKey(KeyCode key);      // held
    static bool GetKeyUp(KeyCode key);    // went up this frame

    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // Mouse button 0 mirrors the first touch.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    // A named input axis this frame: "Mouse ScrollWheel" is the wheel's turn (above 0 away from the user).
    // Another name is logged and reads 0.
    static float GetAxis(std::string_view axisName);
    // Whether the device's screen is touched by fingers (a phone) rather than pointed at with a mouse.
    static bool touchSupported();
    static void SetTouchSupported(bool value);

    // Injection. A pointer id is a finger id.
    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);
    // Down and up in the same frame: a tap.
    static void InjectKeyPress(KeyCode key);
    static void InjectPointerDown(Vector2 screenPosition, int pointerId = 0);
    static void InjectPointerMove(Vector2 screenPosition, int pointerId = 0);
    static void InjectPointerUp(Vector2 screenPosition, int pointerId = 0);
    // A turn of the mouse wheel; the turns of one frame add up.
    static void InjectScroll(float delta);
};

}  // namespace Engine
