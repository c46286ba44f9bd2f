#include "store/AdsController.h"

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "core/Core.h"
#include "core/audio/AudioManager.h"
#include "core/player_data/StorageController.h"
#include "core/settings/Constants.h"
#include "core/utils/DateTimeUtils.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "store/CrossPromoSettings.h"
#include "store/CrossvaneWrapper.h"
#include "store/UIBankLoadingWindow.h"
#include "store/sdk/Crossvane.h"
#include "ui/UIGameController.h"

namespace Norvanes::ADS {

using CrossvaneSDK::Crossvane;

std::string ToString(ClickSender sender) {
    constexpr const char* kNames[] = {"NONE", "CrowTower", "JournalTasksAds", "MoreLives", "LoseLevel"};
    const auto index = static_cast<std::size_t>(sender);
    return index < std::size(kNames) ? kNames[index] : std::to_string(static_cast<int>(sender));
}

namespace {

void PauseSounds(bool pause) {
    if (AudioManager::HasInstance()) AudioManager::Instance()->StopAllSounds(pause);
}

const CrossPromoSettings* CrossPromo() {
    return UIGameController::HasInstance() ? UIGameController::Instance()->CrossPromo().get() : nullptr;
}

}  // namespace

AdsController::~AdsController() {
    Crossvane::VideoReceiveReward().Unsubscribe(_rewarded);
    Crossvane::VideoWindowDidClose().Unsubscribe(_closed);
    Crossvane::VideoDidCache().Unsubscribe(_cached);
    Crossvane::VideoDidFailToLoad().Unsubscribe(_failedToLoad);
}

void AdsController::Init() {
    Core* core = Core::Instance();
    _crossvaneWrapper = core->CrossvaneWrapper();
    _storageController = core->StorageController();
    Crossvane::VideoReceiveReward().Unsubscribe(_rewarded);
    Crossvane::VideoWindowDidClose().Unsubscribe(_closed);
    Crossvane::VideoDidCache().Unsubscribe(_cached);
    Crossvane::VideoDidFailToLoad().Unsubscribe(_failedToLoad);
    _rewarded =
        Crossvane::VideoReceiveReward().Subscribe([this](const std::string& p) { Callback_Rewarded(p); });
    _closed =
        Crossvane::VideoWindowDidClose().Subscribe([this](const std::string& p) { Callback_Closed(p); });
    _cached = Crossvane::VideoDidCache().Subscribe([this](const std::string& p) { VideoDidCache(p); });
    _failedToLoad = Crossvane::VideoDidFailToLoad().Subscribe(
        [this](const std::string& p, CrossvaneSDK::AdError e) { Callback_FailedToLoad(p, e); });
}

std::string AdsController::CurrentPlacement(bool isFromJournal) const {
    const ProgressData* progress = _storageController ? _storageController->Progress() : nullptr;
    const CrossPromoSettings* promo = CrossPromo();
    if (progress && promo && progress->ADS_ShowsCount < promo->ShowCount)
        if (const CrossPromoSettings::GameInfo* game = promo->GetActiveGame())
            return isFromJournal ? game->placementIdJournal : game->placementIdReward;
    return DEFAULT_PLACEMENT;
}

bool AdsController::IsReadyVideo(bool isFromJournal) {
    if (!_crossvaneWrapper) return false;
    const std::string placement = CurrentPlacement(isFromJournal);
    if (placement != DEFAULT_PLACEMENT && _crossvaneWrapper->IsReadyVideo(placement)) return true;
    return _crossvaneWrapper->IsReadyVideo(DEFAULT_PLACEMENT);
}

IAdsSource* AdsController::GetAdsSource(std::string& placementId) {
    if (!_crossvaneWrapper) return nullptr;
    if (_crossvaneWrapper->IsReadyVideo(placementId)) {
        Engine::Debug::Log("[x] return _crossvaneWrapper | placement = " + placementId);
    } else if (_crossvaneWrapper->IsReadyVideo(DEFAULT_PLACEMENT)) {
        Engine::Debug::Log("[x] return _crossvaneWrapper | placement = default");
        placementId = DEFAULT_PLACEMENT;
    } else {
        Engine::Debug::LogWarning("[WARNING] No ready video found in all sources !");
        placementId.clear();
    }
    return _crossvaneWrapper;
}

void AdsController::ShowVideo(ClickSender clickSender, const std::string& placementId) {
    std::string placement = placementId;
    IAdsSource* source = GetAdsSource(placement);
    if (!source) {
        if (UIGameController::HasInstance())
            if (auto* loading = UIGameController::Instance()->GetWindow<UIBankLoadingWindow>())
                loading->CloseWindow();
        return;
    }
    _clickSender = clickSender;
    ProgressData* progress = _storageController->Progress();
    progress->ADS_ClickSender = static_cast<int>(clickSender);
    if (placement.empty()) {
        // Nothing would answer a video that is not there: the button hears the failure now.
        FailedActions();
        return;
    }
    Engine::PlayerPrefs::SetInt(Constants::ADS_SHOWING_VIDEO, 1);
    PauseSounds(true);
    progress->ADS_isShowing = true;
    _storageController->SaveAll();
    ++_video;
    _videoPlacement = placement;
    _awaitingReward = true;
    source->ShowVideo(clickSender, placement);
    Engine::Debug::Log("[x] AdController >> ShowVideo() | clickSender = " + ToString(clickSender));
}

void AdsController::Callback_Rewarded(const std::string& placementId) {
    _awaitingReward = false;
    Engine::PlayerPrefs::SetInt(Constants::ADS_SHOWING_VIDEO, 0);
    if (!OnWatchVideoSuccess.Empty()) OnWatchVideoSuccess.Raise(_clickSender);
    if (_crossvaneWrapper) _crossvaneWrapper->Cache(placementId);
    if (ProgressData* progress = _storageController ? _storageController->Progress() : nullptr) {
        ++progress->ADS_ShowsCount;
        progress->ADS_SavedTime = DateTimeUtils::GetCurrentTime();
        progress->ADS_isShowing = false;
    }
    Engine::Debug::Log("[x] AdsController >> Callback_Rewarded() >> placementId = " + placementId);
}

void AdsController::Callback_Closed(const std::string&) {
    PauseSounds(false);
    Engine::Debug::Log("[x] AdsController >> Callback_Closed()");
    // A reward may follow its window's close; one that has not come in 2 s is not coming.
    if (_awaitingReward)
        if (Crossvane* host = Crossvane::GetInstance())
            host->StartRoutine(FailUnlessRewarded(_video), "AdsController.FailUnlessRewarded");
}

Engine::Routine AdsController::FailUnlessRewarded(int video) {
    co_await Engine::WaitForSecondsRealtime(kLateRewardSeconds);
    AdsController* ads = Core::HasInstance() ? Core::Instance()->AdsController() : nullptr;
    if (ads && ads->_awaitingReward && ads->_video == video) ads->FailedActions();
}

void AdsController::VideoDidCache(const std::string&) {
    Engine::Debug::Log("[x] Crossvane >> VideoDidCache");
}

void AdsController::Callback_FailedToLoad(const std::string& placementId, CrossvaneSDK::AdError) {
    if (_awaitingReward && placementId == _videoPlacement) FailedActions();
}

void AdsController::FailedActions() {
    // A shown video used its placement's cache up, rewarded or not.
    if (_awaitingReward && _crossvaneWrapper) _crossvaneWrapper->Cache(_videoPlacement);
    _awaitingReward = false;
    Engine::PlayerPrefs::SetInt(Constants::ADS_SHOWING_VIDEO, 0);
    OnWatchVideoFailed.Raise(_clickSender);
    if (Core::HasInstance())
        if (auto* analytics = Core::Instance()->AnalyticsController())
            analytics->BackOffice()->Ad()->Send({0, std::nullopt, 0, ToString(_clickSender)});
    if (ProgressData* progress = _storageController ? _storageController->Progress() : nullptr) {
        progress->ADS_isShowing = false;
        // Saved, so that the next start does not report this video again.
        _storageController->SaveAll();
    }
}

void AdsController::Check_ResetShowsAdsCount() {
    ProgressData* progress = _storageController ? _storageController->Progress() : nullptr;
    if (!progress) return;
    const int now = DateTimeUtils::GetCurrentTime();
    if (static_cast<long long>(progress->ADS_SavedTime) + 86400 < now) {
        progress->ADS_ShowsCount = 0;
        progress->ADS_SavedTime = now;
    }
}

}  // namespace Norvanes::ADS
