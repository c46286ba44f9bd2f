#pragma once

namespace Engine {

// The ear of the game: a global pause of all sound and a global volume.
class AudioListener {
public:
    AudioListener() = delete;

    // While paused no audio source advances; sources keep their playing state.
    static bool pause();
    static void SetPause(bool paused);
    // 0..1, applied on top of every source's volume.
    static float volume();
    static void SetVolume(float volume);
};

}  // namespace Engine
