/*
 * Turns the saved progress into local reminders and hands them to the notification system. The
 * constructor creates that system when pushes are enabled, and later calls check the pointer.
 * ScheduleAllLocalNotifications runs one method per kind; it passes MayRun, sets the kind's flag
 * and ends in Schedule, which looks up the texts. The flags are static, so they outlive a
 * controller, and a kind stays quiet until its flag is cleared, as the reset handler does.
 */
#include "online/NotificationsController.h"

#include <charconv>
#include <cstdlib>
#include <string>
#include <utility>

#include "core/GameController.h"
#include "core/localization/Language.h"
#include "core/player_data/StorageController.h"
#include "core/settings/Constants.h"
#include "core/utils/DateTimeUtils.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "platform/Platform.h"
#include "store/AdsController.h"

namespace {

// Delays are in seconds until ScheduleLocalNotification turns them into milliseconds.
constexpr int kSoon = 5;
constexpr int kHour = 3600;
constexpr int kDay = DateTimeUtils::SECONDS_IN_DAY;
// The drakkar's status while it sails.
constexpr int kDrakkarSpeedup = 3;

}  // namespace

void AndroidNotificationSystem::CancelAllLocalNotifications() {
    Platform::ILocalNotifications& notifications = Platform::LocalNotifications();
    notifications.CancelAll();
    notifications.ClearShown();
}

// Reads the number between "API-" and the next blank: "Android OS 9 / API-28 (X)" gives "28 (X)",
// then "28", then 28. Without a blank the rest of the text is taken.
int AndroidNotificationSystem::ApiLevel(std::string_view operatingSystem) {
    constexpr int kUnknown = -9999;
    const std::size_t start = operatingSystem.find("API-");
    if (start == std::string_view::npos) return kUnknown;
    std::string_view number = operatingSystem.substr(start + 4);
    number = number.substr(0, number.find(' '));
    int level = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), level);
    // The end test refuses a number with other characters attached, so "28/x" is unknown instead
    // of 28.
    if (error != std::errc{} || end != number.data() + number.size() || number.empty()) return kUnknown;
    return level;
}

void AndroidNotificationSystem::ScheduleLocalNotification(const LocalNotification& notification) {
    // The last id is kept in the preferences, so numbering goes on across runs and starts at 1. On
    // Android a notification posted with an id already in use replaces the earlier one.
    const int id = Engine::PlayerPrefs::HasKey(LAST_NOTIFICATION_ID_KEY)
                       ? Engine::PlayerPrefs::GetInt(LAST_NOTIFICATION_ID_KEY) + 1
                       : 1;
    Engine::PlayerPrefs::SetInt(LAST_NOTIFICATION_ID_KEY, id);
    Engine::PlayerPrefs::Save();
    const std::string operatingSystem = Platform::SystemInfo().OperatingSystem();
    Engine::Debug::Log("[x] OS_string = " + operatingSystem);
    Platform::ScheduledNotification scheduled;
    scheduled.id = id;
    scheduled.title = notification.notificationTitle;
    scheduled.text = notification.notificationText;
    // An unknown level is negative and therefore takes "ic_small", as level 21 itself does.
    scheduled.smallIcon = ApiLevel(operatingSystem) > 21 ? "ic_small_bw" : "ic_small";
    // Widened before the multiplication: a 32-bit product would overflow from about 2,147,484
    // seconds, just under 25 days.
    scheduled.delayMs = static_cast<std::int64_t>(notification.scheduledTime) * 1000;
    scheduled.ticker = "Orbisle";
    scheduled.largeIcon = "ic_large";
    scheduled.autoCancel = true;
    Platform::LocalNotifications().Schedule(scheduled);
}

