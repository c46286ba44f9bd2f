/*
 * Builds the settings window from code and runs it: three tabs, a name panel, a close button and,
 * where allowed, a menu of test controls. AddTemplate registers a builder that creates the
 * objects, wires their clicks to member functions and leaves the placing to LayOut, which needs
 * every tab, button and panel to exist already. Init then fetches the game and storage controllers
 * and shows or hides the test controls, and OpenWindow loads the current audio, notification,
 * language and login states into the controls. The more-games tab is filled on its first click,
 * and two flags carry what happened there to CloseWindow, which reports it before clearing them.
 * Helpers that reach Core's services give null without it, so the handlers that use them check
 * first.
 */
#include "ui/UISettingsWindow.h"

#include <algorithm>
#include <string>
#include <vector>

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "analytics/LevelDataHelper.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/audio/AudioManager.h"
#include "core/interfaces/IOnlineServices.h"
#include "core/localization/Language.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "core/settings/BuiltInSettings.h"
#include "core/settings/Constants.h"
#include "core/utils/AppUtils.h"
#include "core/utils/GplayServices.h"
#include "engine/Asset.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "platform/Platform.h"
#include "tutorial/TutorialCanvas.h"
#include "tutorial/legacy/TutorialFolder.h"
#include "ui/PopupTemplates.h"
#include "ui/UIChangeLevelMenu.h"
#include "ui/UICopyIDPopup.h"
#include "ui/UIGameController.h"
#include "ui/UIUserInputWindow.h"

namespace {

// These numbers are also the positions in the two arrays of UISettingsWindowTabs::Show, so a new
// or reordered tab has to change in both places.
constexpr int kCommonTab = 0;
constexpr int kMoreGamesTab = 1;
constexpr int kCommunityTab = 2;

// Null when there is no AudioManager; callers then leave the toggles and the sound as they are.
AudioManager* Audio() {
    return AudioManager::HasInstance() ? AudioManager::Instance() : nullptr;
}

// The back office's events; none without the Core.
Norvanes::Analytics::BackOfficeWrapper* BackOffice() {
    // The result is null in two cases, no Core or a Core without an analytics controller, so one
    // check by the caller covers both.
    if (!Core::HasInstance()) return nullptr;
    auto* analytics = Core::Instance()->AnalyticsController();
    return analytics ? analytics->BackOffice() : nullptr;
}

// The game server's and the social network's services; none without the Core.
IOnlineServices* Online() {
    return Core::HasInstance() ? Core::Instance()->Service<IOnlineServices>() : nullptr;
}

// Canvas units: the window, the margin inside it, the title's and the tab bar's rows, the close button's
// row, a tab's rows and the gap between rows. A tab's row stays legible on a phone screen, so the common
// tab, which the testing controls make long, scrolls.
constexpr float kWidth = 940;
constexpr float kHeight = 1600;
constexpr float kMargin = 50;
constexpr float kHeaderRow = 120;
constexpr float kCloseRow = 140;
constexpr float kRow = 110;
constexpr float kGap = 20;
constexpr float kCardRow = 300;
constexpr int kTitleFont = 64;

// Places the object between the window's sides, from `bottom` to `top` canvas units above the window's
// lower edge, and in the share `from` to `to` of its width.
void Band(Engine::Transform& t, float bottom, float top, float from = 0, float to = 1) {
    // The shares apply to the width inside the margins, 940 - 2 x 50 = 840 units. A band from 0.5
    // to 1 thus runs from 50 + 420 = 470 to 50 + 840 = 890, and the default shares fill the whole
    // row.
    const float inner = kWidth - 2 * kMargin;
    PopupTemplates::Place(t, {0, 0}, {0, 0}, {kMargin + inner * from, bottom}, {kMargin + inner * to, top});
}

// The buttons of the tabs not shown share the tab bar under the title, so that no slot of it stays empty.
void BandTabButtons(UISettingsWindowTabs& tabs) {
    // The same height as barTop in LayOut, 1600 - 50 - 120 - 20 = 1410, so the bar takes 1290 to
    // 1410. The two sums must change together, or a click on a tab moves the buttons away from
    // where LayOut left room for them.
    const float barTop = kHeight - kMargin - kHeaderRow - kGap;
    std::vector<Engine::GameObject*> shown;
    // A button counts by its own active flag, not by that of its parents, so the row comes out
    // right even while the window itself is hidden.
    for (Engine::GameObject* button :
         {tabs._commonButton.Get(), tabs._moreGamesButton.Get(), tabs._communityButton.Get()})
        if (button && button->activeSelf()) shown.push_back(button);
    // With no button shown the count is 0, but the loop below then never runs, so nothing is
    // divided by it.
    const auto count = static_cast<float>(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto at = static_cast<float>(i);
        // Neighbours each give up a hundredth of the width at their common edge, while the outer
        // edges stay flush. With two buttons the first spans 0 to 0.49 and the second 0.51 to 1,
        // which leaves 0.02 x 840 = 16.8 units between them.
        Band(shown[i]->transform(), barTop - kHeaderRow, barTop, at / count + (i ? 0.01f : 0),
             (at + 1) / count - (i + 1 < shown.size() ? 0.01f : 0));
    }
}

// The common tab's rows stacked under its top, as tall as they are, so that its scroll view moves them.
void StackCommonRows(UISettingsWindowTabs& tabs) {
    // Quietly does nothing until the tab exists, has its scroll view and that view has content.
    // LayOut calls it for the first stacking and Init again once the test controls have been shown
    // or hidden.
    if (!tabs._commonTab) return;
    const auto* scroll = tabs._commonTab->GetComponent<Engine::UI::ScrollRect>();
    Engine::Transform* rows = scroll ? scroll->content() : nullptr;
    if (!rows) return;
    const float height = PopupTemplates::StackRows(*rows, kRow, kGap);
    // Anchored to the top edge over the full width: the strip hangs down by its own height, so its
    // first row starts at the top of the tab and a longer strip only grows downward.
    PopupTemplates::Place(*rows, {0, 1}, {1, 1}, {0, -height}, {0, 0});
}

// The more-games cards stacked under the top of their scroll view, a card's row each.
void StackCards(Engine::Transform& cards) {
    const int count = cards.childCount();
    for (int i = 0; i < count; ++i) {
        // Offsets count down from the top edge in steps of 300 + 20. Card 0 lies from -300 to 0
        // and card 1 from -620 to -320.
        const auto at = static_cast<float>(i);
        PopupTemplates::Place(*cards.GetChild(i), {0, 1}, {1, 1}, {0, -at * (kCardRow + kGap) - kCardRow},
                              {0, -at * (kCardRow + kGap)});
    }
    // The last card has no gap after it: two cards give 2 x 320 - 20 = 620, which is where card 1
    // ends. Without cards the height is set to 0, since the formula would give -20.
    const float height = count > 0 ? static_cast<float>(count) * (kCardRow + kGap) - kGap : 0;
    PopupTemplates::Place(cards, {0, 1}, {1, 1}, {0, -height}, {0, 0});
}

// A tab that scrolls vertically its child `content`; a clear image over it takes a drag that starts between
// its rows.
Engine::UI::ScrollRect* MakeScrolling(Engine::GameObject& tab, Engine::Transform* content) {
    // Full transparency keeps the image invisible while it still covers the tab's whole area.
    tab.AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0});
    auto* scroll = tab.AddComponent<Engine::UI::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetContent(content);
    return scroll;
}

