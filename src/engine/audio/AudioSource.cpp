/*
 * Tracks playback as timers. A source has one main clip whose position counts up, and one-shots
 * whose remaining time counts down; both share the source's pause and pitch. Starting or unpausing
 * puts the source on the shared list, and Advance moves the timers. Play and PlayOneShot also add
 * to a shared record of what was played.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/anim/TickList.h"
#include "engine/audio/AudioWorld.h"

namespace Engine {

const std::vector<AudioPlayRecord>& AudioSource::played() {
    return detail::Audio().played;
}

void AudioSource::ClearPlayed() {
    detail::Audio().played.clear();
}

AudioSource::~AudioSource() {
    Unlisten();
}

void AudioSource::OnEnable() {
    // Runs on every enabling, so playback starts over each time, as OnDisable has stopped it and
    // reset the position.
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Unlisten();
    Stop();
}

void AudioSource::Listen() {
    // The listed_ flag keeps a source from being added twice, so callers need not check first; a
    // paused source waits for UnPause.
    if (listed_ || !isActiveAndEnabled() || !isPlaying()) return;
    listed_ = true;
    detail::Audio().sources.Add(*this);
}

void AudioSource::Unlisten() {
    if (std::exchange(listed_, false)) detail::Audio().sources.Remove(*this);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    clip_ = std::move(clip);
    playing_ = false;
    time_ = 0;
}

void AudioSource::SetVolume(float volume) {
    volume_ = Mathf::Clamp01(volume);
}

bool AudioSource::CanPlay(const char* call) {
    if (isActiveAndEnabled()) return true;
    Debug::LogWarning(
        std::string(call) + " on the disabled audio source of '" + gameObject().name() + "' is ignored",
        this);
    return false;
}

void AudioSource::Record(const AudioClip& clip, float volumeScale, bool oneShot) {
    auto& played = detail::Audio().played;
    // A long run drops the oldest half once twice the kept number has played.
    if (played.size() >= 2 * kPlayedKept)
        played.erase(played.begin(), played.begin() + static_cast<std::ptrdiff_t>(kPlayedKept));
    played.push_back({gameObject().name(), clip.name(), volume_, volumeScale, oneShot, loop_});
}

void AudioSource::Play() {
    // A source without a clip returns quietly, before CanPlay could log its warning.
    if (!clip_ || !CanPlay("Play")) return;
    playing_ = true;
    paused_ = false;
    time_ = 0;
    Record(*clip_, 1, false);
    Listen();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!CanPlay("PlayOneShot")) return;
    if (!clip) {
        Debug::LogWarning("PlayOneShot on '" + gameObject().name() + "' was given no clip", this);
        return;
    }
    // Recorded before the clip is moved into the voice; for the same reason its length is read
    // back from the voice below.
    Record(*clip, volumeScale, true);
    oneShots_.push_back({std::move(clip), 0});
    oneShots_.back().left = oneShots_.back().clip->length();
    Listen();
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
    Listen();
}

bool AudioSource::isPlaying() const {
    return (playing_ || !oneShots_.empty()) && !paused_;
}

void AudioSource::Advance(float scaledDelta, float unscaledDelta) {
    if (paused_ || !isPlaying()) return;
    // A negative pitch counts as 0, which holds both kinds of timer still.
    const double dt = (useScaledTime_ ? scaledDelta : unscaledDelta) * std::max(0.0f, pitch_);
    for (auto& voice : oneShots_) voice.left -= dt;
    std::erase_if(oneShots_, [](const Voice& v) { return v.left <= detail::kTimeEpsilon; });
    if (!playing_) return;
    time_ += dt;
    const double length = clip_->length();
    if (time_ + detail::kTimeEpsilon < length) return;
    if (loop_) {
        // Carries the overshoot into the next cycle: with length 2 and time 5.1 the result is 1.1.
        // At 1.999995 the tolerance already counts a full cycle, giving -0.000005, which max
        // raises to 0. A zero length skips the division.
        time_ = length > 0
                    ? std::max(0.0, time_ - length * std::floor((time_ + detail::kTimeEpsilon) / length))
                    : 0;
    } else {
        playing_ = false;
        time_ = 0;
    }
}

}  // namespace Engine