NotificationsController::NotificationsController(StorageController* storageController,
                                                 Norvanes::ADS::AdsController* adsController,
                                                 GameController* gameController, TimeRequest serverTime)
    : _storageController(storageController),
      _adsController(adsController),
      _gameController(gameController),
      _serverTime(std::move(serverTime)) {
    // Registered before the push check, so the flags are cleared on a reset even when pushes are
    // off. The handler captures nothing and so does not depend on this controller still existing.
    Engine::Application::AddResetHandler("NotificationsController", [] {
        IS_WAS_SHOWN_HEARTS_RECOVERY = IS_WAS_SHOWN_MAGIC_CHEST = IS_WAS_SHOWN_DAILY_BONUS = false;
        IS_WAS_SHOWN_MAIL_CROWS = IS_WAS_SHOWN_DRAKKAR_RETURNED = IS_WAS_SHOWN_FIND_THE_PIG = false;
    });
    if (!GameController::PushEnabled()) return;
    _notificationSystem = GetNotificationSystem();
    _notificationSystem->RegisterForNotifications();
    // Reminders left from before this start are dropped, so they do not mix with those scheduled
    // from the present progress.
    _notificationSystem->CancelAllLocalNotifications();
}

std::unique_ptr<INotificationSystem> NotificationsController::GetNotificationSystem() {
    return std::make_unique<AndroidNotificationSystem>();
}

void NotificationsController::ScheduleAllLocalNotifications() {
    // The setting is asked again because it can differ from what the constructor saw; the pointer
    // test covers pushes that were off at that time.
    if (!GameController::PushEnabled() || !_notificationSystem) return;
    ScheduleHearts();
    ScheduleMagicChest();
    ScheduleDailyBonus();
    ScheduleMailCrows();
    ScheduleDrakkar();
    ScheduleFindThePig();
}

void NotificationsController::CancelAllLocalNotifications() {
    if (_notificationSystem) _notificationSystem->CancelAllLocalNotifications();
}

void NotificationsController::ScheduleLocalNotification(const LocalNotification& notification) {
    if (_notificationSystem) _notificationSystem->ScheduleLocalNotification(notification);
}

// Also refuses while the stored preference says that a video ad is showing. Callers set their flag
// after this test, so a refused kind can still be scheduled by a later pass.
bool NotificationsController::MayRun(bool shown) {
    return !shown && !(Engine::PlayerPrefs::HasKey(Constants::ADS_SHOWING_VIDEO) &&
                       Engine::PlayerPrefs::GetInt(Constants::ADS_SHOWING_VIDEO) == 1);
}

// The kind is part of the localization key: "Hearts" looks up "Notification.Hearts.Title" and
// "Notification.Hearts.Text". The delay is in seconds from now.
void NotificationsController::Schedule(std::string_view kind, int delay) {
    const std::string key = "Notification." + std::string(kind);
    LocalNotification notification;
    notification.notificationTitle =
        Language::Get(key + ".Title", Constants::LOCALIZATION_SHEET_NOTIFICATIONS);
    notification.notificationText = Language::Get(key + ".Text", Constants::LOCALIZATION_SHEET_NOTIFICATIONS);
    notification.scheduledTime = delay;
    Engine::Debug::Log("[x] NotificationsController >> scheduled " + std::string(kind) + " in " +
                       std::to_string(delay) + " s");
    ScheduleLocalNotification(notification);
}

void NotificationsController::ScheduleHearts() {
    int fullTime = 0;
    // IsWaitingForNextHeart fills fullTime, which is a point in time and not a duration: with
    // 10000 and a current time of 9400 the reminder comes in 600 seconds.
    if (!MayRun(IS_WAS_SHOWN_HEARTS_RECOVERY) || !_gameController->IsWaitingForNextHeart(fullTime)) return;
    IS_WAS_SHOWN_HEARTS_RECOVERY = true;
    Schedule("Hearts", fullTime - DateTimeUtils::GetCurrentTime());
}

void NotificationsController::ScheduleMagicChest() {
    if (!MayRun(IS_WAS_SHOWN_MAGIC_CHEST) || _storageController->Progress()->rewardsList.empty()) return;
    IS_WAS_SHOWN_MAGIC_CHEST = true;
    Schedule("MagicChest", kHour);
}

