/*
 * Builds and runs a popup with two forms that share one template. `AddTemplate` registers a
 * builder that wires the three buttons to the action methods and stores the objects that differ
 * between the forms. `Show` picks the form, and `OpenWindow` then reads that choice to switch
 * buttons and text. Skipping closes with a result, while updating and exiting leave the window as
 * it is.
 */
#include "online/UIUpdatePopup.h"

#include <utility>

#include "core/localization/Language.h"
#include "core/settings/Constants.h"
#include "core/utils/AppUtils.h"
#include "engine/Application.h"
#include "ui/PopupTemplates.h"
#include "ui/UIConstants.h"
#include "ui/UIMainController.h"

namespace {

constexpr const char* kSheet = "UI";

}  // namespace

void UIUpdatePopup::AddTemplate(PopupsDatabase& database) {
    database.Add<UIUpdatePopup>(
        UIConstants::POPUP_UPDATE_GAME, [](Engine::GameObject& root, UIUpdatePopup& popup) {
            PopupTemplates::Dress(root, popup, UIConstants::POPUP_UPDATE_GAME);
            PopupTemplates::AddLocalizedLabel(root, "Title", "UpdatePopup.Title");
            popup.description = PopupTemplates::AddLabel(root, "Description");
            PopupTemplates::AddLabelledButton(
                root, popup, "UpdateButton", "UpdatePopup.Btn.Update",
                [](UIBaseWindow& window) { static_cast<UIUpdatePopup&>(window).UpdateButtonAction(); });
            // The button's game object is kept, not the button, because `OpenWindow` hides or
            // shows the whole row.
            popup.skipButton =
                &PopupTemplates::AddLabelledButton(
                     root, popup, "SkipButton", "UpdatePopup.Btn.Skip",
                     [](UIBaseWindow& window) { static_cast<UIUpdatePopup&>(window).SkipButtonAction(); })
                     ->gameObject();
            popup.exitButton =
                &PopupTemplates::AddLabelledButton(
                     root, popup, "ExitButton", "UpdatePopup.Btn.Exit",
                     [](UIBaseWindow& window) { static_cast<UIUpdatePopup&>(window).ExitButtonAction(); })
                     ->gameObject();
        });
}

UIUpdatePopup* UIUpdatePopup::Show(UpdateType type, std::function<void(PopupCallbackParameters)> callback) {
    auto* popup = UIMainController::Instance()->GetWindow<UIUpdatePopup>();
    if (!popup) return nullptr;
    // Must be set before opening: `OpenWindow` reads `updateType` to choose the buttons and the
    // description.
    popup->updateType = type;
    popup->OpenPopup(std::move(callback));
    return popup;
}

void UIUpdatePopup::OpenWindow() {
    UIPopupWindow::OpenWindow();
    const bool hard = updateType == UpdateType::HardUpdate;
    // Exactly one of the two is active in either form: a soft update shows skip, a hard one exit.
    if (skipButton) skipButton->SetActive(!hard);
    if (exitButton) exitButton->SetActive(hard);
    // The exit takes the row of the skip it stands in for.
    if (hard && skipButton && exitButton) exitButton->transform().MakeRect() = skipButton->transform().rect();
    if (description)
        description->SetText(
            Language::Get(hard ? "UpdatePopup.Description.Hard" : "UpdatePopup.Description.Soft", kSheet));
}

void UIUpdatePopup::UpdateButtonAction() {
    AppUtils::OpenLinkInNewTab(Constants::LINK_RATE_US_GOOGLE_PLAY(), false);
}

void UIUpdatePopup::ExitButtonAction() {
    Engine::Application::Quit();
}

void UIUpdatePopup::SkipButtonAction() {
    CloseWindow(PopupCallbackParameters{PopupCallbackType::Accepted, {}});
}

void UIUpdatePopup::CloseWindow() {
    // The callback is dropped before the base close starts, so nothing that runs during it can
    // report a result through this field. Destruction is handed over as the close's own callback
    // instead of being called here, where the window's method is still running.
    _callback = nullptr;
    UIBaseWindow::CloseWindow([] { UIMainController::Instance()->DestroyWindow<UIUpdatePopup>(); });
}
