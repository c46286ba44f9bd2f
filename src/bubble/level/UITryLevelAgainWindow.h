#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/model/BoosterType.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "store/AdsController.h"
#include "ui/UIPopupWindow.h"

class GameController;
class NetworkUtilities;
class SessionAssistant;
class StorageController;
class UIBoosterElement;

// The window of a lost level, after a declined out-of-moves window: opening it takes the attempt's heart;
// it offers the level again, the island, and a heart for a rewarded video while one can be offered. The pig
// points at the video or at retry. The HUD makes it from its template and destroys it when it has closed.
class UITryLevelAgainWindow : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UITryLevelAgainWindow";
    static constexpr int DELAY_BETWEEN_ADS = 3600;
    // The pig's wait before it appears, and the offer check's period.
    static constexpr float kPigDelaySeconds = 0.3f;
    static constexpr float kOfferCheckSeconds = 1;
    static constexpr int kPigTrack = 1;
    using UIPopupWindow::CloseWindow;
    using UIPopupWindow::OpenWindow;

    UITryLevelAgainWindow() {
        pigAnimationsNames = {"1_Appear", "2_Point_At_The_Ad_Button", "3_Happy",
                              "4_Point_At_The_Replay_Button", "5_Hide"};
    }

    // Title, lives line, the heart taken (not with endless hearts), the offer check, the boosters and the
    // pig; retry waits for the pig.
    void OpenWindow() override;
    // Every way out: events and offer check stopped, selected boosters cleared, destroyed at the end, the
    // pig hiding.
    void CloseWindow() override;
    // Leave: the level ends as lost, the winning streak with it.
    void CloseWindowByButton() override;
    void TryCloseWindowByEscapeButton() override { CloseWindowByButton(); }
    // The level again from its start; with no heart left the island instead.
    void ButtonRetryAction();
    void WatchVideo();
    // A locked booster: nothing; an owned one toggles its selection; none owned: the bank over the window.
    void OnBoosterButtonClick(BoosterType type);
    void ShowBankPopup(BoosterType type);
    void Callback_ADS_WatchVideoSuccess(Norvanes::ADS::ClickSender sender);
    void Callback_ADS_WatchVideoFailed(Norvanes::ADS::ClickSender sender);
    void DestroyWindow();
    // A level window's title for the running level: "AnvancedGoalsPopup.Title" with the level and the count
    // of special levels on drakkar and market levels, else "PauseInBS.Title.Level" with the level (one more
    // on bandit levels).
    static std::string LevelTitle(const SessionAssistant& session, const GameController* game);
    // A video can be offered now.
    bool CanOfferVideo() const;

    Engine::Ref<Engine::UI::Text> levelNum;
    std::vector<Engine::Ref<UIBoosterElement>> boosterElements;
    Engine::Ref<Engine::SkeletonAnimation> pigAnimation;
    Engine::Ref<Engine::GameObject> _objectHeartAndButton;
    Engine::Ref<Engine::GameObject> heartCircle;
    Engine::Ref<Engine::UI::Text> livesLabel;
    std::array<std::string, 5> pigAnimationsNames;
    bool _isWatchAdsClicked = false;
    Engine::RoutineHandle offerCheck;
    Norvanes::ADS::AdsController* _adsController = nullptr;
    StorageController* _storageController = nullptr;
    GameController* _gameController = nullptr;
    NetworkUtilities* _networkUtilities = nullptr;
    bool isButtonClicked = true;

private:
    void SetTitle();
    bool EndlessHearts() const;
    void UpdateBoosterElements();
    Engine::Routine OfferCheck();
    Engine::Routine PigOpening();
    float PigAnimation(const std::string& name, bool loop) const;

    Engine::Subscription successHandler_ = 0;
    Engine::Subscription failHandler_ = 0;
};
