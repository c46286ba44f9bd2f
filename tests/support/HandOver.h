#pragma once

#include "core/Core.h"
#include "engine/Event.h"

namespace TestSupport {

// Counts Core's hand-overs to the island while it lives. Application::Reset drops the subscription: make a
// new one after a reset.
class HandOverCounter {
public:
    HandOverCounter() : subscription_(Core::OnHandOverToIsland().Subscribe([this] { ++count_; })) {}
    ~HandOverCounter() { Core::OnHandOverToIsland().Unsubscribe(subscription_); }
    HandOverCounter(const HandOverCounter&) = delete;
    HandOverCounter& operator=(const HandOverCounter&) = delete;

    int Count() const { return count_; }
    bool HandedOver() const { return count_ > 0; }

private:
    int count_ = 0;
    Engine::Subscription subscription_;
};

}  // namespace TestSupport