// The window's own layout: the title, the tab bar, the shown tab's content under it and the close button at
// the bottom; the name panel lies over the tab's content.
void LayOut(Engine::GameObject& root, UISettingsWindow& settings) {
    // Anchored at the middle of the parent, so the window keeps its 940 x 1600 units and stays
    // centred whatever the parent's size: x from -470 to 470, y from -800 to 800.
    PopupTemplates::Place(root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-kWidth / 2, -kHeight / 2},
                          {kWidth / 2, kHeight / 2});
    PopupTemplates::AddPanel(root, UISettingsWindow::kWindowName);
    // The rows are worked out from the top down and from the bottom up: title 1430 to 1550, tab
    // bar 1290 to 1410, close button 50 to 190. The tabs get what is left, 210 to 1270. A change
    // to a row's height therefore shrinks or grows the tab area and not the window.
    const float titleTop = kHeight - kMargin;
    const float barTop = titleTop - kHeaderRow - kGap;
    const float areaTop = barTop - kHeaderRow - kGap;
    const float areaBottom = kMargin + kCloseRow + kGap;

    // Found by name and used without a check, as is "Close" below, so these names must match the
    // ones AddTemplate gives the objects.
    Engine::Transform& title = *root.transform().Find("Title");
    Band(title, titleTop - kHeaderRow, titleTop);
    PopupTemplates::Style(*title.gameObject().GetComponent<Engine::UI::Text>(), kTitleFont);
    UISettingsWindowTabs& tabs = *settings.windowTabs;
    for (Engine::GameObject* button :
         {tabs._commonButton.Get(), tabs._moreGamesButton.Get(), tabs._communityButton.Get()})
        PopupTemplates::DressRow(*button);
    // All three buttons are still active here, so they are laid in thirds. The first Show hides
    // one and spreads the other two over the bar.
    BandTabButtons(tabs);
    for (Engine::GameObject* area : {tabs._commonTab.Get(), tabs._moreGamesTab.Get(),
                                     tabs._communityTab.Get(), &settings.ChangeNameMenu->gameObject()})
        Band(area->transform(), areaBottom, areaTop);
    Engine::GameObject& close = root.transform().Find("Close")->gameObject();
    Band(close.transform(), kMargin, kMargin + kCloseRow);
    PopupTemplates::DressRow(close);

    // Must come before StackCommonRows, which finds the rows through the scroll view added here
    // and would otherwise return without placing anything. "Rows" is the name AddTemplate gives
    // that child.
    MakeScrolling(*tabs._commonTab, tabs._commonTab->transform().Find("Rows"));
    StackCommonRows(tabs);
    // The scroll view is kept because the tab's button puts it back to its start position on every
    // click.
    tabs._moreGamesScroll = MakeScrolling(*tabs._moreGamesTab, &settings.parentForGameCards->transform());
    // The template has no cards yet, so this only gives the strip a height of 0.
    // OnMoreGamesButtonClick stacks again once the cards are made.
    StackCards(settings.parentForGameCards->transform());
    PopupTemplates::StackRows(tabs._communityTab->transform(), kRow, kGap);
    Engine::GameObject& names = settings.ChangeNameMenu->gameObject();
    PopupTemplates::AddPanel(names, "ChangeNameMenu");
    PopupTemplates::StackRows(names.transform(), kRow, kGap);
}

}  // namespace

