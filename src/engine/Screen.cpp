/*
 * Keeps the display size and density in one process-wide record that the static accessors read and
 * the setters overwrite, until a reset restores the defaults.
 */
#include "engine/Screen.h"

#include <algorithm>

#include "engine/detail/NoDestructor.h"
#include "engine/ui/Systems.h"

namespace Engine {

namespace {

struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = Screen::kDefaultDpi;
};

// Built on the first call, so it is ready whichever accessor runs first.
ScreenState& S() {
    static detail::NoDestructor<ScreenState> s;
    return *s;
}

}  // namespace

int Screen::width() {
    return S().width;
}
int Screen::height() {
    return S().height;
}
float Screen::dpi() {
    return S().dpi;
}

void Screen::SetResolution(int width, int height) {
    // Each side is clamped separately: (0, 500) is stored as 1 by 500.
    S().width = std::max(width, 1);
    S().height = std::max(height, 1);
}

void Screen::SetDpi(float dpi) {
    S().dpi = dpi;
}

void detail::ResetScreen() {
    S() = {};
}

}  // namespace Engine
