#pragma once

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "store/AdsController.h"

class NetworkUtilities;
class StorageController;
class UINoInternetConnectionForAdsPopup;

// The island's rewarded-video button (sender CrowTower), pinned over a point of the island. Shown while the
// hour after its last video is over, the story has unlocked videos, one is ready and no quest runs; a granted
// video opens the reward window.
class UIAdvertismentButton : public Engine::Component {
public:
    static constexpr int DELAY_BETWEEN_ADS = 3600;
    static constexpr float kCheckSeconds = 1;
    // The island's building it floats over.
    static constexpr const char* kWorldPoint = "L1_Tent";

    // Once per button: the offset, the services and the two video events.
    void Init();
    // Restarts the visibility routine on the island root, first after 1 s, then every second.
    void CheckShow();
    // Bound to the button: one internet check at a time, then the video or the no-internet popup.
    void OnButtonClick_Watch();
    bool IsCanShowAdsButton() const;

    void Callback_ADS_WatchVideoSuccess(Norvanes::ADS::ClickSender clickSender);
    void Callback_ADS_WatchVideoFailed(Norvanes::ADS::ClickSender clickSender);

    bool IsClicked() const { return _isClicked; }

    // Set in the scene: the canvas area it moves in, its own rectangle, the camera and the world point.
    Engine::Ref<Engine::GameObject> _rectCanvasLocation;
    Engine::Ref<Engine::GameObject> _rectThis;
    Engine::Ref<Engine::GameObject> _positionOfWorldObject;
    Engine::Ref<Engine::Camera> islandCamera;
    Engine::Vector3 offset;
    Engine::Vector3 _viewportPosition;
    Engine::Vector2 _worldObject_ScreenPosition;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Engine::Routine Visibility();
    void Show(bool show);
    void Pin();

    bool _isClicked = false;
    bool _isInit = false;
    Engine::Ref<Engine::Component> _routineHost;
    Engine::RoutineHandle _visibility;
    StorageController* _storageController = nullptr;
    Norvanes::ADS::AdsController* _adsController = nullptr;
    NetworkUtilities* _networkUtilities = nullptr;
    Engine::Ref<UINoInternetConnectionForAdsPopup> _noInternetPopup;
    Engine::Subscription _success = 0, _failed = 0;
};
