/*
 * Keeps the one audio state and advances it at each tick: the mixers first, then, unless the audio
 * is paused, the listed sources, each of which leaves the list once it no longer plays.
 */
#include "engine/audio/AudioWorld.h"

#include "engine/Application.h"
#include "engine/detail/FrameSystems.h"
#include "engine/detail/NoDestructor.h"

namespace Engine::detail {

AudioWorld& Audio() {
    static NoDestructor<AudioWorld> world;
    return *world;
}

FrameSystem AudioFrameSystem() {
    return {FramePhase::Animation, "Audio", &AudioWorld::Tick, [] { Audio() = AudioWorld(); }};
}

void AudioWorld::Tick() {
    AudioWorld& w = Audio();
    for (const auto& [name, mixer] : w.mixers) mixer->Advance(Time::deltaTime());
    if (w.paused) return;
    w.sources.ForEach([](AudioSource& s) {
        s.Advance(Time::deltaTime(), Time::unscaledDeltaTime());
        if (!s.isPlaying()) s.Unlisten();
    });
}

}  // namespace Engine::detail
