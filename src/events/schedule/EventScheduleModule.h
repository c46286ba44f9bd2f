#pragma once

#include <memory>

#include "core/modules/GameModule.h"
#include "engine/Event.h"
#include "events/schedule/EventController.h"

// The event controller of the session: a new one after each Ok login, replacing the one before.
class EventControllerHost {
public:
    explicit EventControllerHost(Engine::Event<>& loggedIn);
    ~EventControllerHost();
    EventControllerHost(const EventControllerHost&) = delete;
    EventControllerHost& operator=(const EventControllerHost&) = delete;

    EventController* Current() const { return current_.get(); }

private:
    Engine::Event<>& loggedIn_;
    Engine::Subscription subscription_ = 0;
    std::unique_ptr<EventController> current_;
};

class EventScheduleModule : public GameModule {
public:
    std::string_view Name() const override { return "event schedule"; }
    void RegisterServices(ServiceRegistry& services) override;
};
