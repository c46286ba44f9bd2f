#pragma once

#include <cstdint>

#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "ui/UIGameController.h"
#include "ui/UIPopupWindow.h"

// What the connection test that failed was for.
enum class EnternetChekingType : std::int32_t { FB = 0, Bank = 1, DailyBonus = 2 };

// The island's connection-lost popup; its text follows `type`.
class UIConnectionLostPopup : public UIButtonOpenedWindow<UIPopupWindow> {
public:
    static constexpr const char* kWindowName = "UIConnectionLostPopup";
    // The daily bonus window sits in a layer above this one: it is found by its template's name.
    static constexpr const char* kDailyBonusWindow = "UIDailyBonusNewPopup";

    // The description's key of sheet "UI" for the kind; null for a kind outside the three.
    static const char* DescriptionKey(EnternetChekingType kind);

    using UIButtonOpenedWindow<UIPopupWindow>::OpenWindow;
    // Shows the text of `type`, then opens; a kind outside the three is logged and keeps the text.
    void OpenWindow() override;
    // Every close: the daily bonus kind also closes the daily bonus window; the level's popup goes on with
    // the level through its opener's result.
    using UIButtonOpenedWindow<UIPopupWindow>::CloseWindow;
    void CloseWindow() override;

    EnternetChekingType type = EnternetChekingType::FB;
    Engine::Ref<Engine::UI::Text> desc;
};
