#pragma once

#include "ui/UIGameController.h"
#include "ui/UIPopupWindow.h"

// The small window shown while the bank's connection test runs.
class UIBankLoadingWindow : public UIButtonOpenedWindow<UIPopupWindow> {
public:
    static constexpr const char* kWindowName = "UIBankLoadingWindow";
};
