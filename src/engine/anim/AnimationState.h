#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/anim/SkeletonData.h"

namespace Engine {

class AnimationState;

// One animation played on a track of an AnimationState.
class TrackEntry {
public:
    int trackIndex() const { return track_; }
    const std::string& animationName() const { return animation_->name; }
    // Seconds of one play: the animation's duration, or the mix duration of an empty animation.
    float duration() const { return duration_; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    // Queued: the previous entry's track time at which this one starts. Current: seconds still to wait.
    float delay() const { return static_cast<float>(delay_); }
    // Seconds played, scaled by this entry's time scale.
    float trackTime() const { return static_cast<float>(trackTime_); }
    // Position in the animation: wrapped when looping, held at the end otherwise.
    float animationTime() const;
    // At least one play has completed.
    bool isComplete() const;

    // Start: the entry became the track's current one. Complete: a play ended (every loop). End: the entry
    // was replaced or its track cleared; its handlers are dropped afterwards.
    Event<TrackEntry&>& OnStart() { return start_; }
    Event<TrackEntry&>& OnComplete() { return complete_; }
    Event<TrackEntry&>& OnEnd() { return end_; }
    Event<TrackEntry&, const SkeletonEventData&>& OnEvent() { return event_; }

private:
    friend class AnimationState;
    void Dispose();

    std::shared_ptr<const SkeletonData> data_;  // keeps animation_ alive
    const SkeletalAnimation* animation_ = nullptr;
    int track_ = 0;
    float duration_ = 0;
    bool loop_ = false;
    float timeScale_ = 1;
    double delay_ = 0;
    double trackTime_ = 0;
    bool fresh_ = true;  // not yet advanced: events at time 0 still count
    Event<TrackEntry&> start_, complete_, end_;
    Event<TrackEntry&, const SkeletonEventData&> event_;
};

// Tracks of skeletal animations, each playing one entry with more queued behind it. Entries switch at once
// (no mixing). Callbacks are queued while the state changes and raised afterwards, in order (an entry's own
// handlers before the state-wide ones), so a handler may set animations itself.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;
    ~AnimationState();

    const SkeletonData* data() const { return data_.get(); }

    // Ends the track's current entry, drops its queue and plays the animation from its start. An unknown
    // animation is logged and gives nullptr, leaving the track as it was.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view animationName, bool loop);
    // Queues the animation after the track's last entry. delay > 0: it starts when that entry's track time
    // reaches delay; delay <= 0: when that entry completes (its next loop when looping), plus delay. On an
    // empty track it plays at once, after waiting delay seconds when positive.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view animationName, bool loop,
                                             float delay);
    // Replaces the track's entry with "<empty>", which completes after mixDuration seconds.
    std::shared_ptr<TrackEntry> SetEmptyAnimation(int track, float mixDuration);
    void ClearTrack(int track);
    void ClearTracks();
    // The track's current entry, or nullptr.
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    // Advances every track by delta seconds (times the state's and each entry's time scale).
    void Update(float delta);

    Event<TrackEntry&>& OnStart() { return start_; }
    Event<TrackEntry&>& OnComplete() { return complete_; }
    Event<TrackEntry&>& OnEnd() { return end_; }
    Event<TrackEntry&, const SkeletonEventData&>& OnEvent() { return event_; }

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };
    enum class NoticeKind { Start, Complete, End, Event };
    struct Notice {
        NoticeKind kind;
        std::shared_ptr<TrackEntry> entry;
        const SkeletonEventData* event;
    };

    const SkeletalAnimation* Find(std::string_view animationName) const;
    std::shared_ptr<TrackEntry> NewEntry(int track, const SkeletalAnimation& animation, float duration,
                                         bool loop);
    bool ValidTrack(int track) const;
    Track& TrackAt(int track);
    void DropQueue(Track& track);
    // Ends the track's current entry and makes entry current.
    void SetCurrent(int track, std::shared_ptr<TrackEntry> entry);
    void UpdateTrack(Track& track, double delta);
    // Advances an entry, queueing its keyed events and completions.
    void Advance(const std::shared_ptr<TrackEntry>& entry, double delta);
    void Notify(NoticeKind kind, const std::shared_ptr<TrackEntry>& entry,
                const SkeletonEventData* event = nullptr);
    // Raises the queued notices unless a raise is already under way.
    void Drain();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    std::deque<Notice> notices_;
    bool draining_ = false;
    float timeScale_ = 1;
    Event<TrackEntry&> start_, complete_, end_;
    Event<TrackEntry&, const SkeletonEventData&> event_;
};

}  // namespace Engine
