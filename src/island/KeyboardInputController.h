#pragma once

#include <string_view>

#include "island/BaseInputController.h"

// Sets the flags on every fixed step from the held arrow keys and the turn of the mouse wheel.
class KeyboardInputController : public BaseInputController {
public:
    static constexpr std::string_view ClassName = "KeyboardInputController";

private:
    void FixedUpdate() override;
};
