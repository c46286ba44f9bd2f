/*
 * Runs the booster-unlocked popup on the island from opening to removal. A test sets the popup's
 * type and calls OpenWindow, which grants the boosters, reports them and fills in the picture and
 * text. ClickOnGetButton then lifts the island's play button into the popup, flies the icons to
 * it, puts the button back and removes the popup. The grant belongs to the opening, so the balance
 * must not move again during the flight. A type with no reward takes the same calls but grants
 * nothing and still closes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "bubble/level/UIBoosterUnlockedPopup.h"
#include "core/GameController.h"
#include "core/helpers/GameObjectExtensions.h"
#include "core/localization/Language.h"
#include "core/player_data/ProgressData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/SocialServices.h"
#include "support/AnalyticsRecorder.h"
#include "support/Flights.h"
#include "support/IslandFixture.h"
#include "ui/UIGameController.h"

namespace {

using Recorder = TestSupport::AnalyticsRecorder;

// The waits below are counted in these steps: 300 of them allow ten seconds and 120 allow four.
constexpr float kStep = 1.0f / 30;

// The booster-unlocked popup on the island.
class BoosterUnlockedPopupTest : public IslandFixture {
protected:
    void SetUp() override {
        IslandFixture::SetUp();
        // Opened before the island is reached, so that events sent on the way there find the
        // channel ready.
        analytics.OpenChannel();
        // An ASSERT inside ReachIsland leaves just that helper, so the wrapper is what stops SetUp
        // when the island was not reached.
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        island = UIGameController::Instance();
        ASSERT_NE(island, nullptr);
        popup = island->GetWindow<UIBoosterUnlockedPopup>();
        ASSERT_NE(popup, nullptr);
    }
    // An unlocked achievement may sit in the list that waits for a connection or in the completed
    // one, depending on the state of the social service. Either counts, so the test does not
    // depend on being online.
    bool Waiting(SocialServices::AchievementIds id) const {
        const int number = static_cast<int>(id);
        const auto& waiting = progress->CompletedAchievementsVisNotConnected;
        const auto& done = progress->CompletedAchievements;
        const auto has = [number](const AchievementData& entry) { return entry.id == number; };
        return std::any_of(waiting.begin(), waiting.end(), has) || std::any_of(done.begin(), done.end(), has);
    }

    UIGameController* island = nullptr;
    UIBoosterUnlockedPopup* popup = nullptr;
    Recorder analytics;
};

// The three are given as the popup opens: closed before the get button, the player still owns them.
TEST_F(BoosterUnlockedPopupTest, GivesThreeAsItOpensAndFliesThemToThePlayButtonOnce) {
    GameController* game = core->GameController();
    const int before = game->GetBoosterCount(BoosterType::DragonsBreath);
    // OpenWindow picks the reward, text and picture by type, so type has to be set first.
    popup->type = BoosterType::DragonsBreath;
    popup->OpenWindow();
    EXPECT_EQ(game->GetBoosterCount(BoosterType::DragonsBreath), before + 3);
    EXPECT_EQ(popup->desc->text(), Language::Get("DragonsBreath", "UI"));
    EXPECT_EQ(popup->boosterImage->sprite(), "DragonsBreath");
    const auto accrued = analytics.Find("DevToDev", "currencyAccrual");
    ASSERT_EQ(accrued.size(), 1u);
    EXPECT_EQ(Recorder::Int(accrued[0], "Amount"), 3);
    const auto moved = analytics.Find("BackOffice", "EventsProductMovement");
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(Recorder::Text(moved[0], "Action"), "rewarded");
    EXPECT_EQ(Recorder::Text(moved[0], "ProductType"), "booster_2");
    EXPECT_EQ(Recorder::Int(moved[0], "ProductAmount"), 3);
    EXPECT_EQ(Recorder::Int(moved[0], "ProductBalance"), before + 3);
    EXPECT_TRUE(Waiting(SocialServices::AchievementIds::UnlockBooster2));
    EXPECT_TRUE(log->ContainsSubstring("stepId = booster_2_avaliable_start"));

    Engine::GameObject* play = island->PlayButton.Get();
    ASSERT_NE(play, nullptr);
    Engine::Transform* parent = play->transform().parent();
    // The Ref turns false once the popup is destroyed, which lets the test wait for the end
    // without touching a dead object through popup.
    const Engine::Ref<UIBoosterUnlockedPopup> kept(popup);
    // The second click must not begin another flight: the tween count below stays at three, not
    // six.
    popup->ClickOnGetButton();
    popup->ClickOnGetButton();
    TestSupport::Step(kStep, 3);
    EXPECT_EQ(play->transform().parent(), &popup->_parentForRewardTarget->transform())
        << "lifted for the flight";
    EXPECT_FALSE(play->GetComponent<Engine::UI::Button>()->interactable());
    TestSupport::Step(kStep, 20);
    EXPECT_EQ(popup->_startedTweens.size(), 3u) << "one flight of three icons";
    ASSERT_TRUE(TestSupport::StepUntil([&] { return !kept; }, 300, kStep));
    EXPECT_EQ(play->transform().parent(), parent);
    EXPECT_TRUE(play->GetComponent<Engine::UI::Button>()->interactable());
    EXPECT_TRUE(log->ContainsSubstring("stepId = booster_2_avaliable_finish"));
    EXPECT_EQ(game->GetBoosterCount(BoosterType::DragonsBreath), before + 3) << "the flight only shows them";
}

// The popup's icons are drawn flying from its booster picture to the play button's point, which stays where
// it is drawn while it sits over the popup.
TEST_F(BoosterUnlockedPopupTest, TheIconsAreDrawnFlyingFromThePictureToThePlayButton) {
    popup->type = BoosterType::DragonsBreath;
    popup->OpenWindow();
    // One second passes before the screen points are measured, so that they are not taken on the
    // window's first frame.
    TestSupport::Step(kStep, 30);
    Engine::GameObject* play = island->PlayButton.Get();
    ASSERT_NE(play, nullptr);
    // The three points are taken before the click, because the click moves the play button under
    // another parent. Comparing with home afterwards shows that the change of parent did not shift
    // it on screen.
    const Engine::Vector2 home = GameObjectExtensions::ScreenPoint(*play);
    const Engine::Vector2 from = GameObjectExtensions::ScreenPoint(popup->boosterImage->gameObject());
    const Engine::Vector2 to = GameObjectExtensions::ScreenPoint(*island->PlayButtonAnimationPoint);
    const Engine::Ref<UIBoosterUnlockedPopup> kept(popup);
    popup->ClickOnGetButton();
    Engine::GameObject* icon = nullptr;
    // The predicate also stores the icon it finds. Steps of 1/120 s catch the icon close to the
    // start of its flight, so the trace covers nearly the whole path; the search gives up after
    // half a second.
    ASSERT_TRUE(TestSupport::StepUntil(
        [&] { return (icon = TestSupport::ChildNamed(popup->transform(), popup->_boostersPrefabs[1])); }, 60,
        1.0f / 120));
    EXPECT_LT(Engine::Vector2::Distance(GameObjectExtensions::ScreenPoint(*play), home), 0.5f);
    TestSupport::ExpectFlight(TestSupport::TraceFlight(*icon), from, to);
    ASSERT_TRUE(TestSupport::StepUntil([&] { return !kept; }, 300, kStep));
    EXPECT_LT(Engine::Vector2::Distance(GameObjectExtensions::ScreenPoint(*play), home), 0.5f);
}
// With no reward there is nothing to fly, yet the get button must still close the popup, or the
// player would be stuck behind it.
TEST_F(BoosterUnlockedPopupTest, ATypeOutsideTheThreeIsLoggedGrantsNothingAndItsGetButtonCloses) {
    GameController* game = core->GameController();
    const int before = game->GetBoosterCount(BoosterType::NorvanesPower);
    popup->type = BoosterType::NorvanesPower;
    popup->OpenWindow();
    EXPECT_TRUE(log->Contains("[ERROR] Unknown booster type: <NorvanesPower> !"));
    EXPECT_EQ(game->GetBoosterCount(BoosterType::NorvanesPower), before);
    EXPECT_TRUE(analytics.Find("BackOffice", "EventsProductMovement").empty());
    const Engine::Ref<UIBoosterUnlockedPopup> kept(popup);
    popup->ClickOnGetButton();
    ASSERT_TRUE(TestSupport::StepUntil([&] { return !kept; }, 120, kStep));
}

}  // namespace
