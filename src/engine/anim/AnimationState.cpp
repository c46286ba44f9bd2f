/*
 * Runs skeletal animations on numbered tracks and works out which callbacks each step of time
 * owes. Changes to a track record notices instead of calling handlers; Drain raises them in order
 * once the tracks are consistent again. Update moves each track's current entry forward, switches
 * to queued entries whose start time has come and drains at the end. A track has a queue only
 * behind a current entry, and tracks are created on first use.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Log.h"
#include "engine/anim/TickList.h"

namespace Engine {

namespace {

const SkeletalAnimation& EmptyAnimation() {
    // Static, so entries can keep pointing to it; each entry carries the mix duration itself.
    static const SkeletalAnimation empty{"<empty>", 0, {}};
    return empty;
}

// Whether time `mark` lies in the span (from, to] one update covered ([from, to] for an entry's first one).
bool Passes(double mark, double from, double to, bool inclusive) {
    // Both edges shift by the same epsilon, so neighbouring spans meet without overlap: a mark at
    // 1 counts in the update from 0.5 to 1 and not again in the one from 1 to 1.5. The inclusive
    // form lets a mark at 0 count in the first update.
    const double lo = inclusive ? from - detail::kTimeEpsilon : from + detail::kTimeEpsilon;
    return mark > lo && mark <= to + detail::kTimeEpsilon;
}

}  // namespace

float TrackEntry::animationTime() const {
    if (duration_ <= 0) return 0;
    if (loop_) return static_cast<float>(std::fmod(trackTime_, duration_));
    return static_cast<float>(std::min<double>(trackTime_, duration_));
}

bool TrackEntry::isComplete() const {
    return trackTime_ + detail::kTimeEpsilon >= duration_;
}

void TrackEntry::Dispose() {
    start_.Clear();
    complete_.Clear();
    end_.Clear();
    event_.Clear();
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

AnimationState::~AnimationState() {
    for (auto& track : tracks_) {
        // Callers may still hold these entries, so their handlers are cleared; no End is raised.
        if (track.current) track.current->Dispose();
        DropQueue(track);
    }
}

const SkeletalAnimation* AnimationState::Find(std::string_view animationName) const {
    const SkeletalAnimation* animation = data_ ? data_->FindAnimation(animationName) : nullptr;
    if (!animation)
        Debug::LogError("Skeleton '" + (data_ ? data_->name : std::string()) +
                        "': animation not found: " + std::string(animationName));
    return animation;
}

bool AnimationState::ValidTrack(int track) const {
    if (track >= 0) return true;
    Debug::LogError("Skeleton animation track " + std::to_string(track) + " does not exist");
    return false;
}

AnimationState::Track& AnimationState::TrackAt(int track) {
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(track + 1);
    return tracks_[track];
}

void AnimationState::DropQueue(Track& track) {
    // A queued entry never started, so it gets no End notice.
    for (auto& queued : track.queue) queued->Dispose();
    track.queue.clear();
}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(int track, const SkeletalAnimation& animation,
                                                     float duration, bool loop) {
    auto entry = std::make_shared<TrackEntry>();
    entry->data_ = data_;
    entry->animation_ = &animation;
    entry->track_ = track;
    entry->duration_ = duration;
    entry->loop_ = loop;
    return entry;
}

void AnimationState::Notify(NoticeKind kind, const std::shared_ptr<TrackEntry>& entry,
                            const SkeletonEventData* event) {
    notices_.push_back({kind, entry, event});
}

void AnimationState::Drain() {
    // A call from inside a handler returns here; the outer loop raises what that handler added.
    if (draining_) return;
    draining_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{draining_};
    while (!notices_.empty()) {
        const Notice n = std::move(notices_.front());
        notices_.pop_front();
        TrackEntry& e = *n.entry;
        switch (n.kind) {
            case NoticeKind::Start:
                e.start_.Raise(e);
                start_.Raise(e);
                break;
            case NoticeKind::Complete:
                e.complete_.Raise(e);
                complete_.Raise(e);
                break;
            case NoticeKind::End:
                e.end_.Raise(e);
                end_.Raise(e);
                e.Dispose();
                break;
            case NoticeKind::Event:
                e.event_.Raise(e, *n.event);
                event_.Raise(e, *n.event);
                break;
        }
    }
}

void AnimationState::SetCurrent(int track, std::shared_ptr<TrackEntry> entry) {
    Track& t = TrackAt(track);
    if (t.current) Notify(NoticeKind::End, t.current);
    t.current = std::move(entry);
    Notify(NoticeKind::Start, t.current);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view animationName,
                                                         bool loop) {
    if (!ValidTrack(track)) return nullptr;
    const SkeletalAnimation* animation = Find(animationName);
    if (!animation) return nullptr;
    auto entry = NewEntry(track, *animation, animation->duration, loop);
    DropQueue(TrackAt(track));
    SetCurrent(track, entry);
    Drain();
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view animationName, bool loop,
                                                         float delay) {
    if (!ValidTrack(track)) return nullptr;
    const SkeletalAnimation* animation = Find(animationName);
    if (!animation) return nullptr;
    auto entry = NewEntry(track, *animation, animation->duration, loop);
    Track& t = TrackAt(track);
    if (!t.current) {
        entry->delay_ = delay;
        SetCurrent(track, entry);
        Drain();
        return entry;
    }
    const TrackEntry& last = t.queue.empty() ? *t.current : *t.queue.back();
    double start = delay;
    if (delay <= 0) {
        // Example with a 2-second last entry at track time 5: looping gives 2 * (1 + 2) = 6, its
        // next loop end; otherwise the result is 5, so the switch comes with the next update. A
        // delay of -0.5 moves either one half a second earlier.
        if (last.duration_ <= 0)
            start += last.trackTime_;
        else if (last.loop_)
            start += last.duration_ * (1 + std::floor(last.trackTime_ / last.duration_));
        else
            start += std::max<double>(last.duration_, last.trackTime_);
    }
    entry->delay_ = start;
    t.queue.push_back(entry);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    if (!ValidTrack(track)) return nullptr;
    auto entry = NewEntry(track, EmptyAnimation(), std::max(0.0f, mixDuration), false);
    DropQueue(TrackAt(track));
    SetCurrent(track, entry);
    Drain();
    return entry;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    DropQueue(tracks_[track]);
    if (auto previous = std::exchange(tracks_[track].current, nullptr)) Notify(NoticeKind::End, previous);
    Drain();
}

void AnimationState::ClearTracks() {
    // The size is read again each time, since End handlers may add tracks.
    for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    return track >= 0 && static_cast<size_t>(track) < tracks_.size() ? tracks_[track].current : nullptr;
}

void AnimationState::Update(float delta) {
    const double scaled = static_cast<double>(delta) * timeScale_;
    // No handler runs in this loop, so tracks_ cannot be resized under the reference.
    for (auto& track : tracks_) UpdateTrack(track, scaled);
    Drain();
}

void AnimationState::UpdateTrack(Track& track, double delta) {
    auto entry = track.current;
    if (!entry) return;
    double step = delta * entry->timeScale_;
    if (entry->delay_ > 0) {
        entry->delay_ -= delta;
        if (entry->delay_ > 0) return;
        // The wait runs on the state's time alone; what is left over is scaled for the entry. With
        // a delay of 0.3, a delta of 0.5 and an entry time scale of 2, the entry starts 0.4 in.
        step = -entry->delay_ * entry->timeScale_;
        entry->delay_ = 0;
    }
    // One long update may pass through several short entries; each round removes one from the
    // queue or returns.
    for (;;) {
        Advance(entry, step);
        if (track.queue.empty() || entry->trackTime_ + detail::kTimeEpsilon < track.queue.front()->delay_)
            return;
        auto next = track.queue.front();
        track.queue.pop_front();
        const double over = std::max(0.0, entry->trackTime_ - next->delay_);
        // The time past the switch is turned back into unscaled time, then scaled for the next
        // entry: 0.5 over at scale 2 is 0.25 seconds, which is also the step of a next entry at
        // scale 1. A scale of 0 cannot be divided by and carries nothing over.
        step = entry->timeScale_ != 0 ? over / entry->timeScale_ * next->timeScale_ : 0;
        // While queued, this was a start time on the previous entry; on a current entry it would
        // be taken as a wait.
        next->delay_ = 0;
        Notify(NoticeKind::End, entry);
        Notify(NoticeKind::Start, next);
        track.current = next;
        entry = next;
    }
}

void AnimationState::Advance(const std::shared_ptr<TrackEntry>& entry, double delta) {
    const double from = entry->trackTime_;
    const double to = from + std::max(0.0, delta);
    const bool inclusive = std::exchange(entry->fresh_, false);
    entry->trackTime_ = to;
    const double duration = entry->duration_;
    if (duration <= 0) {
        // A zero-length animation completes on its first update, and on every one when looping.
        if (inclusive || entry->loop_) Notify(NoticeKind::Complete, entry);
        return;
    }
    // The loop checks each cycle the span touches. From 0.9 to 2.1 with a duration of 1 these are
    // 0, 1 and 2: Complete falls at 1 and 2, and an event at time 0 also falls at 1 and 2, each
    // time after the Complete.
    const double lastCycle = entry->loop_ ? std::floor((to + detail::kTimeEpsilon) / duration) : 0;
    for (double cycle = entry->loop_ ? std::max(0.0, std::floor((from - detail::kTimeEpsilon) / duration))
                                     : 0;
         cycle <= lastCycle; ++cycle) {
        const double start = cycle * duration;
        for (const auto& e : entry->animation_->events)
            if (Passes(start + e.time, from, to, inclusive)) Notify(NoticeKind::Event, entry, &e);
        if (Passes(start + duration, from, to, false)) Notify(NoticeKind::Complete, entry);
    }
}

}  // namespace Engine
