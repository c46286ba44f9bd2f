/*
 * Builds the social windows in code and carries out their buttons: login offers, friend pickers,
 * invitations, and asking for or sending lives. AddTemplates registers the windows with their
 * builders, and BuildPicker lays out the three friend pickers alike. A picker subscribes to a
 * friends event, requests the list and fills its rows when the event is delivered; a flag tracks
 * whether that subscription is still held. The two lives pickers share a class template, which
 * recounts the selection every frame, while the invite picker recounts on clicks. Callbacks that
 * can arrive late test their reference to the window before using it.
 */
#include "online/UISocialPopups.h"

#include <string>
#include <vector>

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "analytics/LevelDataHelper.h"
#include "analytics/backoffice/Tutorial_v2_Event.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/localization/Language.h"
#include "core/player_data/StorageController.h"
#include "core/settings/Constants.h"
#include "core/utils/AppUtils.h"
#include "core/utils/NetworkUtilities.h"
#include "engine/Text.h"
#include "engine/ui/Image.h"
#include "online/ISocialLoginReward.h"
#include "online/MessagesManager.h"
#include "online/OnlineHudElements.h"
#include "ui/PopupTemplates.h"
#include "ui/PopupsDatabase.h"
#include "ui/UIGameController.h"

namespace {

using FA = FacebookActions;
using Keys = Norvanes::Analytics::BackOfficeAnalytics::Tutorial_v2_Keys;
constexpr const char* kSheet = FacebookActions::kSheet;

// Null while there is no Core or no storage; callers test the result before using it.
ProgressData* Progress() {
    StorageController* storage = Core::HasInstance() ? Core::Instance()->StorageController() : nullptr;
    return storage ? storage->Progress() : nullptr;
}

// Called with the start postfix when the more-friends popup opens and the finish postfix when it
// closes; without analytics it does nothing.
void SendFacebookWindowStep(const char* postfix) {
    auto* analytics = Core::HasInstance() ? Core::Instance()->AnalyticsController() : nullptr;
    if (analytics && analytics->BackOffice())
        analytics->BackOffice()->Tutorial_V2()->SendEvent(Keys::FACEBOOK_WINDOW, "", postfix);
}

// Asks the button on the HUD to work out again whether it should show, after a login or a change
// of the save's flag. Without a HUD or a button there is nothing to refresh.
void CheckSocialButton() {
    if (UIGameController* hud = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr)
        if (UILocationFacebookButton* button = hud->FacebookButton.Get()) button->CheckActive();
}

// "{0} coins" of the reward text.
std::string RewardText(int coins) {
    return Engine::Text::Format(Language::Get("Window.RewardCoins", kSheet), coins);
}

template <class T>
T& As(UIBaseWindow& window) {
    // Unchecked cast: a handler must name the type of the window it was registered for.
    return static_cast<T&>(window);
}

// Title, line and the window's buttons, laid out as a column by the window framework.
void AddTitleAndLine(Engine::GameObject& root, const char* title, const char* line, const char* sheet) {
    PopupTemplates::AddLocalizedLabel(root, "Title", title, sheet);
    PopupTemplates::AddLocalizedLabel(root, "Description", line, sheet);
}

// What a friends picker's template says: title and line of sheet "UI", the main button's name and text and
// the note shown over the list, both of sheet "Facebook".
struct PickerTexts {
    const char* title;
    const char* line;
    const char* mainName;
    const char* mainKey;
    const char* noteName;
    const char* noteKey;
};

// A friends picker: title, the scrolled list (or the note over it), select-all, the main button and close,
// placed by hand as the list's height is not known when it is built. Returns the close button; the note
// starts hidden.
// A picker's size and the room of its rows, canvas units.
constexpr float kPickerWidth = 940, kPickerHeight = 1500, kPickerMargin = 50, kPickerTitle = 120,
                kPickerButton = 140, kPickerGap = 28;

// A picker's button: its panel with the label over all of it.
void DressPickerButton(Engine::UI::Button& button) {
    PopupTemplates::AddPanel(button.gameObject(), "Button");
    // The labels must already exist as children, so this runs after the button has been built;
    // inactive ones are included.
    for (auto* label : button.gameObject().GetComponentsInChildren<Engine::UI::Text>(true)) {
        PopupTemplates::Fill(label->transform());
        PopupTemplates::Style(*label, 52);
    }
}

// Lays the picker out in rows measured from the bottom edge. In a height of 1500, close takes 50
// to 190, the main button 218 to 358, select-all 386 to 526, the list 554 to 1154, the description
// 1182 to 1302 and the title 1330 to 1450. Changing one of the shared sizes moves the rows, and
// the list takes what is left.
template <class Picker>
Engine::UI::Button* BuildPicker(Engine::GameObject& root, Picker& popup, const PickerTexts& texts,
                                std::function<void(UIBaseWindow&)> onMain,
                                std::function<void(UIBaseWindow&)> onSelectAll,
                                std::function<void(UIBaseWindow&)> onClose, Engine::GameObject*& note) {
    constexpr float kWidth = kPickerWidth, kHeight = kPickerHeight, kMargin = kPickerMargin,
                    kTitle = kPickerTitle, kButton = kPickerButton, kGap = kPickerGap;
    // Centred on the parent: 470 units to either side, 750 up and down.
    PopupTemplates::Place(root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-kWidth / 2, -kHeight / 2},
                          {kWidth / 2, kHeight / 2});
    PopupTemplates::AddPanel(root, Picker::kWindowName);
    // Stretches an object across the window less a margin of 50 on both sides, which gives 840 of
    // the 940 units, at the given height above the bottom.
    const auto row = [&](Engine::GameObject& object, float fromBottom, float height) {
        PopupTemplates::Place(object.transform(), {0, 0}, {1, 0}, {kMargin, fromBottom},
                              {-kMargin, fromBottom + height});
    };
    Engine::UI::Text* title = PopupTemplates::AddLocalizedLabel(root, "Title", texts.title);
    PopupTemplates::Style(*title, 64);
    row(title->gameObject(), kHeight - kMargin - kTitle, kTitle);
    Engine::UI::Text* line = PopupTemplates::AddLocalizedLabel(root, "Description", texts.line);
    PopupTemplates::Style(*line, 44);
    row(line->gameObject(), kHeight - kMargin - 2 * kTitle - kGap, kTitle);

