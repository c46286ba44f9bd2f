#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/GameObject.h"
#include "engine/anim/TickList.h"
#include "engine/detail/NoDestructor.h"
#include "engine/physics/PhysicsSystem.h"

namespace Engine {

namespace {

// Enabled boxes in enabling order.
detail::TickList<BoxCollider>& Boxes() {
    static detail::NoDestructor<detail::TickList<BoxCollider>> boxes;
    return *boxes;
}

float& At(Vector3& v, int i) {
    return i == 0 ? v.x : i == 1 ? v.y : v.z;
}
float At(const Vector3& v, int i) {
    return i == 0 ? v.x : i == 1 ? v.y : v.z;
}

// A box in world space: centre, unit axes and half extents along them.
struct OrientedBox {
    Vector3 center;
    Vector3 axis[3];
    float half[3];
};

std::optional<OrientedBox> ToWorld(const BoxCollider& box, const Matrix4x4& w) {
    OrientedBox out;
    out.center = w.MultiplyPoint(box.center());
    for (int i = 0; i < 3; ++i) {
        const Vector3 column{w.at(0, i), w.at(1, i), w.at(2, i)};
        const float length = column.Magnitude();
        if (length < Mathf::Epsilon) return std::nullopt;  // flattened by a zero scale
        out.axis[i] = column / length;
        out.half[i] = std::fabs(At(box.size(), i)) * length / 2;
    }
    return out;
}

// A hit in the box's own frame: distance along the ray and the unit normal.
struct LocalHit {
    float t;
    Vector3 normal;
};

// Entry of a ray (o, d) from outside into the axis-aligned box [lo, hi].
std::optional<LocalHit> EnterBox(const Vector3& o, const Vector3& d, const Vector3& lo, const Vector3& hi) {
    float tmin = -Physics::Infinity, tmax = Physics::Infinity;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        const float oi = At(o, i), di = At(d, i);
        if (std::fabs(di) < 1e-12f) {
            if (oi < At(lo, i) || oi > At(hi, i)) return std::nullopt;
            continue;
        }
        const float t1 = (At(lo, i) - oi) / di, t2 = (At(hi, i) - oi) / di;
        if (std::min(t1, t2) > tmin) {
            tmin = std::min(t1, t2);
            axis = i;
        }
        tmax = std::min(tmax, std::max(t1, t2));
    }
    if (axis < 0 || tmin < 0 || tmin > tmax) return std::nullopt;
    LocalHit hit{tmin, {}};
    At(hit.normal, axis) = At(d, axis) > 0 ? -1.0f : 1.0f;
    return hit;
}

// The first touch of a sphere of radius r moving from o along d (unit, box frame) with the box of half
// extents h, the sphere starting clear of it. The box grown by r is the union of three slabs (the box grown
// along one axis), twelve edge cylinders and eight corner spheres; the ray enters the union where it first
// enters a part.
std::optional<LocalHit> SweepSphere(const Vector3& o, const Vector3& d, const float (&h)[3], float r) {
    std::optional<LocalHit> best;
    auto consider = [&](const std::optional<LocalHit>& hit) {
        if (hit && (!best || hit->t < best->t)) best = hit;
    };
    const Vector3 extent{h[0], h[1], h[2]};
    for (int k = 0; k < (r > 0 ? 3 : 1); ++k) {
        Vector3 grown = extent;
        At(grown, k) += r;
        consider(EnterBox(o, d, -grown, grown));
    }
    if (r <= 0) return best;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3, k = (i + 2) % 3;
        const float dj = At(d, j), dk = At(d, k), a = dj * dj + dk * dk;
        if (a < 1e-12f) continue;
        for (float sj : {-1.0f, 1.0f})
            for (float sk : {-1.0f, 1.0f}) {
                const float pj = At(o, j) - sj * h[j], pk = At(o, k) - sk * h[k];
                const float b = pj * dj + pk * dk, c = pj * pj + pk * pk - r * r;
                const float disc = b * b - a * c;
                if (c <= 0 || b > 0 || disc < 0) continue;
                const float t = (-b - std::sqrt(disc)) / a;
                if (std::fabs(At(o, i) + t * At(d, i)) > h[i]) continue;
                LocalHit hit{t, {}};
                At(hit.normal, j) = (pj + t * dj) / r;
                At(hit.normal, k) = (pk + t * dk) / r;
                consider(hit);
            }
    }
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 c{corner & 1 ? h[0] : -h[0], corner & 2 ? h[1] : -h[1], corner & 4 ? h[2] : -h[2]};
        const Vector3 m = o - c;
        const float b = Vector3::Dot(m, d), k = m.SqrMagnitude() - r * r, disc = b * b - k;
        if (k <= 0 || b > 0 || disc < 0) continue;
        const float t = -b - std::sqrt(disc);
        consider(LocalHit{t, (m + d * t) / r});
    }
    return best;
}

