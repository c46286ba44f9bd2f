#pragma once

#include <string>
#include <vector>

#include "core/localization/ILocalize.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/PopupsDatabase.h"
#include "ui/UIBaseWindow.h"
#include "ui/UIChangeNameWindow.h"

class GameController;
class StorageController;
class UICopyIDPopup;
class UISettingsWindow;

// The settings window's tab bar: each tab button shows its own content, hides the other two, and hides its
// own button while showing the other two.
class UISettingsWindowTabs : public Engine::Component {
public:
    void OnClickCommonButton();
    void OnClickMoreGamesButton();
    void OnClickCommunityButton();

    Engine::Ref<UISettingsWindow> _settingsWindow;
    Engine::Ref<Engine::GameObject> _commonTab, _moreGamesTab, _communityTab;
    Engine::Ref<Engine::GameObject> _commonButton, _moreGamesButton, _communityButton;

private:
    void Show(int tab);
};

// The island's settings window: music, sound and notification switches, the name panel, social login, the
// player's id, the support mail, rate us, the community and privacy links, and the testing controls, which
// only test setups show. A new window is made for every opening and destroyed when it has closed.
class UISettingsWindow : public UIBaseWindow, public ILocalize {
public:
    static constexpr const char* kWindowName = "UISettingsWindow";
    static constexpr const char* LOG_IN_TEXT_KEY = "SettingsWindow.Btn.FBLogIn";
    static constexpr const char* LOG_OUT_TEXT_KEY = "SettingsWindow.Btn.FBLogOut";

    using UIBaseWindow::CloseWindow;
    using UIBaseWindow::OpenWindow;

    // The window's template: the switches, the tab bar with its three tabs, the name panel with its avatar
    // cells, the testing controls with the cheat menu, and the buttons bound to the entry points below.
    static void AddTemplate(PopupsDatabase& database);

    void Init() override;
    void OpenWindow() override;
    void CloseWindow() override;
    void TryCloseWindowByEscapeButton() override { CloseWindow(); }
    // The language code and the login caption.
    void OnLanguageSwitch() override;

    void OnSwitchMusic(bool value);
    void OnSwitchSound(bool value);
    void OnSwitchPushEnable(bool value);
    void OnButtonClick_Notifications();
    void OnSwitchChangeName();
    void OnChangeNameButtonClick();
    void ClickFbButtonAction();
    void ClickGpButtonAction();
    void OnTakeScreenShot();
    void OnGetFbIdButtonClick();
    void OnReportIssueButtonClick();
    void OnRateUsButtonClick();
    void OnVisitFacebookButtonClick();
    void OnVisitYoutubeButtonClick();
    void OnVisitInstagramButtonClick();
    void OnVisitTwitterButtonClick();
    void OnVisitPrivacyPolicyButtonClick();

    // Whether the testing controls show: in Production or Office with serverTestMode, in Development while
    // Core.isShowReset holds.
    static bool AreTestControlsAllowed();

    std::vector<Engine::Ref<Engine::GameObject>> testButtons;
    Engine::Ref<UIChangeNameWindow> ChangeNameMenu;
    bool IsLanguagePopupOpen = false;
    bool IsChangeNamePopupOpen = false;
    // The back key closes the name input when it is open, else the window, and ends there.
    BackKey OnBackKey() override;
    Engine::Ref<Engine::UI::Text> _fbButtonText;
    Engine::Ref<Engine::UI::Text> _languageCodeTextElement;
    Engine::Ref<Engine::UI::Toggle> _musicToggle;
    Engine::Ref<Engine::UI::Toggle> _soundToggle;
    Engine::Ref<Engine::UI::Toggle> _notificationsToggle;
    Engine::Ref<UISettingsWindowTabs> windowTabs;
    bool _fbCallBackIsSetted = false;
    GameController* _gameController = nullptr;
    StorageController* _storageController = nullptr;
    Engine::Ref<UICopyIDPopup> _copyIdPopup;

protected:
    void OnDestroy() override { UnregisterLoginCallback(); }

private:
    void UnregisterLoginCallback();
    void SetLoginCaption(bool loggedIn);

    Engine::Subscription _loginCallback{};
    Engine::Subscription _pushListener{};
};
