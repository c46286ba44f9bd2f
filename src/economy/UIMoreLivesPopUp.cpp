/*
 * Builds and runs the popup that offers hearts for coins, for a rewarded video or from friends.
 * Opening it caches the services, subscribes to heart and video events, starts the repeating video
 * check on the island root and reads the refill price; closing undoes the subscriptions and stops
 * the check. Heart changes lead to RefreshHearts, which shows or hides the countdown and the
 * refill button. A refill that can't be paid leads to the bank, which opens this popup again
 * afterwards with the same listener.
 */
#include "economy/UIMoreLivesPopUp.h"

#include <algorithm>
#include <utility>

#include "analytics/LevelAnalytics.h"
#include "core/Core.h"
#include "core/GameController.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/interfaces/IIslandScene.h"
#include "core/player_data/StorageController.h"
#include "core/utils/DateTimeUtils.h"
#include "core/utils/NetworkUtilities.h"
#include "economy/RestoreLivesBalance_SO.h"
#include "economy/UILivesFullPopup.h"
#include "engine/Text.h"
#include "online/UIEndlessLivesPopup.h"
#include "store/IapController.h"
#include "store/UIBankLoadingWindow.h"
#include "store/UINoInternetConnectionForAdsPopup.h"
#include "store/UIPackBankPopup.h"
#include "ui/HudParts.h"
#include "ui/IslandWindows.h"
#include "ui/PopupTemplates.h"
#include "ui/UIGameController.h"
#include "ui/WindowFrame.h"

namespace {

// Rows are measured from the top and the close button from the bottom, so this height keeps them
// apart: the friends' row ends at 880, while the button's upper edge lies at 1300 - 170 = 1130.
// Below 1050 the two would overlap.
constexpr float kHeight = 1300;

ProgressData& Progress() {
    return *Core::Instance()->StorageController()->Progress();
}

// Null while no HUD instance exists. Each caller checks for that, and the delayed callbacks ask
// again instead of keeping the pointer, since the HUD may have changed by the time they run.
UIGameController* Hud() {
    return UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
}

// Both distances run downwards from the window's top edge, hence the minus signs: 430 and 560 make
// a row 130 high that starts 430 below the top.
Engine::GameObject* Row(Engine::GameObject& root, const char* name, float top, float bottom) {
    Engine::GameObject* row = Engine::GameObject::Create(name, &root.transform());
    PopupTemplates::Place(row->transform(), {0, 1}, {1, 1}, {WindowFrame::kSide, -bottom},
                          {-WindowFrame::kSide, -top});
    return row;
}

}  // namespace

