#pragma once

#include <string>

#include "engine/ui/Button.h"

namespace FUE {

// Opens the journal and its tabs for a legacy tutorial step by clicking their buttons, all within one call.
class FUEGameMenuController {
public:
    // Clicks the journal button, then the buttons of the `FUEParams::MenuElements` member of that name; a
    // name that is no member is logged after the journal button's click.
    static void Open(const std::string& menuElementName);
    // Fires the click of the active button at the path; a missing button is logged.
    static void ClickOnBtn(const std::string& pathToBtn);
    // The button of the active object at the path; none, logged, without one.
    static Engine::UI::Button* FindTargetButton(const std::string& pathToBtn);
    // Clicks the journal's close button.
    static void CloseAll();
};

}  // namespace FUE