    Engine::UI::Button* close = PopupTemplates::AddCloseButton(root, popup, std::move(onClose));
    row(close->gameObject(), kMargin, kButton);
    // Kept on the popup because the selection count later enables or disables this button.
    popup.ButtonObject = PopupTemplates::AddLabelledButton(root, popup, texts.mainName, texts.mainKey,
                                                           std::move(onMain), kSheet);
    row(popup.ButtonObject->gameObject(), kMargin + kButton + kGap, kButton);
    Engine::UI::Button* all = PopupTemplates::AddLabelledButton(root, popup, "SelectAll", "Window.SelectAll",
                                                                std::move(onSelectAll), kSheet);
    row(all->gameObject(), kMargin + 2 * (kButton + kGap), kButton);
    for (Engine::UI::Button* button : {close, popup.ButtonObject.Get(), all}) DressPickerButton(*button);
    // The select-all control's tick at its left end.
    Engine::GameObject* flag = Engine::GameObject::Create("SelectAllFlag", &all->transform());
    // From 12 to 128 at the button's left end, the same square of 116 as a friend row's tick.
    PopupTemplates::Place(flag->transform(), {0, 0}, {0, 1}, {UIFriend::kInset, UIFriend::kInset},
                          {kButton - UIFriend::kInset, -UIFriend::kInset});
    // Without this the tick would catch taps meant for the button beneath it.
    PopupTemplates::AddPanel(*flag, UIFriend::kTick)->SetRaycastTarget(false);
    popup.SelectAllFlag = flag;

    // Three rows of 140 plus 28 lie below the list: 50 + 3 * 168 = 554. Two rows of 120 plus 28
    // lie above it: 1500 - 50 - 296 - 554 = 600 remain for the list.
    const float listBottom = kMargin + 3 * (kButton + kGap);
    const float listHeight = kHeight - kMargin - 2 * (kTitle + kGap) - listBottom;
    Engine::GameObject* viewport = Engine::GameObject::Create("Friends", &root.transform());
    row(*viewport, listBottom, listHeight);
    PopupTemplates::AddPanel(*viewport, "FriendsList");
    popup.scrollRect = viewport->AddComponent<Engine::UI::ScrollRect>();
    popup.scrollRect->SetHorizontal(false);
    Engine::GameObject* content = Engine::GameObject::Create("Content", &viewport->transform());
    // Starts with no height; UIFriendsContainer::UpdateContainer stretches it to fit the rows.
    PopupTemplates::Place(content->transform(), {0, 1}, {1, 1}, {0, 0}, {0, 0});
    popup.scrollRect->SetContent(&content->transform());
    Engine::GameObject* rowTemplate = Engine::GameObject::Create("Friend", &root.transform());
    // The template is a pattern for the rows and not a row itself, so it stays hidden. Its
    // picture, name, tick and button come from UIFriend::InitPool.
    rowTemplate->SetActive(false);
    auto* container = viewport->AddComponent<UIFriendsContainer>();
    container->elementTemplate = rowTemplate->AddComponent<UIFriend>();
    container->elementsRoot = content;
    popup.FriendsContainer = container;

    Engine::UI::Text* label = PopupTemplates::AddLocalizedLabel(root, texts.noteName, texts.noteKey, kSheet);
    PopupTemplates::Style(*label, 48);
    row(label->gameObject(), listBottom, listHeight);
    // Handed back by reference, since the pickers keep it in differently named fields and show it
    // for different reasons.
    note = &label->gameObject();
    note->SetActive(false);
    return close;
}

