/*
 * Turns touch or mouse input and calls from other code into a target size and a target position,
 * then eases the orthographic camera toward both. Init must run first: it registers the
 * controller, reads the camera and lifts the freeze. Each LateUpdate reads input, eases the size
 * unless a pinch is on, and eases the position last. Moves from code write the same targets, so
 * they go on while input is frozen. The position limits depend on the camera's size and are
 * recomputed when that size is eased or set at once.
 */
#include "island/CameraController.h"

#include <cmath>

#include "core/Core.h"
#include "core/content/AssetBundlesLoader.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/ui/GraphicRaycaster.h"
#include "ui/UIBaseWindow.h"
#include "ui/UIGameController.h"

using Engine::Input;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// The lower bound first: with lo above hi every value not below lo gives hi.
float ClampLowFirst(float value, float lo, float hi) {
    if (value < lo) return lo;
    if (value > hi) return hi;
    return value;
}

bool IsHeld(Engine::TouchPhase phase) {
    return phase == Engine::TouchPhase::Began || phase == Engine::TouchPhase::Moved ||
           phase == Engine::TouchPhase::Stationary;
}

}  // namespace

// Without a registered controller this one starts frozen, so input is held back until Init clears
// the flag.
void CameraController::Awake() {
    _cachedList.reserve(32);
    if (!instance_) isFreezed_ = true;
}

// Only the registered controller clears the registration, so destroying an older one leaves its
// successor in place.
void CameraController::OnDestroy() {
    if (instance_ == this) instance_.Reset();
}

void CameraController::Init() {
    instance_ = this;
    // The camera of the moment stays still while windows are shown.
    [[maybe_unused]] static const Engine::Subscription windowsShown =
        UIBaseWindow::WindowsShown().Subscribe([](bool shown) {
            // The static subscription is made once, however often Init runs, so it looks up the
            // controller at each event instead of capturing one.
            if (CameraController* camera = Instance()) camera->SetIsFreezed(shown);
        });
    mainCamera_ = GetComponent<Engine::Camera>();
    _ascpectRatio =
        static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
    const Core* core = Core::HasInstance() ? Core::Instance() : nullptr;
    const AssetBundlesLoader* bundles = core ? core->AssetBundlesLoader() : nullptr;
    // Must be known before the first ClampSize, because the upper size limit is reduced for SD
    // bundles.
    isSD = bundles && bundles->GetAssetBundleVariant() == AssetBundlesLoader::AssetBundlesVariant::GraphicsSD;
    _targetOrthograpicSize = ClampSize(initialOrthographicSize);
    if (mainCamera_) mainCamera_->SetOrthographicSize(_targetOrthograpicSize);
    _lerpValue = defaultLerpValue;
    // The view direction and plane depth are taken once here; Project uses these stored values,
    // not the camera's later rotation or depth.
    _targetForward = transform().TransformDirection({0, 0, 1}).Normalized();
    _cameraPlaneZ = transform().position().z;
    _targetPosition = CameraPosition();
    // Needs the aspect ratio and the size set above.
    UpdateLimits();
    // The island HUD's, not the persistent canvas's that the search would find first.
    _graphicRaycaster = UIGameController::HasInstance()
                            ? UIGameController::Instance()->GetComponent<Engine::UI::GraphicRaycaster>()
                            : nullptr;
    if (!_graphicRaycaster) _graphicRaycaster = Engine::FindObjectOfType<Engine::UI::GraphicRaycaster>();
    isFreezed_ = false;
}

