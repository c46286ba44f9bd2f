/*
 * Drives the booster buttons of the level HUD through a real started level and checks what each
 * press, cancel, shot and purchase does to the stock, the analytics, the sound loop and the
 * popups. The fixture starts level 5 and waits until the field is ready; the tests then press a
 * button by raising its click event, read the armed booster from the front of the gun's elements,
 * and fire by calling the gun's aiming methods in order. The HUD, gun, field and player progress
 * are shared by these steps, so a test sets the level number or stock before the press that reads
 * it. Time moves just when a test steps it, which is why popups and timers are checked after a set
 * number of frames. Later tests go past the buttons and drive the blast, the tutorial's end and
 * the totem directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "bubble/level/BoosterBase.h"
#include "bubble/level/BoostersController.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/LevelHud.h"
#include "bubble/level/TotemLogic.h"
#include "bubble/level/UIBoosterElement.h"
#include "bubble/level/UIBuyBoosterPopup.h"
#include "core/localization/Language.h"
#include "core/utils/NetworkUtilities.h"
#include "engine/Json.h"
#include "engine/Templates.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "online/UIConnectionLostPopup.h"
#include "store/IapController.h"
#include "store/UIPackBankPopup.h"
#include "support/AnalyticsRecorder.h"
#include "support/BankSteps.h"
#include "support/FieldTest.h"
#include "support/LevelTasks.h"
#include "support/StartedCoreFixture.h"

namespace {

using TestSupport::Step;
using Recorder = TestSupport::AnalyticsRecorder;

// Popups below mostly get 40 of these frames, about 0.67 s, to open or close.
constexpr float kFrame = 1.0f / 60;

// The level HUD's booster buttons on a level started from the bundle, with Core: a line of three colours and
// 20 moves.
class HudBoosters : public StartedCoreFixture {
protected:
    std::map<std::string, std::string> MoreSettingsAssets() const override {
        return {TestSupport::LineLevelTask()};
    }
    // The order matters: the scene and HUD exist before the session starts, and the level number
    // is written before StartSession. A failed ASSERT here makes gtest skip the test body, so
    // tests may use field, gun and hud without null checks.
    void SetUp() override {
        StartedCoreFixture::SetUp();
        analytics.OpenChannel();
        scene = TestSupport::BuildFieldScene();
        field = scene.field;
        gun = scene.gun;
        hud = &LevelHud::Build(nullptr);
        ASSERT_EQ(HUDController::Instance(), hud);
        progress->BubblesLevel = 5;
        scene.session->StartSession();
        ASSERT_EQ(field->loadResult, LevelLoadResult::Loaded);
        ASSERT_TRUE(TestSupport::StepUntil([this] { return field->isFieldReady(); }, 600));
    }
    // A type without a button throws, which gtest reports as a failure of the running test, rather
    // than returning a reference to nothing.
    UIBoosterElement& Button(BoosterType type) {
        for (const auto& button : hud->boosters)
            if (button->boosterType == type) return *button;
        throw std::runtime_error("no button");
    }
    // The button's click (what a tap on it raises).
    void Press(BoosterType type) {
        // Raising the event bypasses pointer input, so a press is delivered even when the button
        // is hidden or locked. Several tests depend on that.
        Button(type).boosterButton->GetComponent<Engine::UI::Button>()->onClick().Raise();
    }
    // Held shared, so that a test can still read a booster the HUD has let go of.
    std::shared_ptr<BoosterBase> Armed() const {
        // Null means that no booster is armed: either the gun shows nothing, or the cast fails
        // because its front element is something other than a booster.
        if (gun->VisibleElements.empty()) return nullptr;
        return std::dynamic_pointer_cast<BoosterBase>(gun->VisibleElements.front());
    }
    // The first button stands for the whole row.
    bool ButtonsShown() const { return hud->boosters.front()->gameObject().activeSelf(); }
    // Aims straight up and releases: the booster flies.
    void Shoot() {
        // BoosterInput fires along the line that AIM has set, so the aim must come first. ResetAIM
        // ends the aiming; the booster has been spent before it, as the test that cancels while
        // aiming shows by leaving it out.
        gun->isAIMing = true;
        gun->AIM({0, 10});
        gun->BoosterInput();
        gun->ResetAIM();
    }
    // Gives null both for a popup that was never opened and for one that has been closed, so a
    // single comparison covers the two.
    UIBuyBoosterPopup* OpenBuyPopup() const {
        auto* popup = hud->GetWindow<UIBuyBoosterPopup>();
        return popup && popup->IsWindowVisible() ? popup : nullptr;
    }
    // Product movements also cover coins and gains. Keeping "spend" entries for products other
    // than coins leaves the boosters used up, so the coins paid in a purchase do not count here.
    std::vector<TestSupport::RecordedEvent> Spends() const {
        std::vector<TestSupport::RecordedEvent> spends;
        for (const auto& event : analytics.Find("BackOffice", "EventsProductMovement"))
            if (Recorder::Text(event, "Action") == "spend" && Recorder::Text(event, "ProductType") != "coins")
                spends.push_back(event);
        return spends;
    }
    // The clip's name counts only while the source plays; a stopped source that still holds its
    // clip reads as no loop.
    std::string Loop() const {
        const auto* source = scene.session->loopSource.Get();
        return source->isPlaying() && source->clip() ? source->clip()->name() : "";
    }

    // The scene is kept for the whole test because its session and loop source are used later; the
    // three pointers below are set in SetUp and nothing here deletes them.
    TestSupport::FieldScene scene;
    FieldController* field = nullptr;
    GunController* gun = nullptr;
    HUDController* hud = nullptr;
    Recorder analytics;
};

TEST_F(HudBoosters, APressWhileAimingOrWithoutMovesDoesNothing) {
    // Two are owned, so neither refusal below can come from an empty stock.
    game->AddBooster(BoosterType::WindFlow, 2);
    ASSERT_TRUE(hud->waitForHighlight.IsRunning()) << "the level start starts the glow timer";
    gun->isAIMing = true;
    Press(BoosterType::WindFlow);
    EXPECT_EQ(Armed(), nullptr);
    EXPECT_TRUE(hud->waitForHighlight.IsRunning()) << "a press while aiming leaves the timer";
    // Aiming is switched off again so that the missing moves are the one reason left for the
    // second refusal.
    gun->isAIMing = false;

    gun->SetStepsCount(0);
    Press(BoosterType::WindFlow);
    EXPECT_EQ(Armed(), nullptr);
    EXPECT_FALSE(hud->waitForHighlight.IsRunning()) << "stopped, not restarted";
    EXPECT_EQ(OpenBuyPopup(), nullptr);
}

// Two WindFlow on level 5: armed, cancelled and armed again without a change; the shot spends one.
TEST_F(HudBoosters, AnOwnedBoosterIsSpentOnlyByItsShot) {
    game->AddBooster(BoosterType::WindFlow, 2);
    hud->UpdateBoosters();
    Press(BoosterType::WindFlow);
    // The extra reference keeps the object alive after the HUD drops it, so isDestroyed can still
    // be read after the cancel.
    const std::shared_ptr<BoosterBase> armed = Armed();
    ASSERT_TRUE(armed);
    EXPECT_EQ(armed->UISpriteName(), "WindFlow");
    EXPECT_TRUE(hud->isBusterInUse);
    EXPECT_FALSE(ButtonsShown());
    EXPECT_TRUE(hud->cancelButton->activeSelf());
    EXPECT_EQ(Loop(), "Wind");
    EXPECT_EQ(game->GetBoosterCount(BoosterType::WindFlow), 2);

    hud->cancelButton->GetComponent<Engine::UI::Button>()->onClick().Raise();
    EXPECT_EQ(Armed(), nullptr);
    EXPECT_TRUE(armed->isDestroyed) << "its objects went with the cancel";
    EXPECT_TRUE(ButtonsShown());
    EXPECT_FALSE(hud->cancelButton->activeSelf());
    EXPECT_EQ(Loop(), "");
    EXPECT_EQ(game->GetBoosterCount(BoosterType::WindFlow), 2);

    Press(BoosterType::WindFlow);
    ASSERT_TRUE(Armed());
    // Cleared after the second arming, so the events found below come from the shot alone.
    analytics.Clear();
    Shoot();
    EXPECT_TRUE(ButtonsShown());
    EXPECT_FALSE(hud->isBusterInUse);
    EXPECT_EQ(game->GetBoosterCount(BoosterType::WindFlow), 1);
    // Armed twice but shot once: the use counter follows the shot, not the arming.
    EXPECT_EQ(game->Analytics_WindFlow_UsedInGame, 1);
    const auto spends = Spends();
    ASSERT_EQ(spends.size(), 1u);
    EXPECT_EQ(Recorder::Text(spends[0], "ProductType"), "booster_3");
    EXPECT_EQ(Recorder::Int(spends[0], "ProductAmount"), 1);
    // The balance is the stock after the spend: 2 owned less 1 used gives 1.
    EXPECT_EQ(Recorder::Int(spends[0], "ProductBalance"), 1);
    const auto used = analytics.Find("DevToDev", "inAppPurchase");
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(Recorder::Text(used[0], "Currency"), "booster_3");
    EXPECT_EQ(Recorder::Int(used[0], "Amount"), 1);
    EXPECT_EQ(Recorder::Int(used[0], "Price"), 1);
    EXPECT_EQ(Recorder::Text(used[0], "Type"), "Default");
}

// Level 8 gives NorvanesBolt free: armed with none owned, nothing spent; the other buttons are as ever.
TEST_F(HudBoosters, TheLevelsFreeBoosterIsArmedWithNoneOwnedAndNeverSpent) {
    // Changing the number does not reload the field; it changes what the HUD takes as the player's
    // level, and UpdateBoosters brings the buttons in line with it.
    progress->BubblesLevel = NORVANES_BOLT_FREE_ON_LVL;
    hud->UpdateBoosters();
    // The endless mark belongs to the button. The player's stock stays at 0, as the check after
    // the shot confirms.
    EXPECT_EQ(Button(BoosterType::NorvanesBolt).count, UIBoosterElement::kEndless);
    EXPECT_EQ(Button(BoosterType::NorvanesBolt).countTextElement->text(), "8");
    Press(BoosterType::NorvanesBolt);
    ASSERT_TRUE(Armed());
    EXPECT_FALSE(hud->waitForHighlight.IsRunning()) << "the glow stays stopped";
    Shoot();
    EXPECT_EQ(game->GetBoosterCount(BoosterType::NorvanesBolt), 0);
    EXPECT_TRUE(Spends().empty());
    // A free use still raises the use counter, although no spend is reported.
    EXPECT_EQ(game->Analytics_NorvanesBolt_UsedInGame, 1);

    // The shot leaves the field busy, so the next press waits until it is ready again.
    ASSERT_TRUE(TestSupport::StepUntil([this] { return field->isFieldReady(); }, 600));
    // This booster is still locked at level 8, since it opens at 11, yet the offer appears because
    // Press raises the click itself.
    Press(BoosterType::DragonsBreath);
    UIBuyBoosterPopup* popup = OpenBuyPopup();
    ASSERT_TRUE(popup) << "none owned: the offer";
    EXPECT_EQ(popup->selectedBoosterType, BoosterType::DragonsBreath);
    EXPECT_EQ(popup->coast->text(), "150");
    EXPECT_EQ(popup->coins->text(), std::to_string(game->GetCoins()));
    EXPECT_EQ(Armed(), nullptr);
}

// The offer shows the coins as they were at its opening, the booster's picture and demonstration, and counts
// a coin pack bought from it for the level's kind; its close button takes the demonstration and goes on.
TEST_F(HudBoosters, TheBuyPopupShowsItsOfferAndItsCloseButtonGoesOn) {
    Press(BoosterType::WindFlow);
    UIBuyBoosterPopup* popup = OpenBuyPopup();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(field->isFieldReady()) << "the level is paused";
    const std::string coins = std::to_string(game->GetCoins());
    EXPECT_EQ(popup->coins->text(), coins);
    // The extra 50 coins make a live total differ from the one taken at opening, so a popup that
    // refreshed itself would fail the next check.
    game->AddRewardCoins(50, "test");
    Step(kFrame, 30);
    EXPECT_EQ(popup->coins->text(), coins) << "not updated while open";
    EXPECT_EQ(popup->title->text(), Language::Get("WindFlow", "UI"));
    EXPECT_EQ(popup->description->text(), Language::Get("WindFlow.desc", "UI"));
    EXPECT_EQ(popup->boosterImage->sprite(), "WindFlow");
    Engine::Transform& demonstration = popup->_boosterAnimParent->transform();
    ASSERT_EQ(demonstration.childCount(), 1);
    EXPECT_TRUE(demonstration.GetChild(0)->gameObject().name().starts_with("tutorial_WindFlow"));
    EXPECT_TRUE(popup->moveAnimation->isElementShown);
    EXPECT_EQ(core->IapController()->CurrentSourceTypeID, "bubble_main");

    popup->CloseWindowByButton();
    // One frame is enough for the demonstration to go and the level to resume; the window itself
    // gets 40 more frames before it must be hidden.
    Step(kFrame);
    EXPECT_EQ(demonstration.childCount(), 0);
    EXPECT_TRUE(field->isFieldReady());
    Step(kFrame, 40);
    EXPECT_EQ(OpenBuyPopup(), nullptr);
    EXPECT_EQ(game->GetBoosterCount(BoosterType::WindFlow), 0);
}

// The back key is a refusal: the HUD closes the offer and the level goes on.
TEST_F(HudBoosters, TheBackKeyRefusesTheOffer) {
    Press(BoosterType::WindFlow);
    UIBuyBoosterPopup* popup = OpenBuyPopup();
    ASSERT_TRUE(popup);
    Step(kFrame, 40);
    popup->TryCloseWindowByEscapeButton();
    Step(kFrame, 40);
    EXPECT_EQ(OpenBuyPopup(), nullptr);
    EXPECT_TRUE(field->isFieldReady());
    EXPECT_EQ(game->GetBoosterCount(BoosterType::WindFlow), 0);
}

TEST_F(HudBoosters, AnOwnedBoosterShotOnAnothersFreeLevelIsSpent) {
    // The free level belongs to one booster type. With DragonsBreath free here, a NorvanesBolt is
    // still taken from the stock and reported.
    progress->BubblesLevel = DRAGONS_BREATH_FREE_ON_LVL;
    game->AddBooster(BoosterType::NorvanesBolt, 1);
    Press(BoosterType::NorvanesBolt);
    ASSERT_TRUE(Armed());
    Shoot();
    EXPECT_EQ(game->GetBoosterCount(BoosterType::NorvanesBolt), 0);
    const auto spends = Spends();
    ASSERT_EQ(spends.size(), 1u);
    EXPECT_EQ(Recorder::Text(spends[0], "ProductType"), "booster_1");
}

// Cancelled while aiming, the booster stays for the shot, which spends it.
TEST_F(HudBoosters, ACancelWhileAimingLeavesTheBoosterForTheShot) {
    game->AddBooster(BoosterType::DragonsBreath, 1);
    Press(BoosterType::DragonsBreath);
    ASSERT_TRUE(Armed());
    gun->isAIMing = true;
    // During aiming the cancel stops the loop and clears isBusterInUse, but the booster and the
    // cancel button stay and the booster buttons remain hidden.
    hud->CancelUseBooster();
    EXPECT_EQ(Loop(), "");
    EXPECT_FALSE(hud->isBusterInUse);
    ASSERT_TRUE(Armed());
    EXPECT_TRUE(hud->cancelButton->activeSelf());
    EXPECT_FALSE(ButtonsShown());
    // Aiming is already on, so the shot is finished by hand. It spends the booster although
    // isBusterInUse is false by now, so the spend must not be made to depend on that flag.
    gun->AIM({0, 10});
    gun->BoosterInput();
    EXPECT_EQ(game->GetBoosterCount(BoosterType::DragonsBreath), 0);
    EXPECT_EQ(Spends().size(), 1u);
}

TEST_F(HudBoosters, APurchaseAddsThreeAndArmsNone) {
    const int coins = game->GetCoins();
    // The pack costs 300 coins; with fewer, BuyBooster would lead to the bank and the checks below
    // would say nothing about a purchase.
    ASSERT_GE(coins, 300);
    Press(BoosterType::NorvanesBolt);
    UIBuyBoosterPopup* popup = OpenBuyPopup();
    ASSERT_TRUE(popup);
    popup->BuyBooster();
    EXPECT_EQ(game->GetBoosterCount(BoosterType::NorvanesBolt), 3);
    EXPECT_EQ(game->GetCoins(), coins - 300);
    EXPECT_EQ(Armed(), nullptr);
    // The purchase itself refreshes the count on the button, as the test makes no call to
    // UpdateBoosters.
    EXPECT_EQ(Button(BoosterType::NorvanesBolt).countTextElement->text(), "3");
    EXPECT_TRUE(hud->waitForHighlight.IsRunning());
    Step(kFrame, 40);
    EXPECT_EQ(OpenBuyPopup(), nullptr);
}

// Short of coins: online the bank, whose close brings the offer back; offline the connection-lost popup.
TEST_F(HudBoosters, WithoutCoinsTheBankOrTheConnectionLostPopupOpens) {
    std::filesystem::create_directories(dataFolder->Path() / "content" / "v2-bundles");
    // The temporary stream is closed at the end of this statement, so the file is complete on disk
    // before the first probe asks for it.
    std::ofstream(dataFolder->Path() / "content" / "v2-bundles" / "probe.txt") << "ok";
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        // Emptied in each round, so the price is out of reach both times.
        game->ResetCurrency(SoftCurrencyType::Coins, "test", true);
        // Online, the probe finds the file written above on the test server; offline, it points at
        // a local port where no answer is expected.
        core->NetworkUtilities()->probeUrl =
            online ? server->BaseUrl() + "v2-bundles/probe.txt" : "http://127.0.0.1:1/";
        Press(BoosterType::WindFlow);
        UIBuyBoosterPopup* popup = OpenBuyPopup();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->coast->text(), "9999") << "no balance entry";
        popup->BuyBooster();
        // The connection probe takes time, so the test steps until one of the two popups shows
        // instead of checking straight after the click.
        ASSERT_TRUE(TestSupport::StepUntilBankOrConnectionLost(*hud));
        EXPECT_EQ(game->GetBoosterCount(BoosterType::WindFlow), 0);
        EXPECT_EQ(hud->bankPopup->IsWindowVisible(), online);
        if (online) {
            Step(kFrame, 40);
            EXPECT_EQ(OpenBuyPopup(), nullptr);
            // Closing the bank brings the offer back at once, without a frame in between. It then
            // has to be closed by its own button, or it would still be open when the offline round
            // begins.
            hud->bankPopup->CloseWindow();
            ASSERT_TRUE(OpenBuyPopup()) << "the offer comes back";
            OpenBuyPopup()->CloseWindowByButton();
        } else {
            auto* lost = hud->GetWindow<UIConnectionLostPopup>();
            EXPECT_EQ(lost->type, EnternetChekingType::Bank);
            // Unlike the bank, this popup does not bring the offer back: after the 40 frames below
            // none is open.
            lost->TryCloseWindowByEscapeButton();
        }
        Step(kFrame, 40);
        EXPECT_EQ(OpenBuyPopup(), nullptr);
    }
}

TEST_F(HudBoosters, TheButtonsGlowAfterFifteenQuietSecondsWhenUsable) {
    game->AddBooster(BoosterType::NorvanesBolt, 1);  // locked below level 8
    game->AddBooster(BoosterType::WindFlow, 1);      // no entry: never locked
    Press(BoosterType::WindFlow);                    // arming an owned booster restarts the timer
    hud->CancelUseBooster();
    // 28 steps of 0.5 s make 14 s, one short of the limit; the two steps further down reach
    // exactly 15 s. Half seconds add up without rounding in a float, which 1/60 would not.
    Step(0.5f, 28);
    for (const auto& button : hud->boosters) EXPECT_FALSE(button->highlight->activeSelf());
    Step(0.5f, 2);
    EXPECT_FALSE(Button(BoosterType::NorvanesBolt).highlight->activeSelf()) << "locked";
    EXPECT_FALSE(Button(BoosterType::DragonsBreath).highlight->activeSelf()) << "locked, none owned";
    EXPECT_TRUE(Button(BoosterType::WindFlow).highlight->activeSelf());
    EXPECT_FALSE(hud->waitForHighlight.IsRunning());
}

// A type outside the three buttons is refused before anything is removed.
TEST_F(HudBoosters, SpendingAnUnknownTypeRemovesNothing) {
    game->AddBooster(BoosterType::NorvanesPower, 2);
    // No button leads to this type, so it is set by hand and the spending step is called without a
    // shot. Two are owned so that a wrong removal would show.
    hud->currentType = BoosterType::NorvanesPower;
    hud->RemoveBoosterAfterShotIsCompleted();
    EXPECT_TRUE(log->Contains("[ERROR] Unknown booster type: <NorvanesPower> !"));
    EXPECT_EQ(game->GetBoosterCount(BoosterType::NorvanesPower), 2);
    EXPECT_TRUE(Spends().empty());
}

TEST_F(HudBoosters, ABoosterWithoutItsTemplateIsNotArmed) {
    game->AddBooster(BoosterType::WindFlow, 1);
    // The template goes after the level has started, so it is the press that meets the gap. The
    // HUD must then keep its buttons, and neither show the cancel button nor start the loop.
    Engine::Templates::Unregister("MechPrefabs/WindFlow");
    Press(BoosterType::WindFlow);
    EXPECT_EQ(Armed(), nullptr);
    EXPECT_TRUE(ButtonsShown());
    EXPECT_FALSE(hud->cancelButton->activeSelf());
    EXPECT_EQ(Loop(), "");
}

TEST_F(HudBoosters, AButtonShowsItsLockAndCount) {
    // Level 9 lies between the two unlock levels, 8 and 11, so one call to UpdateBoosters shows
    // both an open and a locked button.
    progress->BubblesLevel = 9;
    game->AddBooster(BoosterType::DragonsBreath, 4);
    hud->UpdateBoosters();
    const UIBoosterElement& bolt = Button(BoosterType::NorvanesBolt);  // unlocked at 8, none owned
    EXPECT_FALSE(bolt.isLocked);
    EXPECT_TRUE(bolt.boosterButton->activeSelf());
    // With an empty stock the plus takes the place of the counter, though the count text is still
    // written.
    EXPECT_TRUE(bolt.goPlus->activeSelf());
    EXPECT_FALSE(bolt.goCounter->activeSelf());
    EXPECT_EQ(bolt.countTextElement->text(), "0");
    const UIBoosterElement& breath = Button(BoosterType::DragonsBreath);  // locked below 11
    EXPECT_TRUE(breath.isLocked);
    EXPECT_FALSE(breath.boosterButton->activeSelf());
    // The lock hides the button but does not blank the stock: the 4 owned are still counted.
    EXPECT_EQ(breath.count, 4);
}

}  // namespace

namespace {

// Every booster counts its blasted cells for life; only a totem booster's blast earns the two achievements.
TEST_F(HudBoosters, BlastedCellsCountForLifeAndEarnTheTotemBoostersAchievements) {
    // One blast: the lifetime count before it and the ids of the achievements that must be waiting
    // after it.
    struct Case {
        const char* name;
        BoosterType type;
        int before;
        std::vector<int> waiting;
    };
    // Each blast takes 5 cells. 95 + 5 = 100 earns id 0 for the totem booster, so reaching the
    // limit exactly is enough, while the bolt gets nothing from the same sum. 80 + 5 = 85 falls
    // short, and 195 + 5 = 200 earns id 1 alone, because 100 was passed before the blast.
    const Case cases[] = {{"bolt past 100", BoosterType::NorvanesBolt, 95, {}},
                          {"power below 100", BoosterType::NorvanesPower, 80, {}},
                          {"power past 100", BoosterType::NorvanesPower, 95, {0}},
                          {"power past 200", BoosterType::NorvanesPower, 195, {1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(TestSupport::StepUntil([this] { return field->isFieldReady(); }, 600));
        progress->NQDestroyedBubblesCount = c.before;
        // Without this the id 0 earned in the third case would still be listed in the fourth.
        progress->CompletedAchievementsVisNotConnected.clear();
        // Made by the booster controller directly, since NorvanesPower has no HUD button; no stock
        // is needed.
        auto booster = field->BC->InitBooster(c.type);
        ASSERT_TRUE(booster);
        const BoosterTable table = booster->BlastTable(false);
        int held = 0;
        // The table holds offsets from the target cell (0, 5). The line needs no addition because
        // the target's is 0; a row offset of -2 gives row 3. Offsets that fall on empty cells are
        // not counted.
        for (const BoosterOffset& cell : table)
            held += field->GetItemByIds(cell.line, 5 + cell.row) != nullptr;
        ASSERT_EQ(held, 5);  // rows 3 to 7 of the level's one line
        // No shot is fired here, so the flight path is given by hand: from the gun to the target
        // cell.
        gun->ShootPositions = {gun->transform().position(), Engine::Vector3(field->GetWorldPos(0, 5))};
        booster->Activate(0, 5);
        ASSERT_TRUE(TestSupport::StepUntil([this] { return !field->isBoosterActive; }, 600));
        EXPECT_EQ(progress->NQDestroyedBubblesCount, c.before + held);
        std::vector<int> waiting;
        for (const AchievementData& entry : progress->CompletedAchievementsVisNotConnected)
            waiting.push_back(entry.id);
        EXPECT_EQ(waiting, c.waiting);
        // The ready check at the top of the loop waits for this restart to finish.
        scene.session->RetrySession();  // the line back for the next case
    }
}

}  // namespace

namespace {

// A guided tutorial's end presses the button of its level's free booster; elsewhere it presses nothing.
TEST_F(HudBoosters, ATutorialsEndArmsTheFreeBoosterOfItsLevel) {
    // Level 5 has no free booster, so this call must leave the gun unarmed.
    hud->AddBoosterToTutorial();
    EXPECT_EQ(Armed(), nullptr);
    progress->BubblesLevel = WIND_FLOW_FREE_ON_LVL;
    hud->AddBoosterToTutorial();
    // Held so that its destruction can be seen after the next booster replaces it.
    const std::shared_ptr<BoosterBase> windFlow = Armed();
    ASSERT_TRUE(windFlow);
    EXPECT_EQ(windFlow->UISpriteName(), "WindFlow");

    // Another armed booster takes its place, and the one it replaces goes.
    game->AddBooster(BoosterType::NorvanesBolt, 1);
    // The row is hidden while a booster is armed, but the raised click still arrives, which
    // exercises the replacement: the old booster is destroyed and the loop changes to the new
    // one's.
    Press(BoosterType::NorvanesBolt);
    ASSERT_TRUE(Armed());
    EXPECT_EQ(Armed()->UISpriteName(), "NorvanesBolt");
    EXPECT_TRUE(windFlow->isDestroyed);
    EXPECT_EQ(Loop(), "LightningBlast");
}

// With Core the totem takes part from the player's fourth main level on, on levels that give it a capacity.
TEST_F(HudBoosters, TheTotemTakesPartFromTheFourthMainLevelOn) {
    TotemLogic& totem = *hud->totem;
    EXPECT_FALSE(totem.isInited) << "the level file gives no capacity";
    EXPECT_FALSE(totem.gameObject().activeSelf());
    // The levels on either side of the limit.
    for (const int level : {3, 4}) {
        SCOPED_TRACE(level);
        progress->BubblesLevel = level;
        // The capacity of 20 is passed in by hand because the level file has none.
        totem.Init(*gun, *field->BC, 20);
        EXPECT_EQ(totem.isInited, level >= 4);
        EXPECT_EQ(totem.gameObject().activeSelf(), level >= 4);
        // 10 of 20 gives 0.5 on level 4. On level 3 the totem was not initialised, so the call
        // leaves its progress at 0.
        totem.SetSlider(10);
        EXPECT_FLOAT_EQ(totem.Progress(), level >= 4 ? 0.5f : 0);
    }
}

}  // namespace
