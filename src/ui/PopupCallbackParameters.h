#pragma once

#include <any>

enum class PopupCallbackType { None = 0, Accepted = 1, Denied = 2, Skip = 3 };

// The result a popup hands to its opener; a value, copied.
struct PopupCallbackParameters {
    PopupCallbackType CallbackType = PopupCallbackType::None;
    // Extra result, for example the text typed into an input popup; empty when there is none.
    std::any CustomData;
};