// Tabs

void UISettingsWindowTabs::Show(int tab) {
    // The order of both arrays follows the tab constants. A missing tab or button is skipped, so a
    // window with fewer tabs still switches.
    const Engine::Ref<Engine::GameObject> contents[] = {_commonTab, _moreGamesTab, _communityTab};
    const Engine::Ref<Engine::GameObject> buttons[] = {_commonButton, _moreGamesButton, _communityButton};
    for (int i = 0; i < 3; ++i) {
        // Exactly one content is active for a valid tab, and its own button is the hidden one: for
        // tab 1 the bar offers tabs 0 and 2.
        if (contents[i]) contents[i]->SetActive(i == tab);
        if (buttons[i]) buttons[i]->SetActive(i != tab);
    }
    // Has to follow the loop, because the bar is divided among the buttons that are active at this
    // moment.
    BandTabButtons(*this);
}

void UISettingsWindowTabs::OnClickCommonButton() {
    Show(kCommonTab);
}
void UISettingsWindowTabs::OnClickMoreGamesButton() {
    // The tab is shown first, then scrolled, and only then does the window fill it with cards and
    // report the opening.
    Show(kMoreGamesTab);
    if (_moreGamesScroll) _moreGamesScroll->SetVerticalNormalizedPosition(1);
    if (_settingsWindow) _settingsWindow->OnMoreGamesButtonClick();
}
void UISettingsWindowTabs::OnClickCommunityButton() {
    Show(kCommunityTab);
}

// Window

bool UISettingsWindow::AreTestControlsAllowed() {
    // In the Development environment the Core's isShowReset decides, and without a Core the answer
    // is no. In any other environment only serverTestMode counts, so isShowReset has no effect
    // there.
    const GeneralSettings& settings = BuiltInSettings::GetGeneralSettings();
    if (settings.environment == GeneralSettings::Environment::Development)
        return Core::HasInstance() && Core::Instance()->isShowReset;
    return settings.serverTestMode;
}

void UISettingsWindow::Init() {
    UIBaseWindow::Init();
    // Without a Core the window still exists, but the test controls keep the state they had and
    // both controllers stay unset, which is why the handlers below check them before use.
    if (!Core::HasInstance()) return;
    const bool shown = AreTestControlsAllowed();
    for (const auto& control : testButtons)
        if (control) control->SetActive(shown);
    // Restacked only after the controls were switched, so that the strip's height is worked out
    // with their new state.
    if (windowTabs) StackCommonRows(*windowTabs);
    Core* core = Core::Instance();
    _gameController = core->GameController();
    _storageController = core->StorageController();
}

UIBaseWindow::BackKey UISettingsWindow::OnBackKey() {
    // The name panel goes first and the window stays open behind it; the next press then closes
    // the window. The key is reported as taken in both cases, so it goes no further.
    if (IsChangeNamePopupOpen && ChangeNameMenu)
        ChangeNameMenu->CloseWindow();
    else
        CloseWindow();
    return BackKey::Taken;
}

void UISettingsWindow::OpenWindow() {
    UIBaseWindow::OpenWindow();
    // Goes through the click handler, so a window opened again starts on the common tab whatever
    // tab it was left on.
    if (windowTabs) windowTabs->OnClickCommonButton();
    if (AudioManager* audio = Audio()) {
        // Set without notifying: the toggles only mirror the audio state here, and a notification
        // would run OnSwitchMusic or OnSwitchSound as if the player had pressed them.
        if (_musicToggle) _musicToggle->SetIsOnWithoutNotify(audio->IsMusicOn());
        if (_soundToggle) _soundToggle->SetIsOnWithoutNotify(audio->IsSoundOn());
    }
    if (_notificationsToggle) {
        // The template gives this toggle no listener, so on the first opening its state is set
        // before OnSwitchPushEnable can hear of it.
        _notificationsToggle->SetIsOn(GameController::PushEnabled());
        // The earlier subscription is dropped before a new one is made; otherwise each opening
        // would add a listener and one press would switch the notifications several times.
        _notificationsToggle->onValueChanged().Unsubscribe(_pushListener);
        _pushListener =
            _notificationsToggle->onValueChanged().Subscribe([this](bool on) { OnSwitchPushEnable(on); });
    }
    OnLanguageSwitch();
}

void UISettingsWindow::OnLanguageSwitch() {
    // Refreshes the texts this window sets by itself, the language code and the login caption.
    // OpenWindow uses it for their first values too.
    if (_languageCodeTextElement)
        _languageCodeTextElement->SetText(std::string(LanguageCodes::Name(Language::CurrentLanguage())));
    const IOnlineServices* online = Online();
    // Without the online services the caption is the one for logging in.
    SetLoginCaption(online && online->IsSocialLoggedIn());
}