void NotificationsController::ScheduleDailyBonus() {
    if (!MayRun(IS_WAS_SHOWN_DAILY_BONUS) || !_storageController->Progress()->dayBonus_IsCanShow) return;
    // Set before the time request, so another pass does not start a second one while the answer is
    // pending.
    IS_WAS_SHOWN_DAILY_BONUS = true;
    _serverTime([this, alive = std::weak_ptr<bool>(_alive)](std::optional<int> serverTime) {
        // The answer may come after the controller is destroyed; this test has to stand before the
        // first use of a member.
        if (alive.expired()) return;
        // Without the server's time the bonus's day is unknown: no reminder rather than one from 0.
        if (!serverTime) {
            Engine::Debug::LogWarning(
                "[x] NotificationsController >> no server time, no DailyBonus reminder");
            return;
        }
        const ProgressData* progress = _storageController->Progress();
        // The difference is taken in 64 bits and without its sign, so a saved time ahead of the
        // server's counts as the same distance.
        const long long sinceBonus =
            std::llabs(static_cast<long long>(*serverTime) - progress->dayBonus_LastSavedDay);
        const long long sinceShown =
            std::llabs(static_cast<long long>(*serverTime) - progress->dayBonus_AutoShowed_LastSavedTime);
        if (sinceBonus / kDay >= 1) Schedule("DailyBonus", kSoon);
        // With the bonus 30000 seconds ago there is one reminder, in 56400. With 100000 seconds a
        // reminder comes in 5 seconds and a second one follows: shown 20000 ago gives 66400, shown
        // more than a day ago gives a full day. The delay thus stays between 1 second and one day.
        const long long delay = sinceBonus <= kDay - 1  ? kDay - sinceBonus
                                : sinceShown > kDay - 1 ? kDay
                                                        : kDay - sinceShown;
        Schedule("DailyBonus", static_cast<int>(delay));
    });
}

void NotificationsController::ScheduleMailCrows() {
    const ProgressData* progress = _storageController->Progress();
    if (!MayRun(IS_WAS_SHOWN_MAIL_CROWS) || !progress->ADS_isCanShow) return;
    IS_WAS_SHOWN_MAIL_CROWS = true;
    const int now = DateTimeUtils::GetCurrentTime();
    const int ready = progress->ADS_TimeToNextWatchReady;
    // Once the waiting time is over, a loaded video is announced in 5 seconds; without one, or
    // without an ads controller, the reminder waits an hour. A ready time equal to now takes the
    // other branch with delay 0.
    if (ready < now)
        Schedule("MailCrows", _adsController && _adsController->IsReadyVideo(false) ? kSoon : kHour);
    else
        Schedule("MailCrows", ready - now);
}

void NotificationsController::ScheduleDrakkar() {
    const ProgressData* progress = _storageController->Progress();
    // Pack ids count from 1: id 1 is index 0, and id 0 gives -1, which the range test below
    // refuses along with ids past the end.
    const int index = progress->drakkar_CurrentPackId - 1;
    if (!MayRun(IS_WAS_SHOWN_DRAKKAR_RETURNED) || index < 0 ||
        index >= static_cast<int>(progress->DrakkarPacks_Data.size()))
        return;
    // The last pack's record is completed once all packs are.
    const DrakkarPack_Data& pack = progress->DrakkarPacks_Data[index];
    if (!pack.IsTimerOn || pack.IsCompleted) return;
    IS_WAS_SHOWN_DRAKKAR_RETURNED = true;
    const int now = DateTimeUtils::GetCurrentTime();
    // While the drakkar sails, an end time of 5000 at 4400 gives 600 seconds. Once the end is
    // reached, or in another status, the reminder comes in 5 seconds.
    Schedule("DrakkarReturnedFromSailing",
             now < pack.EndTime && pack.Status == kDrakkarSpeedup ? pack.EndTime - now : kSoon);
}

void NotificationsController::ScheduleFindThePig() {
    if (!MayRun(IS_WAS_SHOWN_FIND_THE_PIG) || !_storageController->Progress()->isFindThePigEnable) return;
    IS_WAS_SHOWN_FIND_THE_PIG = true;
    // This kind reads no end time from the progress, so it uses a fixed hour.
    Schedule("FindThePig", kHour);
}