void BuildInviteFriends(Engine::GameObject& root, UIInviteFriendsPopUp& popup) {
    Engine::GameObject* note = nullptr;
    BuildPicker(
        root, popup,
        {"InviteFriendsPopup.Title", "InviteFriendsPopup.Description", "Invite", "Window.Invite", "NoFriends",
         "Window.NoFriends"},
        [](UIBaseWindow& window) { As<UIInviteFriendsPopUp>(window).InviteFriends(); },
        [](UIBaseWindow& window) {
            auto& picker = As<UIInviteFriendsPopUp>(window);
            picker.CheckAll();
            // CheckAll sets the rows directly, which does not raise selectionChanged, so the tick
            // and the main button have to be brought up to date here. The lives pickers need no
            // such call, as their routine recounts.
            picker.UpdateContainer();
        },
        [](UIBaseWindow& window) { As<UIInviteFriendsPopUp>(window).Close(); }, note);
    popup.NoFriendsLabel = note;
}

// A full-screen shade with a line while the SDK's own login screen runs.
void BuildBackGround(Engine::GameObject& root, UIFacebookBackGround&) {
    PopupTemplates::Fill(root.transform());
    PopupTemplates::AddPanel(root, UIFacebookBackGround::kWindowName);
    Engine::UI::Text* line =
        PopupTemplates::AddLocalizedLabel(root, "Connecting", "Window.Connecting", kSheet);
    PopupTemplates::Style(*line, 64);
    // A band over the middle tenth of the screen's height, from 45 to 55 percent.
    PopupTemplates::Place(line->transform(), {0, 0.45f}, {1, 0.55f});
}

}  // namespace

namespace SocialWindows {

// Pairs each window type with the function that builds its content. The button handlers capture no
// window but get the one that was clicked as an argument, so they do not depend on the object they
// were built on.
void AddTemplates(PopupsDatabase& database) {
    database.AddIslandWindow<UIMoreFriendsPopup>([](Engine::GameObject& root, UIMoreFriendsPopup& popup) {
        AddTitleAndLine(root, "MoreFriendsPopup.Title", "MoreFriendsPopup.Description", "UI");
        // Left without text here: the amount is known when the window opens, and OpenWindow writes
        // it.
        popup._coinsCountText = PopupTemplates::AddLabel(root, "Reward");
        PopupTemplates::AddLabelledButton(
            root, popup, "Login", "Window.SignIn",
            [](UIBaseWindow& window) { As<UIMoreFriendsPopup>(window).ClickFbButtonAction(); }, kSheet);
        PopupTemplates::AddCloseButton(root, popup, [](UIBaseWindow& window) { window.CloseWindow(); });
    });
    database.AddIslandWindow<UIInviteFriendsPopUp>(BuildInviteFriends);
    database.AddIslandWindow<UIFacebookloginPopUp>([](Engine::GameObject& root, UIFacebookloginPopUp& popup) {
        AddTitleAndLine(root, "LoginPopUp.Title", "LoginPopUp.Description", kSheet);
        popup._rewardMoneyLabel = PopupTemplates::AddLabel(root, "Reward");
        PopupTemplates::AddLabelledButton(
            root, popup, "Login", "Window.SignIn",
            [](UIBaseWindow& window) { As<UIFacebookloginPopUp>(window).FbLoginButtonAction(); }, kSheet);
        // Goes through ClickCloseButton and not straight to CloseWindow, so that the login
        // callback is cleared as well.
        PopupTemplates::AddCloseButton(
            root, popup, [](UIBaseWindow& window) { As<UIFacebookloginPopUp>(window).ClickCloseButton(); });
    });
    database.AddIslandWindow<UIFacebookBackGround>(BuildBackGround);
    database.AddIslandWindow<UIAskLivesPopup>(UIAskLivesPopup::BuildTemplate);
    database.AddIslandWindow<UISendLivesPopup>(UISendLivesPopup::BuildTemplate);
    database.AddIslandWindow<UIInvitePopup>([](Engine::GameObject& root, UIInvitePopup& popup) {
        AddTitleAndLine(root, "InviteFriendsPopup.Title", "InviteFriendsPopup.Description", "UI");
        PopupTemplates::AddLabelledButton(
            root, popup, "Invite", "Window.Invite",
            [](UIBaseWindow& window) { As<UIInvitePopup>(window).Invite(); }, kSheet);
        PopupTemplates::AddCloseButton(root, popup, [](UIBaseWindow& window) { window.CloseWindow(); });
    });
    database.AddIslandWindow<UIInviteFriendsWindow>(
        [](Engine::GameObject& root, UIInviteFriendsWindow& window) {
            AddTitleAndLine(root, "InviteWindow.Title", "InviteWindow.Description", kSheet);
            // Hidden while logged in.
            Engine::GameObject* login = Engine::GameObject::Create("SignIn", &root.transform());
            // The login component goes on the object first, so that the button's click handler
            // below can hold a reference to it.
            auto* plain = login->AddComponent<FacebookLoginButton>();
            login->AddComponent<Engine::UI::Button>()->onClick().Subscribe(
                [kept = Engine::Ref<FacebookLoginButton>(plain)] {
                    if (kept) kept->ClickOnFBButton();
                });
            PopupTemplates::AddLocalizedLabel(*login, "Text", "Window.SignIn", kSheet);
            PopupTemplates::AddLabelledButton(
                root, window, "Invite", "Window.Invite",
                [](UIBaseWindow& open) { As<UIInviteFriendsWindow>(open).Invite(); }, kSheet);
            PopupTemplates::AddCloseButton(root, window, [](UIBaseWindow& open) { open.CloseWindow(); });
        });
    database.AddIslandWindow<UIFollowUsPopup>([](Engine::GameObject& root, UIFollowUsPopup& popup) {
        AddTitleAndLine(root, "FollowUsPopup.Title", "FollowUsPopup.Description", "UI");
        PopupTemplates::AddLabelledButton(
            root, popup, "Follow", "Window.Follow",
            [](UIBaseWindow& window) { As<UIFollowUsPopup>(window).FollowButtonAction(); }, kSheet);
        PopupTemplates::AddCloseButton(root, popup, [](UIBaseWindow& window) { window.CloseWindow(); });
    });
}

}  // namespace SocialWindows

