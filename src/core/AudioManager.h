#pragma once

#include "core/MonoSingleton.h"

// Music and interface sounds. No sound is played yet: the music player and the sound tables are still to
// come.
class AudioManager : public MonoSingleton<AudioManager> {
public:
    static constexpr const char* kClassName = "AudioManager";

    // Enables the music player exactly when music is on, and plays or stops it.
    void UpdateMusicPlayers() {}
    // Starts the music player when it is enabled and not already playing.
    void PlayMusic() {}
};
