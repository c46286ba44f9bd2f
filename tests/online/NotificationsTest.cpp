/*
 * Checks when NotificationsController schedules a reminder, with what delay and how often, and how
 * AndroidNotificationSystem turns one into a platform notification. A test sets the player's
 * progress relative to now, calls ScheduleAllLocalNotifications and reads the outcome from notes,
 * mostly through Waiting. The server's time does not arrive by itself: Make gives the controller a
 * function that only stores the callback in timeAnswers, and the test calls it. The IS_WAS_SHOWN
 * flags are static and outlive a controller, so a test that wants the same kind again calls
 * ForgetRun first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/localization/Language.h"
#include "core/settings/Constants.h"
#include "core/utils/DateTimeUtils.h"
#include "engine/PlayerPrefs.h"
#include "online/NotificationsController.h"
#include "platform/Platform.h"
#include "support/StartedCoreFixture.h"

namespace {

constexpr int kHour = 3600;
constexpr int kDay = 86400;

// A started game (5 hearts, 1800 s a heart) whose reminders go to the notifications stand-in; the server's
// time is answered by the test.
class NotificationsTest : public StartedCoreFixture {
protected:
    void SetUp() override {
        StartedCoreFixture::SetUp();
        Platform::SetLocalNotifications(notes);
        Platform::SetCrossvaneBridge(videos);
        // The mail crows rule depends on this: with a video ready a due reminder comes after 5 s,
        // without one after an hour.
        videos->MakeReady("default");
        // Read once, in seconds; the tests give their times as offsets from it.
        now = DateTimeUtils::GetCurrentTime();
        NothingDue();
    }
    // Switches off the condition of each rule, so a case that arranges one rule gets no reminder
    // from another. It also runs between cases, because progress is carried from one to the next.
    void NothingDue() {
        progress->WaitingForNextHeart = false;
        progress->Hearts = 5;
        progress->rewardsList.clear();
        progress->dayBonus_IsCanShow = false;
        progress->ADS_isCanShow = false;
        progress->DrakkarPacks_Data.clear();
        progress->isFindThePigEnable = false;
    }

    std::unique_ptr<NotificationsController> Make() {
        return std::make_unique<NotificationsController>(
            core->StorageController(), core->AdsController(), game,
            [this](std::function<void(std::optional<int>)> answer) {
                // Kept and not called, so the controller goes on waiting until the test answers.
                // An empty optional stands for a server that gives no time.
                timeAnswers.push_back(std::move(answer));
            });
    }
    // A new controller does not reset these flags, since they belong to the class. One left true
    // would keep its kind from being scheduled in the next case.
    static void ForgetRun() {
        NotificationsController::IS_WAS_SHOWN_HEARTS_RECOVERY =
            NotificationsController::IS_WAS_SHOWN_MAGIC_CHEST =
                NotificationsController::IS_WAS_SHOWN_DAILY_BONUS =
                    NotificationsController::IS_WAS_SHOWN_MAIL_CROWS =
                        NotificationsController::IS_WAS_SHOWN_DRAKKAR_RETURNED =
                            NotificationsController::IS_WAS_SHOWN_FIND_THE_PIG = false;
    }
    // The reminders waiting, as kind and delay in seconds, the kind told by the title of its sheet.
    std::vector<std::pair<std::string, int>> Waiting() const {
        std::vector<std::pair<std::string, int>> waiting;
        for (const Platform::ScheduledNotification& n : notes->scheduled) {
            // A title that matches none of the known kinds stays a question mark, so an unexpected
            // reminder fails the comparison and is not passed over.
            std::string kind = "?";
            for (const char* k : {"Hearts", "MagicChest", "DailyBonus", "MailCrows",
                                  "DrakkarReturnedFromSailing", "FindThePig"})
                if (n.title == Title(k)) kind = k;
            waiting.emplace_back(kind, static_cast<int>(n.delayMs / 1000));
        }
        return waiting;
    }
    // Looked up by key and not written out, so the match follows the language in use.
    static std::string Title(const std::string& kind) {
        return Language::Get("Notification." + kind + ".Title", Constants::LOCALIZATION_SHEET_NOTIFICATIONS);
    }
    // Makes pack 2 the current one and puts it at index 1, behind an empty pack. endIn counts from
    // now and may be negative: -60 is a trip that ended a minute ago. The returned reference
    // points into DrakkarPacks_Data and is valid until that list is next replaced.
    DrakkarPack_Data& Drakkar(int endIn, int status, bool timerOn = true, bool completed = false) {
        progress->drakkar_CurrentPackId = 2;
        progress->DrakkarPacks_Data = {DrakkarPack_Data{}, DrakkarPack_Data{}};
        DrakkarPack_Data& pack = progress->DrakkarPacks_Data[1];
        pack.PackId = 2;
        pack.EndTime = now + endIn;
        pack.Status = status;
        pack.IsTimerOn = timerOn;
        pack.IsCompleted = completed;
        return pack;
    }

    std::shared_ptr<Platform::DesktopLocalNotifications> notes =
        std::make_shared<Platform::DesktopLocalNotifications>();
    std::shared_ptr<Platform::DesktopCrossvaneBridge> videos =
        std::make_shared<Platform::DesktopCrossvaneBridge>();
    std::vector<std::function<void(std::optional<int>)>> timeAnswers;
    int now = 0;
};

using Waits = std::vector<std::pair<std::string, int>>;

// Each rule's condition and delay on its own.
TEST_F(NotificationsTest, EachRuleSchedulesItsKindWhenItsConditionHolds) {
    struct Case {
        const char* name;
        // A function and not ready data, because it has to run after the loop has cleared what the
        // previous case left.
        std::function<void()> arrange;
        Waits expected;
    };
    // In the drakkar cases, status 3 with the end still ahead waits for that end, 300 s. Status 4
    // past its end gives 5 s, and so does status 2 although 300 s remain. A stopped timer or a
    // completed pack gives no reminder.
    const std::vector<Case> cases = {
        {"nothing due", [] {}, {}},
        {"hearts at 2 of 5, the next in 600 s",
         [this] {
             // The reminder is for full hearts, not for the next one. Three are missing: the first
             // comes in 600 s and the other two take 1800 s each, so the delay is 600 + 3600 =
             // 4200 s.
             progress->Hearts = 2;
             progress->WaitingForNextHeart = true;
             progress->NextHeartRecoveryTime = now + 600;
         },
         {{"Hearts", 600 + 2 * 1800}}},
        {"hearts at 4 of 5",
         [this] {
             // Only the fifth heart is missing, so no whole interval is added and the delay is the
             // 90 s left.
             progress->Hearts = 4;
             progress->WaitingForNextHeart = true;
             progress->NextHeartRecoveryTime = now + 90;
         },
         {{"Hearts", 90}}},
        {"magic chest rewards", [this] { progress->rewardsList.push_back({}); }, {{"MagicChest", kHour}}},
        {"mail crows ready, a video ready",
         [this] {
             // The ready time is 10 s in the past; the delay is then the fixed 5 s and not the
             // negative difference.
             progress->ADS_isCanShow = true;
             progress->ADS_TimeToNextWatchReady = now - 10;
         },
         {{"MailCrows", 5}}},
        {"mail crows ready, no video",
         [this] {
             progress->ADS_isCanShow = true;
             progress->ADS_TimeToNextWatchReady = now - 10;
             // Stays set on the shared videos object until the loop clears it at the end of the
             // case.
             videos->noVideo = true;
         },
         {{"MailCrows", kHour}}},
        {"mail crows ready in 20 minutes",
         [this] {
             // With the ready time still ahead, the difference itself is the delay.
             progress->ADS_isCanShow = true;
             progress->ADS_TimeToNextWatchReady = now + 1200;
         },
         {{"MailCrows", 1200}}},
        {"mail crows off", [this] { progress->ADS_TimeToNextWatchReady = now - 10; }, {}},
        {"drakkar sailing 300 s more", [this] { Drakkar(300, 3); }, {{"DrakkarReturnedFromSailing", 300}}},
        {"drakkar back, not collected", [this] { Drakkar(-60, 4); }, {{"DrakkarReturnedFromSailing", 5}}},
        {"drakkar timer running in another status",
         [this] { Drakkar(300, 2); },
         {{"DrakkarReturnedFromSailing", 5}}},
        {"drakkar timer off", [this] { Drakkar(300, 3, false); }, {}},
        {"drakkar pack completed", [this] { Drakkar(300, 3, true, true); }, {}},
        {"find the pig", [this] { progress->isFindThePigEnable = true; }, {{"FindThePig", kHour}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NothingDue();
        // The first hearts case spends that kind, so without this the second one would get no
        // reminder.
        ForgetRun();
        c.arrange();
        // The controller is a temporary and is gone before the check; the reminders stay in notes.
        Make()->ScheduleAllLocalNotifications();
        EXPECT_EQ(Waiting(), c.expected);
        notes->scheduled.clear();
        videos->noVideo = false;
    }
}

// The daily bonus's reminders come from the server's time once it answers: one when a day is left to wait,
// two when the bonus is already due; without the time there is none, and the kind is spent for the run.
TEST_F(NotificationsTest, TheDailyBonusRemindersFollowTheServerTime) {
    struct Case {
        const char* name;
        // Both ages are seconds before now, so a larger number is an earlier moment.
        int lastBonusAgo;
        int shownAgo;
        std::optional<int> serverOffset;  // none: the server gives no time
        Waits expected;
    };
    // The next bonus is due a day after the last: 24 - 10 = 14 hours. Once it is overdue, one
    // reminder comes in 5 s and another a day after the last showing, 24 - 2 = 22 hours; if that
    // showing is over a day old too, the second waits a full day. With the server 5 hours ahead,
    // the 10 hours since the bonus count as 15, which leaves 9.
    const Case cases[] = {
        {"10 hours since the bonus", 10 * kHour, 10 * kHour, 0, {{"DailyBonus", 14 * kHour}}},
        {"30 hours since, shown 2 hours ago",
         30 * kHour,
         2 * kHour,
         0,
         {{"DailyBonus", 5}, {"DailyBonus", 22 * kHour}}},
        {"3 days since, shown 2 days ago", 3 * kDay, 2 * kDay, 0, {{"DailyBonus", 5}, {"DailyBonus", kDay}}},
        {"the device clock 5 hours behind", 10 * kHour, 10 * kHour, 5 * kHour, {{"DailyBonus", 9 * kHour}}},
        {"no server time", 10 * kHour, 10 * kHour, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetRun();
        notes->scheduled.clear();
        // Emptied so that index 0 below is the request made in this case.
        timeAnswers.clear();
        progress->dayBonus_IsCanShow = true;
        progress->dayBonus_LastSavedDay = now - c.lastBonusAgo;
        progress->dayBonus_AutoShowed_LastSavedTime = now - c.shownAgo;
        // Held in a variable, unlike in the rules test, because the answer comes after the
        // scheduling call and the same controller is then asked again.
        auto controller = Make();
        controller->ScheduleAllLocalNotifications();
        EXPECT_TRUE(notes->scheduled.empty()) << "scheduled only once the server answers";
        ASSERT_EQ(timeAnswers.size(), 1u);
        timeAnswers[0](c.serverOffset ? std::optional<int>(now + *c.serverOffset) : std::nullopt);
        EXPECT_EQ(Waiting(), c.expected);
        controller->ScheduleAllLocalNotifications();
        EXPECT_EQ(timeAnswers.size(), 1u) << "the kind is spent for the run";
    }
}

// Without push allowed at start there is no notification system for the run, also once allowed; a playing
// rewarded video holds every rule back without spending it; a kind is scheduled once per run; resuming
// cancels all and clears the shade.
TEST_F(NotificationsTest, PushVideoAndOncePerRun) {
    // Two rules are due for the whole test, so an empty schedule below comes from push or the
    // video and not from a missing condition.
    progress->isFindThePigEnable = true;
    progress->rewardsList.push_back({});

    GameController::SetPushEnabled(false);
    auto refused = Make();
    EXPECT_FALSE(refused->HasNotificationSystem());
    refused->ScheduleAllLocalNotifications();
    GameController::SetPushEnabled(true);
    refused->ScheduleAllLocalNotifications();
    EXPECT_TRUE(notes->scheduled.empty());
    // The refused calls leave the flag unset, so the next controller can still schedule this kind.
    EXPECT_FALSE(NotificationsController::IS_WAS_SHOWN_FIND_THE_PIG);

    auto controller = Make();
    // The count covers both controllers, so the refused one cancelled nothing.
    EXPECT_EQ(notes->cancels, 1) << "reminders of earlier runs are cancelled at start";
    // The preference is read at each scheduling call: the same controller schedules once the value
    // is back to 0.
    Engine::PlayerPrefs::SetInt(Constants::ADS_SHOWING_VIDEO, 1);
    controller->ScheduleAllLocalNotifications();
    EXPECT_TRUE(notes->scheduled.empty());
    EXPECT_FALSE(NotificationsController::IS_WAS_SHOWN_MAGIC_CHEST);

    Engine::PlayerPrefs::SetInt(Constants::ADS_SHOWING_VIDEO, 0);
    controller->ScheduleAllLocalNotifications();
    // The comparison is ordered, so it also fixes that the chest is scheduled before the pig.
    EXPECT_EQ(Waiting(), (Waits{{"MagicChest", kHour}, {"FindThePig", kHour}}));
    EXPECT_TRUE(log->Contains("[x] NotificationsController >> scheduled FindThePig in 3600 s"));

    controller->CancelAllLocalNotifications();
    EXPECT_TRUE(notes->scheduled.empty());
    EXPECT_EQ(notes->clears, 2);
    // The chest rewards and the pig are still set here, so they are missing below because of the
    // run's flags.
    progress->ADS_isCanShow = true;
    progress->ADS_TimeToNextWatchReady = now + 100;
    controller->ScheduleAllLocalNotifications();
    EXPECT_EQ(Waiting(), (Waits{{"MailCrows", 100}})) << "only kinds not scheduled before in this run";
}

// Android ids grow from 1 and survive a restart; the small icon follows the API level of the description.
TEST_F(NotificationsTest, AndroidIdsGrowAndTheIconFollowsTheApiLevel) {
    AndroidNotificationSystem android;
    auto system = std::make_shared<Platform::DesktopSystemInfo>();
    Platform::SetSystemInfo(system);
    system->operatingSystem = "Android OS 12 / API-31 (SP1A)";
    android.ScheduleLocalNotification({"Title", "Text", 42});
    // Reads the preferences again as a restart would. The id 2 that follows shows that the counter
    // was stored and not only held in memory.
    Engine::PlayerPrefs::Reload();
    system->operatingSystem = "Android OS 5.0 / API-21 (LRX21)";
    android.ScheduleLocalNotification({"Title", "Text", 5});
    ASSERT_EQ(notes->scheduled.size(), 2u);
    const Platform::ScheduledNotification& first = notes->scheduled[0];
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(notes->scheduled[1].id, 2);
    // One object gives two icons, so the system's description is read at each scheduling and not
    // once at construction.
    EXPECT_EQ(first.smallIcon, "ic_small_bw");
    EXPECT_EQ(notes->scheduled[1].smallIcon, "ic_small");
    // The delay goes in as seconds and comes out as milliseconds: 42 becomes 42000.
    EXPECT_EQ(first.delayMs, 42000);
    EXPECT_EQ(first.ticker, "Orbisle");
    EXPECT_EQ(first.largeIcon, "ic_large");
    EXPECT_TRUE(first.autoCancel);
    EXPECT_EQ(first.title, "Title");
    EXPECT_TRUE(log->Contains("[x] OS_string = Android OS 5.0 / API-21 (LRX21)"));

    // The digits must follow the prefix directly and run up to a space or the end of the text: a
    // space before them, a letter among them or no digits at all gives -9999. That value is below
    // any real API level, so an unreadable description cannot pass for a new system.
    for (const auto& [description, level] : std::vector<std::pair<const char*, int>>{{"API-30", 30},
                                                                                     {"Linux API-33 x", 33},
                                                                                     {"Windows 11", -9999},
                                                                                     {"API-", -9999},
                                                                                     {"API-3x0 a", -9999},
                                                                                     {"API- 30", -9999},
                                                                                     {"", -9999}})
        EXPECT_EQ(AndroidNotificationSystem::ApiLevel(description), level) << description;
}

}  // namespace
