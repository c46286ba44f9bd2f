#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/player_data/StorageController.h"
#include "core/settings/ConstantsSocial.h"
#include "core/utils/GplayServices.h"
#include "engine/PlayerPrefs.h"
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
        SocialServices::Init();
        storage = std::make_unique<StorageController>();
        achievements = std::make_unique<Achievements>(storage.get());
    }

    // The save list's entries as "id:value", in order.
    static std::vector<std::string> Entries(const std::vector<AchievementData>& list) {
        std::vector<std::string> entries;
        for (const AchievementData& entry : list)
            entries.push_back(std::to_string(entry.id) + (entry.value ? ":true" : ":false"));
        return entries;
    }
    // What the next start reads of the save.
    ProgressData Reread() const { return *StorageController().Progress(); }
    // The shipped Play Games id of an achievement.
    static std::string GplayId(Id id) {
        return SocialServices::AchievementsData()[static_cast<int>(id)].GplayId;
    }

    std::shared_ptr<Platform::DesktopGamesServices> games =
        std::make_shared<Platform::DesktopGamesServices>();
    std::unique_ptr<StorageController> storage;
    std::unique_ptr<Achievements> achievements;
};

// The shipped table names every achievement in id order with distinct platform ids.
TEST_F(AchievementsTest, TheShippedTableListsEveryAchievement) {
    const auto& table = SocialServices::AchievementsData();
    ASSERT_EQ(table.size(), 18u);
    std::set<std::string> ids;
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(table[i].Uid, SocialServices::Name(static_cast<Id>(i)));
        EXPECT_TRUE(ids.insert(table[i].GplayId).second && ids.insert(table[i].IosId).second) << table[i].Uid;
        EXPECT_FALSE(table[i].GplayId.empty() || table[i].IosId.empty());
    }
    EXPECT_EQ(ids.count(ConstantsSocial::LEADERBOARD_LEVELS_ID_ANDROID()), 0u);
}

TEST_F(AchievementsTest, TheTableIsReadWholeOrNotAtAll) {
    struct Case {
        const char* text;
        std::size_t entries;  // 0 with `valid` false: refused
        bool valid;
    };
    const Case cases[] = {
        {R"([{"uid":"A","gplayId":"g","iosId":"i"},{"uid":"B","gplayId":"","iosId":""}])", 2, true},
        {"[]", 0, true},
        {R"({"uid":"A","gplayId":"g","iosId":"i"})", 0, false},
        {R"([{"uid":"A","gplayId":"g","iosId":"i"},{"uid":"B","gplayId":"g"}])", 0, false},
        {R"([{"uid":"A","gplayId":7,"iosId":"i"}])", 0, false},
        {R"([["A","g","i"]])", 0, false},
        {R"([{"uid":"A","gplayId":"g","iosId":"i"})", 0, false},
        {"", 0, false},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto table = SocialServices::ParseAchievementsData(c.text, &error);
        EXPECT_EQ(table.has_value(), c.valid) << c.text;
        if (table) {
            EXPECT_EQ(table->size(), c.entries) << c.text;
        } else {
            EXPECT_FALSE(error.empty()) << c.text;
        }
    }
}

