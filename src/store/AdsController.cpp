#include "store/AdsController.h"

#include "analytics/AnalyticsController.h"
#include "analytics/BackOfficeWrapper.h"
#include "core/Core.h"
#include "core/audio/AudioManager.h"
#include "core/player_data/StorageController.h"
#include "core/settings/Constants.h"
#include "engine/Object.h"
#include "engine/PlayerPrefs.h"
#include "platform/Platform.h"
#include "store/CrossPromoSettings.h"
#include "store/UIBankLoadingWindow.h"
#include "ui/UIGameController.h"

namespace {

ProgressData* Progress() {
    StorageController* storage = Core::HasInstance() ? Core::Instance()->StorageController() : nullptr;
    return storage ? storage->Progress() : nullptr;
}

}  // namespace

std::string ToString(ClickSender sender) {
    constexpr const char* kNames[] = {"NONE", "CrowTower", "JournalTasksAds", "MoreLives", "LoseLevel"};
    const auto index = static_cast<std::size_t>(sender);
    return index < std::size(kNames) ? kNames[index] : std::to_string(static_cast<int>(sender));
}

std::string AdsController::CurrentPlacement() const {
    const ProgressData* progress = Progress();
    const CrossPromoSettings* promo =
        UIGameController::HasInstance() ? UIGameController::Instance()->CrossPromo().get() : nullptr;
    if (progress && promo && progress->ADS_ShowsCount < promo->ShowCount)
        if (const auto* game = promo->GetActiveGame(); game && !game->placementIdReward.empty())
            return game->placementIdReward;
    return defaultPlacement;
}

bool AdsController::IsReadyVideo(bool) {
    Platform::IRewardedVideo& videos = Platform::RewardedVideo();
    return videos.IsReady(CurrentPlacement()) || videos.IsReady(defaultPlacement);
}

void AdsController::ShowVideo(ClickSender clickSender, const std::string& placementId) {
    Platform::IRewardedVideo& videos = Platform::RewardedVideo();
    const std::string placement = videos.IsReady(placementId)        ? placementId
                                  : videos.IsReady(defaultPlacement) ? defaultPlacement
                                                                     : std::string();
    if (placement.empty()) {
        if (UIGameController::HasInstance())
            if (auto* loading = UIGameController::Instance()->GetWindow<UIBankLoadingWindow>())
                loading->CloseWindow();
        return;
    }
    ProgressData* progress = Progress();
    if (progress) {
        progress->ADS_ClickSender = static_cast<int>(clickSender);
        progress->ADS_isShowing = true;
    }
    Engine::PlayerPrefs::SetInt(Constants::ADS_SHOWING_VIDEO, 1);
    if (AudioManager::HasInstance()) AudioManager::Instance()->StopAllSounds(true);
    if (StorageController* storage = Core::HasInstance() ? Core::Instance()->StorageController() : nullptr)
        storage->SaveAll();
    videos.Show(placement, [this, clickSender](bool rewarded) {
        if (ProgressData* progress = Progress()) {
            progress->ADS_isShowing = false;
            if (rewarded) ++progress->ADS_ShowsCount;
        }
        Engine::PlayerPrefs::SetInt(Constants::ADS_SHOWING_VIDEO, 0);
        if (AudioManager::HasInstance()) AudioManager::Instance()->StopAllSounds(false);
        if (rewarded) {
            OnWatchVideoSuccess.Raise(clickSender);
            return;
        }
        OnWatchVideoFailed.Raise(clickSender);
        // An unfinished video names no reward.
        if (Core::HasInstance())
            if (auto* analytics = Core::Instance()->AnalyticsController())
                analytics->BackOffice()->Ad()->Send({0, std::nullopt, 0, ToString(clickSender)});
    });
}
