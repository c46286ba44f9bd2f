#pragma once

#include "core/model/SoftCurrencyType.h"
#include "ui/UIBaseWindow.h"

// The popup that tells where a currency of the HUD comes from; its content is still to come.
class UIReceiveCurrencyPopup : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIReceiveCurrencyPopup";

    SoftCurrencyType currencyType = SoftCurrencyType::Runes;
};
