/*
 * Serves a sound table's records by name, through a linear scan, or at random.
 */
#include "core/audio/AudioContainer.h"

#include "engine/Random.h"

const AudioData& AudioContainer::GetAudioData(std::string_view name) const {
    // Static, so the returned reference stays valid after the call.
    static const AudioData kNotFound{{}, nullptr, 0};
    for (const AudioData& data : audio)
        if (data.name == name) return data;
    return kNotFound;
}

std::shared_ptr<const Engine::AudioClip> AudioContainer::GetRandomClip() const {
    if (audio.empty()) return nullptr;
    return audio[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(audio.size())))].clip;
}
