#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// Handle of one subscription; 0 is never a valid handle.
using Subscription = std::uint64_t;

// A multicast event. Handlers run in subscription order. A handler may remove itself or another during a
// raise; a removed handler is not called later in that raise, and a handler added during a raise waits for
// the next one. Exceptions from handlers propagate to the raiser, as a delegate call does.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Handler handler) {
        const Subscription id = ++nextId_;
        handlers_.push_back({id, std::move(handler)});
        return id;
    }
    Subscription operator+=(Handler handler) { return Subscribe(std::move(handler)); }
    // A handler that removes itself before it first runs.
    Subscription SubscribeOnce(Handler handler) {
        const Subscription id = nextId_ + 1;
        return Subscribe([this, id, fn = std::move(handler)](Args... args) {
            const Handler run = fn;  // the removal below destroys this closure
            Unsubscribe(id);
            run(args...);
        });
    }

    // Returns whether the subscription was live.
    bool Unsubscribe(Subscription id) {
        for (auto& h : handlers_)
            if (h.id == id && h.fn) {
                h.fn = nullptr;
                dirty_ = true;
                if (depth_ == 0) Compact();
                return true;
            }
        return false;
    }

    void Raise(Args... args) {
        const size_t count = handlers_.size();
        ++depth_;
        struct Guard {
            Event* e;
            ~Guard() {
                if (--e->depth_ == 0 && e->dirty_) e->Compact();
            }
        } guard{this};
        for (size_t i = 0; i < count && i < handlers_.size(); ++i) {
            if (!handlers_[i].fn) continue;
            Handler fn = handlers_[i].fn;  // the handler may unsubscribe itself while running
            fn(args...);
        }
    }
    void operator()(Args... args) { Raise(args...); }

    // Raises to the current handlers, then removes every one of them; the removal rules of a raise hold, and
    // a handler added meanwhile stays for the next raise.
    void RaiseAndClear(Args... args) {
        struct Guard {
            Event* e;
            Subscription last;
            ~Guard() {
                for (auto& h : e->handlers_)
                    if (h.id <= last) h.fn = nullptr;
                e->dirty_ = true;
                if (e->depth_ == 0) e->Compact();
            }
        } guard{this, nextId_};
        Raise(args...);
    }

    void Clear() {
        for (auto& h : handlers_) h.fn = nullptr;
        dirty_ = true;
        if (depth_ == 0) Compact();
    }
    size_t Count() const {
        size_t n = 0;
        for (auto& h : handlers_) n += h.fn ? 1 : 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        Subscription id;
        Handler fn;
    };
    void Compact() {
        std::erase_if(handlers_, [](const Entry& h) { return !h.fn; });
        dirty_ = false;
    }

    std::vector<Entry> handlers_;
    Subscription nextId_ = 0;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace Engine
