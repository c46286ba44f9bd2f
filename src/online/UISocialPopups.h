#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "online/FacebookActions.h"
#include "online/UIFriendsContainer.h"
#include "ui/IslandWindows.h"
#include "ui/UIBaseWindow.h"
#include "ui/UIPopupWindow.h"

class PopupsDatabase;

// The island's social windows: the login invitations, the friends picker, the invitations to invite
// friends and to follow the game's page, and the backdrop behind the SDK's login screen.
namespace SocialWindows {
// Registers the templates of every social window.
void AddTemplates(PopupsDatabase& database);
}  // namespace SocialWindows

// The invitation to log in, with the first login's reward.
class UIMoreFriendsPopup : public UIButtonOpenedPopup<UIMoreFriendsPopup> {
public:
    static constexpr const char* kWindowName = "UIMoreFriendsPopup";
    using UIPopupWindow::OpenWindow;

    void OpenWindow() override;
    void ClickFbButtonAction();
    void UpdateFacebookButton(bool success);
    using UIButtonOpenedPopup::CloseWindow;
    void CloseWindow(std::function<void()> onComplete) override;
    void OnDestroy() override;

    Engine::Ref<Engine::UI::Text> _coinsCountText;

private:
    Engine::Subscription _loginSubscription = 0;
};

// The picker of invitable friends.
class UIInviteFriendsPopUp : public UIButtonOpenedPopup<UIInviteFriendsPopUp> {
public:
    static constexpr const char* kWindowName = "UIInviteFriendsPopUp";
    using UIButtonOpenedPopup::CloseWindow;
    using UIPopupWindow::OpenWindow;

    void Init() override;
    void OpenWindow() override;
    void FacebookFriendsReady(const FacebookActions::FriendList* friends);
    void InviteFriends();
    void CheckAll();
    void UpdateContainer();
    void Close();
    // Closes and destroys the picker.
    void CloseWindow(std::function<void()> onComplete) override;
    void OnDestroy() override;

    Engine::Ref<UIFriendsContainer> FriendsContainer;
    Engine::Ref<Engine::GameObject> SelectAllFlag;
    Engine::Ref<Engine::UI::Button> ButtonObject;
    Engine::Ref<Engine::GameObject> NoFriendsLabel;
    Engine::Ref<Engine::UI::ScrollRect> scrollRect;
    bool AllSelected = true;
    bool _isSubscridedForFb = false;
    int _permissionRequestsCounter = 0;
    int _selectedFriendsCount = 0;

private:
    void SubscribeForFriends();
    void Unsubscribe();

    Engine::Subscription _friendsSubscription = 0;
};

// The login popup with the coins a login by it brings.
class UIFacebookloginPopUp : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIFacebookloginPopUp";
    using UIBaseWindow::CloseWindow;
    using UIBaseWindow::OpenWindow;

    // Without a parameter the reminder button stays as it is.
    void OpenWindow() override { OpenWindow(std::any{}); }
    void OpenWindow(const std::any& paramsData) override;
    void FbLoginButtonAction();
    void ClickCloseButton();
    BackKey OnBackKey() override;
    void CloseWindow() override;

    Engine::Ref<Engine::UI::Text> _rewardMoneyLabel;
    bool _needShowButton = false;
};

// The backdrop behind the SDK's login screen; the login's result closes it.
class UIFacebookBackGround : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIFacebookBackGround";
    using UIBaseWindow::CloseWindow;
    using UIBaseWindow::OpenWindow;

    void OpenWindow() override;
    void CloseFbNativeLoginWindowCallBack(bool success);
    void CloseWindow() override;
    void OnDestroy() override;

private:
    Engine::Subscription _loginSubscription = 0;
};

// The invitation to invite friends to the game.
class UIInvitePopup : public UIButtonOpenedPopup<UIInvitePopup> {
public:
    static constexpr const char* kWindowName = "UIInvitePopup";
    void Invite();
};

// The window of the invitation to invite friends.
class UIInviteFriendsWindow : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIInviteFriendsWindow";
    void Invite();
};

// The invitation to follow the game's page.
class UIFollowUsPopup : public UIButtonOpenedPopup<UIFollowUsPopup> {
public:
    static constexpr const char* kWindowName = "UIFollowUsPopup";
    void FollowButtonAction();
};

// The back-office events of lives asked of and sent to friends, at the last played level.
namespace LivesAnalytics {
void SendAskLives(int selected, int friends);
void SendSendLives(int selected, int friends);
}  // namespace LivesAnalytics

// A picker of friends for a life: every friend selected at first, a select-all toggle, and one app request
// of the social network for the selected friends. Without a connection it shows the no-connection line.
template <class Self>
class UILivesFriendsPopup : public UIButtonOpenedPopup<Self> {
public:
    using UIButtonOpenedPopup<Self>::CloseWindow;
    using UIPopupWindow::OpenWindow;

    void Init() override;
    void OpenWindow() override;
    // Stops listening and stops the selection routine, then closes and destroys the picker.
    void CloseWindow(std::function<void()> onComplete) override;
    void OnDestroy() override { Unsubscribe(); }
    void FacebookFriendsReady(const FacebookActions::FriendList* friends);
    // Selects every row unless all are selected; then clears them all.
    void CheckAll();
    // The selection routine's step: the tick of select-all and the main button follow the rows.
    void UpdateSelection();

    Engine::Ref<UIFriendsContainer> FriendsContainer;
    Engine::Ref<Engine::GameObject> SelectAllFlag;
    Engine::Ref<Engine::UI::Button> ButtonObject;
    Engine::Ref<Engine::UI::ScrollRect> scrollRect;
    Engine::Ref<Engine::GameObject> CheckInternetConnection;
    bool AllSelected = true;
    bool _isSubscridedForFb = false;
    int _selectedFriendsCount = 0;

protected:
    // The ids of the selected rows in the list's order.
    std::vector<std::string> SelectedIds() const;
    int FriendsCount() const { return FriendsContainer ? FriendsContainer->Count() : 0; }
    // Closes, then opens the invitation to invite friends.
    void CloseAndInvite();

private:
    void Unsubscribe();
    Engine::Routine SelectionRoutine();

    Engine::Subscription _friendsSubscription = 0;
};

// Asks the selected friends for a life.
class UIAskLivesPopup : public UILivesFriendsPopup<UIAskLivesPopup> {
public:
    static constexpr const char* kWindowName = "UIAskLivesPopup";
    static void BuildTemplate(Engine::GameObject& root, UIAskLivesPopup& popup);

    void AskLives();
    void ClickOnInviteButton() { CloseAndInvite(); }
    // Without a friend list there is no one to ask.
    void OnMissingFriends() { CloseWindow(); }
};

// Sends the selected friends a life each.
class UISendLivesPopup : public UILivesFriendsPopup<UISendLivesPopup> {
public:
    static constexpr const char* kWindowName = "UISendLivesPopup";
    static void BuildTemplate(Engine::GameObject& root, UISendLivesPopup& popup);

    void SendLives();
    // The close button: closes and opens the invitation to invite friends.
    void Close() { CloseAndInvite(); }
    void OnMissingFriends() { Close(); }
};

extern template class UILivesFriendsPopup<UIAskLivesPopup>;
extern template class UILivesFriendsPopup<UISendLivesPopup>;
