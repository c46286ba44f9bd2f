/*
 * Tests a renderer's layer and scaled bounds against the cameras, stopping at the first that
 * passes both.
 */
#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/physics/LayerMask.h"

namespace Engine {

bool Renderer::isVisible() const {
    if (!isActiveAndEnabled()) return false;
    const Transform& t = transform();
    const Vector3 scale = t.lossyScale();
    // A mirrored object has a negative scale, hence abs; z is ignored, so scale (-4, 2, 9) gives
    // 2.
    const float halfSize = 0.5f * std::max(std::abs(scale.x), std::abs(scale.y));
    const int layer = gameObject().layer();
    return std::ranges::any_of(Camera::allCameras(), [&](const Camera* camera) {
        return LayerMask::Contains(camera->cullingMask(), layer) && camera->ViewHolds(t.position(), halfSize);
    });
}

}  // namespace Engine
