/*
 * Queues scripted push events as closures and plays them out on the next frame. Each closure
 * captures its data but gets the handlers only at delivery, so handlers set after scripting still
 * receive the event.
 */
#include "platform/PushNotifications.h"

namespace Platform {

void DesktopPushManager::SetHandlers(Handlers handlers) {
    ++handlerSets;
    handlers_ = std::move(handlers);
}

void DesktopPushManager::SetPushNotificationsEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) pending_.clear();
}

void DesktopPushManager::ScriptPush(PushData data) {
    pending_.push_back([data = std::move(data)](const Handlers& handlers) {
        if (handlers.pushReceived) handlers.pushReceived(data);
    });
}

void DesktopPushManager::ScriptOpened(PushMessage message, std::string actionButton) {
    pending_.push_back(
        [message = std::move(message), actionButton = std::move(actionButton)](const Handlers& handlers) {
            if (handlers.pushOpened) handlers.pushOpened(message, actionButton);
        });
}

void DesktopPushManager::ScriptToken(std::string scripted) {
    pending_.push_back([scripted = std::move(scripted)](const Handlers& handlers) {
        if (handlers.tokenReceived) handlers.tokenReceived(scripted);
    });
}

void DesktopPushManager::ScriptTokenFailure(std::string error) {
    pending_.push_back([error = std::move(error)](const Handlers& handlers) {
        if (handlers.tokenFailed) handlers.tokenFailed(error);
    });
}

void DesktopPushManager::OnFrame() {
    // Events scripted while the switch is off are dropped here, but survive if it is turned on
    // before this runs.
    if (!enabled_) {
        pending_.clear();
        return;
    }
    // The queue is emptied before any handler runs, so an event scripted by a handler waits for
    // the next frame and does not change the list being walked.
    auto delivering = std::exchange(pending_, {});
    for (auto& deliver : delivering) deliver(handlers_);
}

}  // namespace Platform
