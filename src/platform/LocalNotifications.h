#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

// One reminder handed to the device's local-notification library.
struct ScheduledNotification {
    int id = 0;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::string ticker;
    std::int64_t delayMs = 0;
    bool autoCancel = false;
};

// The device's local-notification library.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    virtual void Schedule(const ScheduledNotification& notification) = 0;
    // Cancels every reminder still waiting.
    virtual void CancelAll() = 0;
    // Removes the reminders already shown from the notification shade.
    virtual void ClearShown() = 0;
};

// Desktop stand-in: keeps the reminders waiting (`scheduled`, cleared by CancelAll) and counts the calls.
class DesktopLocalNotifications : public ILocalNotifications {
public:
    void Schedule(const ScheduledNotification& notification) override { scheduled.push_back(notification); }
    void CancelAll() override {
        scheduled.clear();
        ++cancels;
    }
    void ClearShown() override { ++clears; }

    std::vector<ScheduledNotification> scheduled;
    int cancels = 0;
    int clears = 0;
};

}  // namespace Platform
