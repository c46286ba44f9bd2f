#pragma once

#include <string_view>

// The game's scenes: "Entry" opens first, the island is loaded as the single scene, a level over it.
namespace SceneNames {

inline constexpr const char* kEntry = "Entry";
inline constexpr const char* kIsland = "Norvane(locastions)";
inline constexpr const char* kLevel = "VeviruvUvodeve";

// The scene's place in the build, in the order above; -1 for any other scene.
inline int BuildIndex(std::string_view name) {
    if (name == kEntry) return 0;
    if (name == kIsland) return 1;
    if (name == kLevel) return 2;
    return -1;
}

}  // namespace SceneNames
