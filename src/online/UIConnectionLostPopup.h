#pragma once

#include <cstdint>

#include "ui/UIGameController.h"
#include "ui/UIPopupWindow.h"

// What the connection test that failed was for.
enum class EnternetChekingType : std::int32_t { FB = 0, Bank = 1, DailyBonus = 2 };

// The island's connection-lost popup; its text follows `type`.
class UIConnectionLostPopup : public UIButtonOpenedWindow<UIPopupWindow> {
public:
    static constexpr const char* kWindowName = "UIConnectionLostPopup";

    EnternetChekingType type = EnternetChekingType::FB;
};