void CameraController::LateUpdate() {
    if (!Instance() || !mainCamera_) return;
    Engine::Camera& camera = *mainCamera_;
    // Freezing drops a drag or pinch under way, so input starts from fresh anchors afterwards. The
    // easing below still runs.
    if (isFreezed_ || isFreezedByCutscene) {
        _zoomingByTouch = false;
        _drag = false;
    } else if (Input::touchSupported()) {
        const int count = Input::touchCount();
        if (count == 1) {
            SingleTouch(Input::GetTouch(0));
        } else if (count == 2) {
            TwoTouches(Input::GetTouch(0), Input::GetTouch(1));
        } else {
            _zoomingByTouch = false;
            _drag = false;
        }
        // Stored after SingleTouch has compared it with the previous frame's finger. With -1 after
        // a pinch, the finger that stays down starts a new drag instead of resuming an old anchor.
        _lastFingerId = count == 1 ? Input::GetTouch(0).fingerId : -1;
    } else {
        if (Input::GetMouseButton(0))
            Drag(Input::mousePosition());
        else
            _drag = false;
        canZoom = !IsOverUI(Input::mousePosition());
        if (inputController && canZoom) {
            if (inputController->ZoomOut) _targetOrthograpicSize -= zoomSpeed;
            if (inputController->ZoomIn) _targetOrthograpicSize += zoomSpeed;
        }
    }
    if (!_zoomingByTouch) {
        // Clamped first, so that a pinch that ended at rest outside the range eases back too. A bound is
        // kept: with a minimum above the maximum the clamp would turn each bound into the other every frame.
        if (_targetOrthograpicSize != minOrthographicSize && _targetOrthograpicSize != MaxSize())
            _targetOrthograpicSize = ClampSize(_targetOrthograpicSize);
        const float orthographicSizeDelta = std::abs(_targetOrthograpicSize - camera.orthographicSize());
        isZooming_ = epsilon < orthographicSizeDelta;
        if (isZooming_) {
            // Covers a share of the remaining gap per frame: from 5 toward 8 with a rate of 3 and
            // a frame of 0.02 s, the share is 0.06 and the size becomes 5.18.
            camera.SetOrthographicSize(Engine::Mathf::Lerp(camera.orthographicSize(), _targetOrthograpicSize,
                                                           zoomLerpValue * Engine::Time::deltaTime()));
            UpdateLimits();
        }
    }
    EasePosition();
}

// Brings targets set without clamping, such as those from Follow, inside the limits. It also pulls
// the target back once a drag ends and its tolerance is gone. The cut-scene freeze does not stop
// it.
void CameraController::FixedUpdate() {
    if (!isFreezed_) ClampTarget();
}

void CameraController::SingleTouch(const Engine::Touch& touch) {
    _zoomingByTouch = false;
    if (touch.fingerId != _lastFingerId || touch.phase == Engine::TouchPhase::Began) _drag = false;
    if (IsHeld(touch.phase)) Drag(touch.position);
}

// The first call only records the anchors; movement starts with the next one. A press over the UI
// records nothing, so the drag begins if the held pointer later leaves the UI.
void CameraController::Drag(Vector2 screenPoint) {
    if (!_drag) {
        if (IsOverUI(screenPoint)) return;
        _initialTouchPosition = screenPoint;
        _initialCameraPosition = CameraPosition();
        _drag = true;
        return;
    }
    // Both points are converted with the camera as it stands now, so its own travel since the
    // press cancels out. With speed 5, a displacement of 0.4 to the right puts the target 2 units
    // left of the starting position.
    const Vector2 displacement = WorldPoint(screenPoint) - WorldPoint(_initialTouchPosition);
    _targetPosition = _initialCameraPosition - displacement * speed;
    _lerpValue = swipeLerp;
    ClampTarget();
}

