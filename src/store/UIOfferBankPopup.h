#pragma once

#include "ui/UIPopupWindow.h"

// The bank popup; for now only what its paged scroll view reads.
class UIOfferBankPopup : public UIPopupWindow {
public:
    // Rebuilds the scroll view's tab markers in use; there are no bank tabs yet.
    virtual void UpdateTabs() {}
    // The pack container holds at least one pack; there are no packs yet.
    virtual bool HasPacks() const { return false; }
};
