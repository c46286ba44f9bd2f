#include "engine/Routine.h"

#include <algorithm>
#include <array>
#include <memory>
#include <queue>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/detail/BlockPool.h"
#include "engine/detail/NoDestructor.h"
#include "engine/detail/World.h"

namespace Engine {

namespace detail {

// One suspension of a routine. Entries are never taken out of their queues early: an entry whose routine
// has ended or moved on to another wait (the routine's waitSeq no longer matches) is passed over.
struct WaitEntry {
    RoutineState* state;
    std::uint64_t seq;
    std::uint64_t order;  // suspensions in the order they began
    long long frame;      // frame in which the wait began
};

// States are pooled: an ended routine's state is reused by a later routine, and its waitSeq keeps counting
// up, so that entries left from its earlier lives never match.
// What a resumption reads lies in the first cache line, but for the life of the object it is bound to.
struct alignas(64) RoutineState {
    std::uint64_t id = 0;  // 0 once ended
    std::uint64_t waitSeq = 0;
    Component* host = nullptr;
    std::shared_ptr<ObjectLife> hostLife;
    Routine::Handle root;
    std::coroutine_handle<Routine::promise_type> current;
    bool running = false;
    bool stopRequested = false;
    std::uint32_t index = 0;                // in the pool
    std::shared_ptr<ObjectLife> boundLife;  // the object whose end ends the routine too, if any
    std::string name;
    std::function<bool()> predicate;
    std::vector<WaitEntry> waiters;  // routines waiting for this one to end
    RoutineState* prevOnHost = nullptr;
    RoutineState* nextOnHost = nullptr;
};

// The routines of each host, linked through their states from the host's first and last.
class RoutineList {
public:
    static const RoutineState* First(const Component& host) { return host.firstRoutine_; }
    static void Link(RoutineState& state) {
        Component& host = *state.host;
        state.prevOnHost = host.lastRoutine_;
        state.nextOnHost = nullptr;
        (host.lastRoutine_ ? host.lastRoutine_->nextOnHost : host.firstRoutine_) = &state;
        host.lastRoutine_ = &state;
    }
    static void Unlink(RoutineState& state) {
        if (!state.host) return;
        Component& host = *state.host;
        (state.prevOnHost ? state.prevOnHost->nextOnHost : host.firstRoutine_) = state.nextOnHost;
        (state.nextOnHost ? state.nextOnHost->prevOnHost : host.lastRoutine_) = state.prevOnHost;
        state.prevOnHost = state.nextOnHost = nullptr;
    }
    static void Orphan(Component& host) {
        for (RoutineState* st = host.firstRoutine_; st;) {
            RoutineState* next = st->nextOnHost;
            st->host = nullptr;
            st->prevOnHost = st->nextOnHost = nullptr;
            st = next;
        }
        host.firstRoutine_ = host.lastRoutine_ = nullptr;
    }
};

namespace {

struct TimedEntry {
    double deadline;
    WaitEntry wait;
    bool operator>(const TimedEntry& o) const {
        return deadline != o.deadline ? deadline > o.deadline : wait.order > o.wait.order;
    }
};

struct LaterOrder {
    bool operator()(const WaitEntry& a, const WaitEntry& b) const { return a.order > b.order; }
};

bool Live(const WaitEntry& w) {
    return w.state->id != 0 && w.state->waitSeq == w.seq;
}

// Whether the routine's host, or the object it is bound to, is gone.
bool Orphaned(const RoutineState& state) {
    return !state.hostLife || !state.hostLife->alive || (state.boundLife && !state.boundLife->alive);
}

void Stop(RoutineState& state);

// Queues keep the entries of ended routines and of waits moved on until a pass reaches them. Before a full
// queue grows it drops them, keeping the order, and it grows only when they were fewer than half: routines
// started and stopped between frames leave it no longer. True when it dropped some.
template <class Entry, class WaitOf>
bool DropEnded(std::vector<Entry>& queue, WaitOf waitOf) {
    if (queue.size() < queue.capacity()) return false;
    // Routines whose host or bound object is gone end here rather than when due; ending one runs
    // destructors, which may wait on this queue, so they are found first.
    std::vector<RoutineState*> orphans;
    for (const Entry& e : queue)
        if (const WaitEntry& w = waitOf(e); Live(w) && Orphaned(*w.state)) orphans.push_back(w.state);
    for (RoutineState* state : orphans) Stop(*state);
    const std::size_t dropped = std::erase_if(queue, [&](const Entry& e) { return !Live(waitOf(e)); });
    if (queue.size() * 2 > queue.capacity()) queue.reserve(queue.capacity() * 2);
    return dropped > 0;
}

const WaitEntry& Itself(const WaitEntry& w) {
    return w;
}

class TimedQueue : public std::priority_queue<TimedEntry, std::vector<TimedEntry>, std::greater<>> {
public:
    void Add(const TimedEntry& entry) {
        if (DropEnded(c, [](const TimedEntry& e) -> const WaitEntry& { return e.wait; }))
            std::make_heap(c.begin(), c.end(), comp);
        push(entry);
    }
};

struct Scheduler {
    std::vector<std::unique_ptr<RoutineState>> pool;
    std::vector<RoutineState*> idle;
    std::uint32_t starts = 0;  // routines started, for the ids
    std::uint64_t nextOrder = 0;
    std::vector<WaitEntry> polled;  // next frame and predicates, in the order they began waiting
    bool polling = false;           // Tick's pass over `polled` is under way
    std::vector<WaitEntry> endOfFrame;
    std::vector<WaitEntry> fixedUpdate;
    TimedQueue scaled;
    TimedQueue realtime;
    // Routines whose awaited routine has ended, resumed at their place in the polled order.
    std::priority_queue<WaitEntry, std::vector<WaitEntry>, LaterOrder> woken;
    // Reused from frame to frame.
    std::vector<WaitEntry> endOfFrameRun;
    std::vector<WaitEntry> fixedUpdateRun;
    std::vector<WaitEntry> deferred;
    std::vector<TimedEntry> later;
};

Scheduler& Sched() {
    static NoDestructor<Scheduler> s;
    return *s;
}

// An id holds its state's place in the pool in its low half and the count of starts in its high half.
RoutineState* Find(std::uint64_t id) {
    const auto& pool = Sched().pool;
    const std::uint64_t index = id & 0xffffffffu;
    return index < pool.size() && id != 0 && pool[index]->id == id ? pool[index].get() : nullptr;
}

WaitEntry Entry(RoutineState& state) {
    return {&state, ++state.waitSeq, ++Sched().nextOrder, Time::frameCount()};
}

RoutineState& Acquire() {
    auto& s = Sched();
    if (s.idle.empty()) {
        s.pool.push_back(std::make_unique<RoutineState>());
        s.pool.back()->index = static_cast<std::uint32_t>(s.pool.size() - 1);
        return *s.pool.back();
    }
    RoutineState* state = s.idle.back();
    s.idle.pop_back();
    return *state;
}

void Finish(RoutineState& state) {
    if (state.id == 0) return;
    auto& s = Sched();
    RoutineList::Unlink(state);
    state.id = 0;
    ++state.waitSeq;
    // Destroying the frames and the predicate may run destructors that use the scheduler.
    const Routine::Handle root = std::exchange(state.root, {});
    const std::function<bool()> predicate = std::move(state.predicate);
    std::vector<WaitEntry> waiters = std::move(state.waiters);
    state.waiters.clear();
    if (root) root.destroy();
    for (const WaitEntry& w : waiters) s.woken.push(w);
    state.host = nullptr;
    state.hostLife.reset();
    state.boundLife.reset();
    state.name.clear();
    state.current = {};
    state.stopRequested = false;
    s.idle.push_back(&state);
}

// Runs the routine until it next suspends; ends it when it finishes, throws or was stopped meanwhile.
void Resume(RoutineState& state) {
    if (Orphaned(state)) {
        Finish(state);
        return;
    }
    state.running = true;
    state.current.resume();
    state.running = false;
    if (state.root.done()) {
        if (state.root.promise().error)
            Debug::LogException(state.root.promise().error, state.hostLife->alive ? state.host : nullptr);
        Finish(state);
    } else if (state.stopRequested) {
        Finish(state);
    }
}

void Stop(RoutineState& state) {
    if (state.running)
        state.stopRequested = true;
    else
        Finish(state);
}

void RunTimed(TimedQueue& queue, double now, long long frame) {
    auto& later = Sched().later;
    while (!queue.empty() && queue.top().deadline <= now) {
        const TimedEntry e = queue.top();
        queue.pop();
        if (!Live(e.wait)) continue;
        if (e.wait.frame >= frame) {
            later.push_back(e);
            continue;
        }
        Resume(*e.wait.state);
    }
    for (const TimedEntry& e : later) queue.push(e);
    later.clear();
}

// A polled entry that is due: true when its routine should resume (its predicate holds or it has none).
// A predicate that throws ends the routine.
bool Ready(const WaitEntry& w) {
    RoutineState& st = *w.state;
    if (!st.predicate) return true;
    bool ready = false;
    try {
        ready = st.predicate();
    } catch (...) {
        Debug::LogException(std::current_exception(), st.hostLife->alive ? st.host : nullptr);
        if (Live(w)) Finish(st);
        return false;
    }
    // The predicate may have stopped this routine.
    if (!ready || !Live(w)) return false;
    st.predicate = nullptr;
    return true;
}

}  // namespace

void Suspend(std::coroutine_handle<Routine::promise_type> h, WaitKind kind, double seconds,
             std::function<bool()> predicate) {
    RoutineState* state = h.promise().state;
    if (!state) return;
    auto& s = Sched();
    state->current = h;
    state->predicate = std::move(predicate);
    const WaitEntry entry = Entry(*state);
    switch (kind) {
        case WaitKind::NextFrame:
        case WaitKind::Predicate:
            if (!s.polling) DropEnded(s.polled, Itself);
            s.polled.push_back(entry);
            break;
        case WaitKind::EndOfFrame:
            DropEnded(s.endOfFrame, Itself);
            s.endOfFrame.push_back(entry);
            break;
        case WaitKind::FixedUpdate:
            DropEnded(s.fixedUpdate, Itself);
            s.fixedUpdate.push_back(entry);
            break;
        case WaitKind::ScaledSeconds:
            s.scaled.Add({Time::time() + seconds, entry});
            break;
        case WaitKind::RealSeconds:
            s.realtime.Add({Time::unscaledTime() + seconds, entry});
            break;
    }
}

void SuspendUntilEnded(std::coroutine_handle<Routine::promise_type> h, std::uint64_t id) {
    RoutineState* state = h.promise().state;
    if (!state) return;
    state->current = h;
    state->predicate = nullptr;
    const WaitEntry entry = Entry(*state);
    if (RoutineState* awaited = Find(id))
        awaited->waiters.push_back(entry);
    else
        Sched().woken.push(entry);
}

namespace Routines {

void Tick() {
    auto& s = Sched();
    const long long frame = Time::frameCount();
    RunTimed(s.scaled, Time::time(), frame);
    RunTimed(s.realtime, Time::unscaledTime(), frame);

    // One pass in the order the waits began, over the polled waits and the woken ones together. Waits that
    // begin during the pass, and woken ones whose place the pass has gone by, wait for the next frame.
    const std::uint64_t bound = s.nextOrder;
    const size_t count = s.polled.size();
    size_t next = 0, kept = 0;
    std::uint64_t passed = 0;
    s.polling = true;
    while (true) {
        while (!s.woken.empty() && s.woken.top().order < passed) {
            s.deferred.push_back(s.woken.top());
            s.woken.pop();
        }
        const bool haveWoken = !s.woken.empty() && s.woken.top().order <= bound;
        if (next < count && (!haveWoken || s.polled[next].order < s.woken.top().order)) {
            const WaitEntry w = s.polled[next++];
            passed = w.order;
            if (!Live(w)) continue;
            if (w.frame >= frame || !Ready(w)) {
                if (Live(w)) s.polled[kept++] = w;
                continue;
            }
            Resume(*w.state);
        } else if (haveWoken) {
            const WaitEntry w = s.woken.top();
            s.woken.pop();
            passed = w.order;
            if (!Live(w)) continue;
            if (w.frame >= frame) {
                s.deferred.push_back(w);
                continue;
            }
            Resume(*w.state);
        } else {
            break;
        }
    }
    s.polling = false;
    s.polled.erase(s.polled.begin() + static_cast<std::ptrdiff_t>(kept),
                   s.polled.begin() + static_cast<std::ptrdiff_t>(count));
    for (const WaitEntry& w : s.deferred) s.woken.push(w);
    s.deferred.clear();
}

namespace {

// Resumes the waits of the queue in the order they began; waits that begin meanwhile stay for the next run.
void RunQueue(std::vector<WaitEntry>& queue, std::vector<WaitEntry>& run) {
    run.swap(queue);
    for (const WaitEntry& w : run)
        if (Live(w)) Resume(*w.state);
    run.clear();
}

}  // namespace

void RunEndOfFrame() {
    auto& s = Sched();
    RunQueue(s.endOfFrame, s.endOfFrameRun);
}

void RunFixedUpdateWaits() {
    auto& s = Sched();
    RunQueue(s.fixedUpdate, s.fixedUpdateRun);
}

std::vector<std::uint64_t> On(const Component& host) {
    std::vector<std::uint64_t> ids;
    for (const RoutineState* st = RoutineList::First(host); st; st = st->nextOnHost) ids.push_back(st->id);
    return ids;
}

void StopAllOn(Component& host) {
    for (std::uint64_t id : On(host))
        if (RoutineState* st = Find(id)) Stop(*st);
}

void Orphan(Component& host) {
    RoutineList::Orphan(host);
}

void Reset() {
    auto& s = Sched();
    // A routine that is running now ends when its step returns.
    std::vector<RoutineState*> live;
    for (const auto& st : s.pool)
        if (st->id != 0) live.push_back(st.get());
    for (RoutineState* st : live) Stop(*st);
    s.polled.clear();
    s.endOfFrame.clear();
    s.fixedUpdate.clear();
    s.scaled = {};
    s.realtime = {};
    s.woken = {};
    s.nextOrder = 0;
}

}  // namespace Routines
}  // namespace detail

// ---- Routine ----

namespace {

constexpr std::size_t kFrameStep = 64;
constexpr std::size_t kPooledFrameSizes = 16;

detail::BlockPool& FramePool(std::size_t size) {
    struct Pools {
        std::array<std::unique_ptr<detail::BlockPool>, kPooledFrameSizes> bySize;
        Pools() {
            for (std::size_t i = 0; i < kPooledFrameSizes; ++i)
                bySize[i] = std::make_unique<detail::BlockPool>((i + 1) * kFrameStep);
        }
    };
    static detail::NoDestructor<Pools> pools;
    return *pools->bySize[(size - 1) / kFrameStep];
}

bool Pooled(std::size_t size) {
    return ENGINE_POOLED_BLOCKS && size > 0 && size <= kFrameStep * kPooledFrameSizes;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    return Pooled(size) ? FramePool(size).Allocate() : ::operator new(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    if (Pooled(size))
        FramePool(size).Free(frame);
    else
        ::operator delete(frame);
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.parent) {
        if (p.state) p.state->current = p.parent;
        return p.parent;
    }
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = std::exchange(o.h_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> awaiting) {
    promise_type& child = h_.promise();
    child.state = awaiting.promise().state;
    child.parent = awaiting;
    if (child.state) child.state->current = h_;
    return h_;
}

void Routine::await_resume() {
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
}

bool RoutineHandle::IsRunning() const {
    return id_ != 0 && detail::Find(id_) != nullptr;
}

void RoutineHandle::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::SuspendUntilEnded(h, id_);
}

// ---- Component's routine API ----

RoutineHandle Component::StartRoutine(Routine routine, std::string name, const Object* bound) {
    if (!gameObject_ || !gameObject_->activeInHierarchy() || dying_) {
        Debug::LogError("Coroutine couldn't be started because the the game object '" +
                            (gameObject_ ? gameObject_->name() : std::string()) + "' is inactive!",
                        this);
        return {};
    }
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto& s = detail::Sched();
    detail::RoutineState& state = detail::Acquire();
    if (++s.starts == 0) s.starts = 1;  // else the first state's id would be 0, which names none
    state.id = std::uint64_t{s.starts} << 32 | state.index;
    state.host = this;
    state.hostLife = Life();
    if (bound) state.boundLife = bound->Life();
    state.name = std::move(name);
    state.root = h;
    state.current = h;
    h.promise().state = &state;
    const std::uint64_t id = state.id;
    detail::RoutineList::Link(state);
    detail::Resume(state);
    return RoutineHandle(id);
}

void Component::StopRoutine(RoutineHandle handle) {
    if (detail::RoutineState* st = detail::Find(handle.Id()); st && st->host == this) detail::Stop(*st);
}

void Component::StopRoutine(std::string_view name) {
    for (std::uint64_t id : detail::Routines::On(*this))
        if (detail::RoutineState* st = detail::Find(id); st && st->name == name) detail::Stop(*st);
}

void Component::StopAllRoutines() {
    detail::Routines::StopAllOn(*this);
}

}  // namespace Engine
