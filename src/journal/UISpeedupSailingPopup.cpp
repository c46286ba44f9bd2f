/*
 * Builds the popup and adapts it to the place it is opened from. IsFromShopTab has to be set
 * before OpenWindow, which reads it to choose the text and the close button's visibility. Yes
 * raises OnClickSpeedupYes and does not itself close the popup, while No and Close do.
 */
#include "journal/UISpeedupSailingPopup.h"

#include "core/localization/Language.h"
#include "core/settings/Constants.h"
#include "ui/PopupTemplates.h"

void UISpeedupSailingPopup::BuildTemplate(Engine::GameObject& root, UISpeedupSailingPopup& popup) {
    PopupTemplates::AddLocalizedLabel(root, "Title", "SpeedUpSailingPopup.Title");
    popup._descriptionText = PopupTemplates::AddLabel(root, "Description");
    popup._textPrice = PopupTemplates::AddLabel(root, "Price");
    PopupTemplates::AddLabelledButton(
        root, popup, "Yes", "SpeedUpSailingPopup.Yes",
        [](UIBaseWindow& window) { static_cast<UISpeedupSailingPopup&>(window).OnButtonClick_Yes(); });
    PopupTemplates::AddLabelledButton(root, popup, "No", "SpeedUpSailingPopup.No", [](UIBaseWindow& window) {
        static_cast<UISpeedupSailingPopup&>(window).OnButtoncClick_No();
    });
    // The button's whole object is kept, because OpenWindow switches it on or off.
    popup._closeButton = &PopupTemplates::AddCloseButton(root, popup, [](UIBaseWindow& window) {
                              static_cast<UISpeedupSailingPopup&>(window).OnButtonClick_Close();
                          })->gameObject();
}

void UISpeedupSailingPopup::OpenWindow() {
    UIPopupWindow::OpenWindow();
    // The price label is left alone here; it is reached through TextPrice().
    if (_descriptionText)
        _descriptionText->SetText(
            Language::Get(IsFromShopTab ? kShopDescription : kDescription, Constants::LOCALIZATION_SHEET_UI));
    if (_closeButton) _closeButton->SetActive(!IsFromShopTab);
}
