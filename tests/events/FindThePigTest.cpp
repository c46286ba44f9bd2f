#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/GameController.h"
#include "core/player_data/ProgressData.h"
#include "economy/UICoinsRewardPopup.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "events/EventsHudButtons.h"
#include "events/UIFindThePigPopup.h"
#include "island/BaseCharacter.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "island/MainCharacterAI.h"
#include "support/IslandFixture.h"
#include "support/Windows.h"
#include "ui/UIGameController.h"

class FindThePigTest : public IslandFixture {
protected:
    void SetUp() override {
        IslandFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        pig = hud->Pig.Get();
        ASSERT_NE(pig, nullptr);
    }

    FindThePigUI* pig = nullptr;
};

// Off, the button is invisible and lets touches through; on, it shows and takes them.
TEST_F(FindThePigTest, TheButtonShowsAndTakesTouchesOnlyWhileASearchRuns) {
    for (const bool enabled : {false, true, false}) {
        SCOPED_TRACE(enabled);
        progress->isFindThePigEnable = enabled;
        pig->CheckEnabled();
        EXPECT_FLOAT_EQ(pig->group->alpha(), enabled ? 1.0f : 0.0f);
        EXPECT_EQ(pig->group->blocksRaycasts(), enabled);
    }
    // The HUD's bottom elements coming back do not show it while off.
    hud->ShowBottomElements();
    EXPECT_FALSE(pig->group->blocksRaycasts());
}

// Two quick presses open the popup once; its close lets the button open it again.
TEST_F(FindThePigTest, TwoQuickPressesOpenThePopupOnce) {
    progress->isFindThePigEnable = true;
    pig->CheckEnabled();
    int opened = 0;
    const auto shown = UIBaseWindow::WindowsShown().Subscribe([&](bool open) { opened += open ? 1 : 0; });
    ASSERT_TRUE(TestSupport::Press(hud->gameObject(), "FindThePig"));
    ASSERT_TRUE(TestSupport::Press(hud->gameObject(), "FindThePig"));
    auto* popup = hud->GetWindow<UIFindThePigPopup>();
    ASSERT_TRUE(TestSupport::StepUntil([&] { return popup->IsWindowCompletelyOpen(); }));
    EXPECT_EQ(opened, 1);
    const Engine::Ref<UIFindThePigPopup> kept(popup);
    ASSERT_TRUE(TestSupport::Press(popup->gameObject(), "Close"));
    ASSERT_TRUE(TestSupport::StepUntil([&] { return !kept; }));
    EXPECT_FALSE(hud->IsOpeningByButton);
    UIBaseWindow::WindowsShown().Unsubscribe(shown);
}

// Each shipped chapter's found graph ends the search with the reward node.
TEST(FindThePigGraphs, EveryChaptersGraphEndsWithTheReward) {
    const std::filesystem::path graphs =
        std::filesystem::path(NORVANES_SOURCE_DIR) /
        "content/bundles/settings/Assets/SettingsBundles/ActionsScriptableObjects";
    for (const char* name : {"PigFound_Loc1", "PigFound_Loc2"}) {
        SCOPED_TRACE(name);
        const auto text = Engine::Files::ReadText(graphs / (std::string(name) + ".asset"));
        ASSERT_TRUE(text);
        const auto json = Engine::ParseJson(*text);
        ASSERT_TRUE(json && json->contains("stage"));
        const auto& actions = (*json)["stage"].back()["action"];
        ASSERT_FALSE(actions.empty());
        EXPECT_EQ(actions.back().value("$type", ""), "GetFindThePigRewardNode");
    }
}

// A tap on the pig while a search runs plays the chapter's found graph: Zodev speaks, the coins popup pays
// 50, and the search ends with the HUD button hidden at once; a second tap plays nothing.
TEST_F(FindThePigTest, ThePigFoundPaysFiftyCoinsAndEndsTheSearch) {
    progress->isFindThePigEnable = true;
    pig->CheckEnabled();
    LocationController* island = Locations::Instance() ? Locations::Instance()->LC.get() : nullptr;
    ASSERT_NE(island, nullptr);
    island->CreateCharacterInScene("Pig", {0, 0, 0}, {0, 0, 0}, true, "idle");
    BaseCharacter* found = island->GetCharacterByName("Pig");
    ASSERT_NE(found, nullptr);
    auto* ai = found->GetComponent<MainCharacterAI>();
    ASSERT_NE(ai, nullptr);
    const int coins = core->GameController()->GetCoins();
    ai->OnCharacterClick("idle");
    auto* popup = hud->GetWindow<UICoinsRewardPopup>();
    ASSERT_TRUE(TestSupport::StepUntil([&] { return popup->IsWindowCompletelyOpen(); }, 1200));
    EXPECT_FALSE(progress->isFindThePigEnable);
    EXPECT_FLOAT_EQ(pig->group->alpha(), 0.0f);
    const Engine::Ref<UICoinsRewardPopup> kept(popup);
    popup->CloseWindow();
    ASSERT_TRUE(TestSupport::StepUntil([&] { return !kept || kept->IsWindowCompletelyClosed(); }, 1200));
    EXPECT_EQ(core->GameController()->GetCoins(), coins + 50);
    EXPECT_TRUE(log->ContainsSubstring("[x] UICoinsRewardPopup >> find_the_pig: 50 coins granted"));
    ai->isCharacterClicked = false;
    ai->OnCharacterClick("idle");
    TestSupport::Step(1.0f / 60, 120);
    EXPECT_FALSE(hud->GetWindow<UICoinsRewardPopup>()->IsWindowVisible()) << "no search, no reward";
}
