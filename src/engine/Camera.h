#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

// An orthographic camera looking along its transform's forward (+Z turned by the transform's rotation). It
// sees orthographicSize world units above and below its centre and orthographicSize * aspect to either side;
// the whole screen is its view. Screen points are pixels from the bottom-left corner; their z is the distance
// in front of the camera along its forward.
class Camera : public Component {
public:
    static constexpr std::string_view ClassName = "Camera";
    // What an object template sets.
    template <class Self, class Visit>
    static void JsonVisit(Self& self, Visit&& visit) {
        visit("orthographicSize", self.orthographicSize_);
    }

    // The first enabled camera, in scene and hierarchy order, whose object is tagged "MainCamera"; or null.
    static Camera* main();
    // The enabled cameras on active objects, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // Width over height: the screen's unless set.
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_.reset(); }
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // One bit per layer; every layer by default.
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // From the near plane through the screen point, along the camera's forward.
    Ray ScreenPointToRay(Vector2 screen) const;
    // Whether the box of that centre and half size (along the camera's axes) lies at least partly in the
    // view, between the clip planes.
    bool ViewHolds(Vector3 center, float halfSize) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Axes {
        Vector3 position, right, up, forward;
    };
    Axes WorldAxes() const;

    float orthographicSize_ = 5;
    std::optional<float> aspect_;
    float depth_ = 0;
    int cullingMask_ = -1;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000;
};

}  // namespace Engine
