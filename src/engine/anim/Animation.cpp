/*
 * Advances the enabled clip players in the animation phase of the frame and reports clips that ran
 * out. Enabling a player adds it to a shared list, and disabling or destroying it takes it out;
 * the frame system built here walks that list. Play only selects a clip index and resets the
 * clock; Advance then moves the clock and ends the clip. Clips are addressed by index and none is
 * ever removed, so default_ and playing_ stay valid once set.
 */
#include "engine/anim/Animation.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/TickList.h"
#include "engine/detail/FrameSystems.h"
#include "engine/detail/NoDestructor.h"
#include "engine/detail/World.h"

namespace Engine {

namespace {

detail::TickList<Animation>& Players() {
    static detail::NoDestructor<detail::TickList<Animation>> list;
    return *list;
}

}  // namespace

void Animation::Tick() {
    Players().ForEach([](Animation& a) { a.Advance(Time::deltaTime()); });
}

detail::FrameSystem detail::AnimationFrameSystem() {
    return {FramePhase::Animation, "Animations", &Animation::Tick, [] { Players().Clear(); }};
}

Animation::~Animation() {
    Players().Remove(*this);
}

void Animation::OnEnable() {
    Players().Add(*this);
    if (playAutomatically_ && default_ >= 0) Play();
}

void Animation::OnDisable() {
    Players().Remove(*this);
    Stop();
}

int Animation::Find(std::string_view name) const {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animation::AddClip(AnimationClip clip) {
    // Replacing in place keeps the index, so a clip that is playing goes on from the same time
    // with its new length and wrap mode.
    if (int i = Find(clip.name); i >= 0) {
        clips_[i] = std::move(clip);
        return;
    }
    clips_.push_back(std::move(clip));
    if (default_ < 0) default_ = 0;
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
    const int i = Find(name);
    return i >= 0 ? &clips_[i] : nullptr;
}

const AnimationClip* Animation::clip() const {
    return default_ >= 0 ? &clips_[default_] : nullptr;
}

void Animation::SetClip(std::string_view name) {
    const int i = Find(name);
    if (i < 0) {
        Debug::LogWarning(
            "Animation on '" + gameObject().name() + "': no clip named '" + std::string(name) + "'", this);
        return;
    }
    default_ = i;
}

bool Animation::Play() {
    if (default_ < 0) {
        Debug::LogWarning("Animation on '" + gameObject().name() + "' has no clip to play", this);
        return false;
    }
    return Play(clips_[default_].name);
}

bool Animation::Play(std::string_view name) {
    const int i = Find(name);
    if (i < 0) {
        Debug::LogWarning(
            "Animation on '" + gameObject().name() + "': no clip named '" + std::string(name) + "'", this);
        return false;
    }
    playing_ = i;
    time_ = 0;
    return true;
}

void Animation::Stop() {
    playing_ = -1;
    time_ = 0;
}

bool Animation::IsPlaying(std::string_view name) const {
    return playing_ >= 0 && clips_[playing_].name == name;
}

void Animation::Advance(float dt) {
    if (playing_ < 0) return;
    time_ += dt;
    const AnimationClip& c = clips_[playing_];
    // A looping clip never ends here, and its time keeps growing past the length.
    if (c.wrapMode == WrapMode::Loop || time_ + detail::kTimeEpsilon < c.length) return;
    // The name is copied and the player stopped before handlers run: a handler may call AddClip,
    // which can move or overwrite the clip, or Play, whose new clip a later Stop would cancel.
    const std::string name = c.name;
    Stop();
    detail::World::Guard(this, [&] { clipEnd_.Raise(name); });
}

}  // namespace Engine
