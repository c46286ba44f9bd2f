#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

// The additional data of a push: key and value pairs in the order the service gives them.
using PushData = std::vector<std::pair<std::string, std::string>>;

// A push the player opened from the notification shade.
struct PushMessage {
    std::string title;
    std::string body;
    PushData additionalData;
};

// The game-analytics service's push-notification manager: the handlers it calls and its enabled switch.
class IPushManager {
public:
    struct Handlers {
        std::function<void(const PushData& data)> pushReceived;
        std::function<void(const PushMessage& message, const std::string& actionButton)> pushOpened;
        std::function<void(const std::string& token)> tokenReceived;
        std::function<void(const std::string& error)> tokenFailed;
    };

    virtual ~IPushManager() = default;
    // Replaces the four handlers.
    virtual void SetHandlers(Handlers handlers) = 0;
    virtual void SetPushNotificationsEnabled(bool enabled) = 0;
    virtual bool PushNotificationsEnabled() const = 0;
};

// Desktop stand-in: tests script pushes, opened pushes, tokens and token failures; each reaches the handler
// set at that time on the next frame, and only while the switch is on (a switched-off manager delivers
// nothing and drops what was scripted).
class DesktopPushManager : public IPushManager {
public:
    // How often the handlers were set.
    int handlerSets = 0;

    void SetHandlers(Handlers handlers) override;
    void SetPushNotificationsEnabled(bool enabled) override;
    bool PushNotificationsEnabled() const override { return enabled_; }

    void ScriptPush(PushData data);
    void ScriptOpened(PushMessage message, std::string actionButton);
    void ScriptToken(std::string scripted);
    void ScriptTokenFailure(std::string error);
    // Delivers what was scripted before this frame.
    void OnFrame();

private:
    Handlers handlers_;
    bool enabled_ = false;
    std::vector<std::function<void(const Handlers&)>> pending_;
};

}  // namespace Platform
