/*
 * Checks the scene traffic between the start screen, the island and the level, and what each
 * arrival on the island sets off: checks, rewards, reports and the daily bonus. Tests prepare the
 * save between StartToHandOver and EnterIsland when the first checks must see it, or use
 * ReachIsland when they only need a running island. They then step time by hand and read the
 * results from the windows, the save, the recorded analytics and the log, where the order and
 * number of messages show which checks ran.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bubble/level/SessionAssistant.h"
#include "core/audio/SeaSoundManager.h"
#include "core/settings/Constants.h"
#include "core/utils/DateTimeUtils.h"
#include "economy/UICoinsRewardPopup.h"
#include "economy/UIDailyBonusNewPopup.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/anim/Animator.h"
#include "island/CharacterAnimatorController.h"
#include "island/Locations.h"
#include "island/MainCharacterAI.h"
#include "island/UIBuildingIconsContainer.h"
#include "online/Server.h"
#include "shell/EntryScene.h"
#include "shell/IslandChecks.h"
#include "shell/SceneLoader.h"
#include "shell/UISceneLoadingScreen.h"
#include "support/AnalyticsRecorder.h"
#include "support/IslandFixture.h"
#include "support/SilentServer.h"
#include "ui/IconsAnimationsController.h"
#include "ui/UIUpdater.h"

namespace {

using Engine::SceneManager;

// In seconds, the unit of DateTimeUtils::GetCurrentTime() and of the save's time fields.
constexpr int kDay = 86400;

// Positions of the messages in the log, in order; -1 for one that is missing.
std::vector<long> Positions(const Engine::LogCapture& log, const std::vector<std::string>& messages) {
    const auto all = log.Messages();
    std::vector<long> positions;
    for (const auto& message : messages) {
        // Compares whole messages and takes the first match, so a message logged twice counts with
        // its earlier place.
        const auto found = std::find(all.begin(), all.end(), message);
        positions.push_back(found == all.end() ? -1 : static_cast<long>(found - all.begin()));
    }
    return positions;
}

// Counts exact messages, not substrings. The tests use it to tell a check that ran once from one
// that ran again.
long Count(const Engine::LogCapture& log, const std::string& message) {
    const auto all = log.Messages();
    return std::count(all.begin(), all.end(), message);
}

// Looks the curtain up at every call, so the polling lambdas need no pointer that has to outlive a
// scene load.
UISceneLoadingScreen* Curtain() {
    return UIMainController::Instance()->GetWindow<UISceneLoadingScreen>();
}

}  // namespace

class IslandTest : public IslandFixture {
protected:
    SceneLoader* Loader() const { return core->SceneLoader(); }
    // Asks for the level scene and steps until it is the active scene behind a closed curtain.
    void EnterLevel() {
        Loader()->Load_Bubbles();
        // Both conditions are needed, because a scene can already be active while the curtain is
        // still closing over it.
        ASSERT_TRUE(TestSupport::StepUntil(
            [] { return IsActive(SceneNames::kLevel) && Curtain()->IsWindowCompletelyClosed(); }));
    }
    void ReturnToIsland() {
        Loader()->Load_Locations();
        ASSERT_TRUE(TestSupport::StepUntil(
            [] { return IsActive(SceneNames::kIsland) && Curtain()->IsWindowCompletelyClosed(); }));
    }
};

TEST_F(IslandTest, FirstArrivalRunsTheFirstChecksShowsTheHudAndFadesTheStartScreenOut) {
    // Has to be set before ReachIsland, since the frames of the fade below are counted from the
    // arrival.
    pressThroughOpening = false;
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    const auto order = Positions(
        *log, {"[x] DirectStarter >> the island's first frame",
               "[x] StartLoading >> first checks on the island", "[x] StartLoading >> first checks done"});
    // Sorted positions with a first one of at least 0 also prove that none is absent: {-1, 5, 9}
    // is sorted but fails on the front, and {4, -1, 9} isn't sorted.
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()) && order.front() >= 0);
    EXPECT_EQ(hud->heartsCountTextElement->text(), "5");
    EXPECT_EQ(hud->heartsTimerTextElement->text(), "Full");
    EXPECT_EQ(hud->bubblesLevelTextElement->text(), "1");
    EXPECT_TRUE(hud->IconsAnimationsController()->IsCycling());

    // Ten steps of 0.1, one per frame, then the screen lets taps through and is gone two seconds later.
    StartLoading* screen = UIMainController::Instance()->startLoading.Get();
    ASSERT_NE(screen, nullptr);
    // Eleven frames cover the ten fade steps and one more. The fade goes by frames, so a short
    // frame time leaves nearly all of the two-second wait still to come.
    TestSupport::Step(1.0f / 60, 11);
    EXPECT_FLOAT_EQ(screen->group->alpha(), 0);
    EXPECT_FALSE(screen->group->blocksRaycasts());
    TestSupport::Step(0.5f, 5);
    // Asks through startLoading rather than the raw pointer above, which mustn't be used once the
    // screen is gone. The 2.5 s just stepped exceed its two-second wait.
    EXPECT_FALSE(UIMainController::Instance()->startLoading);
    EXPECT_EQ(Count(*log, "[x] StartLoading >> first checks on the island"), 1);
    EXPECT_EQ(Count(*log, "[x] UISceneLoadingScreen >> back-on-the-island checks"), 0);
}

TEST_F(IslandTest, TheModulesHudPartsSitInTheirBarsInTheHudsOrderUnderThePopups) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    // Lists the direct children in sibling order. The comparisons below are of whole lists, so a
    // part added, removed or moved fails the test, and \"Popups\" has to stay the last child of
    // the canvas to lie over the rest.
    const auto children = [](const Engine::Transform& parent) {
        std::vector<std::string> names;
        for (int i = 0; i < parent.childCount(); ++i)
            names.push_back(parent.GetChild(i)->gameObject().name());
        return names;
    };
    const Engine::Transform& canvas = hud->transform();
    EXPECT_EQ(children(canvas), (std::vector<std::string>{"Top", "Bottom", "QuestNotifications", "Drakkar",
                                                          "BuildingIcons", "Bubbles", "Popups"}));
    const struct {
        const char* bar;
        std::vector<std::string> parts;
    } bars[] = {
        {"Top", {"Hearts", "Currencies", "Chest", "GPButton", "Settings"}},
        {"Bottom",
         {"Journal", "PlayButton", "Siege", "Pig", "Facebook", "FbLoginReminder", "AllLevelComplete",
          "OfferSale", "AdButton", "DailyBonus", "Notifications", "JournalBadges", "Icons", "CrossPromo"}},
    };
    for (const auto& bar : bars) {
        SCOPED_TRACE(bar.bar);
        const Engine::Transform* object = canvas.Find(bar.bar);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(children(*object), bar.parts);
    }
    // These compare addresses, not names: the HUD's fields must refer to the very objects found in
    // the hierarchy.
    EXPECT_EQ(hud->popupsParent.Get(), &canvas.Find("Popups")->gameObject());
    EXPECT_EQ(&hud->iconsContainer->gameObject(), &canvas.Find("BuildingIcons")->gameObject());
    EXPECT_EQ(hud->timerUpdater.Get(), canvas.Find("Top")->gameObject().GetComponent<UIUpdater>());
}

TEST_F(IslandTest, TheFirstChecksShowThePendingRewardsAndReportAVideoCutShortByTheLastRun) {
    ASSERT_NO_FATAL_FAILURE(StartToHandOver());
    TestSupport::AnalyticsRecorder analytics;
    // All of this state is written after the hand-over and before EnterIsland, because the first
    // checks read it on arrival.
    progress->isFBRewardWaiting = true;
    progress->isUpdateRewardWaiting = true;
    progress->ADS_isShowing = true;
    progress->ADS_ClickSender = 4;
    Engine::PlayerPrefs::SetInt(Constants::ADS_SHOWING_VIDEO, 1);
    // One second more than a day ago, which makes the stored count of 3 shows outdated; the last
    // expectation sees it back at 0.
    progress->ADS_SavedTime = DateTimeUtils::GetCurrentTime() - kDay - 1;
    progress->ADS_ShowsCount = 3;
    ASSERT_NO_FATAL_FAILURE(EnterIsland());

    // The shipped balance assets' amounts (those the start screen also falls back to), one opening after the
    // other, in that order.
    auto* reward = hud->GetWindow<UICoinsRewardPopup>();
    EXPECT_EQ(reward->SourceId(), "facebook_reward");
    EXPECT_EQ(reward->Coins, 200);
    ASSERT_TRUE(TestSupport::StepUntil([&] { return reward->IsWindowCompletelyOpen(); }));
    reward->CloseWindow();
    // The window is fetched again on each poll, so that after the first reward has closed the
    // variable ends up at the window showing the second one.
    ASSERT_TRUE(TestSupport::StepUntil([&] {
        reward = hud->GetWindow<UICoinsRewardPopup>();
        return reward->SourceId() == "update";
    }));
    EXPECT_EQ(reward->Coins, 300);
    // The second reward's window is open but not yet closed, and its flag is still set, while the
    // flag of the first, already closed, has gone.
    EXPECT_TRUE(progress->isUpdateRewardWaiting);
    EXPECT_FALSE(progress->isFBRewardWaiting);

    // The interrupted video yields a single report, with End at 0 because it never finished. Both
    // marks of a running video, in the save and in the preferences, are cleared with it, or the
    // next start would report it again.
    const auto ads = analytics.Find("BackOffice", "Ad");
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Int(ads[0], "End"), 0);
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Text(ads[0], "SourceTypeId"), "LoseLevel");
    EXPECT_FALSE(progress->ADS_isShowing);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Constants::ADS_SHOWING_VIDEO), 0);
    EXPECT_EQ(progress->ADS_ShowsCount, 0);
}

TEST_F(IslandTest, TheLevelSceneIsLoadedOverTheIslandOnceAndKeptForTheNextLevel) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    Locations::Instance()->LC->CreateCharacterInScene("Zodev", {}, {}, true, "idle");
    const Engine::Ref<BaseCharacter> hero = Locations::Instance()->LC->GetCharacterByName("Zodev");
    ASSERT_TRUE(hero) << "the shipped hero";
    EnterLevel();
    // The island stays loaded under the level, so it has to be silenced instead: the HUD is made
    // transparent, and the hero's animator and AI are stopped.
    EXPECT_TRUE(SceneManager::IsLoaded(SceneNames::kIsland));
    EXPECT_FLOAT_EQ(hud->group->alpha(), 0);
    EXPECT_FALSE(hero->AnimController->Animator()->enabled()) << "frozen under the level";
    EXPECT_TRUE(hero->CharacterAI->IsPaused());
    SessionAssistant* level = SessionAssistant::Instance();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->starter->starts, 1);
    EXPECT_TRUE(level->UICamera->enabled());

    // The island is active again once the curtain starts closing; the HUD comes back 0.2 s after.
    Loader()->Load_Locations();
    ASSERT_TRUE(TestSupport::StepUntil([] { return IsActive(SceneNames::kIsland); }));
    EXPECT_FLOAT_EQ(hud->group->alpha(), 0);
    TestSupport::Step(0.25f);
    EXPECT_FLOAT_EQ(hud->group->alpha(), 1);
    EXPECT_TRUE(Loader()->IsBackFromMatch3());
    EXPECT_TRUE(SceneManager::IsLoaded(SceneNames::kLevel));
    EXPECT_TRUE(hero->AnimController->Animator()->enabled());
    EXPECT_FALSE(hero->CharacterAI->IsPaused());
    EXPECT_FALSE(level->UICamera->enabled());
    EXPECT_EQ(Count(*log, "[x] UISceneLoadingScreen >> back-on-the-island checks"), 1);
    ASSERT_TRUE(TestSupport::StepUntil([] { return Curtain()->IsWindowCompletelyClosed(); }));

    // The second level reuses the kept scene and its controller.
    EnterLevel();
    // The flag holds only for the time back on the island; entering the next level clears it.
    EXPECT_FALSE(Loader()->IsBackFromMatch3());
    // The same address and a start count of 2 show that the level was started anew without its
    // controller being created again.
    EXPECT_EQ(SessionAssistant::Instance(), level);
    EXPECT_EQ(level->starter->starts, 2);
}

TEST_F(IslandTest, AnIslandReloadReplacesBothScenesAndTheNewIslandClosesTheCurtain) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    EnterLevel();
    // Going to a level and back first leaves the level scene loaded behind the island, so the
    // reload has two scenes to replace.
    ReturnToIsland();
    TestSupport::Step(0.5f, 6);  // the start screen is gone

    Loader()->Load_Locations();
    // Waits for the level to unload before looking at the curtain. Right after the request the
    // island is still active and the curtain may still be closed, so that alone wouldn't prove
    // that a reload took place.
    ASSERT_TRUE(TestSupport::StepUntil([] { return !SceneManager::IsLoaded(SceneNames::kLevel); }));
    ASSERT_TRUE(TestSupport::StepUntil([] { return Curtain()->IsWindowCompletelyClosed(); }));
    EXPECT_TRUE(IsActive(SceneNames::kIsland));
    EXPECT_FALSE(Loader()->IsBackFromMatch3());
    EXPECT_EQ(Count(*log, "[x] StartLoading >> first checks on the island"), 1);
    // One run comes from the return from the level, the other from the reload. The first checks
    // belong to the start screen and aren't repeated for a new island.
    EXPECT_EQ(Count(*log, "[x] UISceneLoadingScreen >> back-on-the-island checks"), 2);
}

// A reload soon after the first arrival (an account's save taken at the social login) finds the faded start
// screen still waiting to go: the new island closes the curtain all the same.
TEST_F(IslandTest, AReloadWhileTheFadedStartScreenWaitsClosesTheCurtain) {
    pressThroughOpening = false;
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    // Far enough for the fade to finish but well short of the two seconds after which the screen
    // goes, as the next assertion confirms.
    TestSupport::Step(1.0f / 60, 11);
    ASSERT_TRUE(UIMainController::Instance()->startLoading);

    Loader()->Load_Locations();
    ASSERT_TRUE(TestSupport::StepUntil([] { return Curtain()->IsWindowCompletelyClosed(); }));
    EXPECT_TRUE(IsActive(SceneNames::kIsland));
    EXPECT_EQ(Count(*log, "[x] StartLoading >> first checks on the island"), 1);
}

TEST_F(IslandTest, AQuestStartedBeforeTheLevelIsReportedAvailableBackOnTheIsland) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    TestSupport::AnalyticsRecorder analytics;
    for (const char* quest : {"Drakkar_2_sail", "L1D2Q3_tower"}) {
        SCOPED_TRACE(quest);
        // Cleared at the start of each pass, so the list compared after the loop holds the events
        // of the second quest, \"L1D2Q3_tower\", alone.
        analytics.Clear();
        progress->Analytics_CurrentQuestIdRunning = quest;
        EnterLevel();
        ReturnToIsland();
        // The stored id is used up by the return whichever kind of quest it names, so a later
        // return can't report it again.
        EXPECT_TRUE(progress->Analytics_CurrentQuestIdRunning.empty());
    }
    // Only a story quest is reported, to both sinks, after the level's start and its funnel step.
    ASSERT_EQ(
        analytics.Names(),
        (std::vector<std::string>{"BackOffice/EventsLevelAttemptsStart", "DevToDev/startProgressionEvent",
                                  "BackOffice/Tutorial_v2", "BackOffice/EventQuest", "DevToDev/EventQuest"}));
    // Index 3 is the \"BackOffice/EventQuest\" entry; the assertion on the names just above
    // guarantees that it exists and stands there.
    const auto& backOffice = analytics.Events()[3];
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Text(backOffice, "TaskId"), "L1D2Q3_tower");
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Text(backOffice, "TaskActionId"), "Available");
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Int(backOffice, "CurPass"), 0);
}

TEST_F(IslandTest, TheProgressResetLeavesANewSaveWithItsStartingCoinsAndNoPreferences) {
    // Stops at the hand-over because ConfirmReset belongs to the start screen. The values set next
    // all differ from those of a new save, so each expectation below can fail.
    ASSERT_NO_FATAL_FAILURE(StartToHandOver());
    progress->SetCurrency(5000, SoftCurrencyType::Coins);
    progress->SetCurrency(40, SoftCurrencyType::Runes);
    progress->BubblesLevel = 30;
    Engine::PlayerPrefs::SetInt("PlayerPrefs.MuteMusic", 1);
    Engine::PlayerPrefs::SetInt(LogoAnimObserver::IS_PRIVACY_POLICY, 1);

    UIMainController::Instance()->startLoading->ConfirmReset();
    // Fetched anew from the storage, since the reset puts a new save in place; the fixture's
    // progress pointer was taken before it.
    ProgressData* reset = core->StorageController()->Progress();
    EXPECT_EQ(reset->GetCurrency(SoftCurrencyType::Coins), 300);
    EXPECT_EQ(reset->GetCurrency(SoftCurrencyType::Runes), 0);
    EXPECT_EQ(reset->BubblesLevel, 1);
    ASSERT_EQ(reset->DrakkarPacks_Data.size(), 1u);
    EXPECT_EQ(reset->DrakkarPacks_Data[0].PackId, 1);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("PlayerPrefs.MuteMusic"));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(LogoAnimObserver::IS_PRIVACY_POLICY));
    // The reset doesn't end the run: the start goes on to the island with the new save.
    EXPECT_TRUE(TestSupport::StepUntil([] { return IsActive(SceneNames::kIsland); }));
}

TEST_F(IslandTest, TwoCloseRequestsInAFrameCloseTheCurtainOnce) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    UISceneLoadingScreen* curtain = Curtain();
    // Opens the curtain without a scene load, so that only the two requests below can close it.
    curtain->ShowLoadingScreen(nullptr);
    ASSERT_TRUE(TestSupport::StepUntil([&] { return curtain->IsWindowCompletelyOpen(); }));
    // The requests differ in their argument and come with no step between them. A second close
    // would run the island checks twice, which the count would show.
    Loader()->CloseLoadingWindow(false);
    Loader()->CloseLoadingWindow(true);
    TestSupport::Step();
    EXPECT_EQ(Count(*log, "[x] UISceneLoadingScreen >> back-on-the-island checks"), 1);
}

TEST_F(IslandTest, AFastReturnKeepsTheSeaAudible) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    EnterLevel();
    // The curtain opens and closes well within its 1.05 s opening delay.
    ReturnToIsland();
    // Two seconds outlast the 1.05 s opening delay, so anything the opening had scheduled would
    // have run by now and could have turned the sea down after the return.
    TestSupport::Step(0.5f, 4);
    ASSERT_TRUE(SeaSoundManager::HasInstance());
    EXPECT_FLOAT_EQ(SeaSoundManager::Instance()->audioSource->volume(), 1);
}

TEST_F(IslandTest, RetentionEventsGoOnceEachInsideTheirDayWindows) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    TestSupport::AnalyticsRecorder analytics;
    const int now = DateTimeUtils::GetCurrentTime();
    struct Case {
        int age;
        std::vector<std::string> events;
    };
    // The order matters, because the sent flags stay in the save from case to case. An age of
    // 604799 s is one second short of day 7, 608400 s is inside it and sends both events, and
    // 612000 s is inside it too but finds the flag set.
    const std::vector<Case> cases = {
        {7 * kDay - 1, {}},    {7 * kDay + 3600, {"AppsFlyer/day_7_retention", "Facebook/fb_mobile_rate"}},
        {7 * kDay + 7200, {}},  // already sent
        {8 * kDay, {}},        {30 * kDay + 10, {"AppsFlyer/day_30_retention", "Facebook/fb_mobile_search"}},
        {30 * kDay + 20, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        analytics.Clear();
        progress->CreateTime = now - c.age;
        // The scheduler drops whatever it is given, so only events sent directly within Run are
        // seen.
        IslandArrival arrival(IslandArrivalKind::BackOnIsland, [](double, std::function<void()>) {});
        arrival.AddModuleChecks();
        // Run goes through the steps it is handed, so the other module checks are registered but
        // don't run.
        static constexpr IslandArrival::Step kRetention[] = {{"retention"}};
        arrival.Run(kRetention);
        EXPECT_EQ(analytics.Names(), c.events);
    }
    EXPECT_TRUE(progress->Analytics_Is_DayRetention_7);
    EXPECT_TRUE(progress->Analytics_Is_DayRetention_30);
}

TEST_F(IslandTest, EachArrivalCheckOfTheModulesIsInAnArrivalsOrderAndEachOrderedOneExists) {
    // This arrival is never run; it only collects the names of the registered checks.
    IslandArrival arrival(IslandArrivalKind::FirstStart, [](double, std::function<void()>) {});
    arrival.AddModuleChecks();
    // The start screen's own checks.
    for (const char* own : {"CheckShow_DailyBonus", "interrupted video", "pending rewards"})
        arrival.Add(own, [](IslandArrival&) {});
    // The union of both orders, since a check may belong to just one kind of arrival. Comparing it
    // with the added names works both ways: a check in no order would never run, and an ordered
    // name without a check would have nothing to run.
    std::set<std::string> ordered;
    for (IslandArrivalKind kind : {IslandArrivalKind::FirstStart, IslandArrivalKind::BackOnIsland})
        for (const IslandArrival::Step& step : IslandChecks::Order(kind)) ordered.emplace(step.name);
    const std::vector<std::string> added = arrival.Names();
    EXPECT_EQ(std::set<std::string>(added.begin(), added.end()), ordered);
}

// The daily bonus on the first arrival: the last bonus a day ago and the last automatic showing a day ago.
class DailyBonusTest : public IslandFixture {
protected:
    void Arrive(bool serverTime) {
        ASSERT_NO_FATAL_FAILURE(StartToHandOver());
        // The tests rely on this switch to pick the clock: true decides by the device's time,
        // false asks the server.
        core->isShowReset = !serverTime;
        const int now = DateTimeUtils::GetCurrentTime();
        // A day and a minute, 86460 s, counts as one whole day, which the log then gives as \"1
        // days ago\".
        progress->dayBonus_LastSavedDay = now - kDay - 60;
        progress->dayBonus_AutoShowed_LastSavedTime = now - kDay - 60;
        pressThroughOpening = false;  // the popup's time counts from the arrival
        ASSERT_NO_FATAL_FAILURE(EnterIsland());
    }
    // Writes the reply as it stands, readable or not. It has to be called before Arrive, whose
    // arrival sends the request.
    void ServeTime(const std::string& reply) {
        std::filesystem::create_directories(Served() / "v2");
        std::ofstream(Served() / "v2" / "gettime.json") << reply;
    }
    // Turns seconds into frames at 60 per second, so 0.3 s is 18 steps. A call that returns false
    // has used up its time, so calls in a row add up.
    bool PopupOpensWithin(float seconds) {
        auto* popup = hud->GetWindow<UIDailyBonusNewPopup>();
        return TestSupport::StepUntilNetwork([&] { return popup->IsWindowVisible(); },
                                             static_cast<int>(seconds * 60));
    }
};

TEST_F(DailyBonusTest, WithTheDeviceTimeThePopupOpensAfterAThirdOfASecond) {
    ASSERT_NO_FATAL_FAILURE(Arrive(false));
    // The two calls put the opening after frame 18 and by frame 24, around the 20 frames of a
    // third of a second.
    EXPECT_FALSE(PopupOpensWithin(0.3f));
    EXPECT_TRUE(PopupOpensWithin(0.1f));
    EXPECT_EQ(progress->dayBonus_AutoShowed_LastSavedTime, DateTimeUtils::GetCurrentTime());
}

TEST_F(DailyBonusTest, WithTheServerTimeThePopupOpensASecondAfterTheReply) {
    // The server's time is in milliseconds. The cast comes before the multiplication because a
    // present-day time times 1000 doesn't fit a 32-bit int.
    ServeTime("{\"data\":" + std::to_string(static_cast<long long>(DateTimeUtils::GetCurrentTime()) * 1000) +
              "}");
    ASSERT_NO_FATAL_FAILURE(Arrive(true));
    // Waiting for the decision in the log makes the times below count from the reply, however long
    // the request took.
    ASSERT_TRUE(TestSupport::StepUntilNetwork(
        [&] { return log->ContainsSubstring("daily bonus: last given 1 days ago"); }));
    // The decision comes after the first checks, with the reply.
    const auto order =
        Positions(*log, {"[x] StartLoading >> first checks done",
                         "[x] StartLoading >> daily bonus: last given 1 days ago, last shown 1 days ago"});
    EXPECT_LT(order[0], order[1]);
    EXPECT_FALSE(PopupOpensWithin(0.9f));
    EXPECT_TRUE(PopupOpensWithin(0.2f));
}

TEST_F(DailyBonusTest, AnUnreadableServerTimeIsAFailedRequestAndDecidesNothingThisRun) {
    ServeTime("<html>busy</html>");
    ASSERT_NO_FATAL_FAILURE(Arrive(true));
    ASSERT_TRUE(
        TestSupport::StepUntilNetwork([&] { return log->ContainsSubstring("GetTime(): unreadable reply"); }));
    // Two seconds are twice the delay a readable reply would lead to, so the popup isn't just
    // late.
    EXPECT_FALSE(PopupOpensWithin(2));
    EXPECT_FALSE(log->ContainsSubstring("daily bonus:"));
}

TEST_F(DailyBonusTest, WithoutAServerTimeNothingIsDecided) {
    // Spells out the steps of Arrive because the server's address has to be changed between the
    // hand-over and the arrival.
    ASSERT_NO_FATAL_FAILURE(StartToHandOver());
    core->isShowReset = false;
    TestSupport::UseServerBaseUrl(TestSupport::UnusedLoopbackUrl());
    const int now = DateTimeUtils::GetCurrentTime();
    progress->dayBonus_LastSavedDay = now - kDay - 60;
    progress->dayBonus_AutoShowed_LastSavedTime = now - kDay - 60;
    ASSERT_NO_FATAL_FAILURE(EnterIsland());
    EXPECT_FALSE(PopupOpensWithin(2));
    EXPECT_FALSE(log->ContainsSubstring("daily bonus:"));
    // A request that gets no reply leaves no \"GetTime()\" message, unlike a reply that arrives
    // but can't be read.
    EXPECT_FALSE(log->ContainsSubstring("GetTime()"));
}

TEST(ServerTimeTest, OnlyAPositiveMillisecondTimeReads) {
    struct Case {
        std::string reply;
        std::optional<int> seconds;
    };
    // Milliseconds are cut to whole seconds, not rounded: 1766880000999.5 gives 1766880000, not
    // 1766880001. Zero, negative numbers, a number in quotes and 1e30, far beyond an int of
    // seconds, give no value, and neither does a reply without \"data\", one that is no object or
    // one that is no JSON.
    for (const Case& c : std::vector<Case>{{"{\"data\":1766880000123}", 1766880000},
                                           {"{\"data\":1766880000999.5}", 1766880000},
                                           {"{\"data\":0}", std::nullopt},
                                           {"{\"data\":-5000}", std::nullopt},
                                           {"{\"data\":\"1766880000123\"}", std::nullopt},
                                           {"{\"data\":1e30}", std::nullopt},
                                           {"{}", std::nullopt},
                                           {"[1]", std::nullopt},
                                           {"<html>busy</html>", std::nullopt}}) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(Server::ParseTime(c.reply), c.seconds);
    }
}
