/*
 * Keeps the HUD's login buttons and badges in step with the login state and the waiting messages.
 * Two of the buttons ask FacebookActions for a login and hear the result through OnFbLogin, hiding
 * after a success. The hearts badge gets its number from UINotificationsPanel, which Init hooks to
 * the message and request managers and Unsubscribe unhooks. Event handlers hold an Engine::Ref and
 * test it first, so one that outlives its component does nothing.
 */
#include "online/OnlineHudElements.h"

#include "core/Core.h"
#include "core/GameController.h"
#include "core/content/CommonSprites.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "online/MessagesManager.h"
#include "online/RequestsManager.h"
#include "online/UISocialPopups.h"
#include "ui/UIGameController.h"

namespace {

using FA = FacebookActions;

// Null before the core or its storage exists; CheckActive then keeps the button hidden.
const ProgressData* Progress() {
    StorageController* storage = Core::HasInstance() ? Core::Instance()->StorageController() : nullptr;
    return storage ? storage->Progress() : nullptr;
}

Engine::Routine DestroyAfter(double seconds, Engine::GameObject* object) {
    co_await Engine::WaitForSeconds(seconds);
    Engine::Destroy(object);
}

}  // namespace

void UILocationFacebookButton::CheckActive() {
    const ProgressData* progress = Progress();
    // One earlier login is enough to keep the button away: with EverLoginToFacebook set it stays
    // hidden even if the player is logged out now.
    const bool shown = progress && progress->canShowFacebookButton && !progress->EverLoginToFacebook &&
                       !FA::IsFacebookLoggedIn();
    gameObject().SetActive(shown);
    if (shown && icon && !iconName.empty() &&
        HasCommonSprite(UILocationFacebookButton::kIconFolder, iconName))
        icon->SetSprite(iconName);
}

void UILocationFacebookButton::ClickOnFBButton() {
    UIGameController* hud = UIGameController::Instance();
    // IsOpeningByButton is shared with the hearts badge, so a second press while a window is
    // opening is dropped.
    if (!hud || hud->IsOpeningByButton) return;
    hud->IsOpeningByButton = true;
    FA::ClearInternalFbCallBack();
    if (auto* popup = hud->GetWindow<UIMoreFriendsPopup>()) popup->OpenWindow();
}

void FbLoginButton::Awake() {
    _button = gameObject().GetComponentInChildren<Engine::UI::Button>(true);
    _image = gameObject().GetComponentInChildren<Engine::UI::Image>(true);
    // The HUD puts both parts on one child, so hiding them leaves this component's own object
    // active.
    for (Engine::Component* part :
         {static_cast<Engine::Component*>(_button.Get()), static_cast<Engine::Component*>(_image.Get())})
        if (part) {
            part->gameObject().SetActive(false);
            part->SetEnabled(false);
        }
    _reminderSubscription = FA::OnCallFbReminder().Subscribe([self = Engine::Ref<FbLoginButton>(this)] {
        if (self) self->ActivateButton();
    });
}

void FbLoginButton::ActivateButton() {
    for (Engine::Component* part :
         {static_cast<Engine::Component*>(_button.Get()), static_cast<Engine::Component*>(_image.Get())})
        if (part) {
            part->gameObject().SetActive(true);
            part->SetEnabled(true);
        }
    // Dropping the previous handler first keeps a single one when the reminder is raised twice.
    FA::OnFbLogin().Unsubscribe(_loginSubscription);
    _loginSubscription = FA::OnFbLogin().Subscribe([self = Engine::Ref<FbLoginButton>(this)](bool success) {
        if (self) self->FbLoginCallBack(success);
    });
    _isSubscridedToFbCb = true;
    const GameController* game = Core::HasInstance() ? Core::Instance()->GameController() : nullptr;
    const double lifetime = game ? game->GameSettings().facebook_reminder_button_lifetime : 0;
    // The whole object is destroyed, not hidden, so a later reminder no longer reaches this
    // button. Without a GameController the lifetime is 0.
    StartRoutine(DestroyAfter(lifetime, &gameObject()), "FbLoginButton.Lifetime");
}

void FbLoginButton::ClickButtonAction() {
    FA::LoginToFbWithInternetChecking(_rewardedType);
}

void FbLoginButton::FbLoginCallBack(bool success) {
    _isSubscridedToFbCb = false;
    // After a failed login the button stays for another try until its lifetime ends.
    if (success) gameObject().SetActive(false);
}