// The world-aligned bounds of everything a cast can touch: the sphere's path, grown a little so that
// rounding never rejects a box the exact test would hit. A ray without an end is unbounded along its way.
struct CastBounds {
    Vector3 lo, hi;

    CastBounds(Vector3 origin, float radius, Vector3 dir, float maxDistance) {
        constexpr float kSlack = 1e-3f;
        const Vector3 end = origin + dir * maxDistance;
        for (int i = 0; i < 3; ++i) {
            const float o = At(origin, i), d = At(dir, i);
            float from = o, to = o;
            if (d > 0) to = std::isfinite(maxDistance) ? At(end, i) : Physics::Infinity;
            if (d < 0) from = std::isfinite(maxDistance) ? At(end, i) : -Physics::Infinity;
            At(lo, i) = from - radius - kSlack * (1 + std::fabs(from));
            At(hi, i) = to + radius + kSlack * (1 + std::fabs(to));
        }
    }

    // Whether the box (placed by w) may reach into the bounds: its world-aligned bounds overlap them.
    bool Reaches(const BoxCollider& box, const Matrix4x4& w) const {
        const Vector3 center = w.MultiplyPoint(box.center());
        for (int i = 0; i < 3; ++i) {
            float extent = 0;
            for (int j = 0; j < 3; ++j) extent += std::fabs(w.at(i, j) * At(box.size(), j));
            extent /= 2;
            if (At(center, i) + extent < At(lo, i) || At(center, i) - extent > At(hi, i)) return false;
        }
        return true;
    }
};

// Among the boxes that `take` accepts, or all when it is empty.
std::vector<RaycastHit> CastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                int layerMask, const std::function<bool(const BoxCollider&)>& take = {}) {
    std::vector<RaycastHit> hits;
    const Vector3 dir = direction.Normalized();
    if (dir == Vector3::zero() || !(maxDistance >= 0)) return hits;
    radius = std::max(radius, 0.0f);
    const CastBounds bounds(origin, radius, dir, maxDistance);
    Boxes().ForEach([&](BoxCollider& box) {
        if (!LayerMask::Contains(layerMask, box.gameObject().layer())) return;
        if (take && !take(box)) return;
        const Matrix4x4 w = box.transform().localToWorldMatrix();
        if (!bounds.Reaches(box, w)) return;
        const auto world = ToWorld(box, w);
        if (!world) return;
        Vector3 o, d;
        for (int i = 0; i < 3; ++i) {
            At(o, i) = Vector3::Dot(origin - world->center, world->axis[i]);
            At(d, i) = Vector3::Dot(dir, world->axis[i]);
        }
        float gap = 0;
        for (int i = 0; i < 3; ++i) {
            const float out = std::fabs(At(o, i)) - world->half[i];
            if (out > 0) gap += out * out;
        }
        RaycastHit hit;
        hit.collider = &box;
        if (gap <= radius * radius) {
            hit.point = origin;
            hit.normal = -dir;
        } else if (auto local = SweepSphere(o, d, world->half, radius); local && local->t <= maxDistance) {
            hit.distance = local->t;
            for (int i = 0; i < 3; ++i) hit.normal += world->axis[i] * At(local->normal, i);
            hit.point = origin + dir * local->t - hit.normal * radius;
        } else {
            return;
        }
        hits.push_back(hit);
    });
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
    return hits;
}

}  // namespace

namespace detail {
void ResetPhysics3D() {
    Boxes().Clear();
}
}  // namespace detail

BoxCollider::BoxCollider(const BoxCollider& other)
    : Component(other), center_(other.center_), size_(other.size_), isTrigger_(other.isTrigger_) {}

BoxCollider::~BoxCollider() {
    Boxes().Remove(*this);
}

std::unique_ptr<Component> BoxCollider::Clone() const {
    return std::unique_ptr<Component>(new BoxCollider(*this));
}

void BoxCollider::OnEnable() {
    Boxes().Add(*this);
}

void BoxCollider::OnDisable() {
    Boxes().Remove(*this);
}

RaycastHit Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    auto hits = CastAll(ray.origin, 0, ray.direction, maxDistance, layerMask);
    return hits.empty() ? RaycastHit{} : hits.front();
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    return CastAll(ray.origin, 0, ray.direction, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                               float maxDistance, int layerMask,
                                               const std::function<bool(const BoxCollider&)>& take) {
    return CastAll(origin, radius, direction, maxDistance, layerMask, take);
}

}  // namespace Engine