void UIMoreLivesPopUp::BuildTemplate(Engine::GameObject& root, UIMoreLivesPopUp& popup) {
    WindowFrame::Frame(root, kWindowName, kHeight);
    WindowFrame::Title(root, "MoreLivesPopup.Title");
    WindowFrame::Band(root, "Description", "MoreLivesPopup.Description", WindowFrame::kUnderTitle, 300);

    // The time to the next heart, after its label.
    popup._timerDescriptionText =
        &WindowFrame::Band(root, "TimerDescription", "MoreLivesPopup.NextHeart", 320, 400, 0, 0.62f)
             ->gameObject();
    popup._timerText = WindowFrame::Band(root, "Timer", "", 320, 400, 0.64f, 1);
    popup._timerText->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
    popup._timerDescriptionText->GetComponent<Engine::UI::Text>()->SetAlignment(
        Engine::UI::TextAnchor::MiddleRight);
    // Disabled in the template; RefreshHearts starts it once the popup opens with hearts missing.
    popup._timerUpdater = root.AddComponent<UIUpdater>();
    popup._timerUpdater->SetEnabled(false);

    // The refill: its words and its price in coins.
    Engine::GameObject* refillRow = Row(root, "RefillRow", 430, 560);
    // The button handlers receive the base type; the downcast holds because the window passed here
    // is this very popup.
    Engine::UI::Button* refill = PopupTemplates::AddLabelledButton(
        *refillRow, popup, "Refill", "MoreLivesPopup.Refill",
        [](UIBaseWindow& window) { static_cast<UIMoreLivesPopUp&>(window).BuyMoreButtonAction(); });
    PopupTemplates::Fill(refill->transform());
    PopupTemplates::DressRow(refill->gameObject());
    Engine::Transform& words = *refill->transform().Find("Text");
    PopupTemplates::Place(words, {0, 0}, {0.6f, 1});
    words.gameObject().GetComponent<Engine::UI::Text>()->SetAlignment(Engine::UI::TextAnchor::MiddleRight);
    Engine::GameObject* coin = Engine::GameObject::Create("CoinIcon", &refill->transform());
    // The price right after the words, its coin after it.
    PopupTemplates::Place(coin->transform(), {0.62f, 0.15f}, {0.62f, 0.85f}, {95, 0}, {185, 0});
    PopupTemplates::AddPanel(*coin, HudParts::kCoinsIcon)->SetRaycastTarget(false);
    popup._coinsText = PopupTemplates::Style(*PopupTemplates::AddLabel(refill->gameObject(), "Price"),
                                             WindowFrame::kTextFont, Engine::UI::TextAnchor::MiddleLeft);
    // Price and coin share the anchor at 0.62 of the button's width: the price takes offsets 0 to
    // 90 and the coin 95 to 185, so the price has 90 units before it reaches the icon.
    PopupTemplates::Place(popup._coinsText->transform(), {0.62f, 0}, {0.62f, 1}, {0, 0}, {90, 0});
    popup._buyButton = &refill->gameObject();

    // The video offer: one heart for a video.
    Engine::GameObject* video = Row(root, "VideoOffer", 590, 720);
    Engine::GameObject* heart = Engine::GameObject::Create("Heart", &video->transform());
    PopupTemplates::Place(heart->transform(), {0, 0.1f}, {0, 0.9f}, {0, 0}, {104, 0});
    PopupTemplates::AddPanel(*heart, HudParts::kHeartsIcon)->SetRaycastTarget(false);
    Engine::UI::Button* watch = PopupTemplates::AddLabelledButton(
        *video, popup, "Video", "MoreLivesPopup.Video",
        [](UIBaseWindow& window) { static_cast<UIMoreLivesPopUp&>(window).OnButtonClick_WatchVideo(); });
    PopupTemplates::Place(watch->transform(), {0, 0}, {1, 1}, {130, 0}, {0, 0});
    PopupTemplates::DressRow(watch->gameObject());
    popup._objectHeartAndButton = video;
    // Hidden until VideoCheck finds that a video can be offered.
    video->SetActive(false);

    // The friends: send lives, ask for lives.
    Engine::GameObject* friends = Row(root, "Friends", 750, 880);
    Engine::UI::Button* gift = PopupTemplates::AddLabelledButton(
        *friends, popup, "Gift", "LivesPopup.Gift",
        [](UIBaseWindow& window) { static_cast<UIMoreLivesPopUp&>(window).SendLives(); });
    PopupTemplates::Place(gift->transform(), {0, 0}, {0.48f, 1});
    PopupTemplates::DressRow(gift->gameObject());
    Engine::UI::Button* ask = PopupTemplates::AddLabelledButton(
        *friends, popup, "Ask", "LivesPopup.Ask",
        [](UIBaseWindow& window) { static_cast<UIMoreLivesPopUp&>(window).AskForLives(); });
    PopupTemplates::Place(ask->transform(), {0.52f, 0}, {1, 1});
    PopupTemplates::DressRow(ask->gameObject());

    Engine::UI::Button* close = PopupTemplates::AddCloseButton(
        root, popup, [](UIBaseWindow& window) { static_cast<UIMoreLivesPopUp&>(window).CloseByButton(); });
    PopupTemplates::Place(close->transform(), {0.5f, 0}, {0.5f, 0}, {-200, 60}, {200, 170});
    PopupTemplates::DressRow(close->gameObject());
}