void UISettingsWindow::SetLoginCaption(bool loggedIn) {
    // The caption depends on the login state, so it is looked up here at each change and is not
    // one of the template's labels with a fixed key.
    if (_fbButtonText)
        _fbButtonText->SetText(Language::Get(loggedIn ? LOG_OUT_TEXT_KEY : LOG_IN_TEXT_KEY, "UI"));
}

void UISettingsWindow::UnregisterLoginCallback() {
    // The flag makes a repeated call harmless. It is cleared even when the services are gone,
    // since there is then nothing left to unsubscribe from.
    if (!_fbCallBackIsSetted) return;
    if (IOnlineServices* online = Online()) online->OnSocialLogin().Unsubscribe(_loginCallback);
    _fbCallBackIsSetted = false;
}

void UISettingsWindow::CloseWindow() {
    // Done first, so that a login that finishes later no longer calls back for a window that is
    // closing.
    UnregisterLoginCallback();
    if (ChangeNameMenu) ChangeNameMenu->gameObject().SetActive(false);
    if (UIGameController* windows = UIGameController::Instance()) {
        windows->ShowHUD();
        windows->IsOpeningByButton = false;
    }
    IsLanguagePopupOpen = false;
    IsChangeNamePopupOpen = false;
    // Reads the two flags that the next lines clear, so it has to stay above them. Clearing them
    // also means that closing twice reports once.
    SendMoreGamesClosed();
    _isMoreGamesTabClicked = false;
    _isGameButtonClicked = false;
    // The callback captures nothing and looks the controller up again when it runs, so it relies
    // neither on this window nor on the controller found above.
    UIBaseWindow::CloseWindow([] {
        if (UIGameController* windows = UIGameController::Instance())
            windows->DestroyWindow<UISettingsWindow>();
    });
}

UISettingsWindow::MoreGamesContent& UISettingsWindow::MoreGames() {
    // One content for all windows of this kind, created at the first call. It is returned by
    // reference, so functions set on it stay for windows opened later.
    static MoreGamesContent content;
    return content;
}

void UISettingsWindow::OnMoreGamesButtonClick() {
    // Remembered so that closing the window reports on this tab only if the player went there.
    _isMoreGamesTabClicked = true;
    const MoreGamesContent& content = MoreGames();
    // An empty holder stands for cards not made yet, so a second click does not duplicate them. If
    // makeCards is unset or makes none, the next click tries again.
    if (parentForGameCards && parentForGameCards->transform().childCount() == 0 && content.makeCards) {
        _gameCards =
            content.makeCards(parentForGameCards->transform(), [self = Engine::Ref<UISettingsWindow>(this)] {
                // The cards' click handler checks the window through the reference it holds, so a
                // click after the window is gone does nothing.
                if (self) self->Callback_GameButtonWasClicked();
            });
        StackCards(parentForGameCards->transform());
    }
    namespace BO = Norvanes::Analytics::BackOfficeAnalytics;
    // Sent on every click of the tab's button, not just on the one that makes the cards. At most
    // the first five games are named, and without a gameIds function the list keeps its default.
    BO::MoreGamesOpenContainer container;
    container.LevelId = Norvanes::Analytics::LevelDataHelper::Get_LevelId_Main();
    if (content.gameIds) container.GameShowed = BO::FirstFiveGames(content.gameIds(true));
    if (auto* office = BackOffice()) office->MoreGamesOpen()->Send(container);
}

void UISettingsWindow::SendMoreGamesClosed() {
    // Reported only for a visit to the tab that ended without a game being chosen. If the tab was
    // never opened, or a game button was clicked, nothing is sent.
    if (!_isMoreGamesTabClicked || _isGameButtonClicked) return;
    namespace BO = Norvanes::Analytics::BackOfficeAnalytics;
    BO::MoreGamesActionContainer container;
    container.LevelId = Norvanes::Analytics::LevelDataHelper::Get_LevelId_Main();
    container.ButtonsAction = 0;
    if (MoreGames().gameIds) container.GameShowed = BO::FirstFiveGames(MoreGames().gameIds(false));
    if (auto* office = BackOffice()) office->MoreGamesAction()->Send(container);
}

void UISettingsWindow::OnSwitchMusic(bool value) {
    if (AudioManager* audio = Audio()) audio->SwitchMusic(value, false);
}

void UISettingsWindow::OnSwitchSound(bool value) {
    if (AudioManager* audio = Audio()) audio->SwitchSound(value, false);
}

void UISettingsWindow::OnSwitchPushEnable(bool value) {
    Engine::Debug::LogError(value ? "True" : "False");
    // The controller is set by Init, and only when there is a Core; without it the toggle moves
    // but nothing is switched.
    if (!_gameController) return;
    if (value)
        _gameController->EnablePushNotifications();
    else
        _gameController->DisablePushNotifications();
}

void UISettingsWindow::OnButtonClick_Notifications() {
    // Stores the state the toggle has now and does not flip it. OpenWindow reads the stored value
    // back through PushEnabled.
    if (_notificationsToggle) GameController::SetPushEnabled(_notificationsToggle->isOn());
}

void UISettingsWindow::OnSwitchChangeName() {
    // This flag is what makes the back key close the panel and not the whole window; CloseWindow
    // clears it again.
    IsChangeNamePopupOpen = true;
    if (ChangeNameMenu) ChangeNameMenu->gameObject().SetActive(true);
}

