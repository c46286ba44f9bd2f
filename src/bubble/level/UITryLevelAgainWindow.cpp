/*
 * Runs the window of a lost level, from taking the heart to retrying or leaving. OpenWindow
 * subscribes to the ad events and starts two routines: OfferCheck, which keeps showing or hiding
 * the video offer, and PigOpening, which unlocks retry once the pig has appeared. The ways out go
 * through CloseWindow, which undoes the subscriptions and stops the offer check. A watched video
 * is reported through the ads controller's events, not as a result of WatchVideo. isButtonClicked
 * holds off repeated retry taps and _isWatchAdsClicked repeated video taps.
 */
#include "bubble/level/UITryLevelAgainWindow.h"

#include "bubble/level/HUDController.h"
#include "bubble/level/LevelReports.h"
#include "bubble/level/SessionAssistant.h"
#include "bubble/level/UIBoosterElement.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/localization/Language.h"
#include "core/player_data/StorageController.h"
#include "core/utils/DateTimeUtils.h"
#include "core/utils/NetworkUtilities.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "store/UIBankLoadingWindow.h"
#include "store/UINoInternetConnectionForAdsPopup.h"
#include "store/UIPackBankPopup.h"
#include "ui/UIGameController.h"

namespace {

HUDController* Hud() {
    return HUDController::HasInstance() ? HUDController::Instance() : nullptr;
}

ProgressData* Progress() {
    StorageController* storage = Core::HasInstance() ? Core::Instance()->StorageController() : nullptr;
    return storage ? storage->Progress() : nullptr;
}

UIGameController* IslandWindows() {
    return UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
}

}  // namespace

bool UITryLevelAgainWindow::EndlessHearts() const {
    const ProgressData* progress = Progress();
    return progress && progress->dayBonus_IsEndlessHearts;
}

void UITryLevelAgainWindow::OpenWindow() {
    // Retry stays locked until PigOpening clears the flag after the pig's first animation.
    isButtonClicked = true;
    if (Core::HasInstance()) {
        Core* core = Core::Instance();
        if (!_adsController) _adsController = core->AdsController();
        if (!_storageController) _storageController = core->StorageController();
        if (!_gameController) _gameController = core->GameController();
        if (!_networkUtilities) _networkUtilities = core->NetworkUtilities();
    }
    if (_adsController) {
        // The handlers hold a Ref and test it, so an ad event that arrives after the window is
        // gone does nothing.
        const Engine::Ref<UITryLevelAgainWindow> self(this);
        successHandler_ =
            _adsController->OnWatchVideoSuccess.Subscribe([self](Norvanes::ADS::ClickSender sender) {
                if (self) self->Callback_ADS_WatchVideoSuccess(sender);
            });
        failHandler_ =
            _adsController->OnWatchVideoFailed.Subscribe([self](Norvanes::ADS::ClickSender sender) {
                if (self) self->Callback_ADS_WatchVideoFailed(sender);
            });
    }
    SetTitle();
    const bool endless = EndlessHearts();
    if (heartCircle) heartCircle->SetActive(!endless);
    if (livesLabel)
        livesLabel->SetText(
            Language::Get(endless ? "LosePopup.DescriptionInfinity" : "LosePopup.Description1", "UI"));
    // The check for a positive count keeps the heart count from being taken below zero: with 1
    // heart the window leaves 0, and with 0 nothing is subtracted.
    if (!endless && _gameController && _gameController->GetHearts() > 0) _gameController->TrySubstractHeart();
    UIPopupWindow::OpenWindow();
    // A second opening replaces the running check, so two loops never switch the offer side by
    // side.
    if (offerCheck.IsRunning()) StopRoutine(offerCheck);
    offerCheck = StartRoutine(OfferCheck());
    UpdateBoosterElements();
    StartRoutine(PigOpening());
}

void UITryLevelAgainWindow::SetTitle() {
    if (const SessionAssistant* session = SessionAssistant::Instance(); levelNum && session)
        levelNum->SetText(LevelTitle(*session, _gameController));
}

std::string UITryLevelAgainWindow::LevelTitle(const SessionAssistant& session, const GameController* game) {
    switch (session.type) {
        case AdvancedType::Drakkar:
        case AdvancedType::Market:
            return Engine::Text::Format(Language::Get("AnvancedGoalsPopup.Title", "UI"), session.levelNumber,
                                        game ? game->CurrentAdvancedLevelsCount : 0);
        case AdvancedType::Bandit:
            // Bandit levels are shown one higher than their stored number: levelNumber 4 reads as
            // 5 in the title.
            return Engine::Text::Format(Language::Get("PauseInBS.Title.Level", "UI"),
                                        session.levelNumber + 1);
        default:
            return Engine::Text::Format(Language::Get("PauseInBS.Title.Level", "UI"), session.levelNumber);
    }
}