// The first frame stores the pinch's starting state, and later frames are measured against it. The
// pinch is refused only when both fingers are over the UI.
void CameraController::TwoTouches(const Engine::Touch& first, const Engine::Touch& second) {
    _drag = false;
    const Vector2 midPoint = (first.position + second.position) * 0.5f;
    if (!_zoomingByTouch) {
        if (IsOverUI(first.position) && IsOverUI(second.position)) return;
        _initialCameraPosition = CameraPosition();
        _initialOrthograpicSize = mainCamera_->orthographicSize();
        _initialTouchDistance = Vector2::Distance(first.position, second.position);
        _initialMidPointScreen = midPoint;
        _initialWorldPointBeforeZoom = WorldPoint(midPoint);
        _zoomingByTouch = true;
        return;
    }
    const float distance = Vector2::Distance(first.position, second.position);
    // Spreading the fingers from 200 to 400 pixels gives 0.5, so a starting size of 6 aims at 3. A
    // zero distance leaves the starting size and avoids a division by zero.
    const float scale = _initialTouchDistance == 0 || distance == 0 ? 1 : _initialTouchDistance / distance;
    // The size changes before the position is computed, since the midpoint's offset from the
    // camera depends on it.
    PinchSize(scale * _initialOrthograpicSize);
    // Where the camera must stand for the starting world point to lie under the present midpoint.
    _targetPosition = _initialWorldPointBeforeZoom - (WorldPoint(midPoint) - CameraPosition());
    _lerpValue = defaultLerpValue;
    ClampTarget();
}

void CameraController::PinchSize(float size) {
    _maxSize = maxOrthographicSizeTouch * (isSD ? reduceMaxOrthographicSizeOnSD : 1);
    _targetOrthograpicSize = ClampLowFirst(size, minOrthographicSizeTouch, _maxSize);
    mainCamera_->SetOrthographicSize(Engine::Mathf::Lerp(
        mainCamera_->orthographicSize(), _targetOrthograpicSize, zoomLerpValue * Engine::Time::deltaTime()));
}

float CameraController::ClampSize(float size) {
    _maxSize = MaxSize();
    return ClampLowFirst(size, minOrthographicSize, _maxSize);
}

// Shrinks the visible rectangle by half the view on each side, leaving the range for the camera's
// centre. For size 5 and aspect 1.6 the half view is 8 by 5, so the default rectangle allows x
// from -12 to 12 and y from -15 to 15.
void CameraController::UpdateLimits() {
    const float size = mainCamera_ ? mainCamera_->orthographicSize() : _targetOrthograpicSize;
    const Vector2 half{size * _ascpectRatio, size};
    _currentCameraRectLimits = {cameraVisibleRect.x + half.x, cameraVisibleRect.y + half.y,
                                cameraVisibleRect.width - 2 * half.x, cameraVisibleRect.height - 2 * half.y};
}

void CameraController::ClampTarget() {
    // Only a drag may overshoot the limits; with a tolerance of 1, a limit of 12 lets the target
    // reach 13 until release.
    const float tolerance = _drag ? maxToleranceForCameraMovement : 0;
    const auto& limits = _currentCameraRectLimits;
    _targetPosition.x =
        ClampLowFirst(_targetPosition.x, limits.xMin() - tolerance, limits.xMax() + tolerance);
    _targetPosition.y =
        ClampLowFirst(_targetPosition.y, limits.yMin() - tolerance, limits.yMax() + tolerance);
}

// Only x and y are eased; depth is kept. There is no final snap, so the camera may rest up to
// epsilon from its target.
void CameraController::EasePosition() {
    const Vector2 position = CameraPosition();
    if (Vector2::Distance(position, _targetPosition) > epsilon) {
        const Vector2 eased =
            Vector2::Lerp(position, _targetPosition, _lerpValue * Engine::Time::deltaTime());
        transform().SetPosition({eased.x, eased.y, transform().position().z});
    } else if (!OnMovingToTargetComplete.Empty()) {
        OnMovingToTargetComplete.Raise();
    }
}

// Slides the point back along the view direction to the camera's plane. With forward (0, 0, 1) and
// the plane at -10, a point at z 0 travels 10, while one at z -15 gives -5 and fails as lying
// behind the plane. A view parallel to the plane fails too. On failure pointOnCameraPlane is left
// at zero.
bool CameraController::Project(Vector3 point) {
    const Vector3 direction = _targetForward * -1.0f;
    pointOnCameraPlane = {};
    if (std::abs(direction.z) < 1e-6f) return false;
    const float distance = (_cameraPlaneZ - point.z) / direction.z;
    if (distance < 0) return false;
    const Vector3 hit = point + direction * distance;
    pointOnCameraPlane = {hit.x, hit.y};
    return true;
}

