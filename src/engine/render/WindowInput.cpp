/*
 * Translates SDL events into calls on the engine's Input, Screen and Application. Handle picks the
 * case by event type; positions pass through FromWindow or FromNormalized, which turn SDL's
 * top-left origin into pixels from the bottom left. SetSizes has to run before positions mean
 * anything, since both conversions scale by the sizes it stores. A pointer keeps its id from its
 * down event to its up event, in mousePointer_ for the mouse and in fingers_ for touches, so moves
 * and releases reach the pointer that was pressed.
 */
#include "engine/render/WindowInput.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/ui/InputField.h"

namespace Engine::Render {

namespace {

// Keys missing here give nullopt and Handle drops them as key events; their characters can still
// arrive as SDL_TEXTINPUT.
std::optional<KeyCode> KeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_d:
            return KeyCode::D;
        case SDLK_n:
            return KeyCode::N;
        default:
            return std::nullopt;
    }
}

void TypeIntoFocusedField(const char* text) {
    for (UI::InputField* field : FindObjectsOfType<UI::InputField>())
        if (field->isFocused()) field->InjectText(text);
}

}  // namespace

// Sizes are held to at least 1, so a window reported as 0 wide cannot make FromWindow divide by
// zero. The Screen gets the held values too.
void WindowInput::SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    windowWidth_ = std::max(1, windowWidth);
    windowHeight_ = std::max(1, windowHeight);
    pixelWidth_ = std::max(1, pixelWidth);
    pixelHeight_ = std::max(1, pixelHeight);
    Screen::SetResolution(pixelWidth_, pixelHeight_);
}

// In a 400x300 window drawn at 800x600, the mouse at (100, 50) scales to (200, 100) and flips to
// (200, 500).
Vector2 WindowInput::FromWindow(float x, float y) const {
    const float scaleX = static_cast<float>(pixelWidth_) / static_cast<float>(windowWidth_);
    const float scaleY = static_cast<float>(pixelHeight_) / static_cast<float>(windowHeight_);
    return {x * scaleX, static_cast<float>(pixelHeight_) - y * scaleY};
}

// SDL gives finger positions as fractions of the window: (0.25, 0.25) at 800x600 pixels becomes
// (200, 450).
Vector2 WindowInput::FromNormalized(float x, float y) const {
    return {x * static_cast<float>(pixelWidth_),
            static_cast<float>(pixelHeight_) - y * static_cast<float>(pixelHeight_)};
}

// Tries ids upward from 0: with the mouse on 0 and a finger on 1, the next is 2. An idle mouse
// holds -1, which no tried id equals.
int WindowInput::TakePointerId() const {
    for (int id = 0;; ++id) {
        const bool taken = id == mousePointer_ || std::any_of(fingers_.begin(), fingers_.end(),
                                                              [id](const auto& f) { return f.second == id; });
        if (!taken) return id;
    }
}

void WindowInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key repeats its down event; skipping the repeats leaves one down per press.
            if (event.key.repeat) break;
            if (const auto key = KeyOf(event.key.keysym.sym))
                event.type == SDL_KEYDOWN ? Input::InjectKeyDown(*key) : Input::InjectKeyUp(*key);
            break;
        case SDL_TEXTINPUT:
            TypeIntoFocusedField(event.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // A second press while the button counts as held would take another id and leave the
            // first pointer without its up.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                mousePointer_ >= 0)
                break;
            mousePointer_ = TakePointerId();
            Input::InjectPointerDown(
                FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)),
                mousePointer_);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || mousePointer_ < 0) break;
            Input::InjectPointerMove(
                FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)),
                mousePointer_);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                mousePointer_ < 0)
                break;
            Input::InjectPointerUp(
                FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)),
                mousePointer_);
            // Cleared after the up is sent, which still needs the id; -1 frees it for the next
            // pointer.
            mousePointer_ = -1;
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            // SDL marks reversed scrolling as flipped; negating it gives the sign one meaning
            // under either setting.
            Input::InjectScroll(static_cast<float>(
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y));
            break;
        case SDL_FINGERDOWN:
            if (fingers_.contains(event.tfinger.fingerId)) break;
            // The right side runs before the map entry is made (the rule since C++17); otherwise
            // the new entry's 0 would count as a taken id.
            fingers_[event.tfinger.fingerId] = TakePointerId();
            Input::InjectPointerDown(FromNormalized(event.tfinger.x, event.tfinger.y),
                                     fingers_[event.tfinger.fingerId]);
            break;
        case SDL_FINGERMOTION:
            if (auto it = fingers_.find(event.tfinger.fingerId); it != fingers_.end())
                Input::InjectPointerMove(FromNormalized(event.tfinger.x, event.tfinger.y), it->second);
            break;
        case SDL_FINGERUP:
            if (auto it = fingers_.find(event.tfinger.fingerId); it != fingers_.end()) {
                Input::InjectPointerUp(FromNormalized(event.tfinger.x, event.tfinger.y), it->second);
                fingers_.erase(it);
            }
            break;
        default:
            break;
    }
}

}  // namespace Engine::Render
