/*
 * Runs an island button that offers a rewarded video, keeps it over a world point and starts a new
 * wait after a granted video. Init comes first, as it fetches the services and subscribes to the
 * video events; CheckShow then starts the routine that decides on visibility, while LateUpdate
 * keeps the position. A click leads through the internet check to the ads controller, whose
 * success or failure event ends it. _isClicked spans that whole path and blocks further clicks.
 */
#include "economy/UIAdvertismentButton.h"

#include "core/Core.h"
#include "core/interfaces/IIslandScene.h"
#include "core/player_data/StorageController.h"
#include "core/utils/DateTimeUtils.h"
#include "core/utils/NetworkUtilities.h"
#include "economy/UIThanxForWatching.h"
#include "economy/WorldPin.h"
#include "engine/Log.h"
#include "store/UIBankLoadingWindow.h"
#include "store/UINoInternetConnectionForAdsPopup.h"
#include "ui/UIGameController.h"

void UIAdvertismentButton::Init() {
    // A second pass would subscribe again, and one video would then be handled twice.
    if (_isInit) return;
    _isInit = true;
    offset = {-1, 4, 0};
    Core* core = Core::Instance();
    _storageController = core->StorageController();
    _adsController = core->AdsController();
    _networkUtilities = core->NetworkUtilities();
    if (_adsController) {
        // The handlers hold a Ref and test it, so an event arriving once the button is gone is
        // dropped.
        const Engine::Ref<UIAdvertismentButton> self(this);
        _success = _adsController->OnWatchVideoSuccess.Subscribe([self](Norvanes::ADS::ClickSender sender) {
            if (self) self->Callback_ADS_WatchVideoSuccess(sender);
        });
        _failed = _adsController->OnWatchVideoFailed.Subscribe([self](Norvanes::ADS::ClickSender sender) {
            if (self) self->Callback_ADS_WatchVideoFailed(sender);
        });
    }
    Engine::Debug::Log("[x] UIAdvertismentButton >> Int()");
}

void UIAdvertismentButton::OnDestroy() {
    // Unsubscribes only while Core still has the very controller subscribed to; otherwise the
    // stored pointer may no longer be valid.
    if (!_adsController || !Core::HasInstance() || Core::Instance()->AdsController() != _adsController)
        return;
    _adsController->OnWatchVideoSuccess.Unsubscribe(_success);
    _adsController->OnWatchVideoFailed.Unsubscribe(_failed);
}

void UIAdvertismentButton::CheckShow() {
    // Must be stopped on the host that started it, so this precedes the new lookup; otherwise two
    // loops could run side by side.
    if (Engine::Component* host = _routineHost.Get()) host->StopRoutine(_visibility);
    const IIslandScene* island = Core::Instance()->Service<IIslandScene>();
    // The island root hosts the loop, not the button's own object, which Show(false) deactivates.
    // Without an island no routine starts.
    _routineHost = island ? island->Root() : nullptr;
    if (Engine::Component* host = _routineHost.Get())
        _visibility = host->StartRoutine(Visibility(), "UIAdvertismentButton.CheckShow", this);
    Engine::Debug::Log("[x] UIAdvertismentButton >> CheckShow()");
}

Engine::Routine UIAdvertismentButton::Visibility() {
    while (true) {
        co_await Engine::WaitForSeconds(kCheckSeconds);
        // Looked up anew on every pass, so the loop keeps no pointer to an island that may have
        // gone; no island counts as no quest run.
        const IIslandScene* island = Core::Instance()->Service<IIslandScene>();
        Show(IsCanShowAdsButton() && !(island && island->IsQuestRun()));
    }
}

// The comparison is strict: with a ready time of 5000 the button is refused at 5000 and allowed at
// 5001. Before Init the controllers are null and the answer is false.
bool UIAdvertismentButton::IsCanShowAdsButton() const {
    const ProgressData* progress = _storageController ? _storageController->Progress() : nullptr;
    return progress && progress->ADS_TimeToNextWatchReady < DateTimeUtils::GetCurrentTime() &&
           progress->ADS_isCanShow && _adsController && _adsController->IsReadyVideo(false);
}

