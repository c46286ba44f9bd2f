#pragma once

#include "ui/UIPopupWindow.h"

// The level's out-of-moves window, opened once the moves have run out; the HUD makes it from its template.
class UIOutOfMovesWindow : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UIOutOfMovesWindow";
};
