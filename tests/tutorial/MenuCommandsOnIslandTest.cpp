#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Log.h"
#include "journal/JournalTabs.h"
#include "journal/UIEnchancement_Sailing.h"
#include "journal/UIJournal_ShopTab.h"
#include "journal/UIQuestJournalWindow.h"
#include "support/IslandFixture.h"
#include "tutorial/GameMenuManagerImpl.h"
#include "tutorial/TutorialCanvas.h"

namespace {

// The shipped menu commands pressed on the built island, each from a closed journal.
class MenuCommandsOnIslandTest : public IslandFixture {};

}  // namespace

// Every shipped chain opens the journal where its command says, within the command's call, and "CloseAll"
// closes it: no click of any chain misses its button.
TEST_F(MenuCommandsOnIslandTest, EveryShippedChainReachesItsTabAndCloseAllClosesTheJournal) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    Engine::GameObject* canvas = Engine::GameObject::Find(FUE::TutorialCanvas::kName);
    ASSERT_NE(canvas, nullptr);
    auto* menu = canvas->GetComponent<FUE::GameMenuManagerImpl>();
    ASSERT_TRUE(menu && menu->_menuBtnsList);
    auto& journal = *hud->GetWindow<UIQuestJournalWindow>();
    using Tab = Norvanes::Journal::JournalTabsTypes;
    const auto shown = [](const auto& subtab) { return subtab && subtab->gameObject().activeSelf(); };
    const struct {
        const char* command;
        Tab tab;
        std::function<bool()> subtab;
    } commands[] = {
        {"Journal", Tab::Tasks, {}},
        {"Tasks", Tab::Tasks, {}},
        {"Enhancement", Tab::Enchancement, {}},
        {"Sailing", Tab::Enchancement, [&] { return journal.enchancemenJournal->SailingSubtab()->IsOpen(); }},
        {"Market", Tab::Enchancement, [&] { return journal.enchancemenJournal->MarketSubtab()->IsOpen(); }},
        {"Souvenirs", Tab::Souveniers, {}},
        {"Shop", Tab::Shop, {}},
        {"Buildings", Tab::Shop, [&] { return shown(journal.shopJournal->_subtabBuildings); }},
        {"Drakkar", Tab::Shop, [&] { return shown(journal.shopJournal->_subtabDrakkar); }},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.command);
        ASSERT_FALSE(journal.gameObject().activeInHierarchy() && !journal.IsWindowCompletelyClosed());
        const std::size_t errors = log->Count(Engine::LogType::Error);
        menu->DoCommand(command.command);
        EXPECT_EQ(log->Count(Engine::LogType::Error), errors);
        TestSupport::Step(1.0f / 60, 60);
        EXPECT_TRUE(journal.IsWindowCompletelyOpen());
        EXPECT_EQ(journal.CurrentTabTypeActive(), command.tab);
        if (command.subtab) {
            EXPECT_TRUE(command.subtab());
        }
        menu->CloseAll();
        EXPECT_EQ(log->Count(Engine::LogType::Error), errors);
        TestSupport::Step(1.0f / 60, 60);
        EXPECT_TRUE(journal.IsWindowCompletelyClosed());
    }
}
