#pragma once

// Local notifications. No local-notification service is present yet: scheduling and cancelling do nothing.
class NotificationsController {
public:
    void ScheduleAllLocalNotifications() {}
    void CancelAllLocalNotifications() {}
};