void UIMoreFriendsPopup::OpenWindow() {
    auto* reward = Core::HasInstance() ? Core::Instance()->Service<ISocialLoginReward>() : nullptr;
    // The amount comes from the reward service when there is one, else from the default; it is
    // written before the window becomes visible.
    if (_coinsCountText) _coinsCountText->SetText(RewardText(reward ? reward->Coins() : FA::DEFAULT_REWARD));
    UIPopupWindow::OpenWindow();
    SendFacebookWindowStep(Keys::POSTFIX_START);
}

void UIMoreFriendsPopup::ClickFbButtonAction() {
    if (FA::IsFacebookLoggedIn()) return;
    // Drops an earlier subscription first, so that a second tap does not leave two listeners. The
    // new one must be in place before the login starts, as the result comes through this event.
    FA::OnFbLogin().Unsubscribe(_loginSubscription);
    _loginSubscription =
        FA::OnFbLogin().Subscribe([self = Engine::Ref<UIMoreFriendsPopup>(this)](bool success) {
            if (self) self->UpdateFacebookButton(success);
        });
    FA::LoginToFbWithInternetChecking(FA::FbLoginRewardedType::None);
    // The subscription is kept past closing, so that a later login result can still refresh the
    // HUD button; OnDestroy releases it.
    CloseWindow();
}

void UIMoreFriendsPopup::UpdateFacebookButton(bool success) {
    // A failed login changes nothing about the button, so it is left alone.
    if (success) CheckSocialButton();
}

void UIMoreFriendsPopup::CloseWindow(std::function<void()> onComplete) {
    // A non-null progress also proves that Core and its storage exist, which the save below relies
    // on.
    if (ProgressData* progress = Progress()) {
        progress->canShowFacebookButton = true;
        Core::Instance()->StorageController()->SaveAll();
    }
    // Comes after the flag is set, so the button decides with the new value.
    CheckSocialButton();
    SendFacebookWindowStep(Keys::POSTFIX_FINISH);
    UIButtonOpenedPopup::CloseWindow(std::move(onComplete));
}

void UIMoreFriendsPopup::OnDestroy() {
    FA::OnFbLogin().Unsubscribe(_loginSubscription);
}

// Prepares the list once and ties the rows' clicks to the recount. Scrolling stays off until the
// window opens.
void UIInviteFriendsPopUp::Init() {
    UIButtonOpenedPopup::Init();
    if (FriendsContainer) {
        FriendsContainer->Init();
        FriendsContainer->selectionChanged.Subscribe([self = Engine::Ref<UIInviteFriendsPopUp>(this)] {
            if (self) self->UpdateContainer();
        });
    }
    if (scrollRect) scrollRect->SetEnabled(false);
}

void UIInviteFriendsPopUp::OpenWindow() {
    UIPopupWindow::OpenWindow();
    // Gives this opening its one retry for a missing friends permission.
    _permissionRequestsCounter = 0;
    if (NoFriendsLabel) NoFriendsLabel->SetActive(false);
    // Subscribed before the request, so a list that is delivered at once is not missed.
    SubscribeForFriends();
    FA::FacebookGetInvitableFriends();
    if (scrollRect) scrollRect->SetEnabled(true);
}

