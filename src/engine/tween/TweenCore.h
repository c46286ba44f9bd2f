#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Engine::detail {

using TweenCallback = std::function<void()>;

// One tween's timing: delay, loops and callbacks over a time line of delay + loops x loop duration.
// Subclasses write the values for a point of one loop.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    TweenCore();
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Options
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease;
    bool relative = false;
    bool ignoreTimeScale = false;
    bool snapping = false;
    bool autoKill = true;
    std::string id;
    Ref<const Object> target;
    bool hasTarget = false;
    TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;

    // State
    bool active = true;
    bool paused = false;
    bool started = false;  // past its delay once: start values taken, OnStart fired
    bool complete = false;
    TweenCore* parent = nullptr;  // the sequence this tween sits in, which drives it
    double elapsed = 0;           // on the whole time line, delay included
    long long firstFrame = 0;
    // Kept by the tween engine for root tweens: creation order, and the place in the list of its target.
    bool inEngine = false;
    std::uint64_t serial = 0;
    const Object* indexedTarget = nullptr;
    std::size_t targetSlot = 0;

    virtual double LoopDuration() const = 0;
    int LoopCount() const { return LoopDuration() <= 0 ? 1 : loops; }
    // Infinite for endless loops.
    double FullDuration() const;
    bool Nested() const { return parent != nullptr; }
    // Whether `tween` is this one or a sequence this one sits in.
    bool IsSelfOrAncestor(const TweenCore* tween) const;
    const TweenCore& Root() const { return parent ? parent->Root() : *this; }
    bool TargetAlive() const { return !hasTarget || target.Get() != nullptr; }
    const Object* TargetObject() const { return target.Get(); }

    // Moves to a point of the time line, writing values; forward moves fire the callbacks they pass when
    // asked.
    void Goto(double time, bool callbacks);
    // Back to the beginning, delay included, without callbacks.
    void Rewind();
    // Ends the tween: inactive, and OnKill when asked.
    void Kill(bool callOnKill);
    // Drops everything the tween holds once it has left the engine.
    virtual void Release();
    virtual void ApplyFrom(bool fromRelative);

    // Runs a callback, logging what it throws.
    void Call(const TweenCallback& fn) const;
    // The delay or loop count changed: the sequences this tween sits in measure themselves again.
    void TimingChanged();

protected:
    // Takes the start values.
    virtual void Startup() {}
    // Writes the values for a move from one point of a loop to another (loop times already mirrored for
    // yoyo); `loop` is the loop's index.
    virtual void Render(double fromLocal, double toLocal, int loop, bool callbacks) = 0;
    virtual void Deactivate() { active = false; }
    virtual void ChildTimingChanged() {}
    int Version() const { return version_; }

private:
    struct Point {
        int loop;
        double pos;
    };
    Point Locate(double time) const;
    double Mirror(const Point& p) const;

    // Bumped by every move, so that a callback that restarts or moves the tween ends the move it ran in.
    int version_ = 0;
};

class SequenceCore : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    double LoopDuration() const override;
    void Add(double at, std::shared_ptr<TweenCore> tween);
    void AddCallback(double at, TweenCallback callback);
    void Prepend(double interval);
    void AppendInterval(double interval);
    double LastStart() const { return lastStart_; }
    ~SequenceCore() override;
    void Release() override;

protected:
    void Render(double fromLocal, double toLocal, int loop, bool callbacks) override;
    void Deactivate() override;
    void ChildTimingChanged() override;

private:
    struct Item {
        double at;
        std::shared_ptr<TweenCore> tween;  // or a callback
        TweenCallback callback;
        bool fired = false;
    };
    void Insert(Item item);
    void Move(double from, double to, bool callbacks);
    void RenderAt(double time, bool forward, bool callbacks);

    // The loop duration grows with each item; a child whose timing changes has it measured again.
    void Extend(double end);

    std::vector<Item> items_;  // by start time, then in the order added
    double intervalEnd_ = 0;
    mutable double duration_ = 0;
    mutable bool durationKnown_ = true;
    double lastStart_ = 0;
    double current_ = 0;  // the time line point the children were last rendered at
};

// The engine's root tweens (the ones not inside a sequence). Adding the first one registers the "tweens"
// frame system; a tween added now first advances in the next frame.
void AddTween(const std::shared_ptr<TweenCore>& tween);
const std::vector<std::shared_ptr<TweenCore>>& RootTweens();
// The root tweens whose target is `target`, in creation order.
std::vector<std::shared_ptr<TweenCore>> RootTweensOf(const Object& target);
// The tween's target changed.
void Retarget(TweenCore& tween);
Ease CurrentDefaultEase();
void SetCurrentDefaultEase(Ease ease);

// Runs code that may call into the tween's getters and setters; what it throws is logged and kills the tween.
template <typename F>
void RunGuarded(TweenCore& tween, F&& fn) {
    try {
        fn();
    } catch (...) {
        Debug::LogException(std::current_exception(), tween.TargetObject());
        tween.Kill(false);
    }
}
// Moves a root tween along its time line, guarded; a completed tween that auto-kills is killed.
void Drive(TweenCore& tween, double time, bool callbacks);

}  // namespace Engine::detail
