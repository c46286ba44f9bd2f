/*
 * Checks that quest progress survives a save and a new island start. Update copies the building
 * and complete quests, the chapter, the day and running timers from the model into the QuestData
 * block, and StartIsland builds the quests anew and applies the block to them. Tests either let
 * Update fill the block (Restart) or put records in by hand (RestartWith). The later fixtures
 * replace the quest file itself, to cover a first start, a faulty file and an absent one.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "StoryFixture.h"
#include "core/player_data/StorageController.h"
#include "engine/Json.h"
#include "story/QuestData.h"
#include "story/QuestSystem.h"

using Assets::Scripts::Quests::Quest;

namespace {

using Record = QuestData::SQuest;

// The island on the story of tests/fixtures/story/quests.xml: A and B both lead to F; T (100 seconds) opens S
// on start and U on finish; day 2 holds D2; chapter "harbour" follows.
class QuestSaveTest : public StoryFixture {
protected:
    // Returns a reference into the local saves, so what a test assigns here is what the next
    // StartIsland reads.
    QuestData& Block() { return core->StorageController()->LocalSaves()->Block<QuestData>(); }
    // The next island start on the save as the island left it.
    void Restart() {
        // Update has to come first: the start reads the block, not the old model, and would
        // otherwise restore an older state.
        Block().Update();
        StartIsland();
    }
    void RestartWith(std::vector<Record> records) {
        // Replaces the records only; currentChapter and currentDay keep what the block held.
        // Update is left out, since it would write the old model over these records.
        Block().quests = std::move(records);
        StartIsland();
    }
    static std::vector<std::pair<std::string, int>> Listed(const QuestData& block) {
        std::vector<std::pair<std::string, int>> listed;
        for (const Record& record : block.quests) listed.emplace_back(record.Name, record.State);
        return listed;
    }
};

TEST_F(QuestSaveTest, TheBlockListsBuildingAndCompleteQuestsInFileOrder) {
    // The states are set in the order D2, T, A, U to show that the block follows the file instead.
    // S, which T's start opens, is merely available and gets no record.
    QuestNamed("D2").Status = Quest::State::Complete;
    QuestNamed("T").Start();
    QuestNamed("A").Status = Quest::State::Complete;
    QuestNamed("U").Status = Quest::State::Building;
    Quests().GetCurrentChapter()->CurrentDayId = 2;
    Block().Update();
    EXPECT_EQ(Listed(Block()),
              (std::vector<std::pair<std::string, int>>{{"A", 3}, {"T", 2}, {"U", 2}, {"D2", 3}}));
    EXPECT_EQ(Block().currentChapter, "training");
    EXPECT_EQ(Block().currentDay, 2);
    EXPECT_EQ(Engine::ToJsonText(Block()).find("TimedBuilding"), std::string::npos) << "no timer runs";

    // With an empty model, and without the island, the block stays as it is.
    const std::string saved = Engine::ToJsonText(Block());
    // Dispose empties the model; an Update that copied it regardless would wipe the saved records.
    Quests().Dispose();
    Block().Update();
    EXPECT_EQ(Engine::ToJsonText(Block()), saved);
    Engine::DestroyImmediate(&island->gameObject());
    // The object is gone, so the fixture's pointer is cleared as well. Update and Apply must then
    // cope with Locations::Instance() being null.
    island = nullptr;
    ASSERT_EQ(Locations::Instance(), nullptr);
    Block().quests.clear();
    Block().Update();
    Block().Apply();
    EXPECT_TRUE(Block().quests.empty());
}

TEST_F(QuestSaveTest, SavedStatesOpenTheirFollowersOnRestart) {
    struct Case {
        std::vector<Record> saved;
        Quest::State f;
    };
    // F needs both A and B. A saved state of 3 (Complete) or 2 (Building) counts towards it, 1
    // does not: A=3 with B=2 opens F, A=3 with B=1 leaves it locked. In the last row F's record
    // comes before B's, and B must not reset F from Complete to Available.
    const Case cases[] = {
        {{{"A", 3}}, Quest::State::Locked},
        {{{"A", 3}, {"B", 3}}, Quest::State::Available},
        {{{"A", 3}, {"B", 2}}, Quest::State::Available},
        {{{"A", 3}, {"B", 1}}, Quest::State::Locked},
        {{{"A", 3}, {"F", 3}, {"B", 3}}, Quest::State::Complete},  // a saved follower keeps its state
    };
    for (const Case& c : cases) {
        RestartWith(c.saved);
        EXPECT_EQ(QuestNamed("F").Status, c.f) << Listed(Block()).size();
    }
    // A building quest opens the followers of both its lists, as it does when started in play. The
    // record that names no quest must not stop the restore.
    RestartWith({{"T", 2}, {"Unknown", 3}});
    EXPECT_EQ(QuestNamed("T").Status, Quest::State::Building);
    EXPECT_EQ(QuestNamed("S").Status, Quest::State::Available) << "its start followers";
    EXPECT_EQ(QuestNamed("U").Status, Quest::State::Available) << "and its finish followers";
    EXPECT_FALSE(QuestNamed("T").TimerActive) << "a record without a timer";
    EXPECT_EQ(QuestNamed("T").Duration, 100);

    // A number outside the states is not put into the quest: A stays Available, as the quest file
    // gives it, and the log names the record.
    RestartWith({{"A", 9}});
    EXPECT_TRUE(log->Contains("Saved quest A has no quest state 9; left as read"));
    EXPECT_EQ(QuestNamed("A").Status, Quest::State::Available);
}

TEST_F(QuestSaveTest, TheChapterAndDayComeBack) {
    // Written straight into the block; RestartWith leaves both fields alone, so the new island
    // finds them.
    Block().currentChapter = "harbour";
    Block().currentDay = 1;
    RestartWith({{"A", 3}, {"B", 3}, {"F", 3}, {"T", 3}, {"S", 3}, {"U", 3}, {"D2", 3}});
    EXPECT_EQ(Quests().CurrentChaperId, "harbour");
    EXPECT_EQ(Quests().GetCurrentChapter()->CurrentDayId, 1);
    Block().currentChapter = "nowhere";
    RestartWith({});
    EXPECT_EQ(Quests().GetCurrentChapter(), nullptr);
    // Without a current chapter Update must keep the saved name, or one start with an unknown
    // chapter would lose the player's place.
    Block().Update();
    EXPECT_EQ(Block().currentChapter, "nowhere");
}

TEST_F(QuestSaveTest, ABuildTimerRunsOnAcrossARestart) {
    // T takes 100 seconds from 1000, so it ends at 1100. A restart at 1050 leaves 1100 - 1050 = 50
    // seconds; one at 1200 comes too late, and the duration is held at 1.
    for (const int restartAt : {1050, 1200}) {
        // Empties the block so that the second pass does not begin with the first pass's record of
        // T.
        Block() = QuestData();
        StartIsland();
        AddBuilding("Hall");
        clock->SetUnixSeconds(1000);
        Quest& running = QuestNamed("T");
        running.Start();
        running.TimedBuilding = "Hall";
        running.StartTimer();
        Block().Update();
        ASSERT_EQ(Block().quests.size(), 1u);
        EXPECT_EQ(Block().quests[0].TimedBuilding, "Hall");
        EXPECT_EQ(Block().quests[0].EndTime, 1100);

        clock->SetUnixSeconds(restartAt);
        Restart();
        // Fetched again, because `running` belongs to the model from before the restart.
        Quest& quest = QuestNamed("T");
        EXPECT_EQ(quest.Status, Quest::State::Building);
        EXPECT_TRUE(quest.TimerActive) << restartAt;
        EXPECT_EQ(quest.GetEndTime(), 1100);
        EXPECT_EQ(quest.Duration, restartAt < 1100 ? 50 : 1);
        if (restartAt < 1100) {
            NextStep();
            EXPECT_TRUE(quest.TimerActive);
            // One second past the end, as the end second itself does not run out. The 1200 pass
            // needs no change, its clock being past 1101 already.
            clock->SetUnixSeconds(1101);
        }
        NextStep();
        EXPECT_FALSE(quest.TimerActive) << restartAt;
        EXPECT_EQ(quest.Duration, 0);
        EXPECT_EQ(quest.Status, Quest::State::Building);
        // Hall outlives the restart, which is how the restored timer finds it. It is removed here
        // so that the next pass works with its own Hall alone.
        Engine::DestroyImmediate(&Engine::FindObjectsOfType<BuildingGameObject>(true).at(0)->gameObject());
    }
}

// The island's start on a story of its own: the first quest when it is available, else the day's autostart
// quests; a quest file that cannot be read leaves the island without quests and the saved block as it was.
class IslandStartTest : public StoryFixture {
protected:
    std::map<std::string, std::string> MoreSettingsAssets() const override {
        auto assets = StoryFixture::MoreSettingsAssets();
        // An empty `file` means no quest file at all, not a file without content.
        if (file.empty())
            assets.erase("Assets/SettingsBundles/quests.xml");
        else
            assets["Assets/SettingsBundles/quests.xml"] = file;
        return assets;
    }
    QuestData& Block() { return core->StorageController()->LocalSaves()->Block<QuestData>(); }

    // A chain: the first quest opens W, and W opens Y. Y is autostart but stays locked until W has
    // been started or is restored as such.
    std::string file = R"(<quests><mainstory><chapter id="training"><day>
        <quest id="L1D1Q0_Start" questsOnStart="" questsOnFinish="W" autostart="true"/>
        <quest id="W" questsOnStart="" questsOnFinish="Y"/>
        <quest id="Y" questsOnStart="" questsOnFinish="" autostart="true"/>
      </day></chapter></mainstory></quests>)";
};

TEST_F(IslandStartTest, TheFirstQuestStartsOnANewSaveAndTheAutostartQuestsLater) {
    // The first quest waits for what covers the island; nothing does here, so it starts with the next frame.
    EXPECT_EQ(QuestNamed("L1D1Q0_Start").Status, Quest::State::Available);
    // Stepped rather than checked at once, since the quest is still Available right after the
    // island's start.
    ASSERT_TRUE(TestSupport::StepUntil(
        [&] { return QuestNamed("L1D1Q0_Start").Status == Quest::State::Complete; }, 10));
    EXPECT_EQ(QuestNamed("W").Status, Quest::State::Available);
    EXPECT_EQ(QuestNamed("Y").Status, Quest::State::Locked);
    Block().quests = {{"L1D1Q0_Start", 3}, {"W", 3}};
    // Drops the first start's completion entry, which would otherwise make the last check fail.
    log->Clear();
    StartIsland();
    EXPECT_EQ(QuestNamed("Y").Status, Quest::State::Complete);
    EXPECT_TRUE(log->Contains("[x] Quest >> Y completed"));
    EXPECT_FALSE(log->Contains("[x] Quest >> L1D1Q0_Start completed"));
}

// Tests written for IslandStartTest are not run again here; only the fixture's set-up is taken
// over.
class BrokenQuestFileTest : public IslandStartTest {
protected:
    void SetUp() override {
        file = "<quests><mainstory><chapter id=\"training\"><day>\n<quest id=\"a\" questsOnStart=\"\"/>";
        file += "</day></chapter></mainstory></quests>";
        IslandStartTest::SetUp();
    }
};

TEST_F(BrokenQuestFileTest, TheIslandStartsWithoutQuestsAndKeepsTheSave) {
    Block().currentChapter = "harbour";
    Block().quests = {{"H1", 3}};
    const std::string saved = Engine::ToJsonText(Block());
    StartIsland();
    EXPECT_TRUE(
        log->Contains("Quest file line 2: quest \"a\": has no attribute \"questsOnFinish\"; the island "
                      "starts without quests"));
    EXPECT_EQ(log->Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(Quests().AllQuests.empty());
    // Saving with no quests loaded must leave the block as it was; the H1 record would be lost if
    // the empty model were written.
    core->StorageController()->SaveAll();
    EXPECT_EQ(Engine::ToJsonText(Block()), saved);
}

class MissingQuestFileTest : public IslandStartTest {
protected:
    void SetUp() override {
        // Empty makes MoreSettingsAssets drop the quest file, so loading fails before there is
        // anything to parse.
        file.clear();
        IslandStartTest::SetUp();
    }
};

TEST_F(MissingQuestFileTest, TheIslandStartsWithoutQuests) {
    StartIsland();
    EXPECT_TRUE(log->Contains("Problem loading XML"));
    EXPECT_TRUE(Quests().Chapters.empty());
}

}  // namespace
