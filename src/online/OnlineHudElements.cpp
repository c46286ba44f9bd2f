#include "online/OnlineHudElements.h"

#include "core/Core.h"
#include "core/GameController.h"
#include "core/content/CommonSprites.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "online/UISocialPopups.h"
#include "ui/UIGameController.h"

namespace {

using FA = FacebookActions;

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
    const bool shown = progress && progress->canShowFacebookButton && !progress->EverLoginToFacebook &&
                       !FA::IsFacebookLoggedIn();
    gameObject().SetActive(shown);
    if (shown && icon && !iconName.empty() &&
        HasCommonSprite(UILocationFacebookButton::kIconFolder, iconName))
        icon->SetSprite(iconName);
}

void UILocationFacebookButton::ClickOnFBButton() {
    UIGameController* hud = UIGameController::Instance();
    if (!hud || hud->IsOpeningByButton) return;
    hud->IsOpeningByButton = true;
    FA::ClearInternalFbCallBack();
    if (auto* popup = hud->GetWindow<UIMoreFriendsPopup>()) popup->OpenWindow();
}

void FbLoginButton::Awake() {
    _button = gameObject().GetComponentInChildren<Engine::UI::Button>(true);
    _image = gameObject().GetComponentInChildren<Engine::UI::Image>(true);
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
    FA::OnFbLogin().Unsubscribe(_loginSubscription);
    _loginSubscription = FA::OnFbLogin().Subscribe([self = Engine::Ref<FbLoginButton>(this)](bool success) {
        if (self) self->FbLoginCallBack(success);
    });
    _isSubscridedToFbCb = true;
    const GameController* game = Core::HasInstance() ? Core::Instance()->GameController() : nullptr;
    const double lifetime = game ? game->GameSettings().facebook_reminder_button_lifetime : 0;
    StartRoutine(DestroyAfter(lifetime, &gameObject()), "FbLoginButton.Lifetime");
}

void FbLoginButton::ClickButtonAction() {
    FA::LoginToFbWithInternetChecking(_rewardedType);
}

void FbLoginButton::FbLoginCallBack(bool success) {
    _isSubscridedToFbCb = false;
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
