#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/player_data/StorageController.h"
#include "online/Achievements.h"
#include "platform/Platform.h"
#include "support/StorageFixture.h"

namespace {

using Id = SocialServices::AchievementIds;

class AchievementsTest : public StorageFixture {
protected:
    void SetUp() override {
        StorageFixture::SetUp();
        Platform::SetGamesServices(games);
        storage = std::make_unique<StorageController>();
        achievements = std::make_unique<Achievements>(storage.get());
    }

    // The ids of a save list, in order.
    static std::vector<int> Ids(const std::vector<AchievementData>& list) {
        std::vector<int> ids;
        for (const AchievementData& entry : list) ids.push_back(entry.id);
        return ids;
    }
    // What the next start reads of the save.
    ProgressData Reread() const { return *StorageController().Progress(); }

    std::shared_ptr<Platform::DesktopGamesServices> games =
        std::make_shared<Platform::DesktopGamesServices>();
    std::unique_ptr<StorageController> storage;
    std::unique_ptr<Achievements> achievements;
};

// Earned while nobody is signed in, an achievement waits in the saved not-connected list, once however often
// it is earned; signed in, it is reported by name, kept with the platform's answer and no longer waits, and a
// later report only logs.
TEST_F(AchievementsTest, AReportWaitsUntilSignedInAndIsReportedOnce) {
    achievements->TryReportAchievement(Id::DefenderOfTheVillage);
    achievements->TryReportAchievement(Id::DefenderOfTheVillage);
    EXPECT_TRUE(games->reported.empty());
    EXPECT_EQ(Ids(Reread().CompletedAchievementsVisNotConnected), std::vector<int>{4});
    EXPECT_TRUE(Reread().CompletedAchievements.empty());

    games->SignIn("gp-player");
    games->reportAnswer = false;
    achievements->TryReportAchievement(Id::DefenderOfTheVillage);
    EXPECT_EQ(games->reported, std::vector<std::string>{"DefenderOfTheVillage"});
    const ProgressData saved = Reread();
    ASSERT_EQ(saved.CompletedAchievements.size(), 1u);
    EXPECT_EQ(saved.CompletedAchievements[0].id, 4);
    EXPECT_FALSE(saved.CompletedAchievements[0].value);
    EXPECT_TRUE(saved.CompletedAchievementsVisNotConnected.empty());

    achievements->TryReportAchievement(Id::DefenderOfTheVillage);
    EXPECT_EQ(games->reported.size(), 1u) << "a completed id is not reported again, whatever its answer";
    EXPECT_TRUE(log->Contains("You Opened This Achievment: DefenderOfTheVillage"));
}

// Levels are counted once each in a row; the tenth counted level reports Complete10LevelWithOutFail, once.
TEST_F(AchievementsTest, TheTenthCountedLevelReportsTenLevelsWithoutFail) {
    games->SignIn("gp-player");
    for (int level = 1; level <= 9; ++level) {
        achievements->LevelComleted(level);
        achievements->LevelComleted(level);
    }
    EXPECT_EQ(storage->Progress()->LevelsInRowWithOutFail, 9);
    EXPECT_EQ(storage->Progress()->LastLevelCompleted, 9);
    EXPECT_TRUE(games->reported.empty());
    achievements->LevelComleted(10);
    achievements->LevelComleted(11);
    EXPECT_EQ(games->reported, std::vector<std::string>{"Complete10LevelWithOutFail"});
    EXPECT_EQ(Ids(Reread().CompletedAchievements), std::vector<int>{3});
}

}  // namespace
