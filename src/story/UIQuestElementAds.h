#pragma once

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "journal/JournalTabs.h"
#include "store/IAdsSource.h"

class NetworkUtilities;
class StorageController;
class UINoInternetConnectionForAdsPopup;
namespace Norvanes::ADS {
class AdsController;
}

namespace Norvanes::Journal::Tasks {

// The tasks tab's rewarded-video card: offered at most once an hour after a watched video, while videos may
// be offered and one is ready. Its subscriptions to the video results end with it.
class UIQuestElementAds : public UIJournalAdsCard {
public:
    static constexpr int DELAY_BETWEEN_ADS = 3600;

    // The card's look under its object: its words and the watch button.
    static void BuildCard(Engine::GameObject& card);

    // Once: caches the services and listens to the video results.
    void Init() override;
    // The ready time has passed (strictly), videos may be offered and one is ready for the journal.
    bool IsCanShowAdsButton() const override;
    // Last in its list, shown.
    void ShowAdsButton() override;
    void HideAdsButton() override;
    void PlaySpawnAnimation() override;
    // Once at a time: the busy window while the connection is checked, then the video or the no-internet
    // popup.
    void OnButtonClick_Watch();
    void Callback_ADS_WatchVideoSuccess(Norvanes::ADS::ClickSender clickSender);
    void Callback_ADS_WathcVideoFailed(Norvanes::ADS::ClickSender clickSender);

    Engine::Ref<Engine::UI::Image> _buttonImage;

protected:
    void OnDestroy() override;

private:
    bool _isWatchAdsClicked = false;
    bool _isWasInited = false;
    StorageController* _storageController = nullptr;
    Norvanes::ADS::AdsController* _adsController = nullptr;
    NetworkUtilities* _networkUtilities = nullptr;
    Engine::Ref<UINoInternetConnectionForAdsPopup> _noInternetConnectionForAdsPopup;
    Engine::Subscription _success = 0, _failed = 0;
};

}  // namespace Norvanes::Journal::Tasks
