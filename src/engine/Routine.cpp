#include "engine/Routine.h"

#include <algorithm>
#include <memory>
#include <queue>
#include <unordered_map>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/detail/NoDestructor.h"
#include "engine/detail/World.h"

namespace Engine {

namespace detail {

struct RoutineState {
    std::uint64_t id = 0;
    Component* host = nullptr;
    std::shared_ptr<ObjectLife> hostLife;
    std::string name;
    Routine::Handle root;
    std::coroutine_handle<Routine::promise_type> current;
    std::uint64_t waitSeq = 0;  // bumps on every suspension, so stale wait entries are skipped
    std::function<bool()> predicate;
    bool running = false;
    bool stopRequested = false;
};

namespace {

struct WaitEntry {
    std::uint64_t id;
    std::uint64_t seq;
    long long frame;  // frame in which the wait began
};

struct TimedEntry {
    double deadline;
    std::uint64_t order;  // ties wake in the order they began waiting
    WaitEntry wait;
    bool operator>(const TimedEntry& o) const {
        return deadline != o.deadline ? deadline > o.deadline : order > o.order;
    }
};

using TimedQueue = std::priority_queue<TimedEntry, std::vector<TimedEntry>, std::greater<>>;

struct Scheduler {
    std::unordered_map<std::uint64_t, std::unique_ptr<RoutineState>> routines;
    std::uint64_t nextId = 0;
    std::uint64_t nextOrder = 0;
    std::vector<WaitEntry> polled;      // next frame and predicates, in the order they began waiting
    std::vector<WaitEntry> endOfFrame;  // resumed in the EndOfFrame phase
    TimedQueue scaled;
    TimedQueue realtime;
    std::unordered_map<const Component*, std::vector<std::uint64_t>> byHost;
};

Scheduler& Sched() {
    static NoDestructor<Scheduler> s;
    return *s;
}

RoutineState* Find(std::uint64_t id) {
    auto& r = Sched().routines;
    auto it = r.find(id);
    return it == r.end() ? nullptr : it->second.get();
}

void Finish(RoutineState& state) {
    const std::uint64_t id = state.id;
    if (state.root) state.root.destroy();
    auto& s = Sched();
    if (auto it = s.byHost.find(state.host); it != s.byHost.end()) {
        std::erase(it->second, id);
        if (it->second.empty()) s.byHost.erase(it);
    }
    s.routines.erase(id);
}

// Runs the routine until it next suspends; ends it when it finishes, throws or was stopped meanwhile.
void Resume(RoutineState& state) {
    if (!state.hostLife || !state.hostLife->alive) {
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

bool Due(const WaitEntry& w) {
    RoutineState* st = Find(w.id);
    return st && st->waitSeq == w.seq;
}

void RunTimed(TimedQueue& queue, double now, long long frame) {
    std::vector<TimedEntry> later;
    while (!queue.empty() && queue.top().deadline <= now) {
        TimedEntry e = queue.top();
        queue.pop();
        if (!Due(e.wait)) continue;
        if (e.wait.frame >= frame) {
            later.push_back(e);
            continue;
        }
        Resume(*Find(e.wait.id));
    }
    for (auto& e : later) queue.push(e);
}

}  // namespace

void Suspend(std::coroutine_handle<Routine::promise_type> h, WaitKind kind, double seconds,
             std::function<bool()> predicate) {
    RoutineState* state = h.promise().state;
    if (!state) return;
    auto& s = Sched();
    state->current = h;
    state->predicate = std::move(predicate);
    const WaitEntry entry{state->id, ++state->waitSeq, Time::frameCount()};
    switch (kind) {
        case WaitKind::NextFrame:
        case WaitKind::Predicate:
            s.polled.push_back(entry);
            break;
        case WaitKind::EndOfFrame:
            s.endOfFrame.push_back(entry);
            break;
        case WaitKind::ScaledSeconds:
            s.scaled.push({Time::time() + seconds, ++s.nextOrder, entry});
            break;
        case WaitKind::RealSeconds:
            s.realtime.push({Time::unscaledTime() + seconds, ++s.nextOrder, entry});
            break;
    }
}

namespace Routines {

void Tick() {
    auto& s = Sched();
    const long long frame = Time::frameCount();
    RunTimed(s.scaled, Time::time(), frame);
    RunTimed(s.realtime, Time::unscaledTime(), frame);

    std::vector<WaitEntry> waiting;
    waiting.swap(s.polled);
    std::vector<WaitEntry> kept;
    for (const WaitEntry& w : waiting) {
        if (!Due(w)) continue;
        if (w.frame >= frame) {
            kept.push_back(w);
            continue;
        }
        RoutineState* st = Find(w.id);
        if (st->predicate) {
            bool ready = false;
            bool failed = false;
            try {
                ready = st->predicate();
            } catch (...) {
                Debug::LogException(std::current_exception(), st->hostLife->alive ? st->host : nullptr);
                failed = true;
            }
            // The predicate may have stopped this routine.
            st = Find(w.id);
            if (!st) continue;
            if (failed) {
                Finish(*st);
                continue;
            }
            if (!ready) {
                kept.push_back(w);
                continue;
            }
            st->predicate = nullptr;
        }
        Resume(*st);
    }
    // Waits that began during this pass come after the ones kept from before.
    kept.insert(kept.end(), s.polled.begin(), s.polled.end());
    s.polled.swap(kept);
}

void RunEndOfFrame() {
    auto& s = Sched();
    std::vector<WaitEntry> waiting;
    waiting.swap(s.endOfFrame);
    for (const WaitEntry& w : waiting)
        if (Due(w)) Resume(*Find(w.id));
}

std::vector<std::uint64_t> On(const Component& host) {
    auto& s = Sched();
    auto it = s.byHost.find(&host);
    return it == s.byHost.end() ? std::vector<std::uint64_t>{} : it->second;
}

void StopAllOn(Component& host) {
    const std::vector<std::uint64_t> ids = On(host);
    for (std::uint64_t id : ids)
        if (RoutineState* st = Find(id)) {
            if (st->running)
                st->stopRequested = true;
            else
                Finish(*st);
        }
}

void Reset() {
    auto& s = Sched();
    // Destroying frames may run destructors that touch the scheduler: take everything out first.
    auto routines = std::move(s.routines);
    s.routines.clear();
    for (auto& [id, st] : routines)
        if (st->root && !st->running) st->root.destroy();
    s.polled.clear();
    s.endOfFrame.clear();
    s.byHost.clear();
    s.scaled = {};
    s.realtime = {};
    s.nextOrder = 0;
}

}  // namespace Routines
}  // namespace detail

// ---- Routine ----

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
    const std::uint64_t id = id_;
    detail::Suspend(h, detail::WaitKind::Predicate, 0, [id] { return detail::Find(id) == nullptr; });
}

// ---- Component's routine API ----

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
    if (!gameObject_ || !gameObject_->activeInHierarchy() || dying_) {
        Debug::LogError("Coroutine couldn't be started because the the game object '" +
                            (gameObject_ ? gameObject_->name() : std::string()) + "' is inactive!",
                        this);
        return {};
    }
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto& s = detail::Sched();
    auto state = std::make_unique<detail::RoutineState>();
    state->id = ++s.nextId;
    state->host = this;
    state->hostLife = Life();
    state->name = std::move(name);
    state->root = h;
    state->current = h;
    h.promise().state = state.get();
    const std::uint64_t id = state->id;
    s.byHost[this].push_back(id);
    detail::RoutineState& ref = *state;
    s.routines.emplace(id, std::move(state));
    detail::Resume(ref);
    return RoutineHandle(id);
}

void Component::StopRoutine(RoutineHandle handle) {
    if (detail::RoutineState* st = detail::Find(handle.Id()); st && st->host == this) {
        if (st->running)
            st->stopRequested = true;
        else
            detail::Finish(*st);
    }
}

void Component::StopRoutine(std::string_view name) {
    const std::vector<std::uint64_t> ids = detail::Routines::On(*this);
    for (std::uint64_t id : ids)
        if (detail::RoutineState* st = detail::Find(id); st && st->name == name)
            StopRoutine(RoutineHandle(id));
}

void Component::StopAllRoutines() {
    detail::Routines::StopAllOn(*this);
}

}  // namespace Engine
