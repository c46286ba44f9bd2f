#pragma once

// Internal to the physics layer.

namespace Engine::detail {

// Registers the physics frame system ("physics2d", Physics phase) on first use. Its tick steps the 2D world;
// its reset drops every piece of physics state: the 2D world, the 3D collider list and the layer names.
void EnsurePhysicsSystem();

void ResetLayerNames();
void ResetPhysics3D();

}  // namespace Engine::detail
