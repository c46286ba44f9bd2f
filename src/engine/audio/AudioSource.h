#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"

namespace Engine {

namespace detail {
struct AudioWorld;
}

// One Play or PlayOneShot that sounded, as tests read it back.
struct AudioPlayRecord {
    std::string source;  // the source's object name
    std::string clip;
    float volume = 1;       // the source's volume at the time
    float volumeScale = 1;  // the one-shot's scale; 1 for Play
    bool oneShot = false;
    bool loop = false;
};

// Plays clips on an object. Nothing is heard: the source keeps the state a player would have. Playback time
// advances in unscaled time (sound ignores the time scale) unless useScaledTime is set, times the pitch, and
// stands still while the source or the listener is paused. A source that is not enabled and active plays
// nothing; disabling it stops it; enabling it plays its clip when playOnAwake is set.
class AudioSource final : public Component {
public:
    static constexpr std::string_view ClassName = "AudioSource";
    // What an object template sets.
    template <class Self, class Visit>
    static void JsonVisit(Self& self, Visit&& visit) {
        visit("loop", self.loop_);
        visit("playOnAwake", self.playOnAwake_);
    }

    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // Stops what the clip was playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    // Plays the clip from its start (nothing without a clip).
    void Play();
    // Stops the clip and every one-shot and rewinds.
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip over whatever the source plays, at volume x volumeScale.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);

    // The clip or a one-shot is playing and the source is not paused.
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const { return static_cast<float>(time_); }
    void SetTime(float seconds) { time_ = seconds; }

    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    float pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
    bool useScaledTime() const { return useScaledTime_; }
    void SetUseScaledTime(bool value) { useScaledTime_ = value; }

    // The Play and PlayOneShot calls that sounded since the last Application::Reset or ClearPlayed, oldest
    // first: all of them, or at least the latest kPlayedKept.
    static constexpr std::size_t kPlayedKept = 1024;
    static const std::vector<AudioPlayRecord>& played();
    static void ClearPlayed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct detail::AudioWorld;
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double left;  // seconds
    };

    bool CanPlay(const char* call);
    void Record(const AudioClip& clip, float volumeScale, bool oneShot);
    void Advance(float scaledDelta, float unscaledDelta);
    // Joins the sources the audio ticks when it sounds while enabled; the tick drops it once it is silent.
    void Listen();
    void Unlisten();

    std::shared_ptr<const AudioClip> clip_;
    bool playing_ = false;  // the clip, not the one-shots
    bool paused_ = false;
    double time_ = 0;
    std::vector<Voice> oneShots_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    bool useScaledTime_ = false;
    bool listed_ = false;  // among the sources the audio ticks
};

}  // namespace Engine