bool CameraController::IsOverUI(Vector2 screenPoint) {
    // Without a raycaster, every press counts as being on the island.
    if (!_graphicRaycaster) return false;
    _cashedPointerEventData.position = screenPoint;
    _cachedList.clear();
    _graphicRaycaster->Raycast(_cashedPointerEventData, _cachedList);
    return !_cachedList.empty();
}

Vector2 CameraController::WorldPoint(Vector2 screenPoint) const {
    return Vector2(mainCamera_->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0}));
}

Vector2 CameraController::CameraPosition() const {
    return Vector2(transform().position());
}

void CameraController::MoveCameraByTargetPosition(Vector3 targetPosition, float lerpValue) {
    if (!Project(targetPosition)) {
        Engine::Debug::LogError("Wrong targetPosition");
        return;
    }
    // Following ends here, or Follow would overwrite the new target. The MoveCameraToPosition
    // overloads leave following on.
    _followTransform = false;
    _targetPosition = pointOnCameraPlane;
    _lerpValue = lerpValue;
    ClampTarget();
}

void CameraController::MoveCameraToPosition(Vector2 position) {
    MoveCameraToPosition(position, defaultLerpValue);
}

void CameraController::MoveCameraToPosition(Vector2 position, float lerpValue) {
    _targetPosition = position;
    _lerpValue = lerpValue;
    ClampTarget();
}

void CameraController::SetTargetTransform(Engine::Transform& target, float lerpValue) {
    _lerpValue = lerpValue;
    _followTransform = true;
    _targetTransform = &target.gameObject();
    StartRoutine(Follow());
}

// The running routine ends itself when it next resumes; the last target position stays.
void CameraController::ResetTargetTransform() {
    _followTransform = false;
    _targetTransform.Reset();
}

void CameraController::SetTargetTransformInstantly(const Engine::Transform& target) {
    if (!Project(target.position())) return;
    // The target moves along with the camera, otherwise EasePosition would carry it back.
    _targetPosition = pointOnCameraPlane;
    transform().SetPosition({_targetPosition.x, _targetPosition.y, transform().position().z});
}

void CameraController::ZoomCamera(float zoomFactor) {
    // LateUpdate eases the size only outside a pinch. With the default sizes, factor 2 asks for
    // 2.5 and is clamped to 3.
    _zoomingByTouch = false;
    _targetOrthograpicSize = ClampSize(defaultOrthographicSize / zoomFactor);
}

void CameraController::ZoomCameraImmediately(float zoomFactor) {
    ZoomCamera(zoomFactor);
    if (mainCamera_) mainCamera_->SetOrthographicSize(_targetOrthograpicSize);
    // The size has jumped without easing, so LateUpdate would see no gap and leave the old limits
    // in force.
    UpdateLimits();
}

float CameraController::GetDistanceToTargetPosition() const {
    return Vector2::Distance(CameraPosition(), _targetPosition);
}

Engine::Routine CameraController::Follow() {
    while (true) {
        if (!_followTransform) {
            if (!OnMovingToTargetComplete.Empty()) OnMovingToTargetComplete.Raise();
            co_return;
        }
        if (const Engine::GameObject* target = _targetTransform.Get()) {
            Vector3 point = target->transform().position();
            // Aims above the target, higher for a wider view: a target size of 9 with the default
            // touch maximum adds 1.75, and 4.5 adds 1.5.
            point.y += _targetOrthograpicSize * 0.5f / maxOrthographicSizeTouch + 1.25f;
            if (Project(point)) _targetPosition = pointOnCameraPlane;
        }
        co_await Engine::EndOfFrame();
    }
}
