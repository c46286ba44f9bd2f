#include <gtest/gtest.h>

#include <map>
#include <string>

#include "bubble/field/FieldController.h"
#include "bubble/level/LevelRun.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "core/player_data/ABTestData.h"
#include "engine/Json.h"
#include "support/StartedCoreFixture.h"

namespace {

// A level asset whose one bubble has the given colour, so that tests tell the assets apart.
std::string LevelAsset(int color) {
    // The level travels as text: levelData is a string that itself holds JSON, not a nested
    // object. Group -1 makes the bubble keep the colour written here.
    const std::string level =
        R"({"levelSettings": {"stepsCount": 5, "allowedColors": [1, 2, 3, 4, 5]}, "target": {"id": "DestroyAllBubbles"},
        "mechanicsSettings": [], "field": [{"line": 0, "items": [{"row": 0, "mechanics": [
        {"id": "RegularBubbles", "data": {"color": )" +
        std::to_string(color) + R"(, "group": -1}}]}]}]})";
    return Engine::DumpJson(Engine::Json{{"$type", "LevelTaskObject"}, {"version", 3}, {"levelData", level}});
}

class LevelAssetTest : public StartedCoreFixture {
protected:
    std::map<std::string, std::string> MoreSettingsAssets() const override {
        const std::string root = "Assets/SettingsBundles/";
        return {{root + "MainLevelTasks/12_B.asset", LevelAsset(2)},
                {root + "MainLevelTasks/12.asset", LevelAsset(1)},
                {root + "MarketLevelTask/3/3/5.asset", LevelAsset(5)},
                {root + "BanditLevelTask/1/2.asset", LevelAsset(4)}};
    }

    // Starts a level and gives the colour of its one bubble, or 0 when none was loaded.
    int Start(AdvancedType type, int trick, int number, bool advanced) {
        // A second Start in one test runs Init on the same field, so flags and lines from the
        // earlier level are there to be replaced.
        if (!field) field = &LevelRun::BuildField();
        field->Init(trick, number, {}, advanced, type, 1);
        const FieldItem* item = field->GetItemByIds(0, 0);
        if (!item) return 0;
        return item->CurrentMech()->LogicAs<Bubble::Mechanics::Logic::RegularBubbles>()->Color();
    }
    void Group(const std::string& id) {
        core->StorageController()->LocalSaves()->Block<ABTestData>().groupId = id;
    }

    FieldController* field = nullptr;
};

TEST_F(LevelAssetTest, TakesTheGroupsVariantWhenItExists) {
    Group("B");
    EXPECT_EQ(Start(AdvancedType::Default, 0, 12, false), 2);
    EXPECT_TRUE(field->Is_AB_Level);
    EXPECT_TRUE(log->Contains("Default/0/12_B"));

    // No 12_C asset exists, so the plain 12 with colour 1 is taken, and the flag set by the first
    // start has to drop back to false.
    Group("C");
    EXPECT_EQ(Start(AdvancedType::Default, 0, 12, false), 1);
    EXPECT_FALSE(field->Is_AB_Level);
    EXPECT_EQ(field->loadResult, LevelLoadResult::Loaded);
}

TEST_F(LevelAssetTest, BanditAndMarketLevelsComeFromTheirFolders) {
    Group("B");
    EXPECT_EQ(Start(AdvancedType::Bandit, 0, 2, true), 4);
    // Trick 0 went in, but the bandit folders start at 1, so the level comes from
    // BanditLevelTask/1/2.
    EXPECT_EQ(field->idOfTrick, 1);

    progress->market_LastPlayedMarketId = 2;
    // The record whose first number is 2 leads to folder 3/3 and level 5; the level number 1
    // passed to Start plays no part.
    progress->MarketItems = {{2, 3, 4}};
    EXPECT_EQ(Start(AdvancedType::Market, 0, 1, true), 5);
    EXPECT_FALSE(field->Is_AB_Level);
}

TEST_F(LevelAssetTest, AMissingLevelFailsToLoadAndBuildsNothing) {
    Group("B");
    // A good level is loaded first, so that the zero line count below shows the failed start
    // emptied the field.
    ASSERT_EQ(Start(AdvancedType::Default, 0, 12, false), 2);
    log->Clear();
    EXPECT_EQ(Start(AdvancedType::Default, 0, 40, false), 0);
    EXPECT_EQ(field->loadResult, LevelLoadResult::LoadFailed);
    EXPECT_EQ(field->LinesCount(), 0);
    EXPECT_TRUE(log->ContainsSubstring("no level Default/0/40"));
    EXPECT_EQ(Start(AdvancedType::Default, 0, 3, true), 0)
        << "an advanced level of kind Default has no folder";
    EXPECT_EQ(field->loadResult, LevelLoadResult::LoadFailed);
}

}  // namespace
