#pragma once

#include "engine/GameObject.h"
#include "ui/UIPopupWindow.h"

// Tells the player that find-the-pig is open: a title, a line and "Close".
class UIFindThePigPopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UIFindThePigPopup";

    static void BuildTemplate(Engine::GameObject& root, UIFindThePigPopup& popup);
};
