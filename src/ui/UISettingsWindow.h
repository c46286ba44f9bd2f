#pragma once

#include "engine/Object.h"
#include "ui/UIChangeNameWindow.h"
#include "ui/UIGameController.h"
#include "ui/UIPopupWindow.h"

// The settings window; its switches and links are still to come, only its two inner popups are there.
class UISettingsWindow : public UIButtonOpenedWindow<UIBaseWindow> {
public:
    static constexpr const char* kWindowName = "UISettingsWindow";

    bool IsChangeNamePopupOpen() const { return changeNameWindow && changeNameWindow->IsWindowVisible(); }
    bool IsLanguagePopupOpen() const { return languagePopup && languagePopup->IsWindowVisible(); }

    Engine::Ref<UIChangeNameWindow> changeNameWindow;
    Engine::Ref<UIPopupWindow> languagePopup;
};