void UISettingsWindow::OnChangeNameButtonClick() {
    Engine::Debug::Log("OnChangeNameButtonClick");
    UIGameController* windows = UIGameController::Instance();
    auto* popup = windows ? windows->GetWindow<UIUserInputWindow>() : nullptr;
    // The controller supplies the present name and takes the new one, so without it the popup is
    // not opened at all.
    if (!popup || !_gameController) return;
    UserInputPopupParameters parameters;
    parameters.Text = Language::Get("SettingsWindow.ChangeName", "Common");
    parameters.CharacterLimit = UIChangeNameWindow::kNameLimit;
    parameters.InitialValue = _gameController->GetUserInput(Constants::USER_INPUT_NAME);
    // The callback holds the two controllers and not this window, so the name can still be saved
    // if the window closes while the popup is open.
    popup->OpenPopup(
        [game = _gameController, storage = _storageController](const PopupCallbackParameters& result) {
            // The pointer form of any_cast gives null for another type and does not throw, so a
            // result without a string is dropped like a cancelled or empty one, and the old name
            // stays.
            const auto* name = std::any_cast<std::string>(&result.CustomData);
            if (result.CallbackType != PopupCallbackType::Accepted || !name || name->empty()) return;
            game->SetUserInput(Constants::USER_INPUT_NAME, *name);
            // Saved at once, after the new name is set, so that the save already contains it.
            if (storage) storage->SaveAll();
        },
        parameters);
}

void UISettingsWindow::ClickFbButtonAction() {
    IOnlineServices* online = Online();
    if (!online) return;
    // Cleared on both paths, so a logout does not leave an earlier login callback behind either.
    online->ClearSocialLoginCallback();
    if (online->IsSocialLoggedIn()) {
        online->SocialLogout();
        SetLoginCaption(false);
        return;
    }
    // A second press before the first login has ended would otherwise leave two listeners, of
    // which only the latest could be unsubscribed.
    UnregisterLoginCallback();
    // Subscribed before SocialLogin is called, so that even a result given during that call is
    // heard. A failed login leaves the caption as it is.
    _loginCallback =
        online->OnSocialLogin().Subscribe([self = Engine::Ref<UISettingsWindow>(this)](bool success) {
            if (success && self) self->SetLoginCaption(true);
        });
    _fbCallBackIsSetted = true;
    online->SocialLogin();
}

void UISettingsWindow::ClickGpButtonAction() {
    // This button only signs out; when not connected it does nothing.
    if (GplayServices::Connected()) GplayServices::Disconnect();
}

// The share area sits in a layer above this window's: it is found by its template's name.
void UISettingsWindow::OnTakeScreenShot() {
    if (UIBaseWindow* area = UIGameController::Instance()->GetWindow(std::string("UIShareScreenArea")))
        area->OpenWindow();
}

void UISettingsWindow::OnGetFbIdButtonClick() {
    const IOnlineServices* online = Online();
    // The copy is made before the popup is looked up, so it happens even if the popup cannot be
    // opened. Without the online services an empty text goes to the clipboard.
    Platform::Clipboard().SetText(online ? online->ActualUserId() : std::string());
    // The popup is kept after the first lookup, and looked up again when the kept reference is
    // empty.
    if (!_copyIdPopup)
        if (UIGameController* windows = UIGameController::Instance())
            _copyIdPopup = windows->GetWindow<UICopyIDPopup>();
    if (_copyIdPopup) _copyIdPopup->OpenPopup([](const PopupCallbackParameters&) {});
}

void UISettingsWindow::OnReportIssueButtonClick() {
    // Missing controllers or progress count as 0 coins and level 0, so a player can still write
    // when the game's data is not there.
    const ProgressData* progress = _storageController ? _storageController->Progress() : nullptr;
    const int coins = _gameController ? _gameController->GetCoins() : 0;
    AppUtils::SendEmail(Constants::MAIL_ISSUE_REPORT(),
                        Language::Get("SettingsWindow.ReportIssue.Subject", "UI"),
                        AppUtils::GetReportIssueMail(coins, progress ? progress->BubblesLevel : 0));
}

void UISettingsWindow::OnRateUsButtonClick() {
    AppUtils::OpenLinkInNewTab(Constants::LINK_RATE_US_GOOGLE_PLAY(), false);
    if (auto* office = BackOffice()) office->RateApp()->Send({"SettingsWindow", "User"});
}

void UISettingsWindow::OnVisitFacebookButtonClick() {
    AppUtils::OpenLinkInNewTab(Constants::LINK_FACEBOOK(), false);
}
void UISettingsWindow::OnVisitYoutubeButtonClick() {
    AppUtils::OpenLinkInNewTab(Constants::LINK_YOUTUBE(), false);
}
void UISettingsWindow::OnVisitInstagramButtonClick() {
    AppUtils::OpenLinkInNewTab(Constants::LINK_INSTAGRAM(), false);
}
void UISettingsWindow::OnVisitTwitterButtonClick() {
    AppUtils::OpenLinkInNewTab(Constants::LINK_TWITTER(), false);
}
void UISettingsWindow::OnVisitPrivacyPolicyButtonClick() {
    AppUtils::OpenLinkInNewTab(Constants::LINK_PELLOMAR(), false);
}