void UIInviteFriendsPopUp::SubscribeForFriends() {
    // Leaves at most one listener, also when the permission retry subscribes again.
    Unsubscribe();
    _friendsSubscription = FA::OnFacebookInvitableFriendsReady().Subscribe(
        [self = Engine::Ref<UIInviteFriendsPopUp>(this)](const FA::FriendList* friends) {
            if (!self) return;
            // The event drops its listeners after each delivery.
            self->_isSubscridedForFb = false;
            // Runs after the flag has been cleared, because it may subscribe again and set the
            // flag; clearing it afterwards would lose track of the new subscription.
            self->FacebookFriendsReady(friends);
        });
    _isSubscridedForFb = true;
}

void UIInviteFriendsPopUp::Unsubscribe() {
    // After a delivery the event has already dropped the listener and the flag is false, so the
    // old handle is not used again.
    if (!_isSubscridedForFb) return;
    FA::OnFacebookInvitableFriendsReady().Unsubscribe(_friendsSubscription);
    _isSubscridedForFb = false;
}

// A filled list goes straight into the view. A null or empty one is ambiguous, so the permission
// is checked: when granted there is nobody to invite and the note is shown, otherwise the popup
// waits for one more delivery.
void UIInviteFriendsPopUp::FacebookFriendsReady(const FA::FriendList* friends) {
    if (friends && !friends->empty()) {
        if (FriendsContainer) FriendsContainer->UpdateContainer(*friends);
        UpdateContainer();
        return;
    }
    FA::CheckPermissions([self = Engine::Ref<UIInviteFriendsPopUp>(this)](bool granted) {
        if (!self) return;
        if (granted) {
            if (self->NoFriendsLabel) self->NoFriendsLabel->SetActive(true);
            // With nobody to pick, the main button and the select-all tick have no use and are
            // hidden.
            if (self->ButtonObject) self->ButtonObject->gameObject().SetActive(false);
            if (self->SelectAllFlag) self->SelectAllFlag->SetActive(false);
            return;
        }
        // The layer asks for a new login with the friends permission; its delivery fills the view.
        if (self->_permissionRequestsCounter != 0) return;
        // Allows one more round: the first empty list without permission raises this from 0 to 1
        // and subscribes again, and a second one stops at the test above. That keeps a player who
        // refuses from being waited on over and over.
        self->_permissionRequestsCounter = 1;
        self->SubscribeForFriends();
    });
}

void UIInviteFriendsPopUp::InviteFriends() {
    if (!FriendsContainer) return;
    std::vector<std::string> ids;
    FriendsContainer->Foreach([&ids](UIFriend* row) {
        // Rows without a friend behind them have no id to give and are skipped.
        if (row->Active && row->Origin()) ids.push_back(row->Origin()->UserInfo.Id);
    });
    FA::InviteFriends(ids);
}

void UIInviteFriendsPopUp::CheckAll() {
    if (!FriendsContainer) return;
    // Unless everyone is ticked, this ticks everyone: with 3 of 5 selected all 5 become selected,
    // and the next press clears them.
    const bool value = !AllSelected;
    FriendsContainer->Foreach([value](UIFriend* row) { row->Check(value); });
}

void UIInviteFriendsPopUp::UpdateContainer() {
    int selected = 0, unselected = 0;
    // The conditional picks which of the two counters is raised for the row.
    if (FriendsContainer)
        FriendsContainer->Foreach([&](UIFriend* row) { ++(row->Active ? selected : unselected); });
    _selectedFriendsCount = selected;
    // An empty list has nothing unselected and so counts as all selected; the main button is still
    // disabled, as its test needs at least one pick.
    AllSelected = unselected == 0;
    if (SelectAllFlag) SelectAllFlag->SetActive(AllSelected);
    if (ButtonObject) ButtonObject->SetInteractable(selected > 0);
}

void UIInviteFriendsPopUp::Close() {
    CloseWindow();
}

void UIInviteFriendsPopUp::CloseWindow(std::function<void()> onComplete) {
    UIButtonOpenedPopup::CloseWindow(std::move(onComplete));
    // A list that arrives after closing no longer reaches this window.
    Unsubscribe();
    if (scrollRect) scrollRect->SetEnabled(false);
}

void UIInviteFriendsPopUp::OnDestroy() {
    Unsubscribe();
}

void UIFacebookloginPopUp::OpenWindow(const std::any& paramsData) {
    // The pointer form of any_cast gives null instead of throwing, so parameters that are empty or
    // not exactly a bool leave the present setting unchanged.
    if (const bool* show = std::any_cast<bool>(&paramsData)) _needShowButton = *show;
    UIBaseWindow::OpenWindow();
    // Here the amount comes from the game settings, not from the reward service that the
    // more-friends popup asks.
    if (_rewardMoneyLabel && Core::HasInstance() && Core::Instance()->GameController())
        _rewardMoneyLabel->SetText(
            RewardText(Core::Instance()->GameController()->GameSettings().facebook_login_reward_coins));
}

