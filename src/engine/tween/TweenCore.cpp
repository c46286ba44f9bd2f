/*
 * Advances tweens and sequences once per frame. Tick walks the root list and passes each tween's
 * new total time to Drive, which runs Goto; Goto turns that time into a loop and a position,
 * renders the span covered and fires callbacks. A sequence renders by calling Goto on its
 * children, so nested time lines follow the same path. Callbacks may kill or move the tween that
 * runs them, so Goto and the sequence steps check the active flag and the version before going on.
 * Killed tweens stay listed until Tick sweeps them out after its walk.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/detail/FrameSystems.h"
#include "engine/detail/NoDestructor.h"

namespace Engine::detail {

namespace {

// Float frame times summed up land a hair off exact marks; marks that close count as reached.
constexpr double kEps = 1e-5;

struct TweenEngine {
    std::vector<std::shared_ptr<TweenCore>> tweens;  // root tweens, in creation order
    // Root tweens by the target they were given, in no order (each knows its slot).
    std::unordered_map<const Object*, std::vector<TweenCore*>> byTarget;
    // Numbers tweens as they are added, so that the unordered target lists can be sorted back into
    // creation order.
    std::uint64_t nextSerial = 0;
    Ease defaultEase = Ease::OutQuad;
};

TweenEngine& State() {
    static detail::NoDestructor<TweenEngine> s;
    return *s;
}

// Removes by moving the last entry into the freed slot: taking A out of [A, B, C] leaves [C, B],
// with C's slot now 0. The lookup uses the pointer saved by Index, because the target itself may
// be gone by now.
void Unindex(TweenCore& t) {
    if (!t.indexedTarget) return;
    auto& index = State().byTarget;
    const auto it = index.find(t.indexedTarget);
    t.indexedTarget = nullptr;
    if (it == index.end()) return;
    std::vector<TweenCore*>& list = it->second;
    if (t.targetSlot < list.size() && list[t.targetSlot] == &t) {
        list[t.targetSlot] = list.back();
        list[t.targetSlot]->targetSlot = t.targetSlot;
        list.pop_back();
    }
    if (list.empty()) index.erase(it);
}

void Index(TweenCore& t) {
    if (!t.hasTarget || !t.target.Get()) return;
    std::vector<TweenCore*>& list = State().byTarget[t.target.Get()];
    t.indexedTarget = t.target.Get();
    t.targetSlot = list.size();
    list.push_back(&t);
}

void Tick() {
    auto& s = State();
    const long long frame = Time::frameCount();
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    // Tweens made during the walk start next frame.
    const size_t count = s.tweens.size();
    // Goes by index because callbacks may add tweens and reallocate the vector, or a reset may
    // empty it. The copied pointer keeps the tween alive while its callbacks run.
    for (size_t i = 0; i < count && i < s.tweens.size(); ++i) {
        const std::shared_ptr<TweenCore> t = s.tweens[i];
        if (!t->active || t->Nested() || t->paused || t->complete || frame < t->firstFrame) continue;
        if (!t->TargetAlive()) {
            t->Kill(false);
            continue;
        }
        const double dt = t->ignoreTimeScale ? unscaled : scaled;
        if (dt > 0) Drive(*t, t->elapsed + dt, true);
    }
    // Sweeps only after the walk, so that indices stay valid during it. A nested tween leaves the
    // list but keeps its callbacks, as its sequence still drives it; a killed one drops them.
    std::erase_if(s.tweens, [](const std::shared_ptr<TweenCore>& t) {
        if (t->active && !t->Nested()) return false;
        t->inEngine = false;
        Unindex(*t);
        if (!t->active) t->Release();
        return true;
    });
}

void ResetAll() {
    auto& s = State();
    std::vector<std::shared_ptr<TweenCore>> tweens;
    // Detaches the list first, so killing and releasing work on tweens the engine no longer holds.
    // No onKill fires here.
    tweens.swap(s.tweens);
    s.byTarget.clear();
    for (auto& t : tweens) {
        t->inEngine = false;
        t->indexedTarget = nullptr;
        t->Kill(false);
        t->Release();
    }
    s.defaultEase = Ease::OutQuad;
}

}  // namespace

FrameSystem TweenFrameSystem() {
    return {FramePhase::Tweens, "tweens", Tick, ResetAll};
}

void AddTween(const std::shared_ptr<TweenCore>& tween) {
    // A tween added earlier in the same frame is already in Tick's walk, so this holds it back:
    // added in frame 10, it first advances in frame 11.
    tween->firstFrame = Time::frameCount() + 1;
    tween->inEngine = true;
    tween->serial = ++State().nextSerial;
    State().tweens.push_back(tween);
    Index(*tween);
}

const std::vector<std::shared_ptr<TweenCore>>& RootTweens() {
    return State().tweens;
}

// Returns owning copies, so the caller can kill or retarget the tweens while going through them.
std::vector<std::shared_ptr<TweenCore>> RootTweensOf(const Object& target) {
    std::vector<std::shared_ptr<TweenCore>> found;
    auto& index = State().byTarget;
    const auto it = index.find(&target);
    if (it == index.end()) return found;
    // The map key is a bare address that may outlast its object, so each tween is asked again for
    // its present target.
    for (TweenCore* t : it->second)
        if (t->TargetObject() == &target) found.push_back(t->shared_from_this());
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a->serial < b->serial; });
    return found;
}

void Retarget(TweenCore& tween) {
    if (!tween.inEngine || tween.Nested()) return;
    Unindex(tween);
    if (tween.active) Index(tween);
}
Ease CurrentDefaultEase() {
    return State().defaultEase;
}
void SetCurrentDefaultEase(Ease ease) {
    State().defaultEase = ease;
}

void Drive(TweenCore& tween, double time, bool callbacks) {
    RunGuarded(tween, [&] { tween.Goto(time, callbacks); });
    // If onComplete rewound the tween, complete is false again and it lives on.
    if (tween.active && tween.complete && tween.autoKill) tween.Kill(true);
}

// TweenCore

TweenCore::TweenCore() : ease(CurrentDefaultEase()) {}

// The delay counts once, not per loop: a delay of 1 and 3 loops of 2 seconds give 7.
double TweenCore::FullDuration() const {
    const int count = LoopCount();
    if (count < 0) return std::numeric_limits<double>::infinity();
    return delay + count * LoopDuration();
}

bool TweenCore::IsSelfOrAncestor(const TweenCore* tween) const {
    for (const TweenCore* p = this; p; p = p->parent)
        if (p == tween) return true;
    return false;
}

// With a delay of 1 and 3 loops of 2 seconds, time 4 gives loop 1 at 1, and time 3 gives loop 1 at
// 0. The very end, time 7, stays in the last loop as loop 2 at 2, so the final value is rendered
// in full.
TweenCore::Point TweenCore::Locate(double time) const {
    const double dur = LoopDuration();
    const double t = std::max(0.0, time - delay);
    const int count = LoopCount();
    if (dur <= 0) return {0, 0};
    if (count >= 0 && t >= count * dur - kEps) return {count - 1, dur};
    const int loop = static_cast<int>(std::floor((t + kEps) / dur));
    // The tolerance can round up into the next loop while t is still a hair short of it, which
    // would make the position negative.
    return {loop, std::max(0.0, t - loop * dur)};
}

// In a yoyo the odd loops run backward: position 0.5 of a 2 second loop 1 becomes 1.5.
double TweenCore::Mirror(const Point& p) const {
    return loopType == LoopType::Yoyo && p.loop % 2 == 1 ? LoopDuration() - p.pos : p.pos;
}

void TweenCore::Goto(double time, bool callbacks) {
    if (!active || !TargetAlive()) return;
    // Goto and Rewind both raise the version, so a mismatch after a callback means the tween was
    // moved meanwhile and the rest of this call is stale.
    const int version = ++version_;
    const auto moved = [&] { return !active || version_ != version; };
    const double full = FullDuration();
    time = std::clamp(time, 0.0, full);
    const bool forward = time >= elapsed;
    const Point from = Locate(elapsed);

    if (time < delay - kEps) {
        // Going back into the delay puts the value back to the start of the first loop.
        if (!forward && started) Render(Mirror(from), 0, 0, false);
        if (!forward) complete = false;
        elapsed = time;
        return;
    }
    if (!started) {
        started = true;
        Startup();
        if (callbacks) {
            Call(onStart);
            if (moved()) return;
        }
    }
    const Point to = Locate(time);
    // Stored before rendering, so a callback that moves the tween starts from the new position.
    elapsed = time;
    if (!forward) {
        complete = false;
        Render(Mirror(from), Mirror(to), to.loop, false);
        return;
    }
    Point at = from;
    // A long frame plays each loop it crosses. With 2 second loops, going from 1.5 to 4.5 renders
    // 1.5 to 2, then 0 to 2, and after the loop 0 to 0.5, with a step callback at both crossings.
    while (at.loop < to.loop) {
        Render(Mirror(at), Mirror({at.loop, LoopDuration()}), at.loop, callbacks);
        if (moved()) return;
        if (callbacks) {
            Call(onStepComplete);
            if (moved()) return;
        }
        at = {at.loop + 1, 0};
    }
    Render(Mirror(at), Mirror(to), to.loop, callbacks);
    if (moved()) return;
    if (callbacks) {
        Call(onUpdate);
        if (moved()) return;
    }
    // Locate keeps the end inside the last loop, so that loop's step callback fires here. The
    // complete flag stops a second call at the end from firing again.
    if (time >= full - kEps && !complete) {
        complete = true;
        if (callbacks) {
            Call(onStepComplete);
            if (moved()) return;
            Call(onComplete);
        }
    }
}

// Goes back to before the delay without callbacks. The started flag stays set, so playing on from
// here does not repeat Startup.
void TweenCore::Rewind() {
    if (!active) return;
    ++version_;
    if (started && TargetAlive()) Render(Mirror(Locate(elapsed)), 0, 0, false);
    elapsed = 0;
    complete = false;
}

void TweenCore::Kill(bool callOnKill) {
    if (!active) return;
    // Deactivated before onKill, so a Kill made from that callback returns at once.
    Deactivate();
    if (callOnKill) Call(onKill);
}

void TweenCore::Release() {
    // A callback may capture a handle to its own tween; dropping it breaks that ownership cycle.
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
}

void TweenCore::ApplyFrom(bool) {
    Debug::LogWarning("Tween From applies to value tweens only");
}

void TweenCore::TimingChanged() {
    if (parent) parent->ChildTimingChanged();
}

void TweenCore::Call(const TweenCallback& fn) const {
    if (!fn) return;
    const TweenCallback copy = fn;  // the callback may replace itself
    try {
        copy();
    } catch (...) {
        Debug::LogException(std::current_exception(), TargetObject());
    }
}

// SequenceCore

SequenceCore::~SequenceCore() {
    // Children can outlive the sequence through handles, and their parent link is a raw pointer.
    for (auto& item : items_)
        if (item.tween && item.tween->parent == this) item.tween->parent = nullptr;
}

// The length is cached until a child's timing changes. It is the latest of the child ends,
// callback times and intervalEnd_, which keeps a trailing interval that has no item of its own.
double SequenceCore::LoopDuration() const {
    if (!durationKnown_) {
        double end = intervalEnd_;
        for (const auto& item : items_)
            end = std::max(end, item.at + (item.tween ? item.tween->FullDuration() : 0));
        duration_ = end;
        durationKnown_ = true;
    }
    return duration_;
}

void SequenceCore::Extend(double end) {
    if (durationKnown_) duration_ = std::max(duration_, end);
    TimingChanged();
}

void SequenceCore::ChildTimingChanged() {
    // A child may have become shorter, so the length is computed anew rather than extended.
    durationKnown_ = false;
    TimingChanged();
}

void SequenceCore::AppendInterval(double interval) {
    intervalEnd_ = LoopDuration() + interval;
    Extend(intervalEnd_);
}

void SequenceCore::Insert(Item item) {
    // Items stay sorted by time, as RenderAt relies on; those with equal times keep the order they
    // were added in.
    const auto pos = std::upper_bound(items_.begin(), items_.end(), item.at,
                                      [](double at, const Item& i) { return at < i.at; });
    items_.insert(pos, std::move(item));
}

void SequenceCore::Add(double at, std::shared_ptr<TweenCore> tween) {
    if (tween->loops < 0) {
        Debug::LogWarning("Endless loops are not allowed inside a sequence; the tween plays once");
        tween->loops = 1;
    }
    tween->parent = this;
    lastStart_ = at;
    // Read before the pointer is moved into the item.
    const double end = at + tween->FullDuration();
    Insert({at, std::move(tween), nullptr});
    Extend(end);
}

void SequenceCore::AddCallback(double at, TweenCallback callback) {
    Insert({at, nullptr, std::move(callback)});
    Extend(at);
}

void SequenceCore::Prepend(double interval) {
    // Equal shifts keep the items sorted, so none needs inserting again.
    for (auto& item : items_) item.at += interval;
    intervalEnd_ += interval;
    lastStart_ += interval;
    if (durationKnown_) duration_ += interval;
    TimingChanged();
}

void SequenceCore::Release() {
    TweenCore::Release();
    std::vector<Item> items;
    // Emptied before the children are let go, so nothing reached from their destruction finds them
    // still listed.
    items.swap(items_);
    duration_ = intervalEnd_;
    durationKnown_ = true;
    for (auto& item : items)
        if (item.tween) {
            item.tween->parent = nullptr;
            item.tween->Release();
        }
}

void SequenceCore::Deactivate() {
    TweenCore::Deactivate();
    for (auto& item : items_)
        if (item.tween) item.tween->Kill(false);
}

void SequenceCore::Render(double fromLocal, double toLocal, int, bool callbacks) {
    const double dur = LoopDuration();
    // The ease bends the time line itself, mapping a position to an eased one before the children
    // see it.
    const auto map = [&](double x) {
        return ease == Ease::Linear || dur <= 0 ? x : EvaluateEase(ease, static_cast<float>(x / dur)) * dur;
    };
    const double from = map(fromLocal);
    const double to = map(toLocal);
    // When a 4 second line restarts, current_ is 4 and from is 0, so the children go back to 0
    // first. A yoyo turns round where it stands and skips this.
    if (current_ != from) Move(current_, from, false);  // a restarting loop rewinds the children first
    if (active) Move(from, to, callbacks && to >= from);
}

void SequenceCore::Move(double from, double to, bool callbacks) {
    // Stops at every start and end of a child on the way, so that children and callbacks run in time order.
    const bool forward = to >= from;
    const double lo = std::min(from, to), hi = std::max(from, to);
    // With a child at 1 lasting 2 seconds, moving from 0 to 4 stops at 1, 3 and 4.
    std::vector<double> marks;
    for (const auto& item : items_) {
        if (item.at > lo && item.at < hi) marks.push_back(item.at);
        if (item.tween) {
            const double end = item.at + item.tween->FullDuration();
            if (end > lo && end < hi) marks.push_back(end);
        }
    }
    std::sort(marks.begin(), marks.end());
    marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
    if (!forward) std::reverse(marks.begin(), marks.end());
    marks.push_back(to);
    const int version = Version();
    for (double mark : marks) {
        RenderAt(mark, forward, callbacks);
        if (!active || Version() != version) return;
    }
}

void SequenceCore::RenderAt(double time, bool forward, bool callbacks) {
    current_ = time;
    if (!forward) {
        // Latest first, so where children share a value, the start value of the earliest is
        // written last.
        for (size_t i = items_.size(); i-- > 0;) {
            Item& item = items_[i];
            if (!item.tween) {
                // Passing back before a callback arms it again; the test for 0 covers callbacks at
                // the very start, which time cannot go before.
                if (time < item.at - kEps || time <= 0) item.fired = false;
                continue;
            }
            TweenCore& child = *item.tween;
            const double local = std::max(0.0, time - item.at);
            if (child.active && child.TargetAlive() && child.elapsed > local) child.Goto(local, false);
        }
        return;
    }
    const int version = Version();
    for (size_t i = 0; i < items_.size() && active && Version() == version; ++i) {
        if (items_[i].at > time + kEps) break;
        if (!items_[i].tween) {
            if (items_[i].fired) continue;
            // Marked even when callbacks are off, so one passed silently does not fire late.
            items_[i].fired = true;
            if (callbacks) Call(items_[i].callback);
            continue;
        }
        // Keeps the child alive should a callback empty the item list.
        const std::shared_ptr<TweenCore> child = items_[i].tween;
        if (!child->active) continue;
        if (!child->TargetAlive()) {
            child->Kill(false);
            continue;
        }
        const double local = std::clamp(time - items_[i].at, 0.0, child->FullDuration());
        // A finished child is left alone, or its onUpdate would go on firing until the sequence
        // ends.
        if (child->complete && local >= child->FullDuration() - kEps) continue;
        child->Goto(local, callbacks);
    }
}

}  // namespace Engine::detail
