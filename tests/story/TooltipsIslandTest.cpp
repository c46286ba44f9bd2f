/*
 * Drives the island prompts through to their windows on the HUD. A test sets the progress fields
 * that make a prompt ready, then shows it through the controller's walk or by calling Show on a
 * prompt built in the test, and steps frames until its window is completely open. The last test
 * skips the prompts and opens the popups directly to check their texts and buttons. Progress, log
 * and HUD are shared through the fixture, so a test that reads the log clears it just before the
 * walk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/GameController.h"
#include "core/SceneNames.h"
#include "core/localization/Language.h"
#include "core/settings/BuiltInSettings.h"
#include "economy/UICoinsRewardPopup.h"
#include "economy/UIThanksForUpdatePopup.h"
#include "engine/ui/Text.h"
#include "journal/UIQuestJournalWindow.h"
#include "journal/UISendingDrakkarsPopup.h"
#include "online/UISocialPopups.h"
#include "shell/IslandChecks.h"
#include "shell/SceneLoader.h"
#include "story/TooltipsController.h"
#include "support/IslandFixture.h"
#include "support/Windows.h"

namespace {

using namespace Tooltips;

// The packed game on the island, with the shipped prompt list.
class TooltipsIslandTest : public IslandFixture {
protected:
    void SetUp() override {
        IslandFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        controller = core->TooltipsController();
        // Poses as a return from a level; the sending prompts are not ready when the last scene
        // was another one.
        core->SceneLoader()->LastSceneName = SceneNames::kLevel;
    }
    template <class T>
    bool Opens() {
        // The window is looked up anew at each check, so one that does not exist yet counts as not
        // open instead of being dereferenced.
        return TestSupport::StepUntil([this] {
            auto* window = hud->GetWindow<T>();
            return window && window->IsWindowCompletelyOpen();
        });
    }
    // Closes the popup with its "Close" button and lets it go.
    template <class T>
    void CloseByButton() {
        // The window must exist by now, since it is dereferenced unchecked; call this after Opens
        // has succeeded.
        ASSERT_TRUE(TestSupport::Press(hud->GetWindow<T>()->gameObject(), "Close"));
        // After the half second and one more step the closed popup is gone, so a following Opens
        // cannot be satisfied by the old window.
        TestSupport::Step(0.5f);
        TestSupport::Step();
    }

    TooltipsController* controller = nullptr;
};

TEST_F(TooltipsIslandTest, AfterTheFirstLevelTheJournalOpens) {
    progress->BubblesLevel = 2;
    log->Clear();
    controller->ShowTooltip();
    EXPECT_TRUE(log->Contains("ShowTooltip"));
    EXPECT_TRUE(log->Contains("TooltipOpenQuests"));
    EXPECT_TRUE(Opens<UIQuestJournalWindow>());
    EXPECT_EQ(progress->LastAppVersion, BuiltInSettings::GetGeneralSettings().version);
}

TEST_F(TooltipsIslandTest, ThanksAfterAnUpdateThenTheCoinsRewardRecordsTheVersion) {
    // A non-empty older version makes the thanks prompt due. An empty one would only be replaced
    // by the running version, as on a first start.
    progress->LastAppVersion = "0.0.1";
    TooltipThanksForUpdatePopup* thanks = controller->GetTooltip<TooltipThanksForUpdatePopup>();
    ASSERT_NE(thanks, nullptr);
    ASSERT_TRUE(thanks->IsReady());
    controller->ShowTooltip();
    ASSERT_TRUE(Opens<UIThanksForUpdatePopup>());
    ASSERT_TRUE(TestSupport::Press(hud->GetWindow<UIThanksForUpdatePopup>()->gameObject(), "Get"));
    TestSupport::Step(0.5f);
    TestSupport::Step();
    ASSERT_TRUE(Opens<UICoinsRewardPopup>());
    auto* reward = hud->GetWindow<UICoinsRewardPopup>();
    EXPECT_EQ(reward->SourceId(), "update");
    // Pressing "Get" does not record the version yet. It is written when the reward closes, and
    // until then the prompt stays due.
    EXPECT_TRUE(thanks->IsReady()) << "until the reward closes";
    reward->CloseWindow();
    EXPECT_EQ(progress->LastAppVersion, BuiltInSettings::GetGeneralSettings().version);
    EXPECT_FALSE(thanks->IsReady());
}

TEST_F(TooltipsIslandTest, TheSendingPromptsShareTwoShowings) {
    progress->IsSendingDrakkarsUnlock = true;
    progress->DrakkarPacks_Data = {DrakkarPack_Data{}};
    // At level 176 both prompts are ready: the primary one holds from 30 upwards, the other only
    // at certain levels.
    progress->BubblesLevel = 176;
    TooltipPrimarySendingDrakkars primary;
    primary.levelInfo.bubblesLevel = 30;
    primary.comparerType = LevelCondition::ComparerType::GreaterEqual;
    TooltipSendingDrakkars sending;
    ASSERT_TRUE(primary.IsReady());
    primary.Show();
    EXPECT_TRUE(Opens<UISendingDrakkarsPopup>());
    CloseByButton<UISendingDrakkarsPopup>();
    ASSERT_TRUE(sending.IsReady());
    sending.Show();
    EXPECT_TRUE(Opens<UISendingDrakkarsPopup>());
    // Both prompts raise the same counter, so one showing of each reaches the limit of 2 and
    // neither is ready again.
    EXPECT_EQ(progress->SendingDrakkarsShowCount, 2);
    EXPECT_FALSE(sending.IsReady());
    EXPECT_FALSE(primary.IsReady());
}

TEST_F(TooltipsIslandTest, APromptWithoutItsWindowShowsNothingAndEndsTheWalk) {
    // Taken by reference, so the erase below changes the HUD's own database and not a copy.
    auto& popups = UIMainController::Instance()->popupsDatabase->popups;
    std::erase_if(popups, [](const auto& entry) { return entry.windowClass == typeid(UIFollowUsPopup); });
    progress->EverLoginToFacebook = true;  // past the sign-in prompt
    progress->BubblesLevel = 8;
    log->Clear();
    controller->ShowTooltip();
    EXPECT_TRUE(log->Contains("TooltipFollowUs"));
    EXPECT_TRUE(log->ContainsSubstring("no template of"));
    TestSupport::Step(0.5f);
    // The walk does not fall through to a later entry when the chosen window cannot be made, so
    // nothing is open even after half a second.
    EXPECT_EQ(hud->GetOpenedWindowsCount(), 0);
}

TEST_F(TooltipsIslandTest, ThePromptsPopupsShowTheirTextsAndClose) {
    struct Case {
        // A plain function pointer suffices because the lambdas capture nothing; the common base
        // return type lets rows with different windows share one table.
        UIBaseWindow* (*open)(UIGameController&);
        const char* title;
        const char* line;
        const char* button = "Close";
    };
    const Case cases[] = {
        {[](UIGameController& h) -> UIBaseWindow* { return h.GetWindow<UIMoreFriendsPopup>(); },
         "MoreFriendsPopup.Title", "MoreFriendsPopup.Description"},
        {[](UIGameController& h) -> UIBaseWindow* { return h.GetWindow<UIInviteFriendsPopUp>(); },
         "InviteFriendsPopup.Title", "InviteFriendsPopup.Description"},
        {[](UIGameController& h) -> UIBaseWindow* { return h.GetWindow<UIFollowUsPopup>(); },
         "FollowUsPopup.Title", "FollowUsPopup.Description"},
        {[](UIGameController& h) -> UIBaseWindow* { return h.GetWindow<UISendingDrakkarsPopup>(); },
         "SendingDrakkarsPopup.Title", "SendingDrakkarsPopup.Description"},
        {[](UIGameController& h) -> UIBaseWindow* { return h.GetWindow<UIThanksForUpdatePopup>(); },
         "ThanksForUpdatePopup.Title", "ThanksForUpdatePopup.Description", "Get"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        UIBaseWindow* popup = c.open(*hud);
        ASSERT_NE(popup, nullptr);
        // The reference turns false once the window is destroyed, where the raw pointer would
        // dangle; the last check of the loop relies on this.
        const Engine::Ref<UIBaseWindow> open(popup);
        popup->OpenWindow();
        ASSERT_TRUE(TestSupport::StepUntil([&] { return open && open->IsWindowCompletelyOpen(); }));
        // Each label is followed by "|" and searched for together with it, so a longer label that
        // merely begins with the text does not count: "AB" gives "AB|", in which "A|" is not
        // found.
        std::string texts;
        for (const auto* label : popup->gameObject().GetComponentsInChildren<Engine::UI::Text>())
            texts += label->text() + "|";
        EXPECT_NE(texts.find(Language::Get(c.title, "UI") + "|"), std::string::npos) << texts;
        EXPECT_NE(texts.find(Language::Get(c.line, "UI") + "|"), std::string::npos) << texts;
        ASSERT_TRUE(TestSupport::Press(popup->gameObject(), c.button));
        TestSupport::Step(0.5f);
        TestSupport::Step();
        EXPECT_FALSE(open) << "destroyed once closed";
    }
}

}  // namespace