void UIFacebookloginPopUp::FbLoginButtonAction() {
    // Logs in for the coin reward, where the more-friends popup passes None.
    FA::LoginToFbWithInternetChecking(FA::FbLoginRewardedType::RewardedCoins);
    CloseWindow();
}

// The callback is cleared before closing, which sets giving up apart from the login button's way
// out.
void UIFacebookloginPopUp::ClickCloseButton() {
    FA::ClearInternalFbCallBack();
    CloseWindow();
}

UIBaseWindow::BackKey UIFacebookloginPopUp::OnBackKey() {
    // The back key counts as the close button; a plain close would leave the login callback in
    // place.
    ClickCloseButton();
    return BackKey::Closed;
}

void UIFacebookloginPopUp::CloseWindow() {
    // Sits in CloseWindow so that it runs on both ways out, after the login button as well as
    // after the close button.
    if (_needShowButton) FA::CallFbReminderCb();
    UIBaseWindow::CloseWindow();
}

void UIFacebookBackGround::OpenWindow() {
    UIBaseWindow::OpenWindow();
    // Replaces a subscription left from an earlier opening, so one login result does not close the
    // window twice.
    FA::OnFbLogin().Unsubscribe(_loginSubscription);
    _loginSubscription =
        FA::OnFbLogin().Subscribe([self = Engine::Ref<UIFacebookBackGround>(this)](bool success) {
            if (self) self->CloseFbNativeLoginWindowCallBack(success);
        });
}

// The shade goes away on success and on failure alike, so the result is not looked at.
void UIFacebookBackGround::CloseFbNativeLoginWindowCallBack(bool) {
    CloseWindow();
}

void UIFacebookBackGround::CloseWindow() {
    // Unsubscribes even when the window is not visible; the visibility test below guards just the
    // closing itself. Zeroing the handle marks that nothing is held, which OnDestroy then sees.
    FA::OnFbLogin().Unsubscribe(_loginSubscription);
    _loginSubscription = 0;
    if (IsWindowVisible()) UIBaseWindow::CloseWindow();
}

void UIFacebookBackGround::OnDestroy() {
    FA::OnFbLogin().Unsubscribe(_loginSubscription);
}

void UIInvitePopup::Invite() {
    FA::TryOpenInviteFriends();
    CloseWindow();
}

void UIInviteFriendsWindow::Invite() {
    FA::TryOpenInviteFriends();
    CloseWindow();
}

void UIFollowUsPopup::FollowButtonAction() {
    AppUtils::OpenLinkInNewTab(Constants::LINK_FACEBOOK(), false);
    // The tap on the button is what counts here; whether the player really follows the page is not
    // checked.
    if (ProgressData* progress = Progress()) progress->EverFollowUs = true;
    CloseWindow();
}

namespace LivesAnalytics {

namespace {

// The fields both events share, at the last played level.
template <class Container>
bool Fill(Container& event, int selected, int friends) {
    auto* analytics = Core::HasInstance() ? Core::Instance()->AnalyticsController() : nullptr;
    StorageController* storage = Core::HasInstance() ? Core::Instance()->StorageController() : nullptr;
    GameController* game = Core::HasInstance() ? Core::Instance()->GameController() : nullptr;
    // Checks everything before the first write, so a false result leaves the event untouched. A
    // true result also vouches for the pointers that the senders below use without testing.
    if (!analytics || !analytics->BackOffice() || !storage || !storage->Progress() || !game) return false;
    const ProgressData* progress = storage->Progress();
    // The save holds the level type as a plain number, so it is cast back to the enum before the
    // conversion.
    event.TypeId = Norvanes::Analytics::LevelDataHelper::Convert_AdvancedType_To_TypeIdAnalytics(
        static_cast<AdvancedType>(progress->Analytics_LastPlayedLevelType));
    event.LevelId = progress->Analytics_LastPlayedLevelId;
    event.Currency1 = game->GetCoins();
    event.Currency2 = game->GetRunes();
    event.IsDepositorClient = storage->IAPHistory()->IsDepositor() ? 1 : 0;
    event.Selected = selected;
    event.Friends = friends;
    return true;
}

// Call this only after Fill has returned true: nothing in the chain is tested for null here.
Norvanes::Analytics::BackOfficeWrapper* BackOffice() {
    return Core::Instance()->AnalyticsController()->BackOffice();
}

}  // namespace

void SendAskLives(int selected, int friends) {
    Norvanes::Analytics::BackOfficeAnalytics::AskLivesContainer event;
    if (!Fill(event, selected, friends)) return;
    // The balance belongs to the ask event alone, so it is added after the shared fields; the
    // progress was already checked by Fill.
    event.LivesBalance = Core::Instance()->StorageController()->Progress()->Hearts;
    BackOffice()->AskLives()->Send(event);
}

void SendSendLives(int selected, int friends) {
    Norvanes::Analytics::BackOfficeAnalytics::SendLivesContainer event;
    if (Fill(event, selected, friends)) BackOffice()->SendLives()->Send(event);
}

}  // namespace LivesAnalytics

