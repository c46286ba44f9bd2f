#pragma once

namespace Game {

// Installs the game's modules and registers the game's scenes with the scene manager and the game's animator
// state behaviours. The engine opens "Entry" first.
void RegisterScenes();

inline constexpr const char* kEntryScene = "Entry";
inline constexpr const char* kIslandScene = "Norvane(locastions)";
inline constexpr const char* kLevelScene = "VeviruvUvodeve";

}  // namespace Game