bool UITryLevelAgainWindow::CanOfferVideo() const {
    // The offer needs the stored time to lie strictly before now, the ADS_isCanShow flag, a video
    // that is ready, and hearts that are not endless. Without progress data or an ads controller
    // it is refused.
    const ProgressData* progress = Progress();
    return progress && progress->ADS_TryLevelAgain_TimeToNextWatchReady < DateTimeUtils::GetCurrentTime() &&
           progress->ADS_isCanShow && _adsController && _adsController->IsReadyVideo(false) &&
           !EndlessHearts();
}

Engine::Routine UITryLevelAgainWindow::OfferCheck() {
    // The loop has no end of its own; CloseWindow stops it through the offerCheck handle. The
    // first pass runs before any wait, so the offer is set up without a delay of
    // kOfferCheckSeconds.
    while (true) {
        if (_objectHeartAndButton) _objectHeartAndButton->SetActive(CanOfferVideo());
        co_await Engine::WaitForSeconds(kOfferCheckSeconds);
    }
}

float UITryLevelAgainWindow::PigAnimation(const std::string& name, bool loop) const {
    Engine::SkeletonAnimation* pig = pigAnimation.Get();
    // Without a usable pig the length is 0, so callers that wait for the animation go on without a
    // pause for it.
    if (!pig || !pig->valid()) return 0;
    pig->animationState().SetAnimation(kPigTrack, name, loop);
    const Engine::SkeletalAnimation* animation = pig->skeletonData()->FindAnimation(name);
    return animation ? animation->duration : 0;
}

Engine::Routine UITryLevelAgainWindow::PigOpening() {
    co_await Engine::WaitForSeconds(kPigDelaySeconds);
    if (pigAnimation) pigAnimation->gameObject().SetActive(true);
    // The call starts the appear animation and hands its length to the wait, so the pointing loop
    // begins when the pig has finished appearing.
    co_await Engine::WaitForSeconds(PigAnimation(pigAnimationsNames[0], false));
    // The choice is made once, here. A video that becomes ready later shows its button through
    // OfferCheck, but the pig keeps pointing at retry.
    PigAnimation(CanOfferVideo() ? pigAnimationsNames[1] : pigAnimationsNames[3], true);
    isButtonClicked = false;
}

void UITryLevelAgainWindow::ButtonRetryAction() {
    if (isButtonClicked) return;
    // Set before anything else, so a second tap can't retry or quit the session twice.
    isButtonClicked = true;
    SessionAssistant* session = SessionAssistant::Instance();
    if (!session) return;
    session->failNumber = 0;
    // The heart for the lost attempt went when the window opened, so this asks whether one is left
    // for the next. A player who came with 1 heart has 0 now and goes to the island, unless a
    // video has added one.
    if (!EndlessHearts() && _gameController && _gameController->GetHearts() <= 0) {
        session->EndSession();
        session->QuitLostLevel();
        CloseWindow();
        return;
    }
    session->RetrySession();
    CloseWindow();
    if (HUDController* hud = Hud()) {
        hud->ShowTopPanel(true);
        hud->ShowHeader(false);
    }
}

void UITryLevelAgainWindow::CloseWindowByButton() {
    if (SessionAssistant* session = SessionAssistant::Instance()) {
        session->EndSession();
        session->QuitLostLevel();
    }
    CloseWindow();
}

void UITryLevelAgainWindow::CloseWindow() {
    if (_adsController) {
        // The subscriptions end here because the window's handlers must not answer ad events once
        // it is closing.
        _adsController->OnWatchVideoSuccess.Unsubscribe(successHandler_);
        _adsController->OnWatchVideoFailed.Unsubscribe(failHandler_);
    }
    if (offerCheck.IsRunning()) StopRoutine(offerCheck);
    if (_gameController) _gameController->ClearSelectedBoosters();
    // Destruction waits for the closing to finish, and the Ref covers the case that the window has
    // already gone by then.
    const Engine::Ref<UITryLevelAgainWindow> self(this);
    UIPopupWindow::CloseWindow([self] {
        if (self) self->DestroyWindow();
    });
    // The pig hides on Core: the window goes meanwhile.
    const float hide = PigAnimation(pigAnimationsNames[4], false);
    // The lambda captures nothing and takes the pig and the seconds as parameters. A coroutine
    // keeps its parameters in its own frame, whereas captures would be lost with the temporary
    // lambda at the first wait.
    if (Core::HasInstance() && pigAnimation)
        Core::Instance()->StartRoutine(
            [](Engine::Ref<Engine::SkeletonAnimation> pig, float seconds) -> Engine::Routine {
                co_await Engine::WaitForSeconds(seconds);
                if (pig) pig->gameObject().SetActive(false);
            }(pigAnimation, hide));
}

void UITryLevelAgainWindow::UpdateBoosterElements() {
    for (const auto& element : boosterElements)
        if (element) element->UpdateElement();
}