// Negative time counts as zero, so an overdue heart shows 00:00. For 125 seconds the minutes are
// 125 / 60 = 2 and the rest is 5, giving 02:05.
std::string UIMoreLivesPopUp::TimerText(int seconds) {
    const int left = std::max(seconds, 0);
    return Engine::Text::Format("{0:00}:{1:00}", left / 60 % 60, left % 60);
}

void UIMoreLivesPopUp::OpenWindow() {
    UILivesPopup::OpenWindow();
    Core* core = Core::Instance();
    if (!_adsController) _adsController = core->AdsController();
    if (!_gameController) _gameController = core->GameController();
    if (!_storageController) _storageController = core->StorageController();
    if (!_newNetworkUtilities) _newNetworkUtilities = core->NetworkUtilities();
    const Engine::Ref<UIMoreLivesPopUp> self(this);
    // A non-zero handle means the subscription still stands, so opening again without a close
    // doesn't add a second one. Close sets the handles back to 0, which lets the next opening
    // subscribe afresh.
    if (!_heartsChanged)
        _heartsChanged = _gameController->HeartsChanged.Subscribe([self](const ValueChangedArgs<int>&) {
            if (self) self->RefreshHearts();
        });
    // The success handle stands for both video subscriptions: they are made together here and
    // dropped together in Close.
    if (_adsController && !_videoSuccess) {
        _videoSuccess =
            _adsController->OnWatchVideoSuccess.Subscribe([self](Norvanes::ADS::ClickSender sender) {
                if (self) self->OnVideoSuccess(sender);
            });
        _videoFailed =
            _adsController->OnWatchVideoFailed.Subscribe([self](Norvanes::ADS::ClickSender sender) {
                if (self) self->OnVideoFailed(sender);
            });
    }
    // Stops the check of an earlier opening on the host it was started on, before the host is
    // looked up again; otherwise two loops could run at once.
    if (Engine::Component* host = _checkHost.Get()) host->StopRoutine(_videoCheck);
    const IIslandScene* island = core->Service<IIslandScene>();
    _checkHost = island ? island->Root() : nullptr;
    if (Engine::Component* host = _checkHost.Get())
        _videoCheck = host->StartRoutine(VideoCheck(), "UIMoreLivesPopUp.VideoCheck", this);

    AssetBundlesLoader* bundles = core->AssetBundlesLoader();
    const auto balance = bundles && bundles->IsAssetBundleLoaded("settings")
                             ? bundles->Get_RestoreLivesBalance("BalanceSettings", "RestoreLives_Balance")
                             : nullptr;
    // Without the loaded settings bundle or its balance the default price applies. The value is
    // kept because BuyMoreButtonAction charges this same number, so the label and the payment
    // agree.
    _heartPrice = balance ? balance->Get_Reward() : kDefaultPrice;
    if (_coinsText) _coinsText->SetText(std::to_string(_heartPrice));
    RefreshHearts();
}

// Runs at opening and on each heart change. Full hearts leave nothing to wait for or refill, so
// the timer, its caption and the refill button go; the friends' row isn't touched, and the video
// row belongs to VideoCheck.
void UIMoreLivesPopUp::RefreshHearts() {
    const bool full = _gameController->IsHeartsLimitReached();
    for (Engine::GameObject* part :
         {_timerText ? &_timerText->gameObject() : nullptr, _timerDescriptionText.Get(), _buyButton.Get()})
        if (part) part->SetActive(!full);
    UIUpdater* updater = _timerUpdater.Get();
    if (!updater) return;
    if (full) {
        updater->StopUpdater();
        return;
    }
    const Engine::Ref<UIMoreLivesPopUp> self(this);
    const auto tick = [self] {
        if (self && self->_timerText)
            self->_timerText->SetText(TimerText(self->_gameController->GetHeartRecoveryTimeLeft()));
    };
    // Fills in the text at once, so the label doesn't wait for the updater's first call.
    tick();
    updater->StartUpdater(tick, 0);
}