// Earned while nobody is signed in, an achievement waits in the saved not-connected list, once however often
// it is earned; the HUD's signed-in refresh reports the waiting ones one by one by their Play Games ids.
TEST_F(AchievementsTest, WaitingReportsGoOutOneByOneOnceSignedIn) {
    achievements->TryReportAchievement(Id::DefenderOfTheVillage);
    achievements->TryReportAchievement(Id::DefenderOfTheVillage);
    achievements->TryReportAchievement(Id::RichMan);
    EXPECT_TRUE(games->reported.empty());
    EXPECT_EQ(Entries(Reread().CompletedAchievementsVisNotConnected),
              (std::vector<std::string>{"4:false", "17:false"}));
    EXPECT_TRUE(Reread().CompletedAchievements.empty());

    games->SignIn("gp-player");
    achievements->ReportWaiting();
    EXPECT_EQ(games->reported,
              (std::vector<std::string>{GplayId(Id::DefenderOfTheVillage), GplayId(Id::RichMan)}));
    EXPECT_EQ(games->lastProgress, 100.0);
    const ProgressData saved = Reread();
    EXPECT_EQ(Entries(saved.CompletedAchievements), (std::vector<std::string>{"4:true", "17:true"}));
    EXPECT_TRUE(saved.CompletedAchievementsVisNotConnected.empty());

    achievements->TryReportAchievement(Id::DefenderOfTheVillage);
    EXPECT_EQ(games->reported.size(), 2u) << "a confirmed report is not sent again";
    EXPECT_TRUE(log->Contains("You Opened This Achievment: DefenderOfTheVillage"));
}

// A report the platform refused stays in the completed list as refused and is tried again; the new answer
// replaces it rather than adding a second entry.
TEST_F(AchievementsTest, ARefusedReportIsTriedAgainAndReplaced) {
    games->SignIn("gp-player");
    games->reportAnswer = false;
    achievements->TryReportAchievement(Id::Detective);
    EXPECT_EQ(Entries(Reread().CompletedAchievements), std::vector<std::string>{"14:false"});
    achievements->TryReportAchievement(Id::Detective);
    EXPECT_EQ(Entries(Reread().CompletedAchievements), std::vector<std::string>{"14:false"});
    games->reportAnswer = true;
    achievements->TryReportAchievement(Id::Detective);
    EXPECT_EQ(games->reported.size(), 3u);
    EXPECT_EQ(Entries(Reread().CompletedAchievements), std::vector<std::string>{"14:true"});
    EXPECT_FALSE(log->Contains("You Opened This Achievment"));
    achievements->TryReportAchievement(Id::Detective);
    EXPECT_EQ(games->reported.size(), 3u);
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
    EXPECT_EQ(games->reported, std::vector<std::string>{GplayId(Id::Complete10LevelWithOutFail)});
    EXPECT_EQ(Entries(Reread().CompletedAchievements), std::vector<std::string>{"3:true"});
}

// A sign-in stores the preference and calls back; a refused one neither; while connected nothing is asked
// and nothing called back; a sign-out keeps the preference.
TEST_F(AchievementsTest, SignInStoresThePreferenceAndCallsBackOnce) {
    int callbacks = 0;
    const auto callback = [&callbacks] { ++callbacks; };
    GplayServices::InitAndConnect(true, callback);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(GplayServices::CONNECTED_TO_GP_SAVE_KEY));
    EXPECT_TRUE(log->Contains("NOT CONNECTED"));

    games->signInUser = "gp-player";
    GplayServices::InitAndConnect(false, callback);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(GplayServices::Connected());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(GplayServices::CONNECTED_TO_GP_SAVE_KEY), 1);
    EXPECT_TRUE(log->Contains("connection to gps succes"));

    GplayServices::InitAndConnect(true, callback);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(games->signIns, 2);

    GplayServices::Disconnect();
    EXPECT_FALSE(GplayServices::Connected());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(GplayServices::CONNECTED_TO_GP_SAVE_KEY), 1);
}

// The level goes to the levels leaderboard only while signed in.
TEST_F(AchievementsTest, TheLevelIsPostedToTheLeaderboardWhenSignedIn) {
    SocialServices::PostLevelToLeaderBoard(12);
    EXPECT_TRUE(games->scores.empty());
    games->SignIn("gp-player");
    SocialServices::PostLevelToLeaderBoard(12);
    ASSERT_EQ(games->scores.size(), 1u);
    EXPECT_EQ(games->scores[0].score, 12);
    EXPECT_EQ(games->scores[0].boardId, ConstantsSocial::LEADERBOARD_LEVELS_ID_ANDROID());
    EXPECT_TRUE(log->Contains("report level to social-succes"));
}

}  // namespace
