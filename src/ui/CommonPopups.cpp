/*
 * Builds the quit and rate-us popups and runs what their buttons do. Each AddTemplate registers a
 * builder that dresses the root object, fills in the localized texts and wires the buttons to
 * methods of the popup. Both popups close the same way: CloseWindow drops the stored callback and
 * hands DestroyWindow to the base close, which ends in DestroyIslandWindow. The rate-us popup also
 * reports its opening and closing as tutorial steps, and a press of its rate button as a separate
 * event.
 */
#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "core/Core.h"
#include "core/localization/Language.h"
#include "core/player_data/StorageController.h"
#include "core/settings/Constants.h"
#include "core/utils/AppUtils.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "ui/IslandWindows.h"
#include "ui/PopupTemplates.h"
#include "ui/UIConstants.h"
#include "ui/UIQuitGamePopup.h"
#include "ui/UIRateUsPopup.h"

namespace {

using Keys = Norvanes::Analytics::BackOfficeAnalytics::Tutorial_v2_Keys;

void SendRateUsStep(const char* postfix) {
    Core::Instance()->AnalyticsController()->BackOffice()->Tutorial_V2()->SendEvent(Keys::RATE_US, "",
                                                                                    postfix);
}

}  // namespace

void UIQuitGamePopup::AddTemplate(PopupsDatabase& database) {
    database.Add<UIQuitGamePopup>(
        UIConstants::POPUP_QUIT_GAME, [](Engine::GameObject& root, UIQuitGamePopup& popup) {
            PopupTemplates::Dress(root, popup, UIConstants::POPUP_QUIT_GAME);
            PopupTemplates::AddLabel(root, "Title")->SetText(Language::Get("QuitGamePopup.Title", "UI"));
            PopupTemplates::AddLabel(root, "Description")
                ->SetText(Language::Get("QuitGamePopup.Description", "UI"));
            // The button handler receives the base window type. The downcast holds because the
            // button is added for the popup that this template builds, so a handler copied to
            // another template needs its own type.
            PopupTemplates::AddLabelledButton(
                root, popup, "QuitButton", "QuitGamePopup.Btn.Quit",
                [](UIBaseWindow& window) { static_cast<UIQuitGamePopup&>(window).EndGameAction(); });
            PopupTemplates::AddLabelledButton(
                root, popup, "StayButton", "QuitGamePopup.Btn.Stay",
                [](UIBaseWindow& window) { static_cast<UIQuitGamePopup&>(window).CloseWindow(); });
        });
}

// Saving comes before Quit, because code after the quit request may not get the chance to store
// the progress.
void UIQuitGamePopup::EndGameAction() {
    Core::Instance()->StorageController()->SaveAll();
    Engine::Application::Quit();
}

void UIQuitGamePopup::CloseWindow() {
    // The callback is cleared before the base close begins, so nothing that runs during the close
    // can still find it. The lambda below keeps a plain this, so the popup has to stay alive until
    // the base calls it.
    _callback = nullptr;
    UIBaseWindow::CloseWindow([this] { DestroyWindow(); });
}

void UIQuitGamePopup::DestroyWindow() {
    DestroyIslandWindow<UIQuitGamePopup>();
}

void UIRateUsPopup::AddTemplate(PopupsDatabase& database) {
    database.Add<UIRateUsPopup>(
        UIConstants::POPUP_RATE_US, [](Engine::GameObject& root, UIRateUsPopup& popup) {
            PopupTemplates::Dress(root, popup, UIConstants::POPUP_RATE_US);
            PopupTemplates::AddLabel(root, "Title")->SetText(Language::Get("RateUsPopup.Title", "UI"));
            PopupTemplates::AddLabel(root, "Description")
                ->SetText(Language::Get("RateUsPopup.Description", "UI"));
            PopupTemplates::AddLabelledButton(
                root, popup, "RateButton", "RateUsPopup.Btn.Rate",
                [](UIBaseWindow& window) { static_cast<UIRateUsPopup&>(window).RateUsAction(); });
            PopupTemplates::AddLabelledButton(
                root, popup, "CloseButton", "RateUsPopup.Btn.Later",
                [](UIBaseWindow& window) { static_cast<UIRateUsPopup&>(window).CloseWindow(); });
        });
}

void UIRateUsPopup::OpenWindow() {
    UIPopupWindow::OpenWindow();
    SendRateUsStep(Keys::POSTFIX_START);
}

// EverRatedUs records that the link was opened; no rating is checked here. It is saved at once, so
// the flag does not depend on a later save.
void UIRateUsPopup::RateUsAction() {
    AppUtils::OpenLinkInNewTab(Constants::LINK_RATE_US_GOOGLE_PLAY(), false);
    StorageController* storage = Core::Instance()->StorageController();
    storage->Progress()->EverRatedUs = true;
    storage->SaveAll();
    RateUsAnalytics();
}

void UIRateUsPopup::RateUsAnalytics() {
    Core::Instance()->AnalyticsController()->BackOffice()->RateApp()->Send({"RateUsPopup", "APPLICATION"});
}

void UIRateUsPopup::CloseWindow() {
    // The finish step pairs with the start step from OpenWindow and is sent on closing whether or
    // not the rate button was pressed before.
    SendRateUsStep(Keys::POSTFIX_FINISH);
    _callback = nullptr;
    UIBaseWindow::CloseWindow([this] { DestroyWindow(); });
}

void UIRateUsPopup::DestroyWindow() {
    DestroyIslandWindow<UIRateUsPopup>();
}
