#pragma once

#include <string>

// A character's animations; for now the bool animation that is playing.
class CharacterAnimatorController {
public:
    // Clears the bool animation that is playing.
    void ResetAnimations() { playingBoolAnimation.clear(); }

    std::string playingBoolAnimation;
};
