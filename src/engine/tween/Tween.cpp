/*
 * Builds tweens and the handles that steer them. A Tweens factory wraps a getter and a setter in a
 * TweenCore subclass, and Start registers that core and returns a Tween sharing it. Startup reads
 * the starting value when the tween begins, and Render then computes the value for a point in time
 * from scratch and writes it through the setter. The chained setters write straight into the
 * shared core, so options that Startup or From reads must be set before those run. Play, Pause,
 * Restart, Complete and Kill first pass Controllable, which turns away tweens inside a sequence.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/TweenCore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

using detail::TweenCore;

namespace {

// Arithmetic over the tweened value types.
template <typename T>
T Add(T a, T b) {
    // Color is combined channel by channel, alpha included; the other types bring their own
    // operators.
    if constexpr (std::is_same_v<T, Color>)
        return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
    else
        return a + b;
}
template <typename T>
T Sub(T a, T b) {
    if constexpr (std::is_same_v<T, Color>)
        return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
    else
        return a - b;
}
template <typename T>
T Mul(T a, float s) {
    if constexpr (std::is_same_v<T, Color>)
        return {a.r * s, a.g * s, a.b * s, a.a * s};
    else
        return a * s;
}
template <typename T>
T Snap(T v) {
    // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3. Colors pass unrounded, as
    // rounding channels that run from 0 to 1 would leave nothing between none and full.
    if constexpr (std::is_same_v<T, Vector2>)
        return {std::round(v.x), std::round(v.y)};
    else if constexpr (std::is_same_v<T, Vector3>)
        return {std::round(v.x), std::round(v.y), std::round(v.z)};
    else if constexpr (std::is_same_v<T, Color>)
        return v;
    else
        return std::round(v);
}

// Eased progress of a loop point.
float Progress(const TweenCore& t, double local, double duration) {
    // A tween without duration counts as finished, which also avoids dividing 0 by 0.
    return EvaluateEase(t.ease, duration > 0 ? static_cast<float>(local / duration) : 1.0f);
}

// Start value to end value through a getter and a setter.
template <typename T>
class ValueTween final : public TweenCore {
public:
    // The end value is kept as given; whether it is absolute, an offset or the start is settled in
    // Startup or ApplyFrom. A negative duration counts as 0.
    ValueTween(std::function<T()> get, std::function<void(T)> set, T endValue, float duration)
        : get_(std::move(get)), set_(std::move(set)), given_(endValue), duration_(std::max(0.0f, duration)) {}

    double LoopDuration() const override { return duration_; }

    // Turns the tween round: the given value becomes the start and the current one the end. With
    // the value at 10 and 3 given, it runs from 3 to 10, or from 13 to 10 when fromRelative is
    // set.
    void ApplyFrom(bool fromRelative) override {
        if (started || captured_) {
            Debug::LogWarning("Tween From must be set before the tween starts");
            return;
        }
        // The getter may reach into the target, so it must not run once that is gone. Nothing is
        // captured in that case.
        if (!TargetAlive()) return;
        // Read before Write below, which replaces the very value that has to become the end.
        const T current = get_();
        start_ = fromRelative ? Add(current, given_) : given_;
        end_ = current;
        // Keeps Startup from reading the value again: it would find the start just written and
        // lose the end.
        captured_ = true;
        Write(start_);
    }

    // Emptying the functions frees what they captured even while handles keep the core itself
    // alive. Neither may be called afterwards, since an empty std::function throws.
    void Release() override {
        TweenCore::Release();
        get_ = nullptr;
        set_ = nullptr;
    }

protected:
    // The start is read here rather than at creation, so the tween sets out from wherever the
    // value is when its turn comes. Starting at 10 with 5 given, it ends at 15 when relative and
    // at 5 otherwise.
    void Startup() override {
        if (captured_) return;
        start_ = get_();
        end_ = relative ? Add(start_, given_) : given_;
        captured_ = true;
    }

    // Takes just the local time it arrives at and the loop index; nothing is added to the last
    // written value, so errors do not build up from frame to frame.
    void Render(double, double toLocal, int loop, bool) override {
        if (!TargetAlive()) return;
        const T change = Sub(end_, start_);
        T from = start_;
        // Incremental loops go on where the last one ended. From 10 to 15, loop 2 begins at 10 + 5
        // * 2 = 20 and is at 22.5 halfway with a linear ease.
        if (loopType == LoopType::Incremental) from = Add(from, Mul(change, static_cast<float>(loop)));
        Write(Add(from, Mul(change, Progress(*this, toLocal, duration_))));
    }

private:
    // Rounds what is written and leaves start_ and end_ alone, so a slow snapped tween still
    // advances between whole numbers.
    void Write(T v) { set_(snapping ? Snap(v) : v); }

    std::function<T()> get_;
    std::function<void(T)> set_;
    T given_;
    T start_{};
    T end_{};
    float duration_;
    // Set once start_ and end_ hold their final values, by Startup or by ApplyFrom.
    bool captured_ = false;
};

// A Vector3 moved along a curve that starts at the value the tween starts from.
class CurveTween : public TweenCore {
public:
    // A negative duration counts as 0, and Progress then puts the curve at its end.
    CurveTween(std::function<Vector3()> get, std::function<void(Vector3)> set, float duration)
        : get_(std::move(get)), set_(std::move(set)), duration_(std::max(0.0f, duration)) {}

    double LoopDuration() const override { return duration_; }

    void Release() override {
        TweenCore::Release();
        get_ = nullptr;
        set_ = nullptr;
    }

protected:
    // The curve's value at eased progress p, for a curve starting at `start`.
    virtual Vector3 At(float p) const = 0;
    // Runs once start_ is known and before the first At, so a subclass can work out there whatever
    // depends on the start.
    virtual void Prepare() {}

    void Startup() override {
        start_ = get_();
        Prepare();
    }
    void Render(double, double toLocal, int loop, bool) override {
        if (!TargetAlive()) return;
        Vector3 v = At(Progress(*this, toLocal, duration_));
        // Shifts the curve by its whole displacement per finished loop. A punch ends where it
        // began, so its displacement is zero and it repeats in place.
        if (loopType == LoopType::Incremental) v += (At(1) - start_) * static_cast<float>(loop);
        set_(snapping ? Snap(v) : v);
    }

    Vector3 start_;

private:
    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    float duration_;
};

// Swings a vector around its start with fading strength and leaves it where it was. The duration
// is split into equal swings, and punch_ gives the direction and the full reach of the first.
class PunchTween final : public CurveTween {
public:
    // At least one swing is made, and elasticity is held to 0..1: at 0 the value rests at the
    // start during the backward swings, at 1 they are damped no more than the forward ones.
    PunchTween(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 punch, float duration,
               int vibrato, float elasticity)
        : CurveTween(std::move(get), std::move(set), duration),
          punch_(punch),
          swings_(std::max(1, vibrato)),
          elasticity_(Mathf::Clamp01(elasticity)) {}

protected:
    // Swing k (of n) is a half sine of amplitude (1 - k/n); the odd ones point back past the start.
    Vector3 At(float p) const override {
        // Returns the exact start at both ends, where the sine would leave a small rounding error.
        // Eases that overshoot 0..1 are held there as well.
        if (p <= 0 || p >= 1) return start_;
        const float x = p * swings_;
        // For p just under 1 the product can round up to swings_, which would name a swing past
        // the last.
        const int k = std::min(static_cast<int>(x), swings_ - 1);
        // With 4 swings and elasticity 0.5, p = 0.375 gives x = 1.5 and k = 1, so the amplitude is
        // 0.75 * 0.5 = 0.375. The sine is -1 there and supplies the backward direction itself.
        const float amplitude = (1 - static_cast<float>(k) / swings_) * (k % 2 == 1 ? elasticity_ : 1);
        return start_ + punch_ * (amplitude * std::sin(Mathf::PI * x));
    }

private:
    Vector3 punch_;
    int swings_;
    float elasticity_;
};

// Moves in a straight line to the end while hopping count_ times along the up axis. Each hop takes
// an equal share of the progress and reaches the same height.
class JumpTween final : public CurveTween {
public:
    JumpTween(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to, float power,
              int count, float duration)
        : CurveTween(std::move(get), std::move(set), duration),
          to_(to),
          power_(power),
          count_(std::max(1, count)) {}

protected:
    // A relative jump can fix its end no earlier than this, as it is measured from the captured
    // start.
    void Prepare() override { end_ = relative ? start_ + to_ : to_; }
    Vector3 At(float p) const override {
        // u is the progress within the current hop. With 2 hops and power 3, p = 0.125 gives u =
        // 0.25 and a height of 3 * 4 * 0.25 * 0.75 = 2.25; the peak of 3 comes at u = 0.5.
        const float u = p * count_ - std::floor(p * count_);
        // An ease that overshoots past 1 would otherwise begin another hop after the landing.
        const float height = p >= 1 ? 0 : power_ * 4 * u * (1 - u);
        return start_ + (end_ - start_) * p + Vector3::up() * height;
    }

private:
    Vector3 to_, end_;
    float power_;
    int count_;
};

// Follows a row of points at even speed. Prepare measures the path by sampling it, and At turns a
// share of the total length back into a segment and a position in it by searching those
// measurements.
class PathTween final : public CurveTween {
public:
    // A straight segment needs no samples between its ends; on curves a higher resolution makes
    // the measured length, and so the speed, more even.
    PathTween(std::function<Vector3()> get, std::function<void(Vector3)> set, std::vector<Vector3> points,
              float duration, PathType type, int resolution)
        : CurveTween(std::move(get), std::move(set), duration),
          waypoints_(std::move(points)),
          type_(type),
          resolution_(type == PathType::Linear ? 1 : std::max(1, resolution)) {}

protected:
    // The start becomes point 0, ahead of the waypoints. Relative waypoints are offsets from that
    // start, not from the point before them. Without waypoints there are no segments, so the
    // sampling loop does not run.
    void Prepare() override {
        points_.assign(1, start_);
        for (const Vector3& p : waypoints_) points_.push_back(relative ? start_ + p : p);
        lengths_.assign(1, 0.0f);
        const int samples = Segments() * resolution_;
        Vector3 last = start_;
        for (int i = 1; i <= samples; ++i) {
            const Vector3 p = Sample(i);
            // Adds up the straight distances between neighbouring samples, so lengths_[i] is the
            // way from the start to sample i and never decreases.
            lengths_.push_back(lengths_.back() + Vector3::Distance(last, p));
            last = p;
        }
    }

    // Constant speed: p is the share of the path's length.
    Vector3 At(float p) const override {
        // Without waypoints the value stays at the start. Prepare must have run before, as points_
        // is empty until then.
        if (Segments() == 0) return start_;
        const float total = lengths_.back();
        // Covers points that all coincide, where there is no length to share out, and eases that
        // overshoot, which stop at the last point.
        if (total <= 0 || p >= 1) return points_.back();
        const float goal = std::max(0.0f, p) * total;
        // Finds the first sample farther along than the goal; the goal then lies between that
        // sample and the one before.
        const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), goal);
        // Keeps both i - 1 and i inside the table, even when rounding puts the goal at the full
        // length and the search finds nothing.
        const int i =
            std::clamp(static_cast<int>(it - lengths_.begin()), 1, static_cast<int>(lengths_.size()) - 1);
        const float span = lengths_[i] - lengths_[i - 1];
        const float f = span > 0 ? (goal - lengths_[i - 1]) / span : 0;
        // A fractional sample index. With straight segments and lengths 0, 2, 6, p = 0.5 asks for
        // 3: i = 2, f = (3 - 2) / 4 = 0.25 and sample = 1.25, a quarter into segment 1.
        const float sample = static_cast<float>(i - 1) + f;
        // The very last sample belongs to the end of the last segment (t = 1), not to the start of
        // one that does not exist.
        const int segment = std::min(static_cast<int>(sample / resolution_), Segments() - 1);
        return Point(segment, sample / resolution_ - segment);
    }

private:
    int Segments() const { return static_cast<int>(points_.size()) - 1; }
    // With resolution 10, index 25 is the middle of segment 2. The final index is held to the last
    // segment and gives t = 1 there.
    Vector3 Sample(int index) const {
        const int segment = std::min(index / resolution_, Segments() - 1);
        return Point(segment, static_cast<float>(index) / resolution_ - segment);
    }
    // Point at t (0..1) of a segment: straight, or uniform Catmull-Rom with mirrored end tangents.
    Vector3 Point(int segment, float t) const {
        const Vector3 p1 = points_[segment], p2 = points_[segment + 1];
        if (type_ == PathType::Linear) return p1 + (p2 - p1) * t;
        const int last = Segments();
        const Vector3 p0 = segment > 0 ? points_[segment - 1] : p1 * 2 - p2;
        const Vector3 p3 = segment + 2 <= last ? points_[segment + 2] : p2 * 2 - p1;
        const float t2 = t * t, t3 = t2 * t;
        // At t = 0 this comes to p1 and at t = 1 to p2, so the curve passes through the waypoints;
        // p0 and p3 merely bend it.
        return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
                (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
               0.5f;
    }

    std::vector<Vector3> waypoints_;
    PathType type_;
    int resolution_;
    std::vector<Vector3> points_;
    std::vector<float> lengths_;  // path length at every sample
};

// The target is in place before the tween is registered. Changing it later has to go through
// SetTarget, which reports the change with Retarget.
Tween Start(std::shared_ptr<TweenCore> core, const Object* target) {
    if (target) {
        core->target = Ref<const Object>(target);
        core->hasTarget = true;
    }
    detail::AddTween(core);
    return Tween(std::move(core));
}

// The closures hold a plain pointer to the transform. Making its game object the target is what
// lets the TargetAlive checks stop them before that pointer dangles.
template <typename T>
Tween MakeValue(Transform& tr, T (Transform::*get)() const, void (Transform::*set)(T), T to, float duration) {
    Transform* t = &tr;
    return Start(std::make_shared<ValueTween<T>>([t, get] { return (t->*get)(); },
                                                 [t, set](T v) { (t->*set)(v); }, to, duration),
                 &tr.gameObject());
}

// One axis (0 x, 1 y, 2 z) of a transform vector.
Tween MakeAxis(Transform& tr, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3), int axis,
               float to, float duration) {
    Transform* t = &tr;
    const auto component = [axis](Vector3& v) -> float& { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
    return Start(std::make_shared<ValueTween<float>>(
                     [t, get, component] {
                         Vector3 v = (t->*get)();
                         return component(v);
                     },
                     [t, get, set, component](float x) {
                         // Reads the vector afresh on each write and replaces a single component,
                         // so changes made to the other axes meanwhile are kept.
                         Vector3 v = (t->*get)();
                         component(v) = x;
                         (t->*set)(v);
                     },
                     to, duration),
                 &tr.gameObject());
}

// Binds by plain pointer, as MakeValue does, so whoever uses it must give Start the game object as
// target.
std::function<Vector3()> Getter(Transform& tr, Vector3 (Transform::*get)() const) {
    Transform* t = &tr;
    return [t, get] { return (t->*get)(); };
}
std::function<void(Vector3)> Setter(Transform& tr, void (Transform::*set)(Vector3)) {
    Transform* t = &tr;
    return [t, set](Vector3 v) { (t->*set)(v); };
}

}  // namespace

// Tween

bool Tween::IsActive() const {
    return core_ && core_->active;
}
// Looks at the pause of the root, since a tween inside a sequence runs when the sequence does. A
// tween still waiting out its delay counts as playing.
bool Tween::IsPlaying() const {
    return core_ && core_->active && !core_->complete && !core_->Root().paused;
}
bool Tween::IsComplete() const {
    return core_ && core_->complete;
}

// Returned by reference, so an empty handle needs a string that outlives the call.
const std::string& Tween::Id() const {
    static const std::string none;
    return core_ ? core_->id : none;
}

// A negative delay counts as 0. Delay and loops both change how long the tween takes, hence the
// TimingChanged call here and in SetLoops.
Tween& Tween::SetDelay(float seconds) {
    if (core_) {
        core_->delay = std::max(0.0f, seconds);
        core_->TimingChanged();
    }
    return *this;
}

// Negative counts are stored as -1, endless, and 0 becomes 1: -5 gives -1, 0 gives 1, 3 gives 3.
// Inside a sequence an endless request falls back to a single run with a warning.
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (!core_) return *this;
    if (loops < 0 && core_->Nested()) {
        Debug::LogWarning("Endless loops are not allowed inside a sequence; the tween plays once");
        loops = 1;
    }
    core_->loops = loops < 0 ? -1 : std::max(1, loops);
    core_->loopType = type;
    core_->TimingChanged();
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}

// Read once, when the tween starts, so a later change has no effect on a value tween. After From
// it has none either, as the end is fixed by then.
Tween& Tween::SetRelative(bool relative) {
    if (core_) core_->relative = relative;
    return *this;
}

// Acts at once instead of when the tween starts: the target jumps to the new start value during
// this call. Snapping has to be set earlier to round that first write.
Tween& Tween::From(bool relative) {
    if (core_ && core_->active) detail::RunGuarded(*core_, [&] { core_->ApplyFrom(relative); });
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    if (core_) core_->ignoreTimeScale = ignore;
    return *this;
}

Tween& Tween::SetSnapping(bool snap) {
    if (core_) core_->snapping = snap;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (core_) core_->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (core_) core_->id = std::move(id);
    return *this;
}

// A null target unbinds the tween. Retarget comes last because it has to see the new target.
Tween& Tween::SetTarget(const Object* target) {
    if (core_) {
        core_->target = Ref<const Object>(target);
        core_->hasTarget = target != nullptr;
        detail::Retarget(*core_);
    }
    return *this;
}

// Setting a callback replaces the one before; they do not add up. The same goes for the four
// below.
Tween& Tween::OnStart(std::function<void()> callback) {
    if (core_) core_->onStart = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (core_) core_->onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (core_) core_->onStepComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (core_) core_->onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
    if (core_) core_->onKill = std::move(callback);
    return *this;
}

// The common gate for the control calls: returns the core when it may be steered, otherwise null,
// and the caller then does nothing. A nested tween is refused with a warning because its sequence
// sets its time.
TweenCore* Tween::Controllable(const char* action) const {
    if (!core_ || !core_->active) return nullptr;
    if (core_->Nested()) {
        Debug::LogWarning(std::string("Tween ") + action + " ignored: the tween is inside a sequence");
        return nullptr;
    }
    // The target went away since the last update, so the tween is ended here rather than driven
    // into a dead object.
    if (!core_->TargetAlive()) {
        core_->Kill(false);
        return nullptr;
    }
    return core_.get();
}

void Tween::Play() {
    if (TweenCore* c = Controllable("Play")) c->paused = false;
}

void Tween::Pause() {
    if (TweenCore* c = Controllable("Pause")) c->paused = true;
}

// Rewinds, lifts any pause and names the coming frame, not the current one, as the first.
void Tween::Restart() {
    TweenCore* c = Controllable("Restart");
    if (!c) return;
    detail::RunGuarded(*c, [c] { c->Rewind(); });
    c->paused = false;
    c->firstFrame = Time::frameCount() + 1;
}

// An endless tween has no end to jump to, so the call leaves it as it is.
void Tween::Complete(bool withCallbacks) {
    TweenCore* c = Controllable("Complete");
    if (c && c->LoopCount() >= 0) detail::Drive(*c, c->FullDuration(), withCallbacks);
}

// With complete set, the tween is first driven to its end with callbacks, so the final value is
// written. An endless one skips that step and is still killed.
void Tween::Kill(bool complete) {
    TweenCore* c = Controllable("Kill");
    if (!c) return;
    if (complete && c->LoopCount() >= 0) detail::Drive(*c, c->FullDuration(), true);
    c->Kill(true);
}

// Sequence

Sequence::Sequence(std::shared_ptr<detail::SequenceCore> core) : Tween(std::move(core)) {}

// The cast holds because the constructor above takes a SequenceCore. An empty handle gives null,
// so callers check core_ first.
detail::SequenceCore* Sequence::Seq() const {
    return static_cast<detail::SequenceCore*>(core_.get());
}

// Decides whether a tween may be put into this sequence, and leaves the adding to the caller. The
// activity test must come first, since the later ones read through tween.core_. A tween that has
// begun is refused because the sequence plays it from its own beginning.
bool Sequence::Adopt(const Tween& tween, const char* action) {
    if (!core_ || !core_->active) return false;
    const char* problem = nullptr;
    if (!tween.core_ || !tween.core_->active)
        problem = "the tween is not active";
    else if (tween.core_->Nested())
        problem = "the tween is already inside a sequence";
    else if (Seq()->IsSelfOrAncestor(tween.core_.get()))
        problem = "a sequence cannot contain itself";
    else if (tween.core_->started || tween.core_->elapsed > 0)
        problem = "the tween has already started";
    if (problem) Debug::LogError(std::string("Sequence ") + action + " ignored: " + problem);
    return problem == nullptr;
}

// Goes at the current length of one pass: if that is 2 seconds, the tween starts at 2. Tweens
// refused by Adopt leave the sequence unchanged.
Sequence& Sequence::Append(const Tween& tween) {
    if (Adopt(tween, "Append")) Seq()->Add(Seq()->LoopDuration(), tween.core_);
    return *this;
}

// Starts at LastStart() instead of the end, so it overlaps what is already there.
Sequence& Sequence::Join(const Tween& tween) {
    if (Adopt(tween, "Join")) Seq()->Add(Seq()->LastStart(), tween.core_);
    return *this;
}

// A negative time counts as 0, the beginning of the sequence.
Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (Adopt(tween, "Insert")) Seq()->Add(std::max(0.0f, atSeconds), tween.core_);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (core_) Seq()->AppendInterval(std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (core_) Seq()->Prepend(std::max(0.0f, seconds));
    return *this;
}

// The time is worked out now from the current length, so add the callback after the tweens it
// should follow.
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (core_) Seq()->AddCallback(Seq()->LoopDuration(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (core_) Seq()->AddCallback(std::max(0.0f, atSeconds), std::move(callback));
    return *this;
}

// Tweens

template <typename T>
Tween Tweens::To(std::type_identity_t<std::function<T()>> getter,
                 std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
    // T is deduced from endValue alone, because type_identity_t keeps the functions out of
    // deduction; plain lambdas can therefore be passed.
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                  std::is_same_v<T, Color>);
    // There is no target here, so whatever the functions capture has to outlive the tween unless
    // the caller binds one with SetTarget.
    return Start(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration),
                 nullptr);
}

// The template's body lives in this source file, so other files link against these four
// instantiations. Another type needs a line here, a place in the assertion and arithmetic that
// suits it.
template Tween Tweens::To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween Tweens::To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween Tweens::To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween Tweens::To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

// Registered at once, while still empty; tweens are placed in it through the returned handle.
Sequence Tweens::CreateSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    detail::AddTween(core);
    return Sequence(std::move(core));
}

// There is no outside variable to tween, so getter and setter share one on the heap: it starts as
// from and holds the latest value.
Tween Tweens::Count(int from, int to, float duration, std::function<void(int)> onValue) {
    // Counted in double so that large amounts stay exact.
    auto value = std::make_shared<double>(from);
    return Start(std::make_shared<ValueTween<double>>([value] { return *value; },
                                                      [value, onValue = std::move(onValue)](double v) {
                                                          *value = v;
                                                          // Reports the nearest whole number: counting from 0
                                                          // to 10, progress 0.26 gives 2.6 and so 3. The
                                                          // unrounded value is kept in the shared variable.
                                                          if (onValue)
                                                              onValue(static_cast<int>(std::lround(v)));
                                                      },
                                                      static_cast<double>(to), duration),
                 nullptr);
}

Tween Tweens::Count(float from, float to, float duration, std::function<void(float)> onValue) {
    // Shared between the two functions as in the whole-number form, but the value is passed on
    // without rounding.
    auto value = std::make_shared<float>(from);
    return Start(std::make_shared<ValueTween<float>>([value] { return *value; },
                                                     [value, onValue = std::move(onValue)](float v) {
                                                         *value = v;
                                                         if (onValue) onValue(v);
                                                     },
                                                     to, duration),
                 nullptr);
}

Tween Tweens::Move(Transform& t, Vector3 to, float duration) {
    return MakeValue(t, &Transform::position, &Transform::SetPosition, to, duration);
}
// Single-axis tweens can run side by side on one transform, as each leaves the other axes alone.
// Move writes all three and would overwrite them.
Tween Tweens::MoveX(Transform& t, float to, float duration) {
    return MakeAxis(t, &Transform::position, &Transform::SetPosition, 0, to, duration);
}
Tween Tweens::MoveY(Transform& t, float to, float duration) {
    return MakeAxis(t, &Transform::position, &Transform::SetPosition, 1, to, duration);
}
Tween Tweens::MoveZ(Transform& t, float to, float duration) {
    return MakeAxis(t, &Transform::position, &Transform::SetPosition, 2, to, duration);
}
Tween Tweens::LocalMove(Transform& t, Vector3 to, float duration) {
    return MakeValue(t, &Transform::localPosition, &Transform::SetLocalPosition, to, duration);
}
Tween Tweens::LocalMoveX(Transform& t, float to, float duration) {
    return MakeAxis(t, &Transform::localPosition, &Transform::SetLocalPosition, 0, to, duration);
}
Tween Tweens::LocalMoveY(Transform& t, float to, float duration) {
    return MakeAxis(t, &Transform::localPosition, &Transform::SetLocalPosition, 1, to, duration);
}
Tween Tweens::LocalMoveZ(Transform& t, float to, float duration) {
    return MakeAxis(t, &Transform::localPosition, &Transform::SetLocalPosition, 2, to, duration);
}
Tween Tweens::AnchorPos(Transform& t, Vector2 to, float duration) {
    // Done at creation, before the tween can read an anchored position, so the transform changes
    // even if the tween never gets to run.
    t.MakeRect();
    return MakeValue(t, &Transform::anchoredPosition, &Transform::SetAnchoredPosition, to, duration);
}
Tween Tweens::Scale(Transform& t, Vector3 to, float duration) {
    return MakeValue(t, &Transform::localScale, &Transform::SetLocalScale, to, duration);
}
Tween Tweens::Scale(Transform& t, float uniform, float duration) {
    return Scale(t, {uniform, uniform, uniform}, duration);
}
Tween Tweens::ScaleX(Transform& t, float to, float duration) {
    return MakeAxis(t, &Transform::localScale, &Transform::SetLocalScale, 0, to, duration);
}
Tween Tweens::ScaleY(Transform& t, float to, float duration) {
    return MakeAxis(t, &Transform::localScale, &Transform::SetLocalScale, 1, to, duration);
}
// The angles are blended as plain numbers, not along the shortest turn: from 350 to 10 the halfway
// point is 180. LocalRotate works the same way.
Tween Tweens::Rotate(Transform& t, Vector3 to, float duration) {
    return MakeValue(t, &Transform::eulerAngles, &Transform::SetEulerAngles, to, duration);
}
Tween Tweens::LocalRotate(Transform& t, Vector3 to, float duration) {
    return MakeValue(t, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, to, duration);
}

// The tween owns the whole position for its duration, so another position tween on the same
// transform would fight with it.
Tween Tweens::Jump(Transform& t, Vector3 to, float power, int count, float duration) {
    return Start(std::make_shared<JumpTween>(Getter(t, &Transform::position),
                                             Setter(t, &Transform::SetPosition), to, power, count, duration),
                 &t.gameObject());
}

Tween Tweens::PunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Start(
        std::make_shared<PunchTween>(Getter(t, &Transform::localScale), Setter(t, &Transform::SetLocalScale),
                                     punch, duration, vibrato, elasticity),
        &t.gameObject());
}

// Works on the local position, so the object keeps following a moving parent while it shakes.
Tween Tweens::PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Start(std::make_shared<PunchTween>(Getter(t, &Transform::localPosition),
                                              Setter(t, &Transform::SetLocalPosition), punch, duration,
                                              vibrato, elasticity),
                 &t.gameObject());
}

Tween Tweens::Path(Transform& t, std::vector<Vector3> points, float duration, PathType type, int resolution) {
    return Start(
        std::make_shared<PathTween>(Getter(t, &Transform::position), Setter(t, &Transform::SetPosition),
                                    std::move(points), duration, type, resolution),
        &t.gameObject());
}

Tween Tweens::LocalPath(Transform& t, std::vector<Vector3> points, float duration, PathType type,
                        int resolution) {
    return Start(std::make_shared<PathTween>(Getter(t, &Transform::localPosition),
                                             Setter(t, &Transform::SetLocalPosition), std::move(points),
                                             duration, type, resolution),
                 &t.gameObject());
}

// Reuses the three-dimensional path by widening the points to Vector3; the setter drops the third
// component again.
Tween Tweens::AnchorPath(Transform& t, std::vector<Vector2> points, float duration, PathType type,
                         int resolution) {
    t.MakeRect();
    Transform* tr = &t;
    return Start(std::make_shared<PathTween>([tr] { return Vector3(tr->anchoredPosition()); },
                                             [tr](Vector3 p) { tr->SetAnchoredPosition(Vector2(p)); },
                                             std::vector<Vector3>(points.begin(), points.end()), duration,
                                             type, resolution),
                 &t.gameObject());
}

// The target is the group itself and not its game object: the closures point at the component,
// which can be gone before the object is.
Tween Tweens::Fade(UI::CanvasGroup& group, float to, float duration) {
    UI::CanvasGroup* g = &group;
    return Start(std::make_shared<ValueTween<float>>([g] { return g->alpha(); },
                                                     [g](float a) { g->SetAlpha(a); }, to, duration),
                 &group);
}

Tween Tweens::Fade(UI::Graphic& graphic, float to, float duration) {
    UI::Graphic* g = &graphic;
    return Start(std::make_shared<ValueTween<float>>([g] { return g->color().a; },
                                                     [g](float a) {
                                                         // Takes the current color each time and replaces its
                                                         // alpha, so changes to red, green or blue during the
                                                         // fade are kept.
                                                         Color c = g->color();
                                                         c.a = a;
                                                         g->SetColor(c);
                                                     },
                                                     to, duration),
                 &graphic);
}

void Tweens::SetDefaultEase(Ease ease) {
    detail::SetCurrentDefaultEase(ease);
}
Ease Tweens::DefaultEase() {
    return detail::CurrentDefaultEase();
}

namespace {

// Applies fn to a copy of the root tweens that match (the calls may change the engine's list).
template <typename Cores, typename Match, typename Fn>
int ForEachRoot(const Cores& cores, Match match, Fn fn) {
    // The handles share ownership of the cores, so a tween stays valid here even if an earlier
    // call removes it from the engine's list.
    std::vector<Tween> found;
    for (const auto& core : cores)
        if (core->active && !core->Nested() && match(*core)) found.push_back(Tween(core));
    // Matching is finished before the first call. A tween killed meanwhile by another's callback
    // is still counted, but Controllable then makes its own call do nothing.
    for (Tween& t : found) fn(t);
    return static_cast<int>(found.size());
}

}  // namespace

// Covers root tweens alone; those inside a sequence are left to it.
int Tweens::Kill(const Object& target, bool complete) {
    return ForEachRoot(
        detail::RootTweensOf(target), [](const TweenCore&) { return true; },
        [&](Tween& t) { t.Kill(complete); });
}

int Tweens::Kill(std::string_view id, bool complete) {
    return ForEachRoot(
        detail::RootTweens(), [&](const TweenCore& c) { return c.id == id; },
        [&](Tween& t) { t.Kill(complete); });
}

// Paused tweens with this id start playing again too, since Tween::Restart lifts the pause.
int Tweens::Restart(std::string_view id) {
    return ForEachRoot(
        detail::RootTweens(), [&](const TweenCore& c) { return c.id == id; }, [](Tween& t) { t.Restart(); });
}

int Tweens::Play(std::string_view id) {
    return ForEachRoot(
        detail::RootTweens(), [&](const TweenCore& c) { return c.id == id; }, [](Tween& t) { t.Play(); });
}

}  // namespace Engine
