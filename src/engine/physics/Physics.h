#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/physics/LayerMask.h"

namespace Engine {

// A box in the object's space (centre and size, scaled, rotated and placed by the object's world transform)
// that the 3D queries find. Nothing is simulated: triggers and solid boxes are found alike.
class BoxCollider final : public Component {
public:
    static constexpr std::string_view ClassName = "BoxCollider";
    // What an object template sets.
    template <class Self, class Visit>
    static void JsonVisit(Self& self, Visit&& visit) {
        visit("center", self.center_);
        visit("size", self.size_);
        visit("isTrigger", self.isTrigger_);
    }

    BoxCollider() = default;
    ~BoxCollider() override;

    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size) { size_ = size; }
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }

    std::unique_ptr<Component> Clone() const override;

protected:
    BoxCollider(const BoxCollider& other);
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 center_;
    Vector3 size_{1, 1, 1};
    bool isTrigger_ = false;
};

// Result of a 3D cast; reads false when nothing was hit.
struct RaycastHit {
    Ref<BoxCollider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    explicit operator bool() const { return static_cast<bool>(collider); }
};

// 3D queries against the enabled box colliders. A cast that starts inside a box (or, for a sphere,
// overlapping it) hits that box at distance 0, with the origin as point and the normal against the direction.
class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest box along the ray.
    static RaycastHit Raycast(const Ray& ray, float maxDistance = Infinity,
                              int layerMask = LayerMask::DefaultRaycastLayers);
    // Every box along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = LayerMask::DefaultRaycastLayers);
    // Every box that a sphere moved from the origin along the direction touches, nearest first.
    // Among the boxes that `take` accepts, when given; the others are not looked at.
    static std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                                 float maxDistance = Infinity,
                                                 int layerMask = LayerMask::DefaultRaycastLayers,
                                                 const std::function<bool(const BoxCollider&)>& take = {});
};

}  // namespace Engine
