#pragma once

#include <cstdint>
#include <map>

#include "engine/Math.h"

union SDL_Event;

namespace Engine::Render {

// Turns a window's events into the engine's input: the left mouse button and each finger are pointers (down,
// held, up) at their pixel position from the bottom left, Escape (and a device's back key) is the back key,
// Return, keypad Enter, Backspace, Tab, Space and the arrows are their keys, typed text goes to the focused
// input field, a size change sets the Screen (and so the canvas scaler), and closing the window quits.
// Each new pointer takes the lowest id no other pointer holds. Mouse events SDL makes from touches are
// ignored: the touch itself is the pointer.
class WindowInput {
public:
    // The window's size in its own coordinates and in drawn pixels (they differ on high-density screens).
    void SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    void Handle(const SDL_Event& event);

private:
    Vector2 FromWindow(float x, float y) const;
    Vector2 FromNormalized(float x, float y) const;
    int TakePointerId() const;

    int windowWidth_ = 1, windowHeight_ = 1, pixelWidth_ = 1, pixelHeight_ = 1;
    // The mouse's pointer id while its button is down.
    int mousePointer_ = -1;
    std::map<std::int64_t, int> fingers_;
};

}  // namespace Engine::Render
