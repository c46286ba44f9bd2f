#pragma once

// The game's scenes: "Entry" opens first, the island is loaded as the single scene, a level over it.
namespace SceneNames {

inline constexpr const char* kEntry = "Entry";
inline constexpr const char* kIsland = "Norvane(locastions)";
inline constexpr const char* kLevel = "VeviruvUvodeve";

}  // namespace SceneNames
