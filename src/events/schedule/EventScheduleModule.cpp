/*
 * Registers a host for the stage after login; the host subscribes to the login event and builds a
 * fresh controller each time it is raised.
 */
#include "events/schedule/EventScheduleModule.h"

#include "core/Core.h"
#include "core/modules/ServiceRegistry.h"

EventControllerHost::EventControllerHost(Engine::Event<>& loggedIn) : loggedIn_(loggedIn) {
    subscription_ = loggedIn_.Subscribe([this] {
        // Destroys the old controller before the new one sends its request, so late replies to the
        // old one are dropped.
        current_.reset();
        current_ = std::make_unique<EventController>();
    });
}

EventControllerHost::~EventControllerHost() {
    // The handler captures this, so it must not outlive the host.
    loggedIn_.Unsubscribe(subscription_);
}

void EventScheduleModule::RegisterServices(ServiceRegistry& services) {
    services.Provide<EventControllerHost>(
        "EventControllerHost",
        [](ServiceRegistry&) {
            return std::make_unique<EventControllerHost>(Core::Instance()->OnLoggedIn());
        },
        ServiceRegistry::Stage::AfterLogin);
}