void FbLoginButton::OnDestroy() {
    FA::OnCallFbReminder().Unsubscribe(_reminderSubscription);
    if (_isSubscridedToFbCb) FA::OnFbLogin().Unsubscribe(_loginSubscription);
}

void FacebookLoginButton::Start() {
    if (FA::IsFacebookLoggedIn()) gameObject().SetActive(false);
}

void FacebookLoginButton::ClickOnFBButton() {
    if (FA::IsFacebookLoggedIn()) return;
    // Each press replaces the handler of the press before, so three failed tries still leave one.
    FA::OnFbLogin().Unsubscribe(_loginSubscription);
    _loginSubscription =
        FA::OnFbLogin().Subscribe([self = Engine::Ref<FacebookLoginButton>(this)](bool success) {
            if (self) self->DisableButton(success);
        });
    FA::LoginToFbWithInternetChecking(FA::FbLoginRewardedType::None);
}

void FacebookLoginButton::DisableButton(bool success) {
    if (success) gameObject().SetActive(false);
}

void FacebookLoginButton::OnDestroy() {
    FA::OnFbLogin().Unsubscribe(_loginSubscription);
}

void UIHeartsNotificationElement::UpdateElement(int count) {
    if (count <= 0) {
        gameObject().SetActive(false);
        return;
    }
    // A picture that already has a sprite is left alone, so later counts change only the number.
    if (first && first->sprite().empty()) first->SetSprite(firstName);
    if (second && second->sprite().empty()) second->SetSprite(secondName);
    gameObject().SetActive(true);
    if (heartsMessagesTextElement) heartsMessagesTextElement->SetText(std::to_string(count));
}

void UIHeartsNotificationElement::OnButtonClick() {
    UIGameController* hud = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
    if (!hud || hud->IsOpeningByButton) return;
    // Raised before the inbox opens and lowered again if no such window is found; otherwise the
    // next press would be dropped.
    hud->IsOpeningByButton = true;
    if (UIBaseWindow* inbox = hud->GetWindow(kInboxWindow))
        inbox->OpenWindow();
    else
        hud->IsOpeningByButton = false;
}

void UIChallengesProgressElement::Awake() {
    if (completedView) completedView->SetActive(false);
}

void UIChallengesProgressElement::UpdateElement(bool complete) {
    if (completedView) completedView->SetActive(complete);
    if (defaultView) defaultView->SetActive(!complete);
}

void UINotificationsPanel::Init() {
    MessagesManager* messages = Core::Instance()->MessagesManager();
    RequestsManager* requests = Core::Instance()->RequestsManager();
    const Engine::Ref<UINotificationsPanel> self(this);
    const auto count = [self](int value) {
        if (self) self->OnGotRequestsList(value);
    };
    _listening = this;
    if (messages) messages->UpdateMessagesCount = count;
    // Cleared even while logged in, because the early return below would otherwise leave an
    // earlier panel's callback in place.
    if (requests) requests->OnAddRequest = nullptr;
    if (FA::IsFacebookLoggedIn() || !requests) return;
    // Requests already waiting count at once: with two in the list the badge reads 2 before a new
    // one arrives.
    OnGotRequestsList(static_cast<int>(requests->requests.size()));
    requests->OnAddRequest = count;
}

void UINotificationsPanel::Unsubscribe() {
    // Each manager holds a single callback, so an old panel destroyed after a new one's Init would
    // otherwise cut the new one off.
    if (_listening != this) return;
    _listening = nullptr;
    // The core may be gone before the panel, and then there is nothing to unhook.
    if (!Core::HasInstance()) return;
    if (MessagesManager* messages = Core::Instance()->MessagesManager())
        messages->UpdateMessagesCount = nullptr;
    if (RequestsManager* requests = Core::Instance()->RequestsManager()) requests->OnAddRequest = nullptr;
}

void UINotificationsPanel::OnGotRequestsList(int count) {
    if (heartsNotificationElement) heartsNotificationElement->UpdateElement(count);
}

void UINotificationsPanel::UpdateHeartsNotifications(int count) {
    OnGotRequestsList(count);
}

void UINotificationsPanel::SetEnableChallengeElement(bool enable) {
    if (challengesNotificationElement) challengesNotificationElement->gameObject().SetActive(enable);
}
