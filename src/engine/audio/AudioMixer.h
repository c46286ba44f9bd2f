#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AudioMixer;

namespace detail {
struct AudioWorld;
}

// A named set of mixer parameter values (group volumes and the like).
class AudioMixerSnapshot {
public:
    using Values = std::map<std::string, float, std::less<>>;

    const std::string& name() const { return name_; }
    AudioMixer& audioMixer() const { return *mixer_; }
    const Values& values() const { return values_; }
    // Moves the mixer to this snapshot over timeToReach seconds of scaled time (at once when 0 or less).
    void TransitionTo(float timeToReach);

private:
    friend class AudioMixer;
    AudioMixerSnapshot(AudioMixer& mixer, std::string name, Values values)
        : mixer_(&mixer), name_(std::move(name)), values_(std::move(values)) {}

    AudioMixer* mixer_;
    std::string name_;
    Values values_;
};

// A mixer: its parameters blend linearly from their values to the target snapshot's during a transition.
class AudioMixer {
public:
    // A new mixer, advanced by the frame loop and found by name until Application::Reset; a mixer of the same
    // name is replaced.
    static std::shared_ptr<AudioMixer> Create(std::string name);
    // nullptr when no mixer has that name.
    static std::shared_ptr<AudioMixer> Find(std::string_view name);

    const std::string& name() const { return name_; }

    // The first snapshot added becomes the current one, its values the mixer's.
    AudioMixerSnapshot& AddSnapshot(std::string name, AudioMixerSnapshot::Values values = {});
    AudioMixerSnapshot* FindSnapshot(std::string_view name) const;
    // The snapshot of the last transition (the one being reached while in transition); nullptr before any.
    const AudioMixerSnapshot* currentSnapshot() const { return current_; }
    // 0 when a transition starts, 1 once it is done (and while none runs).
    float transitionProgress() const;
    bool isInTransition() const { return transitionProgress() < 1; }

    // The parameter's current value; false when no snapshot sets it.
    bool GetFloat(std::string_view parameter, float& value) const;

    explicit AudioMixer(std::string name) : name_(std::move(name)) {}
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

private:
    friend class AudioMixerSnapshot;
    friend struct detail::AudioWorld;

    void StartTransition(const AudioMixerSnapshot& target, float seconds);
    void Advance(float dt);

    std::string name_;
    std::vector<std::unique_ptr<AudioMixerSnapshot>> snapshots_;
    const AudioMixerSnapshot* current_ = nullptr;
    AudioMixerSnapshot::Values values_;
    AudioMixerSnapshot::Values from_;
    double duration_ = 0;
    double elapsed_ = 0;
};

}  // namespace Engine
