#pragma once

#include <functional>
#include <utility>

#include "ui/PopupCallbackParameters.h"
#include "ui/UIPopupWindow.h"

class BuildingGameObject;

// The building customisation window; the skins are still to come.
class UICustomizeBuildingWindow : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UICustomizeBuildingWindow";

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
};
