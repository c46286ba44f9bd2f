/*
 * Builds the journal's rewarded-video card, decides when it may be offered, and takes a press
 * through a connection check to the video and its result. Init caches the services that the other
 * methods test or use, so it has to run before them. A press raises a busy flag, which falls again
 * when the check finds no connection or when a result arrives by subscription. A success also
 * writes the next ready time into the progress, where the availability test reads it back.
 */
#include "story/UIQuestElementAds.h"

#include "core/Core.h"
#include "core/player_data/StorageController.h"
#include "core/utils/DateTimeUtils.h"
#include "core/utils/NetworkUtilities.h"
#include "economy/UIThanxForWatching.h"
#include "engine/ui/Button.h"
#include "store/AdsController.h"
#include "store/UIBankLoadingWindow.h"
#include "store/UINoInternetConnectionForAdsPopup.h"
#include "story/UIQuestElement.h"
#include "story/UIQuestsContainer.h"
#include "ui/PopupTemplates.h"
#include "ui/UIGameController.h"

namespace Norvanes::Journal::Tasks {

namespace {

using Norvanes::ADS::ClickSender;

// The words take the upper 0.55 of the card's height, the watch button the remaining 0.45.
constexpr float kWordsShare = 0.55f;
constexpr float kWatchWidth = 420;
constexpr int kFont = 40;

UIGameController* Hud() {
    return UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
}

}  // namespace

void UIQuestElementAds::BuildCard(Engine::GameObject& card) {
    card.transform().MakeRect();
    auto* self = card.AddComponent<UIQuestElementAds>();
    card.AddComponent<Engine::UI::CanvasGroup>();
    Engine::UI::Text* words = PopupTemplates::AddLocalizedLabel(card, "Text", "QuestCard.Ads.Text");
    words->transform().MakeRect();
    PopupTemplates::Place(words->transform(), {0, 1 - kWordsShare}, {1, 1});
    PopupTemplates::Style(*words, kFont);
    Engine::GameObject* watch = Engine::GameObject::Create("Watch", &card.transform());
    watch->transform().MakeRect();
    // Both anchors share x 0.5, so the offsets alone give the width, -210 to 210, while the height
    // follows the card less 8 units at either end.
    PopupTemplates::Place(watch->transform(), {0.5f, 0}, {0.5f, 1 - kWordsShare}, {-kWatchWidth / 2, 8},
                          {kWatchWidth / 2, -8});
    watch->AddComponent<Engine::UI::Button>()->onClick().Subscribe(
        [card = Engine::Ref<UIQuestElementAds>(self)] {
            if (card) card->OnButtonClick_Watch();
        });
    PopupTemplates::AddLocalizedLabel(*watch, "Text", "QuestCard.Ads.Watch");
    PopupTemplates::DressRow(*watch);
    self->_buttonImage = watch->GetComponent<Engine::UI::Image>();
    card.SetActive(false);
}

void UIQuestElementAds::Init() {
    // A second run would subscribe again and overwrite both handles, so the first pair could no
    // longer be unsubscribed.
    if (_isWasInited) return;
    _isWasInited = true;
    Core* core = Core::Instance();
    _storageController = core->StorageController();
    _adsController = core->AdsController();
    _networkUtilities = core->NetworkUtilities();
    if (!_adsController) return;
    const Engine::Ref<UIQuestElementAds> self(this);
    _success = _adsController->OnWatchVideoSuccess.Subscribe([self](ClickSender sender) {
        if (self) self->Callback_ADS_WatchVideoSuccess(sender);
    });
    _failed = _adsController->OnWatchVideoFailed.Subscribe([self](ClickSender sender) {
        if (self) self->Callback_ADS_WathcVideoFailed(sender);
    });
}

void UIQuestElementAds::OnDestroy() {
    // The cached pointer is raw, so it is compared with the controller Core holds now before it is
    // used; if Core is gone or holds another one, nothing is touched.
    if (!_adsController || !Core::HasInstance() || Core::Instance()->AdsController() != _adsController)
        return;
    _adsController->OnWatchVideoSuccess.Unsubscribe(_success);
    _adsController->OnWatchVideoFailed.Unsubscribe(_failed);
}

bool UIQuestElementAds::IsCanShowAdsButton() const {
    const ProgressData* progress = _storageController ? _storageController->Progress() : nullptr;
    // The comparison is strict: with a ready time of 5000 the card is refused at 5000 and can pass
    // at 5001.
    return progress && progress->ADS_TimeToNextWatchReady < DateTimeUtils::GetCurrentTime() &&
           progress->ADS_isCanShow && _adsController && _adsController->IsReadyVideo(true);
}

void UIQuestElementAds::ShowAdsButton() {
    transform().SetAsLastSibling();
    gameObject().SetActive(true);
    if (auto* list = gameObject().GetComponentInParent<UIQuestsContainer>()) list->LayOut();
}

void UIQuestElementAds::HideAdsButton() {
    // The list is found before the card goes inactive and laid out afterwards, so the layout sees
    // the card hidden.
    auto* list = gameObject().GetComponentInParent<UIQuestsContainer>();
    gameObject().SetActive(false);
    if (list) list->LayOut();
}

void UIQuestElementAds::PlaySpawnAnimation() {
    ShowAdsButton();
    PlayCardSpawn(gameObject(), _buttonImage.Get(), &transform());
}

void UIQuestElementAds::OnButtonClick_Watch() {
    if (_isWatchAdsClicked || !_networkUtilities) return;
    _isWatchAdsClicked = true;
    UIGameController* hud = Hud();
    if (!_noInternetConnectionForAdsPopup && hud)
        _noInternetConnectionForAdsPopup = hud->GetWindow<UINoInternetConnectionForAdsPopup>();
    if (auto* loading = hud ? hud->GetWindow<UIBankLoadingWindow>() : nullptr) loading->OpenWindow();
    // The answer may come after the card has gone, so the HUD is fetched anew and the busy window
    // closed before self is tested; otherwise that window would stay open.
    _networkUtilities->CheckInternetConnection([self = Engine::Ref<UIQuestElementAds>(this)](bool online) {
        UIGameController* windows = Hud();
        if (auto* loading = windows ? windows->GetWindow<UIBankLoadingWindow>() : nullptr)
            loading->CloseWindow();
        if (!self) return;
        if (!online) {
            // No video starts on this path, so the flag is lowered here; left up, it would make
            // the next press do nothing.
            self->_isWatchAdsClicked = false;
            if (auto* popup = self->_noInternetConnectionForAdsPopup.Get()) popup->OpenWindow();
            return;
        }
        if (self->_adsController)
            self->_adsController->ShowVideo(ClickSender::JournalTasksAds,
                                            self->_adsController->CurrentPlacement(true));
        self->HideAdsButton();
    });
}

void UIQuestElementAds::Callback_ADS_WatchVideoSuccess(ClickSender clickSender) {
    // Results carry their sender, and another sender's video must neither lower this card's flag
    // nor start its delay.
    if (clickSender != ClickSender::JournalTasksAds) return;
    _isWatchAdsClicked = false;
    if (UIGameController* hud = Hud())
        if (auto* window = hud->GetWindow<UIThanxForWatching>()) window->OpenWindow(clickSender);
    // A video finished at 10000 sets 13600; the write comes before SaveAll so that the new time is
    // saved with the rest.
    _storageController->Progress()->ADS_TimeToNextWatchReady =
        DateTimeUtils::GetCurrentTime() + DELAY_BETWEEN_ADS;
    _storageController->SaveAll();
}

// A failure sets no delay, so the ready time stays as it was.
void UIQuestElementAds::Callback_ADS_WathcVideoFailed(ClickSender clickSender) {
    if (clickSender == ClickSender::JournalTasksAds) _isWatchAdsClicked = false;
}

}  // namespace Norvanes::Journal::Tasks
