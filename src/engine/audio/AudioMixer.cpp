/*
 * Blends a mixer's parameter values toward a snapshot. TransitionTo and the first AddSnapshot both
 * end in StartTransition, which captures the starting values; Advance then moves the elapsed time
 * and recomputes the values from that capture. Mixers are held by name in the shared audio world.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/Math.h"
#include "engine/audio/AudioWorld.h"

namespace Engine {

void AudioMixerSnapshot::TransitionTo(float timeToReach) {
    mixer_->StartTransition(*this, timeToReach);
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    auto mixer = std::make_shared<AudioMixer>(name);
    detail::Audio().mixers[std::move(name)] = mixer;
    return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::Find(std::string_view name) {
    auto& mixers = detail::Audio().mixers;
    auto it = mixers.find(name);
    return it != mixers.end() ? it->second : nullptr;
}

AudioMixerSnapshot& AudioMixer::AddSnapshot(std::string name, AudioMixerSnapshot::Values values) {
    // Each snapshot has its own allocation, so references to it and current_ stay valid as the
    // vector grows.
    snapshots_.push_back(std::unique_ptr<AudioMixerSnapshot>(
        new AudioMixerSnapshot(*this, std::move(name), std::move(values))));
    AudioMixerSnapshot& snapshot = *snapshots_.back();
    if (!current_) StartTransition(snapshot, 0);
    return snapshot;
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) const {
    for (const auto& s : snapshots_)
        if (s->name() == name) return s.get();
    return nullptr;
}

float AudioMixer::transitionProgress() const {
    // A zero duration counts as done, which also avoids dividing by zero.
    return elapsed_ >= duration_ ? 1.0f : static_cast<float>(elapsed_ / duration_);
}

bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
    auto it = values_.find(parameter);
    if (it == values_.end()) return false;
    value = it->second;
    return true;
}

void AudioMixer::StartTransition(const AudioMixerSnapshot& target, float seconds) {
    current_ = &target;
    // A parameter new to the mixer starts at the target's value instead of blending. This must
    // precede the copy to from_, which then has an entry for each parameter Advance reads.
    for (const auto& [parameter, value] : target.values()) values_.try_emplace(parameter, value);
    from_ = values_;
    duration_ = std::max(0.0f, seconds);
    elapsed_ = 0;
    Advance(0);
}

void AudioMixer::Advance(float dt) {
    if (!current_) return;
    elapsed_ = std::min(duration_, elapsed_ + dt);
    const float t = transitionProgress();
    // Interpolates from the captured start, not the last result: going from -80 to 0 over 2
    // seconds, 0.5 seconds in gives t = 0.25 and -60. Parameters absent from the target keep their
    // values.
    for (const auto& [parameter, value] : current_->values())
        values_[parameter] = Mathf::Lerp(from_[parameter], value, t);
}

}  // namespace Engine
