/*
 * Reads and writes the global pause flag and volume kept in the shared audio world, clamping a new
 * volume to 0..1.
 */
#include "engine/audio/AudioListener.h"

#include "engine/Math.h"
#include "engine/audio/AudioWorld.h"

namespace Engine {

bool AudioListener::pause() {
    return detail::Audio().paused;
}

void AudioListener::SetPause(bool paused) {
    detail::Audio().paused = paused;
}

float AudioListener::volume() {
    return detail::Audio().volume;
}

void AudioListener::SetVolume(float volume) {
    detail::Audio().volume = Mathf::Clamp01(volume);
}

}  // namespace Engine
