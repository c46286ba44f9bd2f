#pragma once

// Internal to the physics layer.

namespace Engine::detail {

// Parts of the physics system's reset, which drops every piece of physics state: the 2D world, the 3D
// collider list and the layer names.
void ResetLayerNames();
void ResetPhysics3D();

}  // namespace Engine::detail