void UITryLevelAgainWindow::OnBoosterButtonClick(BoosterType type) {
    if (!_gameController || _gameController->IsBoosterLocked(type)) return;
    // With none owned there is nothing to select, so the bank opens instead and the selection
    // stays unchanged.
    if (_gameController->GetBoosterCount(type) <= 0) {
        ShowBankPopup(type);
        return;
    }
    if (_gameController->IsBoosterSelected(type))
        _gameController->DeselectBooster(type);
    else
        _gameController->SelectBooster(type);
    UpdateBoosterElements();
}

void UITryLevelAgainWindow::ShowBankPopup(BoosterType) {
    HUDController* hud = Hud();
    if (!hud || !hud->bankPopup) return;
    // The booster elements are refreshed when the bank calls back, so that counts changed there
    // show in this window.
    const Engine::Ref<UITryLevelAgainWindow> self(this);
    hud->bankPopup->OpenWindow([self] {
        if (self) self->UpdateBoosterElements();
    });
}

void UITryLevelAgainWindow::WatchVideo() {
    if (_isWatchAdsClicked || !_networkUtilities) return;
    // Blocks further taps while the connection check or the video is pending. Each path that ends
    // without a video has to clear it again, or the button would stay dead; after ShowVideo the
    // two callbacks do so.
    _isWatchAdsClicked = true;
    if (UIGameController* island = IslandWindows())
        if (auto* loading = island->GetWindow<UIBankLoadingWindow>()) loading->OpenWindow();
    const Engine::Ref<UITryLevelAgainWindow> self(this);
    _networkUtilities->CheckInternetConnection([self](bool online) {
        // The loading window is closed before self is tested, so it doesn't stay open when this
        // window has gone during the check.
        if (UIGameController* island = IslandWindows())
            if (auto* loading = island->GetWindow<UIBankLoadingWindow>()) loading->CloseWindow();
        if (!self) return;
        if (!online) {
            if (HUDController* hud = Hud())
                if (auto* popup = hud->GetWindow<UINoInternetConnectionForAdsPopup>()) popup->OpenWindow();
            self->_isWatchAdsClicked = false;
            return;
        }
        if (!self->_adsController) {
            self->_isWatchAdsClicked = false;
            return;
        }
        Core::Instance()->IsWatchADS_TryLevelAgain = true;
        self->_adsController->ShowVideo(Norvanes::ADS::ClickSender::LoseLevel,
                                        self->_adsController->CurrentPlacement());
    });
}

void UITryLevelAgainWindow::Callback_ADS_WatchVideoSuccess(Norvanes::ADS::ClickSender sender) {
    // The event carries the place that asked for the video, and rewards for other places must not
    // give a heart here.
    if (sender != Norvanes::ADS::ClickSender::LoseLevel) return;
    _isWatchAdsClicked = false;
    // Hidden at once instead of at the next OfferCheck pass; the new ready time set below then
    // keeps it hidden.
    if (_objectHeartAndButton) _objectHeartAndButton->SetActive(false);
    if (_gameController) _gameController->AddHearts(1);
    // The happy animation plays once, then a routine on Core turns the pig to the replay button.
    // That routine gets the next animation's name as a copy, so it doesn't depend on the window's
    // array.
    const float happy = PigAnimation(pigAnimationsNames[2], false);
    if (Core::HasInstance() && pigAnimation)
        Core::Instance()->StartRoutine([](Engine::Ref<Engine::SkeletonAnimation> pig, float seconds,
                                          std::string next) -> Engine::Routine {
            co_await Engine::WaitForSeconds(seconds);
            if (pig && pig->valid()) pig->animationState().SetAnimation(kPigTrack, next, true);
        }(pigAnimation, happy, pigAnimationsNames[3]));
    // With DELAY_BETWEEN_ADS at 3600, a video watched at time 10000 can be offered again once the
    // clock has passed 13600.
    if (ProgressData* progress = Progress())
        progress->ADS_TryLevelAgain_TimeToNextWatchReady =
            DateTimeUtils::GetCurrentTime() + DELAY_BETWEEN_ADS;
    // Saving comes after the heart and the next ready time are set, so both changes are in place
    // when it runs.
    if (_storageController) _storageController->SaveAll();
    if (Core::HasInstance()) {
        if (auto* analytics = LevelReports::Analytics())
            analytics->RewardedVideoWatched("Hearts", 1, "LoseLevel");
        Core::Instance()->IsWatchADS_TryLevelAgain = false;
    }
}

void UITryLevelAgainWindow::Callback_ADS_WatchVideoFailed(Norvanes::ADS::ClickSender sender) {
    if (sender != Norvanes::ADS::ClickSender::LoseLevel) return;
    // A failed video gives no heart and leaves the ready time alone, so the player can try again
    // straight away.
    _isWatchAdsClicked = false;
    if (Core::HasInstance()) Core::Instance()->IsWatchADS_TryLevelAgain = false;
}

void UITryLevelAgainWindow::DestroyWindow() {
    if (HUDController* hud = Hud()) hud->DestroyWindow<UITryLevelAgainWindow>();
}