// Common part of the ask and send pickers. Self is the finished popup class, which the base needs
// for its own template and for calling OnMissingFriends without a virtual method.
template <class Self>
void UILivesFriendsPopup<Self>::Init() {
    UIButtonOpenedPopup<Self>::Init();
    if (FriendsContainer) FriendsContainer->Init();
    if (scrollRect) scrollRect->SetEnabled(false);
}

template <class Self>
void UILivesFriendsPopup<Self>::OpenWindow() {
    // The window appears at once and the connection test runs behind it; its answer decides
    // between the no-connection note and loading the list.
    this->UIPopupWindow::OpenWindow();
    // Rows arrive ticked, so everyone counts as selected until UpdateSelection finds otherwise.
    AllSelected = true;
    Core::Instance()->NetworkUtilities()->CheckInternetConnection(
        [self = Engine::Ref<UILivesFriendsPopup<Self>>(this)](bool connected) {
            // The answer may come after the window was closed or destroyed, and must not start a
            // request or a routine then.
            if (!self || !self->IsWindowVisible()) return;
            if (!connected) {
                if (self->CheckInternetConnection) self->CheckInternetConnection->SetActive(true);
                if (self->FriendsContainer) self->FriendsContainer->Clear();
                return;
            }
            // Clears a subscription that may still be held, then listens before the request goes
            // out, so a prompt delivery is not missed.
            self->Unsubscribe();
            self->_friendsSubscription =
                FA::OnFacebookFriendsReady().Subscribe([picker = self](const FA::FriendList* friends) {
                    if (!picker) return;
                    // The event drops its listeners after each delivery.
                    picker->_isSubscridedForFb = false;
                    picker->FacebookFriendsReady(friends);
                });
            self->_isSubscridedForFb = true;
            FA::FacebookGetFriendsList();
            // Started once the connection is confirmed, so without one the selection is not
            // watched.
            self->StartRoutine(self->SelectionRoutine(), "UILivesFriendsPopup.Selection");
            if (self->scrollRect) self->scrollRect->SetEnabled(true);
        });
}

template <class Self>
void UILivesFriendsPopup<Self>::FacebookFriendsReady(const FA::FriendList* friends) {
    // Null means no list could be had, and the finished popup decides what to do about it. An
    // empty list is a valid answer and just empties the view.
    if (!friends) {
        static_cast<Self*>(this)->OnMissingFriends();
        return;
    }
    if (FriendsContainer) FriendsContainer->UpdateContainer(*friends);
}

template <class Self>
Engine::Routine UILivesFriendsPopup<Self>::SelectionRoutine() {
    // Has no end of its own: CloseWindow stops it with StopAllRoutines. Waiting for the end of the
    // frame lets that frame's clicks be counted together.
    while (true) {
        co_await Engine::EndOfFrame();
        UpdateSelection();
    }
}

template <class Self>
void UILivesFriendsPopup<Self>::UpdateSelection() {
    int selected = 0, unselected = 0;
    if (FriendsContainer)
        FriendsContainer->Foreach([&](UIFriend* row) { ++(row->Active ? selected : unselected); });
    _selectedFriendsCount = selected;
    const bool all = unselected == 0;
    // Runs every frame, so the tick is touched only on a change. When one of four ticked rows is
    // cleared, the tick is hidden once, and the following frames leave it alone.
    if (all != AllSelected) {
        if (SelectAllFlag) SelectAllFlag->SetActive(all);
        AllSelected = all;
    }
    // The button too is set just when its state differs from what the count asks for.
    if (ButtonObject && ButtonObject->interactable() != (selected > 0))
        ButtonObject->SetInteractable(selected > 0);
}

template <class Self>
void UILivesFriendsPopup<Self>::CheckAll() {
    if (!FriendsContainer) return;
    // Same rule as in the invite picker: tick everyone unless all are ticked already. The
    // selection routine picks up the result at the end of the frame.
    const bool value = !AllSelected;
    FriendsContainer->Foreach([value](UIFriend* row) { row->Check(value); });
}

// Reads the rows as they stand at the call, not the count from the last frame.
template <class Self>
std::vector<std::string> UILivesFriendsPopup<Self>::SelectedIds() const {
    std::vector<std::string> ids;
    if (FriendsContainer)
        FriendsContainer->Foreach([&ids](UIFriend* row) {
            if (row->Active && row->Origin()) ids.push_back(row->Origin()->UserInfo.Id);
        });
    return ids;
}

template <class Self>
void UILivesFriendsPopup<Self>::CloseAndInvite() {
    // Closes the picker before the invite popup opens, so the two do not overlap. The opener has
    // no use for the invite's result and passes an empty callback.
    this->CloseWindow();
    if (UIGameController* hud = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr)
        if (auto* invite = hud->GetWindow<UIInvitePopup>()) invite->OpenPopup([](PopupCallbackParameters) {});
}

