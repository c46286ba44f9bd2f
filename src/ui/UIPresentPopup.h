#pragma once

#include "ui/UIPopupWindow.h"

// Popups with the base behaviour only; nothing opens them.
class UIPresentPopup : public UIPopupWindow {};
class UISubordinatesPopup : public UIPopupWindow {};