bool UIMoreLivesPopUp::CanOfferVideo() const {
    const ProgressData& progress = Progress();
    // The stored time must already have passed: with 1000 stored, the offer returns at 1001. The
    // ads controller is asked for a ready video only when the other conditions hold.
    return progress.ADS_HeartsPopup_TimeToNextWatchReady < DateTimeUtils::GetCurrentTime() &&
           progress.ADS_isCanShow && _adsController && _adsController->IsReadyVideo(false);
}

// Has no end of its own; Close or the next OpenWindow stops it. It checks before it waits, so the
// row is set at the start of the loop and not one interval later.
Engine::Routine UIMoreLivesPopUp::VideoCheck() {
    while (true) {
        if (_objectHeartAndButton) _objectHeartAndButton->SetActive(CanOfferVideo());
        co_await Engine::WaitForSeconds(kVideoCheckSeconds);
    }
}

void UIMoreLivesPopUp::BuyMoreButtonAction() {
    // Kept outside the block so that the deferred save ends before any window closes or opens.
    bool paid = false;
    {
        // The payment, the hearts and the save reach the file together.
        const StorageController::DeferredSave save(*_storageController);
        paid = _gameController->TrySpendCoins(_heartPrice, "lives");
        if (paid) {
            if (auto* analytics = Core::Instance()->Service<Norvanes::Analytics::LevelAnalytics>())
                analytics->LivesRefillBought(*_gameController, _heartPrice);
            _gameController->RefillHearts();
            _storageController->SaveAll();
        }
    }
    if (paid) {
        UIPopupWindow::CloseWindow(PopupCallbackParameters{PopupCallbackType::Accepted, {}});
        return;
    }
    // The bank must come before the close: OpenBank copies the listener, and Close clears it.
    OpenBank();
    CloseWindow();
}

void UIMoreLivesPopUp::OpenBank() {
    UIGameController* hud = Hud();
    auto* bank = hud ? hud->GetWindow<UIPackBankPopup>() : nullptr;
    if (!bank) return;
    // The listener goes to the popup that opens after the bank.
    bank->OpenWindow([listener = _callback] {
        UIGameController* windows = Hud();
        if (!windows) return;
        // Endless hearts may be active by now, and then their popup takes the place of this one.
        if (Progress().dayBonus_IsEndlessHearts) {
            if (auto* endless = windows->GetWindow<UIEndlessLivesPopup>()) endless->OpenWindow();
        } else if (auto* again = windows->GetWindow<UIMoreLivesPopUp>()) {
            again->OpenPopup(listener);
        }
    });
    Core::Instance()->IapController()->CurrentSourceTypeID = "lives";
}

void UIMoreLivesPopUp::OnButtonClick_WatchVideo() {
    // One press at a time: the flag stays set through the connection check and the video, and the
    // success or failure event for this popup clears it.
    if (_isWatchAdsClicked || !_newNetworkUtilities) return;
    _isWatchAdsClicked = true;
    UIGameController* hud = Hud();
    if (!_noInternetConnectionForAdsPopup && hud)
        _noInternetConnectionForAdsPopup = hud->GetWindow<UINoInternetConnectionForAdsPopup>();
    if (auto* loading = hud ? hud->GetWindow<UIBankLoadingWindow>() : nullptr) loading->OpenWindow();
    const Engine::Ref<UIMoreLivesPopUp> self(this);
    _newNetworkUtilities->CheckInternetConnection([self](bool online) {
        // The loading window closes before the popup is tested, so it goes away even if the popup
        // was destroyed during the check.
        if (UIGameController* windows = Hud())
            if (auto* loading = windows->GetWindow<UIBankLoadingWindow>()) loading->CloseWindow();
        if (!self) return;
        if (!online) {
            // The video button stays inert for the rest of this opening.
            if (auto* popup = self->_noInternetConnectionForAdsPopup.Get()) popup->OpenWindow();
            return;
        }
        if (!self->_adsController) return;
        self->_adsController->ShowVideo(Norvanes::ADS::ClickSender::MoreLives,
                                        self->_adsController->CurrentPlacement());
    });
}

