#pragma once

#include <string_view>
#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Input.h"
#include "engine/JsonRecord.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Rect.h"
#include "island/BaseInputController.h"

namespace Engine::UI {
class GraphicRaycaster;
}

// The island's orthographic camera: one-finger (mouse) drag, two-finger pinch (the wheel without touch),
// code moves, following and zoom factors, with the centre kept where the view stays over the island.
// The player's input is held back while either freeze is set; code moves go on.
class CameraController : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "CameraController";

    // The controller registered by Init; none before it and once the island scene is gone.
    static CameraController* Instance() { return instance_.Get(); }

    // Tuning, authored on the scene object.
    Engine::Ref<BaseInputController> inputController;
    float speed = 5;
    float swipeLerp = 5;
    float defaultLerpValue = 5;
    float zoomLerpValue = 3;
    float zoomSpeed = 0.5f;
    float initialOrthographicSize = 5;
    float minOrthographicSize = 3;
    float maxOrthographicSize = 8;
    float defaultOrthographicSize = 5;
    float minOrthographicSizeTouch = 2.5f;
    float maxOrthographicSizeTouch = 9;
    float reduceMaxOrthographicSizeOnSD = 0.8f;
    Engine::UI::Rect cameraVisibleRect{-20, -20, 40, 40};
    float maxToleranceForCameraMovement = 1;
    float epsilon = 0.01f;
    ENGINE_JSON_FIELDS(speed, swipeLerp, defaultLerpValue, zoomLerpValue, zoomSpeed, initialOrthographicSize,
                       minOrthographicSize, maxOrthographicSize, defaultOrthographicSize,
                       minOrthographicSizeTouch, maxOrthographicSizeTouch, reduceMaxOrthographicSizeOnSD,
                       cameraVisibleRect, maxToleranceForCameraMovement, epsilon)
    ENGINE_PREFAB_REFS(inputController)

    void Init();
    Engine::Camera* MainCamera() const { return mainCamera_.Get(); }
    bool IsFreezed() const { return isFreezed_; }
    void SetIsFreezed(bool value) { isFreezed_ = value; }
    // Set while a cut-scene is shown or a bubble level is loaded over the island.
    bool isFreezedByCutscene = false;
    bool IsZooming() const { return isZooming_; }

    // Eases to the camera position of a world point; an unprojectable point is logged and changes nothing.
    void MoveCameraByTargetPosition(Engine::Vector3 targetPosition, float lerpValue);
    void MoveCameraToPosition(Engine::Vector2 position);
    void MoveCameraToPosition(Engine::Vector2 position, float lerpValue);
    // Follows the transform from now on, with one follow routine per call.
    void SetTargetTransform(Engine::Transform& target, float lerpValue);
    void ResetTargetTransform();
    // Places the camera over the transform at once, without clamping.
    void SetTargetTransformInstantly(const Engine::Transform& target);
    void SetCamPositionDirect(const Engine::Transform& target) { SetTargetTransformInstantly(target); }
    // Factor 1 is defaultOrthographicSize; 2 halves the size.
    void ZoomCamera(float zoomFactor);
    void ZoomCameraImmediately(float zoomFactor);
    void ResetSpeed() { _lerpValue = defaultLerpValue; }
    float GetDistanceToTargetPosition() const;
    // The position eased to, not the present one.
    Engine::Vector2 GetPosition() const { return _targetPosition; }

    // Raised on every frame the camera rests at its target, and when following ends.
    Engine::Event<> OnMovingToTargetComplete;
    // The last projection's result.
    Engine::Vector2 pointOnCameraPlane;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LateUpdate() override;
    void FixedUpdate() override;

    void SingleTouch(const Engine::Touch& touch);
    void TwoTouches(const Engine::Touch& first, const Engine::Touch& second);
    void Drag(Engine::Vector2 screenPoint);
    void PinchSize(float size);
    float ClampSize(float size);
    // The upper size limit outside a pinch.
    float MaxSize() const { return maxOrthographicSize * (isSD ? reduceMaxOrthographicSizeOnSD : 1); }
    void UpdateLimits();
    void ClampTarget();
    void EasePosition();
    bool Project(Engine::Vector3 point);
    bool IsOverUI(Engine::Vector2 screenPoint);
    Engine::Vector2 WorldPoint(Engine::Vector2 screenPoint) const;
    Engine::Vector2 CameraPosition() const;
    Engine::Routine Follow();

    bool _drag = false;
    float _lerpValue = 5;
    Engine::Vector2 _targetPosition;
    Engine::Vector2 _initialTouchPosition;
    Engine::Vector2 _initialCameraPosition;
    bool _zoomingByTouch = false;
    float _targetOrthograpicSize = 5;
    float _initialOrthograpicSize = 5;
    float _initialTouchDistance = 0;
    Engine::Vector2 _initialMidPointScreen;
    Engine::Vector2 _initialWorldPointBeforeZoom;
    float _ascpectRatio = 1;
    Engine::UI::Rect _currentCameraRectLimits;
    Engine::Vector3 _targetForward{0, 0, 1};
    float _cameraPlaneZ = 0;
    bool _followTransform = false;
    Engine::Ref<Engine::GameObject> _targetTransform;
    Engine::Ref<Engine::UI::GraphicRaycaster> _graphicRaycaster;
    std::vector<Engine::RaycastResult> _cachedList;
    int _lastFingerId = -1;
    bool isSD = false;
    Engine::Ref<Engine::Camera> mainCamera_;
    bool isFreezed_ = false;
    bool isZooming_ = false;
    bool canZoom = false;
    float _maxSize = 0;
    Engine::PointerEventData _cashedPointerEventData;

    static inline Engine::Ref<CameraController> instance_;
};
