/*
 * Moves an object along a list of points and turns it, both once a frame in the EndOfFrames
 * routine. MoveToTarget stores the speed, final facing and removal wish, and FindPath has the
 * zone's path finder fill Path and report to SmoothPathPositions, which rounds the corners and
 * marks the walk as begun. From then on MoveMethod steps towards the front of Path and drops each
 * point reached. An empty Path with IsMoving still set is the sign to call AgentStop, which
 * reports the end. Turning has its own flag, so it goes on after the walk is over.
 */
#include "island/MovementController.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "island/BaseCharacter.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "island/WaypointPathfinder.h"

using Engine::Vector3;

namespace {

constexpr double kDegrees = 57.295779513082323;
constexpr double kRadians = 1 / kDegrees;
// The forward axis tilted 30 degrees about x, and its opposite.
constexpr Vector3 kTilt{0, -0.5f, 0.8660254f};
constexpr Vector3 kTiltBack{0, 0.5f, -0.8660254f};

// A turn about the up axis as the (w, y) parts of its quaternion, in doubles so that a turn can end within
// thousandths of a degree.
struct YawTurn {
    double w, y;
    static YawTurn Of(double yawDegrees) {
        const double half = yawDegrees * kRadians / 2;
        return {std::cos(half), std::sin(half)};
    }
    double Degrees() const {
        // Brings the result into 0 to 360: for (0.707, -0.707) atan2 gives -45 degrees, doubled
        // -90, returned as 270.
        const double yaw = 2 * std::atan2(y, w) * kDegrees;
        return yaw < 0 ? yaw + 360 : yaw;
    }
};

double Dot(YawTurn a, YawTurn b) {
    return a.w * b.w + a.y * b.y;
}

// Normalised linear blend, the short way round.
YawTurn Nlerp(YawTurn a, YawTurn b, double t) {
    // A quaternion and its negative are the same turn, but blending towards the far one goes the
    // long way round. From 350 to 10 degrees the dot product is about -0.98, so b is negated and
    // the blend passes through 0 instead of 180.
    if (Dot(a, b) < 0) b = {-b.w, -b.y};
    const YawTurn r{a.w + (b.w - a.w) * t, a.y + (b.y - a.y) * t};
    const double length = std::hypot(r.w, r.y);
    return length > 0 ? YawTurn{r.w / length, r.y / length} : b;
}

// The angle between two yaws, in degrees: 0 to 180.
double AngleBetween(double a, double b) {
    // 350 and 10 differ by 340, which comes out as 20; a goal of 360 and a yaw of 0 count as
    // equal.
    const double d = std::fmod(std::abs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float step) {
    const Vector3 way = to - from;
    const float length = way.Magnitude();
    // Landing exactly on the target avoids overshooting it, and the zero test avoids a division by
    // zero below.
    if (length <= step || length == 0) return to;
    return from + way * (step / length);
}

}  // namespace

float MovementController::GetAngleFromDirection(int direction) {
    static constexpr std::array<float, 8> kAngles{180, 225, 270, 315, 360, 45, 90, 135};
    return direction >= 0 && direction < static_cast<int>(kAngles.size())
               ? kAngles[static_cast<std::size_t>(direction)]
               : 0;
}

void MovementController::OnEnable() {
    StartRoutine(EndOfFrames());
}

Engine::Routine MovementController::EndOfFrames() {
    while (true) {
        co_await Engine::EndOfFrame();
        // A Path emptied by the last step or by ResetMovement is noticed here, one pass later, and
        // ends the walk.
        if (!Path.empty())
            MoveMethod();
        else if (IsMoving)
            AgentStop();
        // Turning comes after the step, so a heading set by MoveMethod or AgentStop is acted on in
        // the same pass.
        if (_isRotate) Turn();
    }
}

void MovementController::FixedUpdate() {
    auto& speedUp = extraSpeedMovement;
    if (!speedUp.useExtraSpeedMovement || speedUp.renderers.empty()) return;
    const Engine::Renderer* renderer = speedUp.renderers.front().Get();
    speedUp.active = renderer && renderer->isVisible();
}

void MovementController::MoveToTarget(Vector3 target, float speed, int directionAfter, bool deleteObj) {
    // These are set before FindPath because a request without a path finder fails at once, and
    // AgentStop then already reads the facing and the removal wish.
    _deleteAfter = deleteObj;
    _curSpeed = speed;
    _agentDirection = directionAfter;
    FindPath(transform().position(), target);
}

void MovementController::MoveToTarget(const std::string& target, float speed, int directionAfter,
                                      bool deleteObj) {
    if (const auto point = PathfinderManager::NamedPoint(Zone, target))
        MoveToTarget(*point, speed, directionAfter, deleteObj);
}

void MovementController::SetPosImmidiatly(const std::string& target) {
    if (const auto point = PathfinderManager::NamedPoint(Zone, target)) transform().SetPosition(*point);
}

void MovementController::FindPath(Vector3 start, Vector3 end) {
    // Kept for a failed request, which puts the object straight on this point.
    _endPosition = end;
    PathfinderManager* manager = PathfinderManager::Instance();
    if (!manager)
        Engine::Debug::LogError("No waypoints on the island; " + gameObject().name() + " cannot walk");
    WaypointPathfinder* pathfinder = manager ? manager->ZonePathfinder(Zone) : nullptr;
    if (!pathfinder) {
        Path.clear();
        SmoothPathPositions(false);
        return;
    }
    Path.reserve(64);  // room for a usual path, taken by the first walk
    pathfinder->InsertInQueue(
        start, end, Path, [this](bool successful) { SmoothPathPositions(successful); },
        ignoreLockedWaypoints);
}

void MovementController::SmoothPathPositions(bool successful) {
    // A failed search still counts as an arrival: the object jumps to its goal and
    // OnMovementComplete is called, so whoever waits for the walk is not left hanging.
    if (!successful) {
        transform().SetPosition(_endPosition);
        Path.clear();
        AgentStop();
        return;
    }
    if (Path.empty()) {
        AgentStop();
        return;
    }
    IsMoving = true;
    CalculateOffset();
    MakePathSmooth();
}

void MovementController::MakePathSmooth() {
    // Each pass replaces every segment by its points at a quarter and three quarters and keeps the
    // last point, so n points become 2n - 1. Points at 0 and 4 become 1, 3, 4, then 1.5, 2.5,
    // 3.25, 3.75, 4. The first point is not kept, the goal is.
    for (int pass = 0; pass <= smoothPathIterations && Path.size() >= 2; ++pass) {
        smoothed_.clear();
        for (std::size_t j = 0; j + 1 < Path.size(); ++j) {
            smoothed_.push_back(Vector3::LerpUnclamped(Path[j], Path[j + 1], 0.25f));
            smoothed_.push_back(Vector3::LerpUnclamped(Path[j], Path[j + 1], 0.75f));
        }
        smoothed_.push_back(Path.back());
        Path.swap(smoothed_);
    }
    if (!Path.empty()) SetSpeedCoef(transform().position(), Path.front());
}

void MovementController::CalculateOffset() {
    relativeOffset = Vector3::zero();
    if (Path.size() < 2) return;
    const Vector3 d = Path[0] - Path[1];
    // The way turned by 90 degrees on the ground: walking towards +x with an offset of 0.2 shifts
    // the walk by 0.2 towards -z. Points that differ in height alone give no offset.
    const Vector3 side{-d.z, 0, d.x};
    if (side.SqrMagnitude() > 0) relativeOffset = side.Normalized() * offset;
}

void MovementController::SetSpeedCoef(Vector3 from, Vector3 to) {
    if (std::abs(from.y - to.y) < 0.1f) {
        _speedDeltaCoef = 1;
        return;
    }
    // From (4, 3, 0) to the origin the length is 5, p is (0, 2.5, -4.33) and lies 5.92 from the
    // start, so the coefficient is about 0.85.
    const float length = (from - to).Magnitude();
    const Vector3 tilt = from.y > to.y ? kTiltBack : kTilt;
    const Vector3 p = to + tilt * length;
    _speedDeltaCoef = length / (from - p).Magnitude();
}

void MovementController::MoveMethod() {
    IsMoving = true;
    _targetPos = Path.front();
    _nextPos = Path.size() > 1 ? Path[1] : _targetPos;
    // The last point gets no offset, so the walk ends on the goal itself and not beside it.
    if (Path.size() > 1) {
        _targetPos = _targetPos + relativeOffset;
        _nextPos = _nextPos + relativeOffset;
    }
    Engine::Transform& t = transform();
    Vector3 position = t.position();
    const Vector3 p = _targetPos + kTiltBack * (_targetPos - position).Magnitude();
    _deltaPos = {p.x - position.x, 0, p.z - position.z};
    if (_deltaPos.SqrMagnitude() > 0) {
        // The point faced slides from _targetPos to _nextPos as _deltaPos shrinks from 0.5 to 0,
        // being halfway at 0.25, which rounds the turn at each point.
        if (!oldRotation)
            _deltaPos = Vector3::Lerp(_nextPos, _targetPos, 2 * _deltaPos.Magnitude()) - position;
        // With fewer than five points left no new heading is set, except for the object named
        // Bird.
        if (Path.size() >= 5 || gameObject().name() == "Bird")
            ApplyRotation(static_cast<float>(std::atan2(_deltaPos.x, _deltaPos.z) * kDegrees));
    }
    const bool offScreen = extraSpeedMovement.useExtraSpeedMovement && !extraSpeedMovement.active;
    const float step = _curSpeed * (offScreen ? extraSpeedMovement.speedMultiply : 1) * _speedDeltaCoef *
                       Engine::Time::deltaTime();
    position = MoveTowards(position, _targetPos, step);
    t.SetPosition(position);
    if (Vector3::Distance(position, _targetPos) < 0.05f) {
        // Done while the reached point is still in front, so that the offset belongs to the way
        // about to be walked; after the erase it would belong to the one beyond.
        CalculateOffset();
        Path.erase(Path.begin());
        if (!Path.empty()) SetSpeedCoef(position, Path.front());
    }
    _deltarotationSpeed = (_targetPos - position).SqrMagnitude() > 1 ? 2.0f : 1.0f;
}

void MovementController::AgentStop() {
    // What is left of the path goes too: a stopped walk does not go on.
    Path.clear();
    // Path, flag and speed are reset before the callback, so a new walk begun by the handler is
    // not wiped out here.
    IsMoving = false;
    _curSpeed = 0;
    SetDirection(_agentDirection);
    // A copy: a handler may replace the callback.
    if (const std::function<void()> complete = OnMovementComplete) complete();
    if (!_deleteAfter) return;
    _deleteAfter = false;
    const auto* character = GetComponent<BaseCharacter>();
    Locations* root = Locations::Instance();
    if (character && root && root->LC) root->LC->RemoveCharacterFromScene(character->characterName);
}

void MovementController::SetDirection(int direction) {
    // The test is needed because GetAngleFromDirection gives 0 for -1, which would turn the object
    // to yaw 0.
    if (direction != -1) ApplyRotation(GetAngleFromDirection(direction));
}

void MovementController::SetDirectionImmediate(int direction) {
    if (direction != -1) SetYaw(GetAngleFromDirection(direction));
}

void MovementController::ApplyRotation(float yaw) {
    _newRotation = yaw;
    _isRotate = true;
}

void MovementController::Turn() {
    // A share of the remaining turn, so it slows towards the goal: speed 5, factor 2 and a frame
    // of 0.02 s give 0.2. The clamp keeps a long frame from turning past the goal.
    const float t = std::clamp(rotateSpeed * _deltarotationSpeed * Engine::Time::deltaTime(), 0.0f, 1.0f);
    const double yaw = Nlerp(YawTurn::Of(Yaw()), YawTurn::Of(_newRotation), t).Degrees();
    SetYaw(static_cast<float>(yaw));
    // Easing by shares may never hit the goal exactly, so _delta decides when the turn is over.
    if (AngleBetween(yaw, _newRotation) <= _delta) _isRotate = false;
}

float MovementController::Yaw() const {
    return transform().eulerAngles().y;
}

void MovementController::SetYaw(float yaw) {
    Engine::Transform& t = transform();
    Vector3 angles = t.eulerAngles();
    angles.y = yaw;
    t.SetEulerAngles(angles);
}
