#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/Routine.h"
#include "store/IAdsSource.h"

class StorageController;
namespace CrossvaneSDK {
enum class AdError;
}

namespace Norvanes::ADS {

class CrossvaneWrapper;

// The single front for rewarded videos: a button asks whether one is ready, has one shown on behalf of its
// sender and hears the outcome through the two events with that sender.
class AdsController {
public:
    AdsController() = default;
    AdsController(const AdsController&) = delete;
    AdsController& operator=(const AdsController&) = delete;
    using ADS_ResultHandler = Engine::Event<ClickSender>;

    static constexpr const char* DEFAULT_PLACEMENT = "default";
    // Real seconds a video closed without its reward waits for a late one before it counts as failed.
    static constexpr double kLateRewardSeconds = 2;

    // Takes the Crossvane wrapper and the storage controller from Core and listens to the SDK's reward,
    // close, cache and load-failure events, once however often it runs.
    void Init();
    ~AdsController();

    // The active cross-promotion game's placement (the journal's or the reward buttons') is ready while the
    // granted videos stay below the settings' count; otherwise "default" is.
    bool IsReadyVideo(bool isFromJournal);
    // The placement rule of the buttons: the active game's placement while the granted videos stay below
    // the settings' count, else "default".
    std::string CurrentPlacement(bool isFromJournal = false) const;
    // Shows a video of the placement (else of "default") for the sender: the sender and the showing state
    // reach the save, sounds pause. With none ready it fails at once.
    void ShowVideo(ClickSender clickSender, const std::string& placementId);

    // The SDK's answers.
    void Callback_Rewarded(const std::string& placementId);
    void Callback_Closed(const std::string& placementId);
    void VideoDidCache(const std::string& placementId);
    void Callback_FailedToLoad(const std::string& placementId, CrossvaneSDK::AdError error);
    // The failure path: the preference and the showing state cleared, the failure event and the Ad event.
    void FailedActions();
    // The count of granted videos starts again 24 h after the last granted one (no save here).
    void Check_ResetShowsAdsCount();

    ClickSender CurrentSender() const { return _clickSender; }

    ADS_ResultHandler OnWatchVideoSuccess;
    ADS_ResultHandler OnWatchVideoFailed;

private:
    // The wrapper, with the placement it will show.
    IAdsSource* GetAdsSource(std::string& placementId);
    static Engine::Routine FailUnlessRewarded(int video);

    CrossvaneWrapper* _crossvaneWrapper = nullptr;
    StorageController* _storageController = nullptr;
    ClickSender _clickSender = ClickSender::NONE;
    // The video shown last, counted, and whether it still waits for its reward.
    int _video = 0;
    std::string _videoPlacement;
    bool _awaitingReward = false;
    Engine::Subscription _rewarded = 0, _closed = 0, _cached = 0, _failedToLoad = 0;
};

}  // namespace Norvanes::ADS
