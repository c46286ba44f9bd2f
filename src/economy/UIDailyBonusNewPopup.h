#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/settings/DailyBonusContainer.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/UIPopupWindow.h"

class DailyBonusBalance_SO;
class DailyBonusElement;
class DailyBonusButton;
class StorageController;
class GameController;
class UIBankLoadingWindow;

using DailyBonusHandler = Engine::Event<>;

// The daily bonus: five packs of five days on the game server's clock (the device's under the test flag).
// The top row shows the current pack, the bottom row the next one, revealed on day 5; the claim flies the
// day's reward to the HUD, grants it and closes. Destroyed once closed.
class UIDailyBonusNewPopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UIDailyBonusNewPopup";
    static constexpr int MAX_PACK_ID = 5;
    static constexpr int MAX_DAY_ID = 5;
    static constexpr int SECONDS_IN_DAY = 86400;
    // The reveal of the next pack and the reward sequence.
    static constexpr float kNextPackFade = 0.4f;
    static constexpr float kUnlockGap = 0.15f;
    static constexpr float kAfterReveal = 0.25f;
    static constexpr float kBaseFadeDelay = 0.5f;
    static constexpr float kBaseFade = 1.5f;

    // Whole days between the timestamp and the day of the last daily bonus.
    static int GetDeltaDays(int timestamp);
    // Whole days between the timestamp and the last automatic showing.
    static int GetDelta_AutoShowedDays(int timestamp);
    // Grants the reward by its name with its reports for the current day; an unknown name is logged and
    // grants nothing.
    static void ApplyBonusesContainers(const DailyBonusContainer& container);

    // The window template: the title, both rows, the caption over the next pack, the claim and close buttons.
    static void BuildTemplate(Engine::GameObject& root, UIDailyBonusNewPopup& popup);

    using UIPopupWindow::CloseWindow;
    using UIPopupWindow::OpenWindow;
    // Opens, asks for the connection and the time, then fills the rows; hides the floating button.
    void OpenWindow() override;
    // Raised first, then the close, the window's destruction and the floating button's return.
    void CloseWindow() override;
    // Ignored while a claim runs.
    void OnButtonClick_GetReward();
    void OnButtonClick_Close() { CloseWindow(); }
    // The end of the flight: the grant, the stamp and the cleared flags in one save; then the close.
    void ApplyReward();

    // True from the claim until its reward is applied.
    bool IsRewardOpening() const { return isRewardOpening; }
    // The back key closes it, but not while its reward is being revealed.
    BackKey OnBackKey() override {
        if (IsRewardOpening()) return BackKey::Taken;
        CloseWindow();
        return BackKey::Closed;
    }
    // The time the rows were filled with; none before.
    std::optional<int> FilledAt() const { return _filledAt; }

    DailyBonusHandler OnPopupClose;
    bool isRewardOpening = false;

    std::vector<Engine::Ref<DailyBonusElement>> _topElements;
    std::vector<Engine::Ref<DailyBonusElement>> _bottomElements;
    Engine::Ref<Engine::GameObject> _buttonGetReward;
    Engine::Ref<Engine::GameObject> _closeButton;
    Engine::Ref<Engine::UI::CanvasGroup> _baseCanvasGroup;
    Engine::Ref<Engine::UI::Text> _nextPackText;

private:
    void CheckConnection();
    void ShowConnectionLost();
    // The day rules on t, then both rows and the claim button.
    void FillRows(int t);
    Engine::Routine RevealNextPack();
    void StartRewardSequence();
    void SendTutorialStep(const char* postfix) const;
    DailyBonusButton* Button() const;

    StorageController* _storageController = nullptr;
    GameController* _gameController = nullptr;
    Engine::Ref<UIBankLoadingWindow> _uiLoadingWindow;
    std::shared_ptr<DailyBonusBalance_SO> _balance;
    std::optional<int> _filledAt;
};

// The floating button over the island's daily board: shown while a claim was offered and not taken, it opens
// the window. The island gives it its camera, the point it floats over and the root its poll runs on.
class DailyBonusButton : public Engine::Component {
public:
    static constexpr float kPollSeconds = 0.25f;

    // Caches the storage controller.
    void Init();
    // Every 0.25 s on the island root, until the root goes: visible and clickable while a claim is open and
    // the button may show.
    void CheckShow(Engine::Component& islandRoot);
    // Opens the window through the island window manager.
    void ClickOnButton();

    bool CanShow = false;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::GameObject> _rectCanvasLocation;
    Engine::Ref<Engine::GameObject> _rectThis;
    Engine::Ref<Engine::GameObject> _positionOfWorldObject;
    Engine::Ref<Engine::Camera> islandCamera;
    Engine::Vector3 _viewportPosition;
    Engine::Vector2 _worldObject_ScreenPosition;

protected:
    void LateUpdate() override;

private:
    Engine::Routine Poll();
    void UpdateVisibility();

    StorageController* _storageController = nullptr;
};