void UIAdvertismentButton::Show(bool show) {
    // Without its point on the island it would float anywhere: then it stays hidden.
    show = show && islandCamera && _positionOfWorldObject && _rectCanvasLocation;
    Engine::GameObject* self = _rectThis ? _rectThis.Get() : &gameObject();
    self->SetActive(show);
    // Placed at once instead of waiting for the next LateUpdate, so it does not appear at its old
    // spot first.
    if (show) Pin();
}

void UIAdvertismentButton::LateUpdate() {
    Pin();
}

void UIAdvertismentButton::Pin() {
    const Engine::Camera* camera = islandCamera.Get();
    if (!camera || !_positionOfWorldObject || !_rectCanvasLocation) return;
    Engine::Transform& self = _rectThis ? _rectThis->transform() : transform();
    // The offset is added in world space, before projection: a point at (10, 0, 5) is pinned as
    // (9, 4, 5).
    WorldPin::Place(*camera, _positionOfWorldObject->transform().position() + offset,
                    _rectCanvasLocation->transform(), self, _viewportPosition, _worldObject_ScreenPosition);
}

void UIAdvertismentButton::OnButtonClick_Watch() {
    // Before Init there are no network utilities, so a click is ignored.
    if (_isClicked || !_networkUtilities) return;
    _isClicked = true;
    UIGameController* hud = UIGameController::Instance();
    if (!_noInternetPopup && hud) _noInternetPopup = hud->GetWindow<UINoInternetConnectionForAdsPopup>();
    if (auto* loading = hud ? hud->GetWindow<UIBankLoadingWindow>() : nullptr) loading->OpenWindow();
    const Engine::Ref<UIAdvertismentButton> self(this);
    _networkUtilities->CheckInternetConnection([self](bool online) {
        // The answer may come later, so the windows are fetched again, and the loading window is
        // closed before the test of self: it must go even if the button no longer exists.
        UIGameController* windows = UIGameController::Instance();
        if (auto* loading = windows ? windows->GetWindow<UIBankLoadingWindow>() : nullptr)
            loading->CloseWindow();
        if (!self) return;
        if (!online) {
            // Offline no video starts and no ad event follows, so the click is released here.
            // Online the flag stays set for the video callbacks to clear.
            self->_isClicked = false;
            if (auto* popup = self->_noInternetPopup.Get()) popup->OpenWindow();
            return;
        }
        if (self->_adsController)
            self->_adsController->ShowVideo(Norvanes::ADS::ClickSender::CrowTower,
                                            self->_adsController->CurrentPlacement());
        if (windows) windows->ShowHUD();
        self->Show(false);
    });
}

void UIAdvertismentButton::Callback_ADS_WatchVideoSuccess(Norvanes::ADS::ClickSender clickSender) {
    Engine::Debug::Log("[x] UIAdvertismentButton >> Callback_ADS_WatchVideoSuccess | clickSender = " +
                       ToString(clickSender));
    // The event carries the sender of the click; videos started from elsewhere must not release
    // this button or start its wait.
    if (clickSender != Norvanes::ADS::ClickSender::CrowTower) return;
    _isClicked = false;
    if (UIGameController* hud = UIGameController::Instance())
        if (auto* window = hud->GetWindow<UIThanxForWatching>()) window->OpenWindow(clickSender);
    // At time 10000 this stores 13600, and because of the strict comparison the button can return
    // from 13601 on.
    _storageController->Progress()->ADS_TimeToNextWatchReady =
        DateTimeUtils::GetCurrentTime() + DELAY_BETWEEN_ADS;
    // Comes after the new time is written, so that the save includes it.
    _storageController->SaveAll();
    Engine::Debug::Log("[x] UIAdvertismentButton >> Callback_ADS_WatchVideoSuccess - DONE !");
}

// The ready time is left alone, so a failed video costs no wait and the button can be clicked
// again.
void UIAdvertismentButton::Callback_ADS_WatchVideoFailed(Norvanes::ADS::ClickSender clickSender) {
    if (clickSender == Norvanes::ADS::ClickSender::CrowTower) _isClicked = false;
}
