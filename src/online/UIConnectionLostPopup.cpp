/*
 * Shows why a connection was needed, with a text chosen by the popup's kind, and closes the daily
 * bonus window along with itself when that was the kind.
 */
#include "online/UIConnectionLostPopup.h"

#include <string>

#include "core/localization/Language.h"
#include "engine/Log.h"

const char* UIConnectionLostPopup::DescriptionKey(EnternetChekingType kind) {
    switch (kind) {
        case EnternetChekingType::FB:
            return "ConnectionLostPopup.Description.FB";
        case EnternetChekingType::Bank:
            return "ConnectionLostPopup.Description.Bank";
        case EnternetChekingType::DailyBonus:
            return "ConnectionLostPopup.Description.DailyBonus";
    }
    return nullptr;
}

void UIConnectionLostPopup::CloseWindow() {
    // A null key doubles as the test for a kind outside the enum, here and in OpenWindow; the
    // popup is still closed or opened after the log line.
    if (!DescriptionKey(type)) {
        Engine::Debug::LogError("[ERROR] Unknown type: <" + std::to_string(static_cast<int>(type)) + "> !");
    } else if (type == EnternetChekingType::DailyBonus && UIGameController::HasInstance()) {
        // The bonus window may be missing, hidden or already closed, so it is closed just when it
        // is still showing.
        UIBaseWindow* bonus = UIGameController::Instance()->FindWindow(kDailyBonusWindow);
        if (bonus && bonus->IsWindowVisible() && !bonus->IsWindowCompletelyClosed()) bonus->CloseWindow();
    }
    UIButtonOpenedWindow<UIPopupWindow>::CloseWindow();
}

void UIConnectionLostPopup::OpenWindow() {
    if (const char* key = DescriptionKey(type)) {
        if (desc) desc->SetText(Language::Get(key, "UI"));
    } else {
        Engine::Debug::LogError("[ERROR] Unknown type: <" + std::to_string(static_cast<int>(type)) + "> !");
    }
    UIButtonOpenedWindow<UIPopupWindow>::OpenWindow();
}
