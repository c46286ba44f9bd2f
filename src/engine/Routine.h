#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace Engine {

class Component;

namespace detail {
struct RoutineState;
}

// A frame-driven routine: a C++20 coroutine started on a component with Component::StartRoutine.
//
//   Routine Blink(Image* img) {
//       while (true) { img->SetVisible(!img->Visible()); co_await WaitForSeconds(0.5f); }
//   }
//
// Awaiting another Routine runs it nested (its first step at once) and resumes when it ends. An exception
// that escapes a nested routine reaches its awaiter, which may catch it; one that escapes the outermost is
// logged and ends the whole routine, nested ones included.
//
// GCC 12 destroys a capturing lambda written inside a co_await expression twice, whatever it is passed to
// (WaitUntil, an argument of a nested routine): a lambda that captures anything with a destructor (a
// shared_ptr, a Ref, a string) is named first.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        detail::RoutineState* state = nullptr;
        std::coroutine_handle<promise_type> parent;
        std::exception_ptr error;

        // Frames of up to 1 KiB come from pools by size: routines start by the hundred in one frame.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Nested run: `co_await Child();`
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> awaiting);
    void await_resume();

    Handle Release() { return std::exchange(h_, {}); }

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

// Identifies a started routine; stays valid (reading as not running) after the routine ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t Id() const { return id_; }
    bool IsRunning() const;
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const RoutineHandle&) const = default;

    // `co_await handle;` waits until that routine ends (checked once per frame).
    bool await_ready() const { return !IsRunning(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const {}

private:
    std::uint64_t id_ = 0;
};

namespace detail {
enum class WaitKind { NextFrame, EndOfFrame, FixedUpdate, ScaledSeconds, RealSeconds, Predicate };
// Records what the routine of `h` waits for; used by the awaitables below.
void Suspend(std::coroutine_handle<Routine::promise_type> h, WaitKind kind, double seconds = 0,
             std::function<bool()> predicate = {});

// Records that the routine of `h` waits until the routine `id` ends.
void SuspendUntilEnded(std::coroutine_handle<Routine::promise_type> h, std::uint64_t id);

struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        Suspend(h, kind, seconds, std::move(predicate));
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the routines phase of the next frame.
inline detail::WaitAwaiter NextFrame() {
    return {detail::WaitKind::NextFrame, 0, {}};
}
// Resumes at the end of the current frame (or of the next, if this frame's end is running or over).
inline detail::WaitAwaiter EndOfFrame() {
    return {detail::WaitKind::EndOfFrame, 0, {}};
}
// Resumes once a frame's fixed (physics) steps have run: this frame's while they are yet to end, else those
// of the next frame that runs any.
inline detail::WaitAwaiter WaitForFixedUpdate() {
    return {detail::WaitKind::FixedUpdate, 0, {}};
}
// Scaled time: a time scale of 0 holds the routine.
inline detail::WaitAwaiter WaitForSeconds(double seconds) {
    return {detail::WaitKind::ScaledSeconds, seconds, {}};
}
inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
    return {detail::WaitKind::RealSeconds, seconds, {}};
}
// Checked once per frame, from the next frame on; resumes on the first frame it holds. A lambda capturing
// by value is named first (see Routine):  auto done = [request] { ... };  co_await WaitUntil(done);
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {detail::WaitKind::Predicate, 0, std::move(condition)};
}
inline detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return {detail::WaitKind::Predicate, 0, [c = std::move(condition)] { return !c(); }};
}

}  // namespace Engine