template <class Self>
void UILivesFriendsPopup<Self>::Unsubscribe() {
    // The handle is good for use only while the flag is set, since a delivery removes the listener
    // by itself.
    if (!_isSubscridedForFb) return;
    FA::OnFacebookFriendsReady().Unsubscribe(_friendsSubscription);
    _isSubscridedForFb = false;
}

template <class Self>
void UILivesFriendsPopup<Self>::CloseWindow(std::function<void()> onComplete) {
    Unsubscribe();
    // Ends the selection routine, which would otherwise go on counting the rows of a closed
    // window.
    this->StopAllRoutines();
    if (scrollRect) scrollRect->SetEnabled(false);
    // Hidden again, so the note from a failed connection test does not show at the next opening.
    if (CheckInternetConnection) CheckInternetConnection->SetActive(false);
    UIButtonOpenedPopup<Self>::CloseWindow(std::move(onComplete));
}

// The template's methods are defined in this source file and not in the header, so they exist just
// for the types named here. Another lives picker needs its own line, placed after the definitions.
template class UILivesFriendsPopup<UIAskLivesPopup>;
template class UILivesFriendsPopup<UISendLivesPopup>;

void UIAskLivesPopup::AskLives() {
    const std::vector<std::string> ids = SelectedIds();
    // An empty selection is not reported. The count comes from the last UpdateSelection, the ids
    // from the rows themselves.
    if (_selectedFriendsCount > 0) LivesAnalytics::SendAskLives(_selectedFriendsCount, FriendsCount());
    // Without a messages manager nothing is requested, but the popup still closes.
    if (MessagesManager* messages = Core::Instance()->MessagesManager()) messages->AskLives(ids, {});
    CloseWindow();
}

// Mirrors AskLives: take the ids, report the count, hand the ids over, close. The ids are taken
// first, while the rows are still shown.
void UISendLivesPopup::SendLives() {
    const std::vector<std::string> ids = SelectedIds();
    if (_selectedFriendsCount > 0) LivesAnalytics::SendSendLives(_selectedFriendsCount, FriendsCount());
    if (MessagesManager* messages = Core::Instance()->MessagesManager())
        messages->SendLives(ids, false, {}, {});
    CloseWindow();
}

void UIAskLivesPopup::BuildTemplate(Engine::GameObject& root, UIAskLivesPopup& popup) {
    Engine::GameObject* note = nullptr;
    // The close button is kept because it has to give up half of its row to the invite button
    // below.
    Engine::UI::Button* close = BuildPicker(
        root, popup,
        {"AskLivesPopup.Title", "AskLivesPopup.Description", "Ask", "Window.Ask", "NoConnection",
         "Window.NoConnection"},
        [](UIBaseWindow& window) { As<UIAskLivesPopup>(window).AskLives(); },
        [](UIBaseWindow& window) { As<UIAskLivesPopup>(window).CheckAll(); },
        [](UIBaseWindow& window) { window.CloseWindow(); }, note);
    // This picker's note tells of a missing connection, so it goes into the field that OpenWindow
    // shows when the test fails.
    popup.CheckInternetConnection = note;
    // Close and invite share the lowest row.
    Engine::UI::Button* invite = PopupTemplates::AddLabelledButton(
        root, popup, "Invite", "Window.Invite",
        [](UIBaseWindow& window) { As<UIAskLivesPopup>(window).ClickOnInviteButton(); }, kSheet);
    DressPickerButton(*invite);
    // The row ends at 50 + 140 = 190, and each button gives up 14 of the gap of 28.
    constexpr float top = kPickerMargin + kPickerButton, half = kPickerGap / 2;
    // Replaces the full-width place given by BuildPicker. In a window 940 wide, close spans 50 to
    // 456 and invite 484 to 890, so both are 406 wide.
    PopupTemplates::Place(close->transform(), {0, 0}, {0.5f, 0}, {kPickerMargin, kPickerMargin},
                          {-half, top});
    PopupTemplates::Place(invite->transform(), {0.5f, 0}, {1, 0}, {half, kPickerMargin},
                          {-kPickerMargin, top});
}

void UISendLivesPopup::BuildTemplate(Engine::GameObject& root, UISendLivesPopup& popup) {
    Engine::GameObject* note = nullptr;
    // Nothing shares the lowest row here, so the returned close button keeps its full width and
    // the result is not needed.
    BuildPicker(
        root, popup,
        {"SendLivesPopup.Title", "SendLivesPopup.Description", "Send", "Window.Send", "NoConnection",
         "Window.NoConnection"},
        [](UIBaseWindow& window) { As<UISendLivesPopup>(window).SendLives(); },
        [](UIBaseWindow& window) { As<UISendLivesPopup>(window).CheckAll(); },
        [](UIBaseWindow& window) { As<UISendLivesPopup>(window).Close(); }, note);
    popup.CheckInternetConnection = note;
}
