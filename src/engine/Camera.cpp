/*
 * Maps points between world space and screen pixels for a camera without perspective, and keeps
 * the list of enabled cameras. The mappings take the camera's position and unit directions from
 * WorldAxes, measure offsets along them with dot products, and scale by orthographic size and
 * aspect to a -1..1 view range and on to pixels. Nothing is cached, so a moved transform or
 * resized screen counts from the next call. The list changes only in OnEnable and OnDisable.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/detail/NoDestructor.h"

namespace Engine {

namespace {
std::vector<Camera*>& Enabled() {
    static detail::NoDestructor<std::vector<Camera*>> cameras;
    return *cameras;
}
}  // namespace

// This is the live list, not a copy: enabling or disabling a camera while looping over it can
// invalidate the loop's iterators.
const std::vector<Camera*>& Camera::allCameras() {
    return Enabled();
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

// Searches the scene on every call, because the enabled list is in enabling order rather than
// hierarchy order.
Camera* Camera::main() {
    for (Camera* camera : FindObjectsOfType<Camera>())
        if (camera->isActiveAndEnabled() && camera->gameObject().CompareTag("MainCamera")) return camera;
    return nullptr;
}

float Camera::aspect() const {
    if (aspect_) return *aspect_;
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}

// The directions are normalized so that a dot product with one of them is a distance in world
// units.
Camera::Axes Camera::WorldAxes() const {
    const Transform& t = transform();
    return {t.position(), t.TransformDirection(Vector3::right()).Normalized(),
            t.TransformDirection(Vector3::up()).Normalized(),
            t.TransformDirection(Vector3::forward()).Normalized()};
}

// With size 5 and aspect 2 the half width is 10, so a point 5 units to the right has vx 0.5 and
// lands at 0.75 of the pixel width. A zero half extent puts the point at the middle of that axis
// instead of dividing by zero.
Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Axes a = WorldAxes();
    const Vector3 d = world - a.position;
    const float halfHeight = orthographicSize_;
    const float halfWidth = orthographicSize_ * aspect();
    const float vx = halfWidth != 0 ? Vector3::Dot(d, a.right) / halfWidth : 0;
    const float vy = halfHeight != 0 ? Vector3::Dot(d, a.up) / halfHeight : 0;
    return {(vx + 1) * 0.5f * static_cast<float>(pixelWidth()),
            (vy + 1) * 0.5f * static_cast<float>(pixelHeight()), Vector3::Dot(d, a.forward)};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Axes a = WorldAxes();
    const float vx = screen.x / static_cast<float>(pixelWidth()) * 2 - 1;
    const float vy = screen.y / static_cast<float>(pixelHeight()) * 2 - 1;
    return a.position + a.right * (vx * orthographicSize_ * aspect()) + a.up * (vy * orthographicSize_) +
           a.forward * screen.z;
}

// Each limit is widened by halfSize, so a box whose centre is outside still counts while its edge
// reaches or touches the view.
bool Camera::ViewHolds(Vector3 center, float halfSize) const {
    const Axes a = WorldAxes();
    const Vector3 d = center - a.position;
    const float depth = Vector3::Dot(d, a.forward);
    if (depth + halfSize < nearClipPlane_ || depth - halfSize > farClipPlane_) return false;
    return std::abs(Vector3::Dot(d, a.right)) <= orthographicSize_ * aspect() + halfSize &&
           std::abs(Vector3::Dot(d, a.up)) <= orthographicSize_ + halfSize;
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    return {ScreenToWorldPoint({screen.x, screen.y, nearClipPlane_}), WorldAxes().forward};
}

}  // namespace Engine
