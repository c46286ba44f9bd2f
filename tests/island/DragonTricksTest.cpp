/*
 * Drives the dragon tricks popup on a running island and checks which tricks are locked, how a tap
 * plays one, how the row of slots scrolls, what closing undoes and which analytics events go out.
 * Most tests begin with Open, which puts a dragon in the scene, sets the unlock counter and clicks
 * the dragon, then keeps the popup, its carousel and the resting scroll position in the fixture.
 * Results are read from the animator's flags, the content's position and the recorded events.
 * MoveToElement takes trick numbers from 1, while Tap and the frame list count from 0.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/localization/Language.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "island/BaseCharacter.h"
#include "island/CameraController.h"
#include "island/CharacterAnimatorController.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "island/MainCharacterAI.h"
#include "island/UIDragonTricksFrame.h"
#include "island/UIDragonTricksPopup.h"
#include "island/UILayoutGroupElements.h"
#include "island/UIUnlockText.h"
#include "story/FeatureNodes.h"
#include "support/AnalyticsRecorder.h"
#include "support/FixtureCharacters.h"
#include "support/IslandFixture.h"
#include "tutorial/FUESystem.h"

namespace {

// A dragon whose animator knows "lookCamera" and the six tricks' flags.
std::string DragonTemplate() {
    std::string parameters = R"({"name": "lookCamera", "type": "Bool"}, {"name": "idle", "type": "Bool"},
                                {"name": "walk", "type": "Bool"})";
    // The flag for frame index i is number i + 1, so index 2 plays dragon_tricks_03. The literal 0
    // in front works only for single digits.
    for (int i = 1; i <= 6; ++i)
        parameters += R"(, {"name": "dragon_tricks_0)" + std::to_string(i) + R"(", "type": "Bool"})";
    std::string text = TestSupport::CharacterTemplate("Dragon");
    const std::string fixture = TestSupport::kFixtureController;
    // The shared template holds the fixture controller as text, and swapping that text gives the
    // dragon its own parameters. If the template no longer contained it word for word, find would
    // return npos and replace would throw std::out_of_range.
    text.replace(
        text.find(fixture), fixture.size(),
        R"({"name": "Dragon", "parameters": [)" + parameters +
            R"(], "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle", "loop": true}]}]})");
    return text;
}

// The island with a dragon, its tricks unlocked, and the popup opened as a tap on the dragon opens it.
class DragonTricksTest : public IslandFixture {
protected:
    // Call it inside ASSERT_NO_FATAL_FAILURE: a failed ASSERT returns from Open alone, and the
    // test would go on with a null popup or carousel. The counter is written before the click
    // because the frames take their locks from it on opening.
    void Open(int unlocked) {
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        analytics.OpenChannel();
        progress->isDragonTricksUnlock = true;
        progress->DragonTrainingUnlockTricksCount = unlocked;
        Locations::Instance()->LC->CreateCharacterInScene("Dragon", {0, 0, 0}, {}, true, "idle");
        dragon = Locations::Instance()->LC->GetCharacterByName("Dragon");
        ASSERT_TRUE(dragon);
        TestSupport::Step(1.0f / 60, 3);
        dragon->CharacterAI->OnCharacterClick("lookCamera");
        popup = hud->GetWindow<UIDragonTricksPopup>();
        ASSERT_TRUE(popup);
        ASSERT_EQ(popup->dragonTricksFrames.size(), 6u);
        // Half a second of steps lets the popup settle first, so that start holds the resting
        // position the scroll checks compare against.
        TestSupport::Step(0.05f, 10);
        carousel = popup->layoutGroupElements.Get();
        start = ContentX();
    }
    float ContentX() const { return carousel->WorldX(*carousel->_contentParrent); }
    // How far the content travels for one slot, in the units of ContentX. Scrolled to trick 4, for
    // example, the content stands at start - 2 * Step().
    float Step() const { return carousel->CanvasWidth() / 5.908f; }
    bool Flag(const std::string& name) const { return dragon->AnimController->Animator()->GetBool(name); }
    // Tests compare this whole list, so an extra or missing event since the last Clear fails them
    // as much as a wrong id.
    std::vector<int> Actions() const {
        std::vector<int> actions;
        for (const auto& event : analytics.Find("BackOffice", "TricksDragon"))
            actions.push_back(TestSupport::AnalyticsRecorder::Int(event, "TricksDragonActionId"));
        return actions;
    }
    // Presses the button on the frame's Picture child directly, without going through the pointer,
    // so nothing lying over the picture can catch the tap.
    void Tap(int frame) {
        popup->dragonTricksFrames[static_cast<std::size_t>(frame)]
            ->gameObject()
            .transform()
            .Find("Picture")
            ->gameObject()
            .GetComponent<Engine::UI::Button>()
            ->Press();
    }

    // Members are built before SetUp runs, so the dragon's template is in place by the time the
    // island is reached.
    TestSupport::ServedCharacters served{{{"Dragon", DragonTemplate()}}, true};
    TestSupport::AnalyticsRecorder analytics;
    Engine::Ref<BaseCharacter> dragon;
    // Turns empty once the popup is destroyed, which the tests wait for with !popup.
    Engine::Ref<UIDragonTricksPopup> popup;
    // A raw pointer into the current popup. Closing destroys that popup, so this must be fetched
    // again after a reopening.
    UILayoutGroupElements* carousel = nullptr;
    float start = 0;
};

// A frame is locked when its index is not below the counter. At 3, frames 0 to 2 are open and 3 to
// 5 locked; 9 goes past the six frames and locks none.
TEST_F(DragonTricksTest, EachOpeningLocksTheTricksBeyondTheCounter) {
    ASSERT_NO_FATAL_FAILURE(Open(0));
    for (const int unlocked : {0, 3, 6, 9}) {
        SCOPED_TRACE(unlocked);
        // The first round uses the popup from Open. Later rounds wait until the old popup is gone
        // before clicking again, so the checks do not read the one that is closing.
        if (unlocked > 0) {
            popup->CloseWindow();
            ASSERT_TRUE(TestSupport::StepUntil([this] { return !popup; }, 100)) << "destroyed once closed";
            progress->DragonTrainingUnlockTricksCount = unlocked;
            dragon->CharacterAI->OnCharacterClick("lookCamera");
            popup = hud->GetWindow<UIDragonTricksPopup>();
            ASSERT_TRUE(popup);
            TestSupport::Step(0.05f, 10);
            carousel = popup->layoutGroupElements.Get();
        }
        EXPECT_EQ(popup->CurrentState, UIBaseWindow::WindowState::Open);
        for (std::size_t i = 0; i < 6; ++i) {
            const UIDragonTricksFrame& frame = *popup->dragonTricksFrames[i];
            const bool locked = static_cast<int>(i) >= unlocked;
            EXPECT_EQ(frame.Id(), static_cast<int>(i));
            EXPECT_EQ(frame.lockGO->activeSelf(), locked) << i;
            EXPECT_EQ(frame.icon->sprite(),
                      locked ? "" : "UI/DragonTricks/dragon_tricks_0" + std::to_string(i + 1))
                << i;
            // The first three slots show; the others are faded and take no taps.
            const bool inside = i < 3;
            const Engine::GameObject& picture = frame.transform().Find("Picture")->gameObject();
            EXPECT_EQ(picture.GetComponent<Engine::UI::Button>()->interactable(), inside) << i;
            // Outside the shown slots an open picture is half faded, while a locked one vanishes
            // and leaves its lock at 0.5. For frame 4 a counter of 3 gives picture 0 and lock 0.5;
            // a counter of 6 gives picture 0.5.
            EXPECT_FLOAT_EQ(picture.GetComponent<Engine::UI::Graphic>()->color().a, inside   ? 1
                                                                                    : locked ? 0
                                                                                             : 0.5f)
                << i;
            if (locked) {
                EXPECT_FLOAT_EQ(frame.lockGO->GetComponent<Engine::UI::Graphic>()->color().a,
                                inside ? 1 : 0.5f)
                    << i;
            }
        }
    }
}

TEST_F(DragonTricksTest, ATrickRunsForItsTimeAndASecondTapMeanwhileOnlyHidesTheArrow) {
    ASSERT_NO_FATAL_FAILURE(Open(6));
    popup->MoveToElement(2);
    EXPECT_TRUE(popup->Arrow->activeSelf());
    analytics.Clear();
    Tap(2);
    EXPECT_FALSE(popup->Arrow->activeSelf());
    EXPECT_TRUE(popup->IsOtherAnimationNow);
    EXPECT_TRUE(Flag("dragon_tricks_03"));
    EXPECT_FALSE(Flag("lookCamera"));
    EXPECT_EQ(Actions(), std::vector<int>{2});
    const auto quests = analytics.Find("BackOffice", "EventQuest");
    ASSERT_EQ(quests.size(), 1u);
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Text(quests[0], "TaskActionId"), "WatchDragonTrick");
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Text(quests[0], "TaskId"), "dragon_tricks_03");
    EXPECT_EQ(TestSupport::AnalyticsRecorder::Text(quests[0], "TaskType"), "event");

    // Brings the arrow back so that the second tap has something to hide; the cleared recorder
    // then shows that this tap sends nothing.
    popup->MoveToElement(2);
    analytics.Clear();
    Tap(0);
    EXPECT_FALSE(popup->Arrow->activeSelf()) << "the arrow goes";
    EXPECT_FALSE(Flag("dragon_tricks_01")) << "but the trick does not start";
    EXPECT_TRUE(analytics.Events().empty());

    // 61 steps of 0.1 s end just short of the trick's length, and two more reach 6.3 s, just past
    // it. The margin on both sides keeps float rounding from deciding the result.
    TestSupport::Step(0.1f, 61);
    EXPECT_TRUE(popup->IsOtherAnimationNow) << "6.1 s of the 6.2 s trick";
    TestSupport::Step(0.1f, 2);
    EXPECT_FALSE(popup->IsOtherAnimationNow);
    EXPECT_TRUE(Flag("lookCamera")) << "the popup is open";
    EXPECT_TRUE(Flag("dragon_tricks_03")) << "the trick's flag stays";
}

TEST_F(DragonTricksTest, AFramesTapDoesNotTestTheUnlockTheLockFrameTakesItsTaps) {
    ASSERT_NO_FATAL_FAILURE(Open(0));
    const Engine::GameObject& lock = *popup->dragonTricksFrames[0]->lockGO;
    EXPECT_TRUE(lock.activeSelf());
    EXPECT_GT(lock.transform().GetSiblingIndex(),
              lock.transform().parent()->Find("Picture")->GetSiblingIndex())
        << "drawn over the picture";
    // Calls the frame itself, past the lock, and the trick starts though the counter is 0. The
    // frame does not compare its index with the counter, so the lock has to stay above the picture
    // to hold a tap back.
    popup->dragonTricksFrames[0]->OnClick();
    EXPECT_TRUE(Flag("dragon_tricks_01"));
}

TEST_F(DragonTricksTest, PointingAtATrickShowsTheArrowAndScrollsToIt) {
    ASSERT_NO_FATAL_FAILURE(Open(6));
    // With a step of zero, the offset expected for trick 4 would equal start and prove nothing.
    ASSERT_GT(Step(), 0);
    // Trick 1 leaves the arrow hidden, trick 6 shows it at x 260 with the content at rest, and
    // trick 4 scrolls two slots to stand in the middle under an arrow at x 0. No frame is stepped
    // in between, so the scroll must take effect within the call.
    popup->MoveToElement(1);
    EXPECT_FALSE(popup->Arrow->activeSelf());
    EXPECT_FLOAT_EQ(ContentX(), start);
    popup->MoveToElement(6);
    EXPECT_TRUE(popup->Arrow->activeSelf());
    EXPECT_FLOAT_EQ(popup->Arrow->transform().localPosition().x, 260);
    EXPECT_FLOAT_EQ(ContentX(), start);
    popup->MoveToElement(4);
    EXPECT_FLOAT_EQ(popup->Arrow->transform().localPosition().x, 0);
    EXPECT_NEAR(ContentX(), start - 2 * Step(), 0.01f);
    // Slots 3 to 5 now show.
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(carousel->layoutSlots[i]
                      ->transform()
                      .Find("Picture")
                      ->gameObject()
                      .GetComponent<Engine::UI::Button>()
                      ->interactable(),
                  i >= 2 && i < 5)
            << i;
}

TEST_F(DragonTricksTest, ArrowsAtAnEndDoNotMoveButStillSendTheirAction) {
    ASSERT_NO_FATAL_FAILURE(Open(6));
    analytics.Clear();
    // Shows the arrow without scrolling, so the left click can be seen to hide it at the start of
    // the row.
    popup->MoveToElement(2);
    carousel->ClickOnLeftArrow();
    EXPECT_FALSE(popup->Arrow->activeSelf());
    EXPECT_FLOAT_EQ(ContentX(), start) << "already at the first tricks";
    // Six slots with three shown leave 6 - 3 = 3 steps of travel, so the fourth click moves
    // nothing. It still sends id 4, after the single 3 from the left arrow.
    for (int i = 0; i < 4; ++i) carousel->ClickOnRightArrow();
    EXPECT_NEAR(ContentX(), start - 3 * Step(), 0.01f) << "three steps at most";
    EXPECT_EQ(Actions(), (std::vector<int>{3, 4, 4, 4, 4}));
}

TEST_F(DragonTricksTest, ClosingGoesBackToTheStartResumesTheDragonAndSendsItsAction) {
    ASSERT_NO_FATAL_FAILURE(Open(6));
    // Set by hand to the value the training node leaves, so that closing can be seen to clear it.
    dragon->CharacterAI->ignoreQuestUnpause = true;
    EXPECT_TRUE(dragon->CharacterAI->IsPaused());
    // Closing happens with a trick running and the row at its far end. While the popup is open, a
    // trick's end sets lookCamera again; here it must not.
    Tap(0);
    popup->MoveToElement(5);
    EXPECT_NEAR(ContentX(), start - 3 * Step(), 0.01f);
    analytics.Clear();
    popup->CloseWindow();
    EXPECT_FALSE(popup->Arrow->activeSelf());
    EXPECT_NEAR(ContentX(), start, 0.01f);
    EXPECT_FALSE(dragon->CharacterAI->IsPaused());
    EXPECT_FALSE(dragon->CharacterAI->ignoreQuestUnpause);
    EXPECT_FALSE(Flag("lookCamera"));
    EXPECT_EQ(Actions(), std::vector<int>{5});
    ASSERT_TRUE(TestSupport::StepUntil([this] { return !popup; }, 100)) << "destroyed once closed";
    TestSupport::Step(0.1f, 30);
    EXPECT_FALSE(Flag("lookCamera")) << "the trick ends after the popup has gone";
}

TEST_F(DragonTricksTest, TheUnlockTextTellsTheLevel) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    Engine::GameObject* object = Engine::GameObject::Create("Unlock");
    auto* unlock = object->AddComponent<UIUnlockText>();
    unlock->UnlockText = object->AddComponent<Engine::UI::Text>();
    unlock->UnlockDragonTricksText(12);
    // This comparison alone would also pass if the localized text had no placeholder, so the
    // number itself is searched for as well.
    EXPECT_EQ(unlock->UnlockText->text(),
              Engine::Text::Format(Language::Get("DragonTricks.UnlockText", "UI"), 12));
    EXPECT_NE(unlock->UnlockText->text().find("12"), std::string::npos);
}

// The training node counts one more trick: the first starts "tutorial_10" and opens nothing, the second
// turns the dragon to the camera and opens the tricks popup pointing at trick 2; both report the tricks as
// available and keep the dragon paused past the cut-scene.
TEST_F(DragonTricksTest, TheTrainingNodeStartsTheFirstTricksTutorialThenShowsTheNewTrick) {
    // Open is not used, because it would set the unlock flag and the counter that the nodes are
    // expected to set.
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    analytics.OpenChannel();
    Locations::Instance()->LC->CreateCharacterInScene("Dragon", {0, 0, 0}, {}, true, "idle");
    dragon = Locations::Instance()->LC->GetCharacterByName("Dragon");
    ASSERT_TRUE(dragon);
    TestSupport::Step(1.0f / 60, 3);
    // Tutorials may have been requested before this point, so the checks count from this size.
    const std::size_t requested = FUE::FUESystem::RequestedTutorials().size();
    popup = hud->GetWindow<UIDragonTricksPopup>();

    auto first = std::make_shared<Assets::Scripts::Cutscene::DragonTrainingWindowNode>();
    first->Start();
    EXPECT_TRUE(first->IsCompleted());
    EXPECT_TRUE(progress->isDragonTricksUnlock);
    EXPECT_EQ(progress->DragonTrainingUnlockTricksCount, 1);
    ASSERT_EQ(FUE::FUESystem::RequestedTutorials().size(), requested + 1);
    EXPECT_EQ(FUE::FUESystem::RequestedTutorials().back(), "tutorial_10");
    EXPECT_FALSE(popup->IsWindowVisible());
    EXPECT_TRUE(dragon->CharacterAI->ignoreQuestUnpause);

    auto second = std::make_shared<Assets::Scripts::Cutscene::DragonTrainingWindowNode>();
    second->Start();
    EXPECT_TRUE(second->IsCompleted());
    EXPECT_EQ(progress->DragonTrainingUnlockTricksCount, 2);
    EXPECT_EQ(FUE::FUESystem::RequestedTutorials().size(), requested + 1);
    TestSupport::Step(0.05f, 10);
    EXPECT_TRUE(popup->IsWindowCompletelyOpen());
    EXPECT_TRUE(popup->Arrow->activeSelf());
    EXPECT_TRUE(Flag("lookCamera"));
    EXPECT_TRUE(dragon->CharacterAI->IsPaused());
    // One event with id 1 for each node; the popup opened by the second adds none.
    EXPECT_EQ(Actions(), (std::vector<int>{1, 1}));
}

}  // namespace
