/*
 * Checks how a server's list of dated records turns into current events and into the siege day
 * kept in the progress data. Helpers build the settings asset and the JSON reply as text, and the
 * fixture feeds that reply to an EventController through a request that answers at once, so
 * results can be checked as soon as the controller exists. Time comes from the fixture's clock,
 * and start dates are counted back from it. Later tests cover the settings asset, the pack
 * conditions and, against the in-process server, the way from login to the siege day.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Core.h"
#include "core/player_data/ProgressData.h"
#include "core/utils/DateTimeUtils.h"
#include "engine/Asset.h"
#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "events/UIBanditRewardPopup.h"
#include "events/schedule/EventController.h"
#include "events/schedule/EventPackSettings.h"
#include "events/schedule/EventScheduleModule.h"
#include "events/schedule/SpecialEventSettings.h"
#include "online/EndToEndFixture.h"
#include "online/GameServer.h"
#include "support/NetworkSteps.h"
#include "support/StartedCoreFixture.h"

namespace {

constexpr const char* kSiege = "AssaultOnTheVillage";
constexpr int kDay = DateTimeUtils::SECONDS_IN_DAY;

// Registers the type before making the asset, since the "$type" in the text has to be resolved.
// The result is null when the text is refused, so callers check it before use.
std::shared_ptr<const SpecialEventSettings> ReadSettings(const std::string& text) {
    Engine::AssetTypes::Register<SpecialEventSettings>();
    return std::dynamic_pointer_cast<const SpecialEventSettings>(
        Engine::AssetTypes::Make("SpecialEventsSettings.asset", text, "test"));
}

// The default end lies long before the fixture's now, so an item that still counts as running
// cannot have taken its end from the record.
std::string Record(const std::string& id, const std::string& start, const std::string& end = "2000-01-01") {
    return R"({"id":")" + id + R"(","start":")" + start + R"(","end":")" + end + R"("})";
}

// Records go in as raw text, joined by commas, so a test can also pass an element such as "5" that
// is no record at all.
std::string Reply(const std::vector<std::string>& records) {
    std::string list;
    for (const auto& record : records) list += (list.empty() ? "" : ",") + record;
    return R"({"status":"ok","data":[)" + list + "]}";
}

}  // namespace

// A Core for the siege day; now is 01:00 UTC of 2026-03-20, so a start date k days back lies k days and one
// hour before it.
class EventScheduleTest : public StartedCoreFixture {
protected:
    void SetUp() override {
        StartedCoreFixture::SetUp();
        now = DateTimeUtils::ParceDateString("2026-03-20") + 3600;
        clock->SetUnixSeconds(now);
        // A day marker left in the preferences would limit which package is available, so each
        // test starts without one.
        Engine::PlayerPrefs::DeleteKey(UIBanditRewardPopup::kEventKey);
        settings = ReadSettings(R"({"$type":"SpecialEventSettings","items":[
            {"id":"AssaultOnTheVillage","pack":1},{"id":"TowerOfLevels","pack":1}]})");
        ASSERT_NE(settings, nullptr);
    }
    // A controller whose request answers with the reply at once.
    std::unique_ptr<EventController> Controller(const std::string& reply) {
        // An empty reply stands for a failed request: the callback then gets false. The lambda
        // holds its own copy of the reply, so the caller's string may go.
        return std::make_unique<EventController>(settings,
                                                 [reply](auto callback) { callback(!reply.empty(), reply); });
    }
    // The start date `days` days before today.
    std::string DaysAgo(int days) const {
        // Subtracts whole days and drops the hour: for 10 days, 01:00 of 2026-03-20 becomes
        // 2026-03-10.
        const std::chrono::year_month_day date{
            std::chrono::floor<std::chrono::days>(DateTimeUtils::UnixTimeToDateTime(now - days * kDay))};
        char text[16];
        // The zero padding matters, as a date like "2026-3-25" reads as 0.
        std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                      static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
        return text;
    }

    int now = 0;
    std::shared_ptr<const SpecialEventSettings> settings;
};

// Each window runs two days from a weekly start; a start with no window holding now adds nothing and leaves
// the siege day.
TEST_F(EventScheduleTest, TheWindowHoldingNowGivesTheDatesAndTheSiegeDay) {
    struct Case {
        int daysAgo;
        bool added;
        int pack;
        int startWeeks;  // the window's start, in weeks after the record's start
    };
    // Packages go up by one a week and start again after six: 14 days are 2 weeks, so package 3;
    // 42 days are 6 weeks, so package 1 again; 49 days give package 2. At 10 days the second
    // window opened 3 days ago and is over.
    for (const Case& c : {Case{0, true, 1, 0}, Case{10, false, 0, 0}, Case{7, true, 2, 1},
                          Case{14, true, 3, 2}, Case{42, true, 1, 6}, Case{49, true, 2, 7}}) {
        SCOPED_TRACE(c.daysAgo);
        // No case expects 4, so a day of 4 afterwards proves that nothing was written. The log is
        // cleared for the same reason: an earlier case's "PAK index" line would spoil the check.
        progress->AssaultOnTheVillage_CurrentDayInAssault = 4;
        log->Clear();
        const auto events = Controller(Reply({Record(kSiege, DaysAgo(c.daysAgo))}));
        ASSERT_EQ(events->Events().size(), c.added ? 1u : 0u);
        if (!c.added) {
            EXPECT_EQ(progress->AssaultOnTheVillage_CurrentDayInAssault, 4);
            EXPECT_FALSE(log->ContainsSubstring("PAK index"));
            continue;
        }
        const EventItem& item = *events->Events().front();
        const int start = DateTimeUtils::ParceDateString(DaysAgo(c.daysAgo));
        EXPECT_EQ(item.pack, c.pack);
        EXPECT_EQ(item.StartDate(), start + c.startWeeks * EventController::kWeek);
        EXPECT_EQ(item.EndDate(), item.StartDate() + EventController::kWindow);
        EXPECT_EQ(progress->AssaultOnTheVillage_CurrentDayInAssault, c.pack);
        EXPECT_TRUE(log->Contains("PAK index: " + std::to_string(c.pack)));
        EXPECT_TRUE(item.IsStarted());
    }
}

TEST_F(EventScheduleTest, EachRecordCountsItsPackagesFromOne) {
    const auto events = Controller(Reply({Record(kSiege, DaysAgo(7)), Record("TowerOfLevels", DaysAgo(14))}));
    ASSERT_EQ(events->Events().size(), 2u);
    EXPECT_EQ(events->FindEvent(kSiege)->pack, 2);
    EXPECT_EQ(events->FindEvent("TowerOfLevels")->pack, 3);
    // The siege item itself holds package 2; the day is overwritten by the record read after it,
    // although that one has another id. The order of records in the reply therefore matters.
    EXPECT_EQ(progress->AssaultOnTheVillage_CurrentDayInAssault, 3) << "the last record's day";
}

// Without the siege chest's day marker every dated item is available; with it, only the package it names.
TEST_F(EventScheduleTest, TheDayMarkerLimitsTheAvailablePackage) {
    struct Case {
        int marker;  // 0: none
        bool available;
    };
    // The record is 14 days old, so its package is 3: marker 3 matches it and marker 2 does not.
    for (const Case& c : {Case{0, true}, Case{3, true}, Case{2, false}}) {
        SCOPED_TRACE(c.marker);
        // Marker 0 writes nothing and relies on SetUp having deleted the key, so that case must
        // stay first; after another one the old marker would still be set.
        if (c.marker) Engine::PlayerPrefs::SetInt(UIBanditRewardPopup::kEventKey, c.marker);
        // The previous round ended with progress 6, which keeps CheckForEnable false, so it has to
        // go back to 0 before the checks.
        progress->AssaultOnTheVillage_CurrentProgress = 0;
        const auto events = Controller(Reply({Record(kSiege, DaysAgo(14))}));
        ASSERT_EQ(events->Events().size(), 1u);
        EXPECT_EQ(events->Events().front()->IsAvailable(), c.available);
        EXPECT_EQ(events->Events().front()->IsStarted(), c.available);
        EXPECT_EQ(events->CheckForEnable(), c.available);
        progress->AssaultOnTheVillage_CurrentProgress = 6;
        EXPECT_FALSE(events->CheckForEnable()) << "the siege won through";
    }
}

TEST_F(EventScheduleTest, TheTimeLeftCountsWholeHours) {
    const auto events = Controller({});
    EventItem item;
    // 86400 + 3600 + 60 + 1 seconds show as 25:01:01: a full day adds to the hours and is not
    // split off.
    item.EndDate(now + kDay + 3600 + 60 + 1);
    EXPECT_EQ(events->GetTimeLeft(item), "25:01:01");
    item.EndDate(now + 59);
    EXPECT_EQ(events->GetTimeLeft(item), "00:00:59");
    // One second past the item's end of now + 59. The same item now counts as ended without being
    // touched, because the clock is read at the call.
    clock->SetUnixSeconds(now + 60);
    EXPECT_TRUE(item.IsEventEnd());
    EXPECT_FALSE(item.IsAvailable());
}

// Unknown ids are ignored; a record that cannot be read is skipped with a logged line and the rest are read;
// a reply that is no object with a "data" array leaves what is set.
TEST_F(EventScheduleTest, BadRecordsAndRepliesLeaveTheRestRead) {
    // Log lines number the records from one: 2 is the bare 5 and 4 is the one whose id is a
    // number. The siege record comes last, so its package 2 shows that reading went on past the
    // bad ones.
    const auto events = Controller(Reply({Record("Unknown", DaysAgo(0)), "5", R"({"id":"TowerOfLevels"})",
                                          R"({"id":7,"start":"x","end":"y"})", Record(kSiege, DaysAgo(7))}));
    ASSERT_EQ(events->Events().size(), 1u);
    EXPECT_EQ(events->Events().front()->id, kSiege);
    EXPECT_EQ(progress->AssaultOnTheVillage_CurrentDayInAssault, 2);
    EXPECT_TRUE(log->ContainsSubstring("event record 2 has no text"));
    EXPECT_TRUE(log->ContainsSubstring("event record 4 has no text"));
    for (const std::string reply : {"", "not json", "[]", R"({"data":{}})", R"({"status":"ok"})"}) {
        SCOPED_TRACE(reply);
        // Success is passed as true, so it is the body alone that gets each reply turned down.
        events->OnGotSpecialEvents(true, reply);
        ASSERT_EQ(events->Events().size(), 1u);
        EXPECT_EQ(events->Events().front()->pack, 2);
    }
    EXPECT_TRUE(log->ContainsSubstring("the event list is not an object with a \"data\" array"));
    // The body is sound and its window holds now, so reading it would add a second event; only the
    // false flag prevents that.
    events->OnGotSpecialEvents(false, Reply({Record("TowerOfLevels", DaysAgo(0))}));
    EXPECT_EQ(events->Events().size(), 1u) << "a failed request is not read";
}

// An id already held takes both dates from the record; dates not in "yyyy-MM-dd" read as 0.
TEST_F(EventScheduleTest, AHeldIdTakesTheRecordsDates) {
    const auto events = Controller(Reply({Record(kSiege, DaysAgo(7))}));
    // 2026-03-01 is 19 days back, 5 days into its third week, so no two-day window holds now. The
    // dates are still taken, since a held id copies them without looking for a window.
    events->AddEventByJson(Reply({Record(kSiege, "2026-03-01", "2026-03-25")}));
    ASSERT_EQ(events->Events().size(), 1u);
    EXPECT_EQ(events->Events().front()->StartDate(), DateTimeUtils::ParceDateString("2026-03-01"));
    EXPECT_EQ(events->Events().front()->EndDate(), DateTimeUtils::ParceDateString("2026-03-25"));
    // One date has the wrong order and the other lacks a leading zero. Both held dates are
    // replaced by 0; the former values are not kept.
    events->AddEventByJson(Reply({Record(kSiege, "20.03.2026", "2026-3-25")}));
    EXPECT_EQ(events->Events().front()->StartDate(), 0);
    EXPECT_EQ(events->Events().front()->EndDate(), 0);
}

// An item the schedule does not date keeps its settings dates and is added only while they have not ended.
TEST_F(EventScheduleTest, AnUndatedItemKeepsItsSettingsDates) {
    // The end lies a minute ahead. With the fixture's usual items, which give no dates, the same
    // 10-day-old record adds nothing.
    settings = ReadSettings(R"({"$type":"SpecialEventSettings","items":[{"id":"AssaultOnTheVillage","pack":5,
        "m_StartDate":1,"m_EndDate":)" +
                            std::to_string(now + 60) + "}]}");
    ASSERT_NE(settings, nullptr);
    const auto events = Controller(Reply({Record(kSiege, DaysAgo(10))}));
    ASSERT_EQ(events->Events().size(), 1u);
    EXPECT_EQ(events->Events().front()->pack, 5);
    EXPECT_EQ(events->Events().front()->EndDate(), now + 60);
    EXPECT_EQ(progress->AssaultOnTheVillage_CurrentDayInAssault, 5);
}

TEST_F(EventScheduleTest, TheSettingsGiveFreshCopiesAndRefuseUnsoundItems) {
    const auto first = settings->GetItem(kSiege);
    ASSERT_NE(first, nullptr);
    // Starting the first copy must not show in the second, or one controller's state would leak
    // into the next through the shared settings.
    first->StartEvent();
    const auto second = settings->GetItem(kSiege);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_FALSE(second->IsStarted());
    EXPECT_FALSE(second->Inited());
    std::shared_ptr<EventItem> none;
    EXPECT_FALSE(settings->TryGetItem("Unknown", none));
    // In order: an empty id, a repeated id, packages above and below the range, a negative end, an
    // id that is no string, and items that are no array. A single bad item refuses the whole
    // asset, so the result is null and not a shorter list.
    for (const char* items : {R"([{"id":""}])", R"([{"id":"a","pack":1},{"id":"a","pack":1}])",
                              R"([{"id":"a","pack":7}])", R"([{"id":"a","pack":0}])",
                              R"([{"id":"a","pack":1,"m_EndDate":-1}])", R"([{"id":3}])", R"({"id":"a"})"}) {
        SCOPED_TRACE(items);
        EXPECT_EQ(ReadSettings(std::string(R"({"$type":"SpecialEventSettings","items":)") + items + "}"),
                  nullptr);
    }
}

TEST_F(EventScheduleTest, TheShippedSettingsHoldTheSiege) {
    const auto text = Engine::Files::ReadText(
        NORVANES_SOURCE_DIR "/content/bundles/settings/Assets/SettingsBundles/SpecialEventsSettings.asset");
    ASSERT_TRUE(text);
    const auto shipped = ReadSettings(*text);
    ASSERT_NE(shipped, nullptr);
    const auto siege = shipped->GetItem(kSiege);
    ASSERT_NE(siege, nullptr);
    EXPECT_TRUE(siege->IsEventEnd()) << "only a window of the server's list makes it current";
}

TEST(EventPackSettingsTest, ThePacksEntryLendsItsConditions) {
    using namespace Assets::Scripts::Cutscene;
    EventPackSettings packs;
    auto entry = std::make_shared<ActionIdleNode>();
    entry->stageName = "winter";
    const auto condition = std::make_shared<ConditionNode>();
    // The null here and the null ahead of the entry in `stage` check that both lists may have
    // gaps: only the real condition is handed over.
    entry->condition = {condition, nullptr};
    packs.stage = {nullptr, entry};
    std::vector<std::shared_ptr<ConditionNode>> conditions;
    Engine::LogCapture log;
    packs.SetCondition("winter", conditions);
    EXPECT_EQ(conditions, std::vector<std::shared_ptr<ConditionNode>>{condition});
    // An unknown name logs a line and leaves the caller's vector as it was, still with winter's
    // condition.
    packs.SetCondition("summer", conditions);
    EXPECT_EQ(conditions.size(), 1u);
    EXPECT_TRUE(log.Contains("Not found eventPack"));
    std::vector<std::shared_ptr<ActionStage>> stages;
    EXPECT_THROW(packs.GetActionStages(stages), std::logic_error);
    EXPECT_THROW(packs.GetStageByName("winter"), std::logic_error);
}

// Against the in-process game server, whose new database lists the siege from today: the Ok login makes a
// controller, whose list sets the siege day.
class EventScheduleLoginTest : public EndToEndFixture {};

TEST_F(EventScheduleLoginTest, AnOkLoginDatesTheSiegeFromTheServersList) {
    // The server dates its siege from the real today, so the game clock has to show real time
    // instead of the fixture's for the window to hold now.
    clock->SetUnixSeconds(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
    Core* core = StartEntry();
    ASSERT_NE(core, nullptr);
    ASSERT_TRUE(core->GameServer()->IsOnline());
    // The list arrives some steps after the login. This log line appears once it has been read, so
    // the controller is looked up only after the wait.
    ASSERT_TRUE(TestSupport::StepUntilNetwork([&] { return log->Contains("PAK index: 1"); }));
    const EventController* first = core->Service<EventControllerHost>()->Current();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->FindEvent(kSiege), nullptr);
    EXPECT_TRUE(first->FindEvent(kSiege)->IsStarted());
    // A siege that starts today is in week 0, which gives package 1.
    EXPECT_EQ(core->StorageController()->Progress()->AssaultOnTheVillage_CurrentDayInAssault, 1);
}