void UIMoreLivesPopUp::OnVideoSuccess(Norvanes::ADS::ClickSender sender) {
    // The event also carries videos started from other places; only those started here give a
    // heart.
    if (sender != Norvanes::ADS::ClickSender::MoreLives) return;
    _isWatchAdsClicked = false;
    if (_objectHeartAndButton) _objectHeartAndButton->SetActive(false);
    {
        // The heart and the time of the next offer are saved together, so a stored heart can't
        // come without its delay.
        const StorageController::DeferredSave save(*_storageController);
        _gameController->AddHearts(1);
        Progress().ADS_HeartsPopup_TimeToNextWatchReady = DateTimeUtils::GetCurrentTime() + DELAY_BETWEEN_ADS;
        _storageController->SaveAll();
    }
    if (auto* analytics = Core::Instance()->Service<Norvanes::Analytics::LevelAnalytics>())
        analytics->RewardedVideoWatched("Hearts", 1, ToString(sender));
    // With a limit of 5, going from 3 to 4 hearts leaves the popup open, while going from 4 to 5
    // continues to the close and the popup for full hearts.
    if (_gameController->GetHearts() < _gameController->GameSettings().maxHearts) return;
    // Runs on the island root because this popup is closing; Close stops only the video check, so
    // the delay survives. The lambda captures nothing, as its closure is gone before the routine
    // resumes.
    if (Engine::Component* host = _checkHost.Get())
        host->StartRoutine([]() -> Engine::Routine {
            co_await Engine::WaitForSeconds(kLivesFullDelay);
            if (UIGameController* hud = Hud())
                if (auto* full = hud->GetWindow<UILivesFullPopup>()) full->OpenWindow();
        }());
    CloseWindow();
}

void UIMoreLivesPopUp::OnVideoFailed(Norvanes::ADS::ClickSender sender) {
    if (sender == Norvanes::ADS::ClickSender::MoreLives) _isWatchAdsClicked = false;
}

// Reports a refusal to the listener's side, unlike the plain CloseWindow, which passes no result.
void UIMoreLivesPopUp::CloseByButton() {
    UIPopupWindow::CloseWindow(PopupCallbackParameters{PopupCallbackType::Denied, {}});
}

UIBaseWindow::BackKey UIMoreLivesPopUp::OnBackKey() {
    CloseByButton();
    return BackKey::Closed;
}

void UIMoreLivesPopUp::CloseWindow() {
    Close(nullptr);
}

void UIMoreLivesPopUp::CloseWindow(std::function<void()> onComplete) {
    Close(std::move(onComplete));
}

// Both CloseWindow overloads end here. When the window is already completely closed nothing
// happens, and the given callback isn't run.
void UIMoreLivesPopUp::Close(std::function<void()> onComplete) {
    if (IsWindowCompletelyClosed()) return;
    UIGameController::ReleaseOpeningGuard();
    if (Engine::Component* host = _checkHost.Get()) host->StopRoutine(_videoCheck);
    // Swapping in 0 while unsubscribing lets OpenWindow subscribe again if this same object is
    // reopened.
    if (_gameController) _gameController->HeartsChanged.Unsubscribe(std::exchange(_heartsChanged, 0));
    if (_adsController) {
        _adsController->OnWatchVideoSuccess.Unsubscribe(std::exchange(_videoSuccess, 0));
        _adsController->OnWatchVideoFailed.Unsubscribe(std::exchange(_videoFailed, 0));
    }
    if (UIUpdater* updater = _timerUpdater.Get()) updater->StopUpdater();
    _callback = nullptr;
    const Engine::Ref<UIMoreLivesPopUp> self(this);
    // The base is named explicitly, since an unqualified call would come back to Close. The
    // caller's callback runs before the destruction and may open other windows.
    UIBaseWindow::CloseWindow([self, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        // A popup opened again meanwhile (after the bank) stays.
        if (self && self->IsWindowCompletelyClosed()) DestroyIslandWindow<UIMoreLivesPopUp>();
    });
}
