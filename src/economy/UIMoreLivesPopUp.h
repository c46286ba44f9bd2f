#pragma once

#include <functional>
#include <string>

#include "economy/UILivesPopup.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"
#include "store/AdsController.h"
#include "ui/UIUpdater.h"

class GameController;
class NetworkUtilities;
class PopupsDatabase;
class StorageController;
class UINoInternetConnectionForAdsPopup;

// The island popup for a player short of hearts: all hearts for coins (or the coin bank when they do not
// suffice), one heart for a rewarded video at most once an hour, the time to the next free heart, and the
// friends' buttons. Accepted after a paid refill, Denied from the close button and the back key.
class UIMoreLivesPopUp : public UILivesPopup {
public:
    static constexpr const char* kWindowName = "UIMoreLivesPopUp";
    static constexpr int DELAY_BETWEEN_ADS = 3600;
    // The refill's price when the balance asset "RestoreLives_Balance" is not loaded.
    static constexpr int kDefaultPrice = 300;
    // Seconds between two checks of the video offer; the lives-full popup's delay after a video filled up.
    static constexpr float kVideoCheckSeconds = 1;
    static constexpr float kLivesFullDelay = 1.5f;

    using UILivesPopup::CloseWindow;
    using UILivesPopup::OpenWindow;

    static void BuildTemplate(Engine::GameObject& root, UIMoreLivesPopUp& popup);
    // The timer's text for that many seconds: minutes and seconds, two digits each; whole hours are not
    // shown.
    static std::string TimerText(int seconds);

    void OpenWindow() override;
    void CloseWindow() override;
    void CloseWindow(std::function<void()> onComplete) override;
    // The back key reports Denied, as the close button.
    BackKey OnBackKey() override;

    // The refill: the price paid, the hearts filled and the save written as one, then Accepted; not enough
    // coins opens the bank, after which this popup (or the endless hearts') opens again.
    void BuyMoreButtonAction();
    void OnButtonClick_WatchVideo();
    void CloseByButton();

    int HeartPrice() const { return _heartPrice; }
    bool IsWatchAdsClicked() const { return _isWatchAdsClicked; }

    Engine::Ref<Engine::GameObject> _buyButton;
    Engine::Ref<Engine::GameObject> _timerDescriptionText;
    Engine::Ref<Engine::UI::Text> _timerText;
    Engine::Ref<Engine::UI::Text> _coinsText;
    Engine::Ref<UIUpdater> _timerUpdater;
    Engine::Ref<Engine::GameObject> _objectHeartAndButton;

private:
    void RefreshHearts();
    bool CanOfferVideo() const;
    Engine::Routine VideoCheck();
    void OnVideoSuccess(Norvanes::ADS::ClickSender sender);
    void OnVideoFailed(Norvanes::ADS::ClickSender sender);
    void OpenBank();
    // Stops the check and the listening; `onComplete` runs when the close ends, before the window goes.
    void Close(std::function<void()> onComplete);

    int _heartPrice = kDefaultPrice;
    bool _isWatchAdsClicked = false;
    Norvanes::ADS::AdsController* _adsController = nullptr;
    GameController* _gameController = nullptr;
    StorageController* _storageController = nullptr;
    NetworkUtilities* _newNetworkUtilities = nullptr;
    Engine::Ref<UINoInternetConnectionForAdsPopup> _noInternetConnectionForAdsPopup;
    // The check runs on the island's root, bound to this popup.
    Engine::Ref<Engine::Component> _checkHost;
    Engine::RoutineHandle _videoCheck;
    Engine::Subscription _heartsChanged = 0;
    Engine::Subscription _videoSuccess = 0;
    Engine::Subscription _videoFailed = 0;
};
