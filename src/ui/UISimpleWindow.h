#pragma once

#include "ui/UIBaseWindow.h"

// A plain informational window; the base of the journal and of the special-offer popups.
class UISimpleWindow : public UIBaseWindow {};