// Template

namespace {

using Engine::GameObject;

// Joins the two ends of the avatar list: the template is registered under this name, and the name
// panel keeps the same name in _avatarTemplate.
constexpr const char* kAvatarTemplate = "UIPlayerAvatar";
GameObject* Child(GameObject& parent, const std::string& name) {
    return GameObject::Create(name, &parent.transform());
}

// A button on a new child object whose click runs the action while the target lives, labelled with the
// text of `key` in `sheet` when one is given.
template <class T>
GameObject* Bind(GameObject& parent, const std::string& name, T& target, void (T::*action)(),
                 const std::string& key = {}, const std::string& sheet = "UI") {
    GameObject* object = Child(parent, name);
    object->AddComponent<Engine::UI::Button>()->onClick().Subscribe([self = Engine::Ref<T>(&target), action] {
        if (self) (self.Get()->*action)();
    });
    // Without a key the button has no label and the caller can add its own, as BindTest does with
    // a fixed text and the login button with a caption that changes.
    if (!key.empty()) PopupTemplates::AddLocalizedLabel(*object, "Label", key, sheet);
    return object;
}

// A developer's control, labelled in English only: the test controls are no player's.
template <class T>
GameObject* BindTest(GameObject& parent, const std::string& name, T& target, void (T::*action)(),
                     const char* label) {
    GameObject* object = Bind(parent, name, target, action);
    PopupTemplates::AddLabel(*object, "Label")->SetText(label);
    return object;
}

// A switch labelled with the text of `key`.
Engine::UI::Toggle* Switch(GameObject& parent, const std::string& name, const std::string& key,
                           UISettingsWindow& window, void (UISettingsWindow::*action)(bool)) {
    auto* toggle = Child(parent, name)->AddComponent<Engine::UI::Toggle>();
    PopupTemplates::AddLocalizedLabel(toggle->gameObject(), "Label", key);
    // A null action leaves the toggle without a listener. The notifications toggle uses this,
    // because OpenWindow subscribes to it itself.
    if (action)
        toggle->onValueChanged().Subscribe([self = Engine::Ref<UISettingsWindow>(&window), action](bool on) {
            if (self) (self.Get()->*action)(on);
        });
    return toggle;
}

// An input field that says what it takes while it is empty.
Engine::UI::InputField* Field(GameObject& parent, const std::string& name,
                              const std::string& placeholder = {}) {
    auto* field = Child(parent, name)->AddComponent<Engine::UI::InputField>();
    // The typed text and the hint are separate labels, and the field needs the first one even when
    // no hint is given.
    field->SetTextComponent(PopupTemplates::AddLabel(field->gameObject(), "Text"));
    if (!placeholder.empty()) {
        Engine::UI::Text* hint = PopupTemplates::AddLabel(field->gameObject(), "Placeholder");
        PopupTemplates::Fill(hint->transform());
        hint->SetText(placeholder);
        field->SetPlaceholder(hint);
    }
    return field;
}

// Registers what one avatar entry is made of. The checkmark starts hidden, so a new entry appears
// unselected until something switches it on.
void AddAvatarTemplate() {
    Engine::Templates::Register(kAvatarTemplate, [](GameObject& root) {
        auto* avatar = root.AddComponent<UIPlayerAvatar>();
        root.AddComponent<Engine::UI::Button>();
        avatar->AvatarImage = Child(root, "Avatar")->AddComponent<Engine::UI::Image>();
        avatar->Checkmark = Child(root, "Checkmark");
        avatar->Checkmark->SetActive(false);
    });
}

void BuildNamePanel(GameObject& root, UISettingsWindow& settings) {
    GameObject* object = Child(root, "ChangeNameMenu");
    object->SetActive(false);  // filled each time it is shown
    auto* panel = object->AddComponent<UIChangeNameWindow>();
    settings.ChangeNameMenu = panel;
    panel->_inputFieldForName = Field(*object, "NameInput");
    panel->_dragonInput = Child(*object, "DragonInput");
    panel->_inputFieldForDragonName = Field(*panel->_dragonInput, "DragonNameInput");
    // A child of the dragon input, not of the panel, so hiding that input hides its confirm button
    // too. The blocker is a sibling and can be switched independently of it.
    Bind(*panel->_dragonInput, "DragonNameConfirm", *panel, &UIChangeNameWindow::ChangeDragonName);
    panel->_dragonInputBlocker = Child(*object, "DragonInputBlocker");
    Bind(*object, "NameConfirm", *panel, &UIChangeNameWindow::ChangeName);
    Bind(*object, "Close", *panel, &UIChangeNameWindow::CloseWindow);
    panel->placeHolder = PopupTemplates::AddLabel(*object, "Placeholder");
    panel->_rootForAvatars = Child(*object, "Avatars");
    panel->_avatarTemplate = kAvatarTemplate;
    // The paths are added in the order of the ids, so position and id agree: id 0 gives
    // "Avatars/Avatar_0", and the last one is kAvatarCount - 1.
    for (int id = 0; id < UIChangeNameWindow::kAvatarCount; ++id)
        panel->_avatarSprites.push_back("Avatars/Avatar_" + std::to_string(id));
}

// Makes the input fields, then a button per action. The fields are assigned to the menu because
// its member functions, which the buttons call, take no arguments.
void BuildCheatMenu(GameObject& parent, UISettingsWindow& settings) {
    GameObject* object = Child(parent, "ChangeLevelMenu");
    auto* menu = object->AddComponent<UIChangeLevelMenu>();
    menu->settingsWindow = &settings;
    menu->levelInput = Field(*object, "Level", "Level");
    menu->BanditFolderInput = Field(*object, "BanditPack", "Bandit pack");
    menu->BanditInput = Field(*object, "BanditLevel", "Bandit level");
    menu->DrakkarFolderInput = Field(*object, "DrakkarPack", "Drakkar pack");
    menu->DrakkarInput = Field(*object, "DrakkarLevel", "Drakkar level");
    menu->MarketFolderInput = Field(*object, "Market", "Market");
    menu->MarketLevel = Field(*object, "MarketLevel", "Market level");
    menu->MarketLevelToPlay = Field(*object, "MarketLevelToPlay", "Market level to play");
    menu->infinityLivesTimeInput = Field(*object, "EndlessHeartsSeconds", "Endless lives, seconds");
    menu->coinsInput = Field(*object, "Coins", "Coins");
    menu->currencyInput = Field(*object, "Runes", "Runes");
    // Object name, member function and visible label stand in one row, so a new test action
    // without arguments needs just one more entry in the table.
    struct Action {
        const char* name;
        void (UIChangeLevelMenu::*action)();
        const char* label;
    };
    const Action actions[] = {
        {"SetLevel", &UIChangeLevelMenu::SetLevel, "Set the level"},
        {"StartBanditLevel", &UIChangeLevelMenu::StartBanditLevel, "Play the bandit level"},
        {"StartDrakkarLevel", &UIChangeLevelMenu::StartDrakkarLevel, "Play the drakkar level"},
        {"StartMarketLevel", &UIChangeLevelMenu::StartMarketLevel, "Play the market level"},
        {"AddCoins", &UIChangeLevelMenu::AddCoins, "Add coins"},
        {"ResetCoins", &UIChangeLevelMenu::ResetCoins, "Reset coins"},
        {"AddRunes", &UIChangeLevelMenu::AddCurrency, "Add runes"},
        {"ResetRunes", &UIChangeLevelMenu::ResetRunes, "Reset runes"},
        {"RefillHearts", &UIChangeLevelMenu::RefillHearts, "Refill lives"},
        {"ResetHearts", &UIChangeLevelMenu::ResetHearts, "Reset lives"},
        {"AddEndlessHearts", &UIChangeLevelMenu::AddInfinityLives, "Add endless lives"},
        {"ResetEndlessHearts", &UIChangeLevelMenu::ResetInfinityLives, "End endless lives"}};
    for (const Action& action : actions) BindTest(*object, action.name, *menu, action.action, action.label);
    // The tutorials button is created only if the legacy folder is chosen when the template is
    // built; a later choice does not add it to an object already made.
    if (FUE_OLD::TutorialFolder::IsChosen())
        BindTest(*object, "Tutorials", *menu, &UIChangeLevelMenu::OpenTutorialConsole, "Tutorials");
    // One button for each shipped cycle hint, "cycle_play_button" labelled "Hint: play button".
    for (const auto& list :
         Engine::Resources::LoadAll<Engine::TextAsset>(FUE::TutorialCanvas::kCycleFolder)) {
        const std::string key = list->Name();
        std::string words = key.starts_with("cycle_") ? key.substr(6) : key;
        std::replace(words.begin(), words.end(), '_', ' ');
        GameObject* button = Child(*object, "Cycle_" + key);
        // Bind takes only functions without arguments, so this click is subscribed by hand. The
        // key is captured by copy, as the loop's own string is gone long before the click.
        button->AddComponent<Engine::UI::Button>()->onClick().Subscribe(
            [self = Engine::Ref<UIChangeLevelMenu>(menu), key] {
                if (self) self->StartCycleHint(key);
            });
        PopupTemplates::AddLabel(*button, "Label")->SetText("Hint: " + words);
    }
    // This one entry lets Init switch the whole menu, with every field and button under it.
    settings.testButtons.emplace_back(object);
}

}  // namespace

