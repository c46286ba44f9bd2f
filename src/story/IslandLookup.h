#pragma once

#include <string>

class BaseCharacter;
class LocationController;

namespace Assets::Scripts::Cutscene {

// The island model of the live root; none without one.
LocationController* Island();
// The character of that name on the island; none for an empty name or no island.
BaseCharacter* FindCharacter(const std::string& name);
// Removes the character of that name from the island at the end of the frame (nothing when it is gone).
void RemoveCharacterAtEndOfFrame(const std::string& name);

}  // namespace Assets::Scripts::Cutscene
