#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/localization/ILocalize.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/PopupsDatabase.h"
#include "ui/UIBaseWindow.h"
#include "ui/UIChangeNameWindow.h"

class GameCard;
class GameController;
class StorageController;
class UICopyIDPopup;
class UISettingsWindow;

// The settings window's tab bar: each tab button shows its own content, hides the other two, and hides its
// own button while showing the other two. The more-games button also scrolls the cards to their top and
// tells the window.
class UISettingsWindowTabs : public Engine::Component {
public:
    void OnClickCommonButton();
    void OnClickMoreGamesButton();
    void OnClickCommunityButton();

    Engine::Ref<UISettingsWindow> _settingsWindow;
    Engine::Ref<Engine::GameObject> _commonTab, _moreGamesTab, _communityTab;
    Engine::Ref<Engine::GameObject> _commonButton, _moreGamesButton, _communityButton;
    Engine::Ref<Engine::UI::ScrollRect> _moreGamesScroll;

private:
    void Show(int tab);
};

// The island's settings window: music, sound and notification switches, the name panel, social login, the
// player's id, the support mail, rate us, the community and privacy links, the more-games cards, and the
// testing controls, which only test setups show. A new window is made for every opening and destroyed when it
// has closed.
class UISettingsWindow : public UIBaseWindow, public ILocalize {
public:
    // The more-games tab's content, registered by the module of the cross-promotion settings and the cards,
    // which lies above this window.
    struct MoreGamesContent {
        // The promoted games' ids: the favoured one first, then the others in the settings' order (`shown`),
        // or all in the settings' order.
        std::function<std::vector<std::string>(bool shown)> gameIds;
        // One card per game in the shown order under the parent; `clicked` runs after a card's click.
        std::function<std::vector<Engine::Ref<GameCard>>(Engine::Transform& parent,
                                                         std::function<void()> clicked)>
            makeCards;
    };
    static void SetMoreGamesContent(MoreGamesContent content) { MoreGames() = std::move(content); }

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
    // Makes the cards on the tab's first opening and reports "more_games_open" at each.
    void OnMoreGamesButtonClick();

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
    std::vector<Engine::Ref<GameCard>> _gameCards;
    bool _isMoreGamesTabClicked = false;
    bool _isGameButtonClicked = false;
    Engine::Ref<Engine::GameObject> parentForGameCards;

protected:
    void OnDestroy() override { UnregisterLoginCallback(); }

private:
    void UnregisterLoginCallback();
    void SetLoginCaption(bool loggedIn);
    void Callback_GameButtonWasClicked() { _isGameButtonClicked = true; }
    // "more_games_action" for a close after the tab was opened without a card's click.
    void SendMoreGamesClosed();
    static MoreGamesContent& MoreGames();

    Engine::Subscription _loginCallback{};
    Engine::Subscription _pushListener{};
};