void UISettingsWindow::AddTemplate(PopupsDatabase& database) {
    // Registered ahead of the window, so that the name kept by the name panel already has a
    // template when avatars are created.
    AddAvatarTemplate();
    database.Add<UISettingsWindow>(kWindowName, [](GameObject& root, UISettingsWindow& settings) {
        PopupTemplates::Dress(root, settings, kWindowName);
        PopupTemplates::AddLocalizedLabel(root, "Title", "SettingsWindow.Title");
        auto* tabs = root.AddComponent<UISettingsWindowTabs>();
        // Set before anything else is built on it: LayOut reads the tabs through the window, and
        // the tabs reach the window through _settingsWindow to report the more-games click.
        settings.windowTabs = tabs;
        tabs->_settingsWindow = &settings;
        tabs->_commonTab = Child(root, "CommonTab");
        tabs->_moreGamesTab = Child(root, "MoreGamesTab");
        tabs->_communityTab = Child(root, "CommunityTab");
        tabs->_commonButton = Bind(root, "CommonButton", *tabs, &UISettingsWindowTabs::OnClickCommonButton);
        tabs->_moreGamesButton =
            Bind(root, "MoreGamesButton", *tabs, &UISettingsWindowTabs::OnClickMoreGamesButton);
        tabs->_communityButton =
            Bind(root, "CommunityButton", *tabs, &UISettingsWindowTabs::OnClickCommunityButton);
        PopupTemplates::AddLocalizedLabel(*tabs->_commonButton, "Label", "SettingsWindow.Tab.Common");
        PopupTemplates::AddLocalizedLabel(*tabs->_moreGamesButton, "Label", "SettingsWindow.Tab.MoreGames");
        PopupTemplates::AddLocalizedLabel(*tabs->_communityButton, "Label", "SettingsWindow.Tab.Community");

        // The rows lie in a child of the tab and not in the tab itself, because the tab stays in
        // place as the scroll view while this child moves.
        GameObject& common = *Child(*tabs->_commonTab, "Rows");
        settings._musicToggle =
            Switch(common, "Music", "SettingsWindow.Music", settings, &UISettingsWindow::OnSwitchMusic);
        settings._soundToggle =
            Switch(common, "Sound", "SettingsWindow.Sound", settings, &UISettingsWindow::OnSwitchSound);
        settings._notificationsToggle =
            Switch(common, "Notifications", "SettingsWindow.Notifications", settings, nullptr);
        Bind(common, "NotificationsButton", settings, &UISettingsWindow::OnButtonClick_Notifications,
             "SettingsWindow.Btn.Notifications");
        settings._languageCodeTextElement = PopupTemplates::AddLabel(common, "LanguageCode");
        Bind(common, "ChangeName", settings, &UISettingsWindow::OnSwitchChangeName,
             "SettingsWindow.Btn.Avatar");
        Bind(common, "ChangeNameInput", settings, &UISettingsWindow::OnChangeNameButtonClick,
             "SettingsWindow.Btn.ChangeName");
        // The label is kept, since SetLoginCaption changes it between the log-in and log-out
        // texts.
        settings._fbButtonText = PopupTemplates::AddLabel(
            *Bind(common, "SocialLogin", settings, &UISettingsWindow::ClickFbButtonAction), "Caption");
        Bind(common, "GamesServices", settings, &UISettingsWindow::ClickGpButtonAction,
             "SettingsWindow.Btn.GamesSignOut");
        Bind(common, "Screenshot", settings, &UISettingsWindow::OnTakeScreenShot,
             "SettingsWindow.Btn.Screenshot");
        Bind(common, "PlayerId", settings, &UISettingsWindow::OnGetFbIdButtonClick,
             "SettingsWindow.Btn.PlayerId");
        Bind(common, "ReportIssue", settings, &UISettingsWindow::OnReportIssueButtonClick,
             "SettingsWindow.Btn.ReportIssue");
        Bind(common, "RateUs", settings, &UISettingsWindow::OnRateUsButtonClick, "SettingsWindow.Btn.RateUs");
        Bind(common, "PrivacyPolicy", settings, &UISettingsWindow::OnVisitPrivacyPolicyButtonClick,
             "SettingsWindow.Btn.PrivacyPolicy");
        // The menu goes into a child of this row, and only that child is listed in testButtons, so
        // the row object itself stays active when the menu is hidden.
        BuildCheatMenu(*Child(common, "TestControls"), settings);

        GameObject& community = *tabs->_communityTab;
        Bind(community, "Facebook", settings, &UISettingsWindow::OnVisitFacebookButtonClick);
        Bind(community, "Youtube", settings, &UISettingsWindow::OnVisitYoutubeButtonClick);
        Bind(community, "Instagram", settings, &UISettingsWindow::OnVisitInstagramButtonClick);
        Bind(community, "Twitter", settings, &UISettingsWindow::OnVisitTwitterButtonClick);
        // Starts empty, which is the sign OnMoreGamesButtonClick looks for before it makes the
        // cards.
        settings.parentForGameCards = Child(*tabs->_moreGamesTab, "Cards");

        // The cast picks the CloseWindow that takes nothing, the only form Bind can store, apart
        // from the base window's form that takes a callback.
        PopupTemplates::AddLocalizedLabel(
            *Bind(root, "Close", settings,
                  static_cast<void (UISettingsWindow::*)()>(&UISettingsWindow::CloseWindow)),
            "Label", "Window.Close");
        BuildNamePanel(root, settings);
        // Runs after everything is created, because it looks up children by name and uses the
        // tabs, the card holder and the name panel without checking them.
        LayOut(root, settings);
        tabs->OnClickCommonButton();  // as every opening starts
    });
}

// Registers the small popup that OnGetFbIdButtonClick opens after copying the id. The description
// label is kept in the popup, which sets its text, as none is given here.
void UICopyIDPopup::AddTemplate(PopupsDatabase& database) {
    database.Add<UICopyIDPopup>(kWindowName, [](GameObject& root, UICopyIDPopup& popup) {
        PopupTemplates::Dress(root, popup, kWindowName);
        popup._description = PopupTemplates::AddLabel(root, "Description");
    });
}
