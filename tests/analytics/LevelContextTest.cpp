/*
 * Turns saved progress, the running game and the active scene into the level facts that analytics
 * reports: type id, level id, level task with its version and date, and purchase source. The
 * fixture supplies task assets, and its small helpers write the progress or game fields that
 * select one of them. The static LevelDataHelper calls are then made with no level passed in, so
 * the state must be written before they run. That state is shared, which is why the table test
 * resets it before each case. A last test follows the purchase counter that opens and closes the
 * new depositor window.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "analytics/AnalyticsConverter.h"
#include "analytics/LevelDataHelper.h"
#include "engine/Json.h"
#include "journal/DrakkarPacksController.h"
#include "support/LevelTasks.h"
#include "support/StartedCoreFixture.h"

using Norvanes::Analytics::LevelDataHelper;
using Norvanes::Analytics::NewDepositorHelper;

namespace {

// The level id expected when the played kind is unknown or its progress names a pack or market
// that can't be resolved, such as drakkar pack 5 or market 7.
constexpr int kNoLevel = -9999;
const std::string kTasks = "Assets/SettingsBundles/";

using TestSupport::ContextTask;

// Level tasks whose ids tell which file was read: main 3, 40 and 65 (the last main level), drakkar pack 2's
// files 2 and 3 of its three levels, siege day 2's files 1 and 4, market 1's (folder 2) level 3 files 5 and
// 8.
class LevelContextTest : public StartedCoreFixture {
protected:
    // ContextTask takes the level id, the version and the date as text; the date comes back as a
    // number, "20240105" as 20240105.
    std::map<std::string, std::string> MoreSettingsAssets() const override {
        return {
            {kTasks + "MainLevelTasks/3.asset", ContextTask(3, 7, "20240105")},
            {kTasks + "MainLevelTasks/40.asset", ContextTask(40, 4, "20230911")},
            {kTasks + "MainLevelTasks/65.asset", ContextTask(65, 2, "20230101")},
            {kTasks + "Drakkar/DrakkarSettings.asset",
             R"({"$type": "DrakkarSettings", "_packs": [{"_packId": 1, "_levels": [{}]},
                 {"_packId": 2, "_levels": [{}, {}, {}]}]})"},
            {kTasks + "DrakkarLevelTask/2/2.asset", ContextTask(202, 1, "20240301")},
            {kTasks + "DrakkarLevelTask/2/3.asset", ContextTask(203, 1, "20240302")},
            {kTasks + "BanditLevelTask/2/1.asset", ContextTask(301, 3, "20240401")},
            {kTasks + "BanditLevelTask/2/4.asset", ContextTask(304, 3, "20240404")},
            {kTasks + "MarketLevelTask/2/3/5.asset", ContextTask(405, 5, "20240505")},
            {kTasks + "MarketLevelTask/2/3/8.asset", ContextTask(408, 5, "20240508")},
        };
    }

    void SetUp() override {
        StartedCoreFixture::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // lines below would use a core that may not have started.
        if (HasFatalFailure()) return;
        core->DrakkarPackController()->Init();  // now that bundle "settings" holds the packs
        // The name has to be read before the second scene is loaded, while the island is still the
        // active one.
        islandScene = Engine::SceneManager::GetActiveScene()->name();
        // Both scenes stay loaded from here on, so switching between island and level is only a
        // change of the active scene.
        Engine::SceneManager::LoadScene(SceneNames::kLevel, Engine::LoadSceneMode::Additive);
        Engine::SceneManager::SetActiveScene(islandScene);
    }

    // Writes the game's fields and leaves progress alone, so a case can give the two different
    // levels and show which one is read.
    void InLevel(AdvancedType type, int levelId) {
        game->LevelType = type;
        game->LevelId = levelId;
        Engine::SceneManager::SetActiveScene(SceneNames::kLevel);
    }
    // The default id 1 has no effect on the drakkar, siege and market cases: their expected ids
    // come from their own records.
    void LastPlayed(AdvancedType type, int levelId = 1) {
        progress->Analytics_LastPlayedLevelType = static_cast<int>(type);
        progress->Analytics_LastPlayedLevelId = levelId;
    }
    // The file read is one past currentLevel, held at the pack's last level: in pack 2, level 1
    // reads 2.asset (id 202) and level 3 stays at 3.asset (id 203).
    void Drakkar(int pack, int currentLevel) {
        LastPlayed(AdvancedType::Drakkar);
        progress->drakkar_CurrentPackId = pack;
        DrakkarPack_Data data;
        data.PackId = pack;
        data.CurrentLevelId = currentLevel;
        progress->DrakkarPacks_Data = {data};
    }
    // The day names the folder and the progress the file: on day 2, progress 1 reads 1.asset (id
    // 301) and progress 5 reads 4.asset (id 304).
    void Siege(int day, int done) {
        LastPlayed(AdvancedType::Bandit);
        progress->AssaultOnTheVillage_CurrentDayInAssault = day;
        progress->AssaultOnTheVillage_CurrentProgress = done;
    }
    // The only record has Id 1, so any other lastPlayed finds none. With Id 1, bubble level 4
    // reads file 5 (id 405), while 8 stays at file 8 (id 408).
    void Market(int lastPlayed, int bubbleLevel) {
        LastPlayed(AdvancedType::Market);
        progress->market_LastPlayedMarketId = lastPlayed;
        MarketItem_Data market;
        market.Id = 1;
        market.MarketLevel = 3;
        market.BubbleLevel = bubbleLevel;
        progress->MarketItems = {market};
    }

    std::string islandScene;
};

TEST_F(LevelContextTest, EachKindReadsItsLevelOnTheIslandAndInTheLevel) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        int typeId;
        int levelId;
        std::optional<int> task;  // the levelID of the task read
        // Version and date are both 0 when no task is found.
        int version;
        int date;
        const char* source;
    };
    // The level id need not be the task's: main level 70 is reported as 70 while version 2 and the
    // date come from task 65. Drakkar, siege and market report the id written in the task.
    const Case cases[] = {
        {"main", [this] { progress->BubblesLevel = 3; }, 1, 3, 3, 7, 20240105, "bubble_main"},
        {"main past the last", [this] { progress->BubblesLevel = 70; }, 1, 70, 65, 2, 20230101,
         "bubble_main"},
        {"main in the level", [this] { InLevel(AdvancedType::Default, 3); }, 1, 3, 3, 7, 20240105,
         "bubble_main"},
        {"drakkar", [this] { Drakkar(2, 1); }, 3, 202, 202, 1, 20240301, "bubble_drakkar"},
        {"drakkar at its last level", [this] { Drakkar(2, 3); }, 3, 203, 203, 1, 20240302, "bubble_drakkar"},
        {"drakkar pack without files", [this] { Drakkar(5, 1); }, 3, kNoLevel, {}, 0, 0, "bubble_drakkar"},
        {"siege", [this] { Siege(2, 1); }, 2, 301, 301, 3, 20240401, "bubble_event"},
        {"siege done", [this] { Siege(2, 5); }, 2, 304, 304, 3, 20240404, "bubble_event"},
        {"tower", [this] { LastPlayed(AdvancedType::TheTowerOfLevels, 40); }, 4, 40, 40, 4, 20230911,
         "bubble_event"},
        {"tower in the level",
         [this] {
             // Progress says 40 and the game 41: in the level scene the game's value wins. Level
             // 41 has no task here, yet its id is still reported.
             LastPlayed(AdvancedType::TheTowerOfLevels, 40);
             InLevel(AdvancedType::TheTowerOfLevels, 41);
         },
         4,
         41,
         {},
         0,
         0,
         "bubble_event"},
        {"market", [this] { Market(1, 4); }, 5, 405, 405, 5, 20240505, "bubble_market"},
        {"market at its file's end", [this] { Market(1, 8); }, 5, 408, 408, 5, 20240508, "bubble_market"},
        {"market without its record", [this] { Market(7, 4); }, 5, kNoLevel, {}, 0, 0, "bubble_market"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log->Clear();
        // A case that called InLevel leaves the level scene active, which would make the next one
        // read the game instead of progress.
        Engine::SceneManager::SetActiveScene(islandScene);
        LastPlayed(AdvancedType::Default);
        // No case expects 9, so a kind that wrongly fell back to the bubble level would show. The
        // "main in the level" case keeps it and still expects 3, the game's id.
        progress->BubblesLevel = 9;
        c.setUp();
        const AdvancedType type = LevelDataHelper::Get_LevelType();

        EXPECT_EQ(LevelDataHelper::Get_TypeIdAnalytics(), c.typeId);
        EXPECT_EQ(LevelDataHelper::Get_LevelId_ByLevelType(), c.levelId);
        const auto task = LevelDataHelper::Get_LevelTaskObject(type);
        // A null task becomes nullopt, so a missing task and a wrong id are caught by the same
        // comparison.
        EXPECT_EQ(task ? std::optional(task->levelID) : std::nullopt, c.task);
        EXPECT_EQ(LevelDataHelper::Get_IAP_SourceTypeId_ByLevelType(), c.source);
        // The context built for currency events must agree with the separate helper calls above.
        const auto level = Norvanes::Analytics::CurrencyLevelContext::Current();
        EXPECT_EQ(level.TypeId, c.typeId);
        EXPECT_EQ(level.LevelId, c.levelId);
        EXPECT_EQ(level.LevelVer, c.version);
        EXPECT_EQ(level.LevelVerDate, c.date);
        // A missing pack, market record or tower task is an ordinary result and must not log an
        // error.
        EXPECT_EQ(log->Count(Engine::LogType::Error), 0u) << ::testing::PrintToString(log->Messages());
    }
}

TEST_F(LevelContextTest, AnUnknownKindIsLoggedAndReportsItsFallBacks) {
    LastPlayed(static_cast<AdvancedType>(9));
    log->Clear();

    EXPECT_EQ(LevelDataHelper::Get_TypeIdAnalytics(), 0);
    EXPECT_EQ(LevelDataHelper::Get_LevelId_ByLevelType(), kNoLevel);
    EXPECT_EQ(LevelDataHelper::Get_LevelTaskObject(LevelDataHelper::Get_LevelType()), nullptr);
    EXPECT_EQ(LevelDataHelper::Get_IAP_SourceTypeId_ByLevelType(), std::nullopt);
    // The whole list is compared, so the order of the calls above and the exact wording of each
    // line count.
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{
                                   "[ERROR] Unknown AdvancedType: <9>", "[ERROR] Unknow levelType: <9> !",
                                   "[ERROR] Unknow levelType: <9>", "[ERROR] Unknown levelTypeId: <9> !"}));
    EXPECT_EQ(log->Count(Engine::LogType::Error), 3u) << "the type id's line is a normal one";
}

TEST_F(LevelContextTest, TheNewDepositorWindowOpensAtTheFirstPurchaseAndClosesAtTheNext) {
    progress->Analytics_NewDepositorCount = 0;
    EXPECT_FALSE(NewDepositorHelper::Is_NewDepositor());
    // Each pair is the count and window state expected after one more save: 0 goes to 1 (open), 1
    // to 2 (closed), and 2 stays at 2.
    for (const auto& [count, open] : {std::pair{1, true}, std::pair{2, false}, std::pair{2, false}}) {
        NewDepositorHelper::Save_NewDepositorCount();
        EXPECT_EQ(progress->Analytics_NewDepositorCount, count);
        EXPECT_EQ(NewDepositorHelper::Is_NewDepositor(), open);
    }
}

}  // namespace
