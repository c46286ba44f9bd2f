#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameController.h"
#include "core/interfaces/IIslandScene.h"
#include "core/localization/Language.h"
#include "core/player_data/StorageController.h"
#include "core/utils/DateTimeUtils.h"
#include "engine/Text.h"
#include "engine/audio/AudioSource.h"
#include "island/BuildingGameObject.h"
#include "island/Locations.h"
#include "journal/DrakkarPacksController.h"
#include "journal/JournalHudElements.h"
#include "journal/SailSpineAnimate.h"
#include "journal/UIEnchancement_Sailing.h"
#include "journal/UIJournalNotificationsController.h"
#include "journal/UIQuestJournalWindow.h"
#include "journal/UISendingDrakkarsPopup.h"
#include "journal/UISpeedupSailingPopup.h"
#include "shell/SceneLoader.h"
#include "shell/UISceneLoadingScreen.h"
#include "support/AnalyticsRecorder.h"
#include "support/IslandFixture.h"
#include "support/Windows.h"
#include "tutorial/FUESystem.h"
#include "ui/UIUpdater.h"

namespace {

using Drakkar::ButtonStatus;

constexpr const char* kButtons[] = {"Play", "SendLocked", "Send", "Speedup", "Meet"};

// The shipped island with its seven drakkar packs (pack 1: five levels, one hour at sea, 100 coins to speed
// up), the drakkars unlocked.
class SailingTest : public IslandFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(IslandFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        drakkars = core->DrakkarPackController();
        progress->drakkar_IsUnlocked = true;
        analytics.OpenChannel();
        FUE::FUESystem::RequestedTutorials().clear();
        saved = core->StorageController()->OnSaveAll.Subscribe([this] { ++writes; });
    }
    void TearDown() override {
        if (core) core->StorageController()->OnSaveAll.Unsubscribe(saved);
        IslandFixture::TearDown();
    }

