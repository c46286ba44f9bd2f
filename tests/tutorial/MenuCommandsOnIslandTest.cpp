#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "journal/JournalTabs.h"
#include "journal/UIEnchancement_Sailing.h"
#include "journal/UIJournal_ShopTab.h"
#include "journal/UIQuestJournalWindow.h"
#include "support/IslandFixture.h"
#include "tutorial/GameMenuManagerImpl.h"
#include "tutorial/TutorialCanvas.h"
#include "tutorial/legacy/FUEGameMenuController.h"
#include "tutorial/legacy/FUEParams.h"

namespace {

using Tab = Norvanes::Journal::JournalTabsTypes;

// The menu commands of both tutorial engines pressed on the built island, each from a closed journal.
class MenuCommandsOnIslandTest : public IslandFixture {
protected:
    UIQuestJournalWindow& Journal() { return *hud->GetWindow<UIQuestJournalWindow>(); }
    // Whether the subtab a command names is open; none for a command that opens no subtab.
    std::function<bool()> SubtabOf(const std::string& command) {
        UIQuestJournalWindow& journal = Journal();
        const auto shown = [](const auto& subtab) { return subtab && subtab->gameObject().activeSelf(); };
        if (command == "Sailing")
            return [&journal] { return journal.enchancemenJournal->SailingSubtab()->IsOpen(); };
        if (command == "Market")
            return [&journal] { return journal.enchancemenJournal->MarketSubtab()->IsOpen(); };
        if (command == "Buildings")
            return [&journal, shown] { return shown(journal.shopJournal->_subtabBuildings); };
        if (command == "Drakkar")
            return [&journal, shown] { return shown(journal.shopJournal->_subtabDrakkar); };
        return {};
    }
    // Steps a second, then the journal stands open on the tab (and the command's subtab).
    void ExpectOpenOn(Tab tab, const std::string& command) {
        TestSupport::Step(1.0f / 60, 60);
        EXPECT_TRUE(Journal().IsWindowCompletelyOpen());
        EXPECT_EQ(Journal().CurrentTabTypeActive(), tab);
        if (const std::function<bool()> subtab = SubtabOf(command)) {
            EXPECT_TRUE(subtab());
        }
    }
    // Closes the journal without an error; it is closed a second later.
    void ExpectCloses(const std::function<void()>& close) {
        const std::size_t errors = log->Count(Engine::LogType::Error);
        close();
        EXPECT_EQ(log->Count(Engine::LogType::Error), errors);
        TestSupport::Step(1.0f / 60, 60);
        EXPECT_TRUE(Journal().IsWindowCompletelyClosed());
    }
};

}  // namespace

// Every shipped chain opens the journal where its command says, within the command's call, and "CloseAll"
// closes it: no click of any chain misses its button.
TEST_F(MenuCommandsOnIslandTest, EveryShippedChainReachesItsTabAndCloseAllClosesTheJournal) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    Engine::GameObject* canvas = Engine::GameObject::Find(FUE::TutorialCanvas::kName);
    ASSERT_NE(canvas, nullptr);
    auto* menu = canvas->GetComponent<FUE::GameMenuManagerImpl>();
    ASSERT_TRUE(menu && menu->_menuBtnsList);
    auto& journal = Journal();
    const struct {
        const char* command;
        Tab tab;
    } commands[] = {
        {"Journal", Tab::Tasks},
        {"Tasks", Tab::Tasks},
        {"Enhancement", Tab::Enchancement},
        {"Sailing", Tab::Enchancement},
        {"Market", Tab::Enchancement},
        {"Souvenirs", Tab::Souveniers},
        {"Shop", Tab::Shop},
        {"Buildings", Tab::Shop},
        {"Drakkar", Tab::Shop},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.command);
        ASSERT_FALSE(journal.gameObject().activeInHierarchy() && !journal.IsWindowCompletelyClosed());
        const std::size_t errors = log->Count(Engine::LogType::Error);
        menu->DoCommand(command.command);
        EXPECT_EQ(log->Count(Engine::LogType::Error), errors);
        ExpectOpenOn(command.tab, command.command);
        ExpectCloses([menu] { menu->CloseAll(); });
    }
}

// Each legacy command opens the journal where it says within its call, every button path resolves to its
// button while that button is shown, and CloseAll closes the journal. The journal has no dragon or guardians
// subtab: those commands stop at the Enhancement tab and log the missing button.
TEST_F(MenuCommandsOnIslandTest, LegacyCommandsReachTheirTabsAndEveryPathItsButton) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    using P = FUE::FUEParams;
    using Controller = FUE::FUEGameMenuController;
    auto& journal = Journal();
    const std::vector<const char*> tabs = {P::PATH_TO_JOURNAL_CLOSE_BTN, P::PATH_TO_TASKS_BTN,
                                           P::PATH_TO_ENHANCEMENT_BTN, P::PATH_TO_SOUVENIRS_BTN,
                                           P::PATH_TO_SHOP_BTN};
    const struct {
        const char* command;
        Tab tab;
        std::vector<const char*> buttons;
        const char* missing;
    } commands[] = {
        {"Journal", Tab::Tasks, tabs, nullptr},
        {"Tasks", Tab::Tasks, {}, nullptr},
        {"Enhancement", Tab::Enchancement, {}, nullptr},
        {"Sailing", Tab::Enchancement, {P::PATH_TO_SAILING_BTN, P::PATH_TO_MARKET_BTN}, nullptr},
        {"Market", Tab::Enchancement, {}, nullptr},
        {"Dragon", Tab::Enchancement, {}, P::PATH_TO_DRAGON_BTN},
        {"Guardians", Tab::Enchancement, {}, P::PATH_TO_GUARDIANS_BTN},
        {"Souvenirs", Tab::Souveniers, {}, nullptr},
        {"Shop", Tab::Shop, {}, nullptr},
        {"Buildings", Tab::Shop, {P::PATH_TO_DRAKKAR_BTN}, nullptr},
        {"Drakkar", Tab::Shop, {P::PATH_TO_BUILDINGS_BTN}, nullptr},
    };
    EXPECT_NE(Controller::FindTargetButton(P::PATH_TO_JOURNAL_BTN), nullptr);
    for (const auto& command : commands) {
        SCOPED_TRACE(command.command);
        ASSERT_FALSE(journal.gameObject().activeInHierarchy() && !journal.IsWindowCompletelyClosed());
        const std::size_t errors = log->Count(Engine::LogType::Error);
        Controller::Open(command.command);
        if (command.missing) {
            EXPECT_TRUE(log->Contains(std::string("Path to button is invalid - [") + command.missing + "]"));
        } else {
            EXPECT_EQ(log->Count(Engine::LogType::Error), errors);
        }
        ExpectOpenOn(command.tab, command.command);
        for (const char* path : command.buttons)
            EXPECT_NE(Controller::FindTargetButton(path), nullptr) << path;
        ExpectCloses(&Controller::CloseAll);
    }
}
