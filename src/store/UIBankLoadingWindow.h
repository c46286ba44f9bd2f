#pragma once

#include "ui/UIBaseWindow.h"
#include "ui/UIGameController.h"

// The small window shown while the bank's connection test runs.
class UIBankLoadingWindow : public UIButtonOpenedWindow<UIBaseWindow> {
public:
    static constexpr const char* kWindowName = "UIBankLoadingWindow";
};
