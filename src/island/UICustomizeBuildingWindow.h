#pragma once

#include <functional>
#include <utility>

#include "ui/PopupCallbackParameters.h"
#include "ui/UIGameController.h"
#include "ui/UIPopupWindow.h"

class BuildingGameObject;

// The building customisation window; the skins are still to come.
class UICustomizeBuildingWindow : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UICustomizeBuildingWindow";
    using UIPopupWindow::CloseWindow;
    using UIPopupWindow::OpenWindow;

    // Opens the window for the building; the callback gets the result when it closes with one.
    void OpenCustomizeBuildingWindow(BuildingGameObject* building,
                                     std::function<void(PopupCallbackParameters)> callback,
                                     bool freeCustomization, bool isUnlockShopItem) {
        (void)building;
        (void)freeCustomization;
        (void)isUnlockShopItem;
        OpenPopup(std::move(callback));
    }
    // Puts the building's skin back and closes.
    void OnDeclineButtonClick() { CloseWindow(); }
    // The island HUD knows the window is open from its opening to its closing.
    void OpenWindow() override {
        SetHudFlag(true);
        UIPopupWindow::OpenWindow();
    }
    void CloseWindow() override {
        SetHudFlag(false);
        UIPopupWindow::CloseWindow();
    }

private:
    static void SetHudFlag(bool open) {
        if (UIGameController::HasInstance()) UIGameController::Instance()->IsCustimizeWindowOpen = open;
    }
};
