#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/detail/FrameSystems.h"

namespace Engine {

enum class WrapMode { Once, Loop };

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds
    WrapMode wrapMode = WrapMode::Once;
};

// The simple clip player: named clips, one playing at a time, advanced in scaled time. A clip played once
// stops at its end and raises OnClipEnd; a looping clip plays until stopped.
class Animation final : public Component {
public:
    ~Animation() override;

    // Adds or replaces the clip of that name; the first clip added becomes the default clip.
    void AddClip(AnimationClip clip);
    const AnimationClip* GetClip(std::string_view name) const;
    // The default clip, or nullptr.
    const AnimationClip* clip() const;
    void SetClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(clips_.size()); }

    // Plays the clip from its start; an unknown name (or no clip) is logged and returns false.
    bool Play();
    bool Play(std::string_view name);
    // Stops and rewinds; OnClipEnd is not raised.
    void Stop();

    bool isPlaying() const { return playing_ >= 0; }
    bool IsPlaying(std::string_view name) const;
    // Seconds into the playing clip.
    float time() const { return static_cast<float>(time_); }

    // Plays the default clip whenever the component is enabled.
    bool playAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool value) { playAutomatically_ = value; }

    // Raised with the clip's name when a clip played once reaches its end.
    Event<const std::string&>& OnClipEnd() { return clipEnd_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend detail::FrameSystem detail::AnimationFrameSystem();
    static void Tick();
    void Advance(float dt);
    int Find(std::string_view name) const;

    std::vector<AnimationClip> clips_;
    int default_ = -1;
    int playing_ = -1;
    double time_ = 0;
    bool playAutomatically_ = true;
    Event<const std::string&> clipEnd_;
};

}  // namespace Engine