    UIQuestJournalWindow& Journal() { return *hud->GetWindow<UIQuestJournalWindow>(); }
    UIEnchancement_Sailing& Sailing() { return *Journal().enchancemenJournal->SailingSubtab(); }
    DrakkarPack_Data& Record() { return progress->DrakkarPacks_Data.front(); }
    static int Now() { return DateTimeUtils::GetCurrentTime(); }
    void SetRecord(int status, int won, bool condition, bool timerOn = false, int endTime = 0) {
        Record().Status = status;
        Record().CurrentLevelId = won;
        Record().IsTimerOn = timerOn;
        Record().EndTime = endTime;
        progress->drakkar_IsDrakkar_1_QuestDone = condition;
    }
    // The journal open on the enhancement tab; the saves counted from there.
    void Open() {
        Journal().OpenWindow();
        TestSupport::Step(1.0f / 60, 30);
        log->Clear();
        analytics.Clear();
        writes = 0;
        Journal().SwitchTab(Journal().EnchancementTab());
        TestSupport::Step();
    }
    void Close() {
        Journal().CloseWindow();
        TestSupport::Step(1.0f / 60, 30);
    }
    bool Press(const char* name) {
        const bool pressed = TestSupport::Press(Journal().gameObject(), name);
        TestSupport::Step();
        return pressed;
    }
    // The button shown, "" for none, "several" for more.
    std::string Shown() {
        std::string shown;
        for (const char* name : kButtons) {
            Engine::Transform* button = Sailing()._objectContent->transform().Find(name);
            if (button && button->gameObject().activeSelf()) shown = shown.empty() ? name : "several";
        }
        return shown;
    }
    bool TimerRuns() {
        return Sailing()._uiUpdater->gameObject().activeSelf() && Sailing()._uiUpdater->enabled();
    }
    static bool Active(const Engine::Ref<Engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    UISpeedupSailingPopup* SpeedupPopup() {
        return static_cast<UISpeedupSailingPopup*>(hud->FindWindow(UISpeedupSailingPopup::kWindowName));
    }
    // The back office's quest line of the pack, from its task id on.
    bool QuestLine(const std::string& rest) {
        return log->ContainsSubstring(
            "Quest_Event >> | taskType = event | taskId = Drakkar_1 | taskActionId = " + rest);
    }

    DrakkarPacksController* drakkars = nullptr;
    TestSupport::AnalyticsRecorder analytics;
    Engine::Subscription saved = 0;
    int writes = 0;
};

// The saved status, the won levels, the quest condition and the voyage's end choose the button, which is
// written back; only a voyage still under way runs the timer.
TEST_F(SailingTest, TheSavedStateChoosesTheButton) {
    const int now = Now();
    const struct {
        const char* name;
        int status;
        int won;
        bool condition;
        bool timerOn;
        int endTime;
        const char* shown;
        bool timer;
    } cases[] = {
        {"new pack", 1, 0, false, false, 0, "Play", false},
        {"levels left, quest done", 1, 4, true, false, 0, "Play", false},
        {"levels won, quest missing", 1, 5, false, false, 0, "SendLocked", false},
        {"locked, quest done since", 0, 5, true, false, 0, "Send", false},
        {"levels won, quest done", 1, 5, true, false, 0, "Send", false},
        {"ready", 2, 5, true, false, 0, "Send", false},
        {"at sea", 3, 5, true, true, now + 600, "Speedup", true},
        {"back while away", 3, 5, true, true, now - 1, "Meet", false},
        {"at sea without a timer", 3, 5, true, false, now + 600, "Meet", false},
        {"waiting", 4, 5, true, true, now - 100, "Meet", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetRecord(c.status, c.won, c.condition, c.timerOn, c.endTime);
        Open();
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(TimerRuns(), c.timer);
        EXPECT_TRUE(Active(Sailing()._objectContent));
        EXPECT_EQ(Record().Status, static_cast<int>(drakkars->Get_Status()));
        EXPECT_EQ(Sailing().BubbleLevelText->text(), std::to_string(c.won) + "/5");
        EXPECT_EQ(Active(Sailing()._objectConditionQuest_Check), c.condition);
        EXPECT_EQ(Active(Sailing()._objectConditionBubblesLevels_Check), c.won == 5);
        EXPECT_GE(writes, 1) << "the status is written on every opening";
        Close();
    }
}

// Locked, every pack met, or a pack the settings lack (a save of newer content): one face alone; the unknown
// pack is logged once and nothing is written.
TEST_F(SailingTest, TheOtherFacesShowAlone) {
    progress->drakkar_IsUnlocked = false;
    Open();
    EXPECT_TRUE(Active(Sailing()._objectLocked));
    EXPECT_FALSE(Active(Sailing()._objectContent));
    EXPECT_FALSE(Active(Sailing()._objectNoDrakkarsAvailable));
    Close();

    progress->drakkar_IsUnlocked = true;
    progress->drakkar_CurrentPackId = 12;
    const std::string before = Engine::ToJsonText(progress->DrakkarPacks_Data);
    for (int opening = 0; opening < 2; ++opening) {
        Open();
        EXPECT_TRUE(Active(Sailing()._objectNoDrakkarsAvailable));
        EXPECT_FALSE(Active(Sailing()._objectContent));
        EXPECT_FALSE(Active(Sailing()._objectLocked));
        EXPECT_EQ(writes, 0);
        EXPECT_EQ(log->ContainsSubstring("the settings have no pack 12"), opening == 0);
        Close();
    }
    EXPECT_EQ(Engine::ToJsonText(progress->DrakkarPacks_Data), before);

    progress->drakkar_CurrentPackId = 7;
    progress->DrakkarPacks_Data.clear();
    for (int id = 1; id <= 7; ++id) {
        DrakkarPack_Data done;
        done.PackId = id;
        done.IsCompleted = true;
        progress->DrakkarPacks_Data.push_back(done);
    }
    Open();
    EXPECT_TRUE(Active(Sailing()._objectNoDrakkarsAvailable));
    EXPECT_FALSE(Active(Sailing()._objectContent));
}

// A saved status outside the five is logged and leaves the buttons as they were.
TEST_F(SailingTest, AnUnknownStatusLeavesTheButtons) {
    SetRecord(2, 5, true);
    Open();
    Close();
    Record().Status = 9;
    Open();
    EXPECT_TRUE(log->Contains("[ERROR] Unknown status: <9>"));
    EXPECT_EQ(Shown(), "Send");
    EXPECT_EQ(Record().Status, 9);
}

// Send: the voyage's end is now plus the pack's hour, the ship shows, the send script runs, the journal
// closes; reopened, the timer counts down every frame and at the end the drakkar waits to be met.
TEST_F(SailingTest, SendStartsTheVoyageAndItsTimer) {
    SetRecord(1, 5, true);
    Open();
    ASSERT_EQ(Shown(), "Send");
    const int now = Now();
    ASSERT_TRUE(Press("Send"));
    EXPECT_TRUE(log->Contains("[x] " + std::to_string(now) + " -> CurrentTime"));
    EXPECT_EQ(Record().EndTime, now + 3600);
    EXPECT_TRUE(Record().IsTimerOn);
    EXPECT_EQ(Record().Status, static_cast<int>(ButtonStatus::Speedup));
    EXPECT_TRUE(Record().IsAvailable);
    EXPECT_FALSE(log->ContainsSubstring("ShowDrakkar >> no"));
    EXPECT_FALSE(log->ContainsSubstring("did not start"));
    EXPECT_TRUE(QuestLine("Send | currencyType = 0"));
    TestSupport::Step(1.0f / 60, 30);
    EXPECT_FALSE(Journal().IsWindowVisible());
    ASSERT_TRUE(TestSupport::StepUntil([&] { return !core->Service<IIslandScene>()->IsQuestRun(); }, 2000));
    EXPECT_TRUE(hud->ShowDrakkar()->_animator->GetCurrentAnimatorStateInfo(1).IsName("AtSea"))
        << "the send script sails the ship away";

    clock->SetUnixSeconds(now + 3600 - 125);
    Open();
    EXPECT_EQ(Shown(), "Speedup");
    EXPECT_EQ(Sailing()._textSpeedupTimer->text(), "00:02:05");
    clock->SetUnixSeconds(now + 3600 - 1);
    TestSupport::Step();
    EXPECT_EQ(Sailing()._textSpeedupTimer->text(), "00:00:01");
    EXPECT_TRUE(FUE::FUESystem::RequestedTutorials().empty());
    clock->SetUnixSeconds(now + 3601);
    TestSupport::Step();
    EXPECT_EQ(Shown(), "Meet");
    EXPECT_FALSE(TimerRuns());
    EXPECT_EQ(Record().Status, static_cast<int>(ButtonStatus::Meet));
    EXPECT_EQ(FUE::FUESystem::RequestedTutorials(), std::vector<std::string>{"tutorial_17"});
    EXPECT_TRUE(Engine::FindObjectOfType<UISailingRewardNotification>()->IsShown());
    const UINotificationSpawner* badge =
        hud->journalNotificationsController->GetSpawnerByName(NotificationsNames::JournalButton);
    EXPECT_TRUE(badge && badge->notification);
    TestSupport::Step(1.0f / 60, 30);
    EXPECT_FALSE(Journal().IsWindowVisible());
}

// A voyage sent and saved comes back in a new run of the game on the same data folder, the ship away from its
// quay: still at sea with the time it has left, or waiting to be met when it ended while the game was closed.
TEST_F(SailingTest, AVoyageComesBackAcrossARestart) {
    const struct {
        const char* name;
        int closedFor;
        const char* shown;
        bool timerRuns;
    } cases[] = {
        {"back meanwhile", 3600 + 5, "Meet", false},
        // Last: its timer runs on once the journal is closed.
        {"still at sea", 3600 - 125, "Speedup", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetRecord(1, 5, true);
        Open();
        ASSERT_EQ(Shown(), "Send");
        const int sent = Now();
        ASSERT_TRUE(Press("Send"));
        ASSERT_TRUE(
            TestSupport::StepUntil([&] { return !core->Service<IIslandScene>()->IsQuestRun(); }, 2000));
        core->StorageController()->SaveAll();

        core->StorageController()->OnSaveAll.Unsubscribe(saved);
        Engine::Application::Reset();
        clock->SetUnixSeconds(sent + c.closedFor);
        TestSupport::UseServerBaseUrl(server->BaseUrl());
        Game::RegisterScenes();
        TestSupport::TutorialPlayer::Join();
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        drakkars = core->DrakkarPackController();
        saved = core->StorageController()->OnSaveAll.Subscribe([this] { ++writes; });
        ASSERT_EQ(progress->DrakkarPacks_Data.size(), 1u);
        EXPECT_EQ(Record().EndTime, sent + 3600);
        EXPECT_TRUE(hud->ShowDrakkar()->_animator->GetCurrentAnimatorStateInfo(1).IsName("AtSea"))
            << "away until met";
        Open();
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(TimerRuns(), c.timerRuns);
        if (c.timerRuns) {
            EXPECT_EQ(Sailing()._textSpeedupTimer->text(), "00:02:05");
        }
        Close();
        // The next case starts from a fresh pack record.
        Record() = DrakkarPack_Data{};
        Record().PackId = 1;
    }
}

// A paid speed-up ends the voyage in one save with the coins, leaves the end time as it was and reports the
// spend; meeting the drakkar clears the speed-up flag and runs the meet script.
TEST_F(SailingTest, APaidSpeedupWaitsToBeMet) {
    const int now = Now();
    SetRecord(3, 5, true, true, now + 3600);
    GameController* game = core->GameController();
    game->AddCurrency(500 - game->GetCoins(), SoftCurrencyType::Coins, "test", true);
    Open();
    ASSERT_TRUE(Press("Speedup"));
    TestSupport::Step(1.0f / 60, 30);
    UISpeedupSailingPopup* popup = SpeedupPopup();
    ASSERT_TRUE(popup && popup->IsWindowVisible());
    EXPECT_EQ(popup->TextPrice()->text(),
              Engine::Text::Format(Language::Get(UISpeedupSailingPopup::kPrice, "UI"), 100));
    EXPECT_EQ(popup->_descriptionText->text(), Language::Get(UISpeedupSailingPopup::kDescription, "UI"));
    EXPECT_TRUE(popup->_closeButton->activeSelf());
    log->Clear();
    writes = 0;
    ASSERT_TRUE(TestSupport::Press(popup->gameObject(), "Yes"));
    EXPECT_EQ(writes, 1) << "the coins and the met status reach the file together";
    EXPECT_EQ(game->GetCoins(), 400);
    EXPECT_EQ(Record().Status, static_cast<int>(ButtonStatus::Meet));
    EXPECT_EQ(Record().EndTime, now + 3600);
    EXPECT_TRUE(Record().IsAvailable);
    EXPECT_TRUE(progress->isDrakkarSpeedUpped);
    EXPECT_TRUE(log->Contains("[x] UIEnchancement_Sailing >> pack 1: Speedup"));
    EXPECT_EQ(FUE::FUESystem::RequestedTutorials(), std::vector<std::string>{"tutorial_17"});
    EXPECT_TRUE(Engine::FindObjectOfType<UISailingRewardNotification>()->IsShown());
    EXPECT_TRUE(QuestLine("SpeedUp | currencyType = 1 | currencyReceived = 0 | currencySpent = 0"));
    const auto devToDev = analytics.Find("DevToDev", "EventQuest");
    ASSERT_EQ(devToDev.size(), 1u);
    EXPECT_EQ(*devToDev.front().Find("CurrencySpent"), TestSupport::RecordedValue(100));
    const auto spent = analytics.Find("BackOffice", "CurrencySpent");
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(*spent.front().Find("ItemId"), TestSupport::RecordedValue(std::string("Speedup_drakkar_1")));
    EXPECT_EQ(analytics.Find("BackOffice", "EventsProductMovement").size(), 1u);
    TestSupport::Step(1.0f / 60, 30);
    EXPECT_FALSE(SpeedupPopup());
    EXPECT_FALSE(Journal().IsWindowVisible());

    Open();
    ASSERT_EQ(Shown(), "Meet");
    ASSERT_TRUE(Press("Meet"));
    EXPECT_FALSE(progress->isDrakkarSpeedUpped);
    EXPECT_TRUE(log->Contains("[x] UIEnchancement_Sailing >> pack 1: Meet"));
    EXPECT_TRUE(log->Contains("[x] UIEnchancement_Sailing >> pack 1 met: Drakkar_1_Meet"));
    EXPECT_FALSE(Engine::FindObjectOfType<UISailingRewardNotification>()->IsShown());
    EXPECT_TRUE(QuestLine("Meet | currencyType = 0"));
    hud->ShowDrakkar()->Hide();
    TestSupport::Step(0.1f, 15);
    EXPECT_TRUE(hud->ShowDrakkar()->_animator->GetCurrentAnimatorStateInfo(1).IsName("AtQuay"))
        << "the meet script brings the ship back";
}

// Too few coins open the bank and change nothing; from the shop the popup asks with the shop's text and
// without its close button.
TEST_F(SailingTest, ShortOfCoinsTheBankOpens) {
    SetRecord(3, 5, true, true, Now() + 3600);
    GameController* game = core->GameController();
    game->AddCurrency(50 - game->GetCoins(), SoftCurrencyType::Coins, "test", true);
    Open();
    ASSERT_TRUE(Press("Speedup"));
    TestSupport::Step(1.0f / 60, 30);
    ASSERT_TRUE(SpeedupPopup());
    ASSERT_TRUE(TestSupport::Press(SpeedupPopup()->gameObject(), "Yes"));
    // The bank is asked for: its loading window shows until the connection check answers.
    UIBaseWindow* loading = hud->FindWindow("UIBankLoadingWindow");
    EXPECT_TRUE(loading && loading->IsWindowVisible());
    EXPECT_EQ(game->GetCoins(), 50);
    EXPECT_EQ(Record().Status, static_cast<int>(ButtonStatus::Speedup));
    EXPECT_FALSE(progress->isDrakkarSpeedUpped);
    ASSERT_TRUE(TestSupport::Press(SpeedupPopup()->gameObject(), "Yes"));
    EXPECT_EQ(game->GetCoins(), 50) << "the answer unsubscribed the subtab";

    SpeedupPopup()->CloseWindow();
    TestSupport::Step(1.0f / 60, 30);
    auto* fromShop = hud->GetWindow<UISpeedupSailingPopup>();
    fromShop->IsFromShopTab = true;
    fromShop->OpenWindow();
    EXPECT_EQ(fromShop->_descriptionText->text(),
              Language::Get(UISpeedupSailingPopup::kShopDescription, "UI"));
    EXPECT_FALSE(fromShop->_closeButton->activeSelf());
}

// Play reports itself and opens the pack's next level in the level window; the enhancement tab always opens
// on sailing.
TEST_F(SailingTest, PlayOpensThePacksNextLevel) {
    SetRecord(1, 2, false);
    Open();
    Journal().enchancemenJournal->SwitchSubTab(Journal().enchancemenJournal->MarketSubtab());
    Journal().SwitchTab(Journal().TaskstTab());
    Journal().SwitchTab(Journal().EnchancementTab());
    EXPECT_TRUE(Sailing().IsOpen());
    EXPECT_FALSE(Journal().enchancemenJournal->MarketSubtab()->IsOpen());
    ASSERT_EQ(Shown(), "Play");
    ASSERT_TRUE(Press("Play"));
    EXPECT_TRUE(QuestLine("Play | currencyType = 0"));
    TestSupport::Step(1.0f / 60, 30);
    UIBaseWindow* level = hud->FindWindow("UIAdvancedTaskForLevelWindow");
    EXPECT_TRUE(level && level->IsWindowVisible());
    EXPECT_FALSE(Journal().IsWindowVisible());
}

// Back on the island the ship leaves its quay while a voyage of an unfinished pack runs, and is at its quay
// otherwise; a ship location the island lacks is logged once and plays nothing.
TEST_F(SailingTest, TheShipIsAtItsQuayUnlessAtSea) {
    const auto arrive = [&] {
        UISceneLoadingScreen* curtain = UIMainController::Instance()->GetWindow<UISceneLoadingScreen>();
        curtain->ShowLoadingScreen(nullptr);
        ASSERT_TRUE(TestSupport::StepUntil([&] { return curtain->IsWindowCompletelyOpen(); }));
        core->SceneLoader()->CloseLoadingWindow(false);
        TestSupport::Step(1.0f / 60, 3);
    };
    Engine::Animator* animator = hud->ShowDrakkar()->_animator.Get();
    ASSERT_TRUE(animator) << "the arrival looked the ship's location up";
    BuildingGameObject* building = Locations::FindBuildingByName("L2_Drakkar");
    ASSERT_TRUE(building);
    const Engine::Ref<Engine::GameObject> ship(&building->gameObject());
    const struct {
        const char* name;
        bool timerOn;
        bool allCompleted;
        const char* state;
    } cases[] = {
        {"at sea", true, false, "AtSea"},
        {"no voyage", false, false, "AtQuay"},
        {"at sea again", true, false, "AtSea"},
        {"after the last pack", true, true, "AtQuay"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Record().IsTimerOn = c.timerOn;
        Record().IsCompleted = c.allCompleted;
        ASSERT_NO_FATAL_FAILURE(arrive());
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName(c.state));
        EXPECT_EQ(ship->activeSelf(), std::string(c.state) == "AtQuay");
    }

    auto* elsewhere = Engine::GameObject::Create("Elsewhere")->AddComponent<ShowDrakkar>();
    elsewhere->_locationName = "nowhere";
    log->Clear();
    elsewhere->Show();
    elsewhere->Hide();
    const std::vector<std::string> lines = log->Messages();
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "[x] ShowDrakkar >> no location nowhere; the drakkar stays as it is"),
              1);
}

// The ship back at its quay opens its sail once, with its sound, and the sail then idles; a skin the shop
// sells sails the same.
TEST_F(SailingTest, TheSailOpensOnceWithItsSoundEachTimeTheShipComesBack) {
    BuildingGameObject* ship = Locations::FindBuildingByName("L2_Drakkar");
    ASSERT_TRUE(ship);
    ASSERT_EQ(ship->_skinsList.size(), 3u) << "the plain ship and the shop's two drakkars";
    // The island's walkers greet on their own: only the sail's clip is counted.
    const auto sailSounds = [](std::size_t seen) {
        int count = 0;
        for (std::size_t i = seen; i < Engine::AudioSource::played().size(); ++i)
            count += Engine::AudioSource::played()[i].oneShot &&
                     Engine::AudioSource::played()[i].clip == SailSpineAnimate::kAppearSound;
        return count;
    };
    for (const int skin : {0, 2}) {
        SCOPED_TRACE(skin);
        ship->ChangeSkin(skin, false);
        hud->ShowDrakkar()->Hide();
        TestSupport::Step();
        ASSERT_FALSE(ship->gameObject().activeSelf());
        const std::size_t seen = Engine::AudioSource::played().size();
        hud->ShowDrakkar()->Show();
        TestSupport::Step();
        ASSERT_TRUE(ship->gameObject().activeSelf());
        auto* sail = ship->_skinsList[static_cast<std::size_t>(skin)]
                         .data.skinGO->GetComponentInChildren<SailSpineAnimate>();
        ASSERT_TRUE(sail && sail->skeleton);
        const auto playing = [&] {
            const auto entry = sail->skeleton->animationState().GetCurrent(0);
            return entry ? entry->animationName() + (entry->loop() ? " loop" : " once") : "none";
        };
        EXPECT_EQ(playing(), "Appear once");
        TestSupport::Step(0.1f, 11);
        EXPECT_EQ(playing(), "Appear once") << "1.1 s of its 1.2 s";
        TestSupport::Step(0.1f, 2);
        EXPECT_EQ(playing(), "Idle loop");
        EXPECT_EQ(sailSounds(seen), 1);
    }
}

// The sending popup leads to the journal's sailing subtab, even from the markets; the meet popup meets the
// drakkar as the subtab does and clears the speed-up flag. Both are gone once closed.
TEST_F(SailingTest, ThePopupsLeadToTheVoyage) {
    Open();
    Journal().enchancemenJournal->SwitchSubTab(Journal().enchancemenJournal->MarketSubtab());
    Close();
    auto* sending = hud->GetWindow<UISendingDrakkarsPopup>();
    sending->OpenWindow();
    TestSupport::Step(1.0f / 60, 30);
    ASSERT_TRUE(TestSupport::Press(sending->gameObject(), "ToVoyages"));
    TestSupport::Step(1.0f / 60, 30);
    EXPECT_FALSE(hud->FindWindow(UISendingDrakkarsPopup::kWindowName));
    EXPECT_TRUE(Journal().IsWindowVisible());
    EXPECT_EQ(Journal().CurrentTabActive(), Journal().EnchancementTab());
    EXPECT_TRUE(Sailing().IsOpen());
    Close();

    SetRecord(4, 5, true, true, Now() - 10);
    progress->isDrakkarSpeedUpped = true;
    auto* meet = hud->GetWindow<UIMeetSailingPopup>();
    meet->OpenWindow();
    TestSupport::Step(1.0f / 60, 30);
    log->Clear();
    ASSERT_TRUE(TestSupport::Press(meet->gameObject(), "Meet"));
    EXPECT_TRUE(log->Contains("[x] UIEnchancement_Sailing >> pack 1 met: Drakkar_1_Meet"));
    EXPECT_FALSE(progress->isDrakkarSpeedUpped);
    TestSupport::Step(1.0f / 60, 30);
    EXPECT_FALSE(hud->FindWindow(UIMeetSailingPopup::kWindowName));
}

TEST(SailingTimeTest, HoursAreShownInFull) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{0, "00:00:00"},     {9, "00:00:09"},     {3725, "01:02:05"}, {36000, "10:00:00"},
                 {86400, "24:00:00"}, {90061, "25:01:01"}, {-5, "00:00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(UIEnchancement_Sailing::SecondsToText(c.seconds), c.text) << c.seconds;
}

}  // namespace
