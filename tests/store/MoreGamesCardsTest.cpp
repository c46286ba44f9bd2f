/*
 * Drives the settings window's more-games tab through its buttons and checks the cards it makes,
 * the analytics events it sends, and the app launch or store page a card press leads to. A test
 * opens the window, raises the tab button's click, reads the cards while the window lives, then
 * closes it and looks up the recorded events. Two orders matter: the cards and the opened event
 * put the favoured game first, while the action event keeps the asset's order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"
#include "store/CrossPromoSettings.h"
#include "store/GameCard.h"
#include "support/AnalyticsRecorder.h"
#include "support/IslandFixture.h"
#include "ui/UIGameController.h"
#include "ui/UISettingsWindow.h"

namespace {

using TestSupport::AnalyticsRecorder;

// The settings window on the island, the devices' package list and browser scripted.
class MoreGamesCardsTest : public IslandFixture {
protected:
    // The fixture and the platform layer share these two objects, so what a test puts in or reads
    // out is what the cards use. CrossPromo is checked because UseSixGames dereferences it.
    void SetUp() override {
        IslandFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        packages = std::make_shared<Platform::DesktopPackageManager>();
        Platform::SetPackageManager(packages);
        urls = std::make_shared<Platform::DesktopUrlOpener>();
        Platform::SetUrlOpener(urls);
        ASSERT_NE(hud->CrossPromo(), nullptr);
    }

    // Looks the window up anew at each call, because Close waits until the previous one is
    // destroyed, and steps until the opening has finished.
    void Open() {
        settings = hud->GetWindow<UISettingsWindow>();
        settings->OpenWindow();
        ASSERT_TRUE(TestSupport::StepUntil([&] { return settings->IsWindowCompletelyOpen(); }));
    }
    // The more-games tab's button, as the player presses it.
    void OpenTab() {
        settings->windowTabs->_moreGamesButton->GetComponent<Engine::UI::Button>()->onClick().Raise();
    }
    // The handle notices the destruction: it turns false once the window is gone, while the raw
    // pointer in settings keeps its old value. Read cards and tab objects before calling this, and
    // call Open before using settings again.
    void Close() {
        const Engine::Ref<UISettingsWindow> handle(settings);
        settings->CloseWindow();
        ASSERT_TRUE(TestSupport::StepUntil([&] { return !handle; }));
    }
    // A card that no longer exists gives a marker instead of being skipped, so the places still
    // match the window's list.
    std::vector<std::string> CardGames() const {
        std::vector<std::string> ids;
        for (const auto& card : settings->_gameCards) ids.push_back(card ? card->gameID : "<gone>");
        return ids;
    }
    // GameShowed_1 to GameShowed_5 of the event, empty where absent.
    static std::vector<std::string> Shown(const TestSupport::RecordedEvent& event) {
        std::vector<std::string> ids;
        for (int i = 1; i <= 5; ++i)
            ids.push_back(AnalyticsRecorder::Text(event, "game_showed" + std::to_string(i)));
        return ids;
    }
    // Six games, the favoured one last: the events take only five ids.
    void UseSixGames() {
        // Works on a copy, so the shipped settings object keeps its own games. Call it before the
        // tab is opened, since the cards are made once.
        auto six = std::make_shared<CrossPromoSettings>(*hud->CrossPromo());
        six->Games.clear();
        for (const char* id : {"g1", "g2", "g3", "g4", "g5", "g6"}) {
            CrossPromoSettings::GameInfo game;
            game.gameID = id;
            game.bannerName = "orbis_gems_banner";
            game.bundleId = std::string("com.example.") + id;
            game.linkToGooglePlay = std::string("https://store.example/") + id;
            six->Games.push_back(game);
        }
        // With the favourite at the end, the limit of five cuts a different game from each order:
        // favoured first gives g6, g1 to g4 and drops g5; the asset's order gives g1 to g5 and
        // drops g6.
        six->ActiveGame = "g6";
        hud->SetCrossPromo(six);
    }

    std::shared_ptr<Platform::DesktopPackageManager> packages;
    std::shared_ptr<Platform::DesktopUrlOpener> urls;
    UISettingsWindow* settings = nullptr;
};

// The shipped three games: the favoured one first on the cards and in the opened event, the closed event in
// the asset's order; the cards are made once, the opened event goes at each opening of the tab.
TEST_F(MoreGamesCardsTest, TheTabMakesACardPerGameFavouredFirstAndReportsOpenAndClose) {
    AnalyticsRecorder recorder;
    Open();
    OpenTab();
    const std::vector<std::string> shown = {"zolt_islands", "orbis_gems", "skerry_tales"};
    EXPECT_EQ(CardGames(), shown);
    ASSERT_EQ(settings->_gameCards.size(), 3u);
    EXPECT_EQ(settings->_gameCards[0]->image->sprite(), "zolt_islands_banner");
    EXPECT_EQ(settings->_gameCards[0]->gameName->GetComponent<Engine::UI::Text>()->text(), "Zolt Islands");
    EXPECT_EQ(settings->_gameCards[1]->bundleId, "com.example.orbisgems");
    EXPECT_TRUE(settings->windowTabs->_moreGamesTab->activeSelf());

    // Going to the common tab and back makes the second press a new opening: two opened events,
    // but still three children under the cards' parent.
    settings->windowTabs->OnClickCommonButton();
    OpenTab();
    EXPECT_EQ(settings->parentForGameCards->transform().childCount(), 3) << "the cards are made once";
    const auto opened = recorder.Find(TestSupport::BACK_OFFICE, "more_games_open");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(Shown(opened[1]),
              (std::vector<std::string>{"zolt_islands", "orbis_gems", "skerry_tales", "", ""}));

    Close();
    const auto closed = recorder.Find(TestSupport::BACK_OFFICE, "more_games_action");
    ASSERT_EQ(closed.size(), 1u);
    // Zero with an empty choose_game means a close without a card pressed; a press sends 1 and the
    // game's id under the same event name.
    EXPECT_EQ(AnalyticsRecorder::Int(closed[0], "buttons_action"), 0);
    EXPECT_EQ(AnalyticsRecorder::Text(closed[0], "choose_game"), "");
    EXPECT_EQ(Shown(closed[0]),
              (std::vector<std::string>{"orbis_gems", "zolt_islands", "skerry_tales", "", ""}));

    recorder.Clear();
    Open();
    Close();
    EXPECT_TRUE(recorder.Find(TestSupport::BACK_OFFICE, "more_games_action").empty())
        << "no closed event without the tab";
}

TEST_F(MoreGamesCardsTest, EventsTakeTheFirstFiveGamesOfTheirOrder) {
    UseSixGames();
    AnalyticsRecorder recorder;
    Open();
    OpenTab();
    EXPECT_EQ(CardGames(), (std::vector<std::string>{"g6", "g1", "g2", "g3", "g4", "g5"}));
    Close();
    const auto opened = recorder.Find(TestSupport::BACK_OFFICE, "more_games_open");
    const auto closed = recorder.Find(TestSupport::BACK_OFFICE, "more_games_action");
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(Shown(opened[0]), (std::vector<std::string>{"g6", "g1", "g2", "g3", "g4"}));
    EXPECT_EQ(Shown(closed[0]), (std::vector<std::string>{"g1", "g2", "g3", "g4", "g5"}));
}

// A card starts an installed game, else opens its store page; its event names the game, the asset's order
// of ids and whether the game opened; the window's close then sends no event of its own.
TEST_F(MoreGamesCardsTest, ACardStartsAnInstalledGameOrOpensItsStorePage) {
    struct Case {
        bool installed;
        int opened;
    };
    for (const Case& c : {Case{true, 1}, Case{false, 0}}) {
        SCOPED_TRACE(c.installed ? "installed" : "not installed");
        // Both passes use the same platform objects, so the first pass's package and launch must
        // go before the second can show a game that is not installed.
        packages->installedPackages.clear();
        packages->launched.clear();
        urls->opened.clear();
        if (c.installed) packages->installedPackages.push_back("com.example.skerrytales");
        AnalyticsRecorder recorder;
        Open();
        OpenTab();
        ASSERT_EQ(settings->_gameCards.size(), 3u);
        // Place 2 is skerry_tales, behind the favoured zolt_islands and orbis_gems. The reference
        // ends with the window, so the link is compared before Close.
        GameCard& card = *settings->_gameCards[2];
        card.gameObject().GetComponent<Engine::UI::Button>()->onClick().Raise();
        EXPECT_EQ(packages->launched, c.installed ? std::vector<std::string>{"com.example.skerrytales"}
                                                  : std::vector<std::string>{});
        EXPECT_EQ(urls->opened,
                  c.installed ? std::vector<std::string>{} : std::vector<std::string>{card.linkToGooglePlay});
        Close();
        const auto actions = recorder.Find(TestSupport::BACK_OFFICE, "more_games_action");
        ASSERT_EQ(actions.size(), 1u) << "the card's event only";
        EXPECT_EQ(AnalyticsRecorder::Int(actions[0], "buttons_action"), 1);
        EXPECT_EQ(AnalyticsRecorder::Int(actions[0], "opened"), c.opened);
        EXPECT_EQ(AnalyticsRecorder::Text(actions[0], "choose_game"), "skerry_tales");
        EXPECT_EQ(Shown(actions[0]),
                  (std::vector<std::string>{"orbis_gems", "zolt_islands", "skerry_tales", "", ""}));
    }
}

}  // namespace
