#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Norvanes::ADS {
class AdsController;
}
class GameController;
class StorageController;

// One reminder: its texts and the seconds from now until it fires.
struct LocalNotification {
    std::string notificationTitle;
    std::string notificationText;
    int scheduledTime = 0;
};

// The device's local notifications.
class INotificationSystem {
public:
    virtual ~INotificationSystem() = default;
    virtual void RegisterForNotifications() = 0;
    virtual void CancelAllLocalNotifications() = 0;
    virtual void ScheduleLocalNotification(const LocalNotification& notification) = 0;
};

// Android's local notifications over the platform's library; ids grow from 1 across runs (preference
// "AndroidLastNotificationId").
class AndroidNotificationSystem : public INotificationSystem {
public:
    static constexpr const char* LAST_NOTIFICATION_ID_KEY = "AndroidLastNotificationId";

    void RegisterForNotifications() override {}
    void CancelAllLocalNotifications() override;
    void ScheduleLocalNotification(const LocalNotification& notification) override;

    // The API level in an operating-system description ("... API-30 ..."); -9999 without a readable one.
    static int ApiLevel(std::string_view operatingSystem);
};

// The reminders scheduled while the game is paused or quits and cancelled when it comes back: each kind at
// most once per run, only while push notifications are allowed at start and no rewarded video plays.
class NotificationsController {
public:
    // Asks the server for its time; the callback gets whole Unix seconds, none on failure.
    using TimeRequest = std::function<void(std::function<void(std::optional<int>)>)>;

    NotificationsController(StorageController* storageController, Norvanes::ADS::AdsController* adsController,
                            GameController* gameController, TimeRequest serverTime);

    void ScheduleAllLocalNotifications();
    void CancelAllLocalNotifications();
    void ScheduleLocalNotification(const LocalNotification& notification);

    bool HasNotificationSystem() const { return _notificationSystem != nullptr; }

    // Set once a kind's reminder is due, for the rest of the run.
    static inline bool IS_WAS_SHOWN_HEARTS_RECOVERY = false;
    static inline bool IS_WAS_SHOWN_MAGIC_CHEST = false;
    static inline bool IS_WAS_SHOWN_DAILY_BONUS = false;
    static inline bool IS_WAS_SHOWN_MAIL_CROWS = false;
    static inline bool IS_WAS_SHOWN_DRAKKAR_RETURNED = false;
    static inline bool IS_WAS_SHOWN_FIND_THE_PIG = false;

private:
    static std::unique_ptr<INotificationSystem> GetNotificationSystem();
    // The rule may run: its flag is clear and no rewarded video plays.
    static bool MayRun(bool shown);
    // Makes the kind's reminder from the sheet "Notifications" and hands it over.
    void Schedule(std::string_view kind, int delay);

    void ScheduleHearts();
    void ScheduleMagicChest();
    void ScheduleDailyBonus();
    void ScheduleMailCrows();
    void ScheduleDrakkar();
    void ScheduleFindThePig();

    std::unique_ptr<INotificationSystem> _notificationSystem;
    StorageController* _storageController;
    Norvanes::ADS::AdsController* _adsController;
    GameController* _gameController;
    TimeRequest _serverTime;
    // Outlives this controller's callbacks only while it lives.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
