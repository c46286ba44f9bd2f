#pragma once

#include "ui/UINoticePopup.h"

// The invitation to send the drakkars sailing; a title, a line and "Close" for now.
class UISendingDrakkarsPopup : public UINoticePopup<UISendingDrakkarsPopup> {
public:
    static constexpr const char* kWindowName = "UISendingDrakkarsPopup";
};
