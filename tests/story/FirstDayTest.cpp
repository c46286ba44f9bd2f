#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/RunnerSteps.h"
#include "core/player_data/LocalStorage.h"
#include "core/player_data/ProgressData.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "island/BaseCharacter.h"
#include "island/BuildingGameObject.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "island/MainCharacterAI.h"
#include "journal/UIQuestJournalWindow.h"
#include "story/ActionManager.h"
#include "story/QuestData.h"
#include "story/QuestSystem.h"
#include "story/UIAreaRewardPopup.h"
#include "story/UIChapterCompletedRewardPopup.h"
#include "story/UIQuestElement.h"
#include "support/IslandFixture.h"

namespace {

using Assets::Scripts::Quests::Quest;

// The shipped first day played as a player would: each quest started from the journal (its card the one
// paid for), a build finished from its card once it runs, each cut-scene pressed through to its end.
class FirstDayTest : public IslandFixture {
protected:
    LocationController& Model() { return *Locations::Instance()->LC; }
    Quest& Named(const std::string& id) { return *Model().QuestSystem().GetQuestByName(id); }
    // Steps until the cut-scene queue has run dry, accepting every line.
    bool PlayOut() {
        const ActionManager* runner = Model().ActionManager();
        return TestSupport::StepUntil(
            [runner] {
                Game::AnswerCutScene();
                return !runner->IsRunning;
            },
            6000);
    }
    void ExpectNoQuestErrors() const {
        for (const auto& entry : log->Entries())
            if (entry.type == Engine::LogType::Error && entry.message.find("Quest") != std::string::npos)
                ADD_FAILURE() << entry.message;
    }
    void PayFor(const std::string& id) {
        auto* tab = hud->GetWindow<UIQuestJournalWindow>()->questJournal.Get();
        ASSERT_NE(tab, nullptr);
        auto* card = Engine::GameObject::Create("Card")->AddComponent<UIQuestElement>();
        card->questId = id;
        tab->element = card;
    }
    // The first Available quest in file order; none when every quest is done or waits.
    Quest* NextAvailable() {
        for (const auto& [id, quest] : Model().QuestSystem().AllQuests)
            if (quest->Status == Quest::State::Available) return quest;
        return nullptr;
    }
    // Plays the quest as soon as it is available: a paid one started, a build or a free one finished.
    void Play(Quest& quest) {
        SCOPED_TRACE(quest.Id);
        if (quest.PriceStars > 0) {
            ASSERT_NO_FATAL_FAILURE(PayFor(quest.Id));
            quest.Start();
            ASSERT_TRUE(PlayOut());
        }
        if (quest.Status != Quest::State::Complete) {
            quest.Complete();
            ASSERT_TRUE(PlayOut());
        }
        ASSERT_EQ(quest.Status, Quest::State::Complete);
    }

    // The saved story as the file on disk holds it.
    static QuestData Saved() {
        const auto bytes = Engine::Files::ReadBytes(Engine::Application::PersistentDataPath() /
                                                    StorageController::SAVE_FILENAME);
        const auto save = bytes ? LocalStorage::ReadSave(Engine::AsText(*bytes)) : nullptr;
        return save ? save->Block<QuestData>() : QuestData{};
    }
    // The game killed as it stands and started again on its data folder: its files as the kill left them, a
    // new engine, the island reached again.
    void KillAndStartAgain() {
        const std::filesystem::path data = Engine::Application::PersistentDataPath();
        std::map<std::filesystem::path, Engine::Bytes> left;
        for (const auto& entry : std::filesystem::directory_iterator(data))
            if (entry.is_regular_file()) left[entry.path()] = *Engine::Files::ReadBytes(entry.path());
        EngineTest::TearDown();
        EngineTest::SetUp();
        for (const auto& entry : std::filesystem::directory_iterator(data))
            if (entry.is_regular_file()) std::filesystem::remove(entry.path());
        for (const auto& [path, bytes] : left) ASSERT_TRUE(Engine::Files::DurableReplace(path, bytes));
        TestSupport::UseServerBaseUrl(server->BaseUrl());
        Game::RegisterScenes();
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
    }
    // Plays the first day up to its evening.
    void ReachTheEvening() {
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        for (Quest* quest = NextAvailable(); quest && quest->Id != kEvening; quest = NextAvailable())
            ASSERT_NO_FATAL_FAILURE(Play(*quest));
        ASSERT_EQ(Named(kEvening).Status, Quest::State::Available);
    }
    // Finishes the evening and steps its cut-scene until the day's chest is open, untapped.
    void OpenTheDaysChest() {
        Named(kEvening).Complete();
        auto* chest = hud->GetWindow<UIChapterCompletedRewardPopup>();
        ASSERT_TRUE(TestSupport::StepUntil(
            [chest] {
                if (chest->IsWindowCompletelyOpen()) return true;
                Game::AnswerCutScene();
                return false;
            },
            6000));
    }

    static constexpr const char* kEvening = "L1D1Q9_StartNewDay";
    static constexpr int kDaysChest = 150;
};

TEST_F(FirstDayTest, EveryQuestOfTheFirstDayCompletesInOrderAndTheTownsFirstQuestStarts) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    // The opening placed the hero and walked him to the camp; his idles have taken him on since.
    EXPECT_TRUE(log->Contains("[x] GoToNamedPointNode >> Zodev reached L1_Camp"));
    EXPECT_TRUE(log->Contains("[x] Quest >> L1D1Q0_Start completed"));
    BaseCharacter* hero = Model().GetCharacterByName("Zodev");
    ASSERT_NE(hero, nullptr);

    const struct {
        const char* id;
        bool built;  // finished from its card once it runs
    } day[] = {{"L1D1Q1_ClearTheBeach", false}, {"L1D1Q2_RaiseTheTent", true},
               {"L1D1Q3_GatherWood", false},    {"L1D1Q4_SplitTheLogs", false},
               {"L1D1Q5_LightTheFire", false},  {"L1D1Q6_FixTheBoat", true},
               {"L1D1Q7_CatchFish", false},     {"L1D1Q8_BuildTheShelter", false}};
    std::vector<std::string> done;
    for (const auto& step : day) {
        SCOPED_TRACE(step.id);
        Quest& quest = Named(step.id);
        ASSERT_EQ(quest.Status, Quest::State::Available);
        ASSERT_NO_FATAL_FAILURE(PayFor(step.id));
        quest.Start();
        ASSERT_TRUE(PlayOut());
        if (step.built) {
            ASSERT_EQ(quest.Status, Quest::State::Building);
            quest.Complete();
            ASSERT_TRUE(PlayOut());
        }
        EXPECT_EQ(quest.Status, Quest::State::Complete);
        EXPECT_TRUE(log->Contains("[x] Quest >> " + std::string(step.id) + " completed"));
        EXPECT_FALSE(Model().IsQuestRun);
        for (const std::string& before : done)
            EXPECT_EQ(Named(before).Status, Quest::State::Complete) << before;
        done.push_back(step.id);
    }
    // The pig came with the fishing, and the hero fishes among his idles.
    ASSERT_NE(Model().GetCharacterByName("Pig"), nullptr);
    EXPECT_TRUE(hero->CharacterAI->AvailableActions.count("fish"));
    EXPECT_FALSE(hero->CharacterAI->AvailableActions.count("rest"));

    // The evening: free, finished from its card, it ends the day and the story moves on to the town.
    Quest& evening = Named("L1D1Q9_StartNewDay");
    ASSERT_EQ(evening.Status, Quest::State::Available);
    evening.Complete();
    ASSERT_TRUE(PlayOut());
    EXPECT_EQ(evening.Status, Quest::State::Complete);
    EXPECT_EQ(Model().QuestSystem().CurrentChaperId, "townhall");
    EXPECT_EQ(Named("L2D2Q0_ArriveAtTown").Status, Quest::State::Complete) << "started with its chapter";
    EXPECT_EQ(Named("L2D2Q1_RepairTownHall").Status, Quest::State::Available);
    EXPECT_NE(Model().GetCharacterByName("Granddad"), nullptr) << "met in town";
    // The tent and the boat rose on their build timers, and the day ended with the camp's photograph in its
    // area reward.
    EXPECT_TRUE(log->Contains("[x] BuildingProgressNode >> L1_Tent shows skin 1, building 60 s"));
    EXPECT_TRUE(log->Contains("[x] BuildingProgressNode >> L1_Boat shows skin 1, building 300 s"));
    EXPECT_EQ(Locations::FindBuildingByName("L1_Tent")->currentSkinId, 2);
    EXPECT_TRUE(std::filesystem::is_regular_file(UIAreaRewardPopup::PicturePath("Loc1")));
    EXPECT_TRUE(log->Contains("[x] norvanes >> continuing from the area reward of Loc1"));
    ExpectNoQuestErrors();
}

// The story from the beach to the town's last quest, each quest played as soon as it is available, in file
// order: paid quests started, builds finished from their cards, free ones finished.
TEST_F(FirstDayTest, TheTownhallChapterPlaysToItsLastDay) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    int played = 0;
    for (Quest* quest = NextAvailable(); quest && played < 60; quest = NextAvailable(), ++played)
        ASSERT_NO_FATAL_FAILURE(Play(*quest));
    for (const auto& [id, quest] : Model().QuestSystem().AllQuests)
        EXPECT_EQ(quest->Status, Quest::State::Complete) << id;
    EXPECT_TRUE(log->Contains("[x] Quest >> L2D2Q27_EndDay completed"));
    // The hall, the well and the stall rose on their timers; the kraken woke and went back to sleep.
    EXPECT_TRUE(log->Contains("[x] BuildingProgressNode >> L2_TownHall shows skin 1, building 600 s"));
    EXPECT_TRUE(log->Contains("[x] BuildingProgressNode >> L2_Well shows skin 1, building 120 s"));
    EXPECT_TRUE(log->Contains("[x] BuildingProgressNode >> L2_Stall shows skin 1, building 180 s"));
    EXPECT_EQ(Locations::FindBuildingByName("L2_TownHall")->currentSkinId, 2);
    EXPECT_TRUE(std::filesystem::is_regular_file(UIAreaRewardPopup::PicturePath("Loc2")));
    EXPECT_TRUE(log->Contains("[x] norvanes >> continuing from the area reward of Loc2"));
    ExpectNoQuestErrors();
}

// The town hall's build outlasts the rest of the day: its finish comes after its followers are done, and
// leaves them done, neither reported nor announced as new tasks again.
TEST_F(FirstDayTest, ALateBuildFinishLeavesItsDoneFollowersDone) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    Quest& hall = Named("L2D2Q1_RepairTownHall");
    int played = 0;
    for (Quest* quest = NextAvailable(); quest && played < 60; quest = NextAvailable(), ++played) {
        if (quest != &hall) {
            ASSERT_NO_FATAL_FAILURE(Play(*quest));
            continue;
        }
        ASSERT_NO_FATAL_FAILURE(PayFor(hall.Id));
        hall.Start();
        ASSERT_TRUE(PlayOut());
        ASSERT_EQ(hall.Status, Quest::State::Building);
    }
    ASSERT_TRUE(log->Contains("[x] Quest >> L2D2Q27_EndDay completed"));
    const char* const followers[] = {"L2D2Q2_ClearTheSquare", "L2D2Q3_MendTheWell"};
    for (const char* id : followers) ASSERT_EQ(Named(id).Status, Quest::State::Complete) << id;

    // The build's timer runs out on the device's clock; the player finishes it from its card.
    clock->AdvanceSeconds(hall.DurationTotal + 1);
    TestSupport::Step(1.0f / 60, 2);
    progress->IsNewQueststAvailble = false;
    log->Clear();
    ASSERT_NO_FATAL_FAILURE(PayFor(hall.Id));
    hall.Complete();
    ASSERT_TRUE(PlayOut());
    EXPECT_TRUE(log->Contains("[x] Quest >> L2D2Q1_RepairTownHall completed"));
    for (const char* id : followers) {
        EXPECT_EQ(Named(id).Status, Quest::State::Complete) << id;
        EXPECT_FALSE(log->ContainsSubstring(std::string("taskId = ") + id + " | taskActionId = Available"))
            << id;
    }
    EXPECT_FALSE(progress->IsNewQueststAvailble);
    for (const auto& [id, quest] : Model().QuestSystem().AllQuests)
        EXPECT_EQ(quest->Status, Quest::State::Complete) << id;
    ExpectNoQuestErrors();
}

// The story moves on to the town as the evening's finish begins, and saves come before its chest is tapped:
// a kill then leaves the evening unfinished in the file, and the next start plays its finish again, so the
// chest is granted once.
TEST_F(FirstDayTest, AKillBeforeTheDaysChestPlaysTheEveningsFinishAgain) {
    ASSERT_NO_FATAL_FAILURE(ReachTheEvening());
    const int coins = progress->Coins();
    ASSERT_NO_FATAL_FAILURE(OpenTheDaysChest());
    core->StorageController()->SaveAll();  // what any save while the chest waits writes
    ASSERT_EQ(Saved().currentChapter, "townhall");
    ASSERT_EQ(Saved().finishingQuest, std::optional<std::string>(kEvening));

    ASSERT_NO_FATAL_FAILURE(KillAndStartAgain());
    EXPECT_TRUE(
        log->Contains("[x] LocationController >> the finish of L1D1Q9_StartNewDay was cut short; it "
                      "plays again"));
    EXPECT_EQ(progress->Coins(), coins) << "the repair granted nothing by itself";
    ASSERT_TRUE(TestSupport::StepUntil([this] { return Model().ActionManager()->IsRunning; }));
    ASSERT_TRUE(PlayOut());
    EXPECT_EQ(progress->Coins(), coins + kDaysChest);
    EXPECT_EQ(Named(kEvening).Status, Quest::State::Complete);
    EXPECT_FALSE(Saved().finishingQuest) << "left out once settled";

    // Once finished, a start plays nothing again.
    ASSERT_NO_FATAL_FAILURE(KillAndStartAgain());
    EXPECT_FALSE(log->ContainsSubstring("was cut short"));
    EXPECT_EQ(progress->Coins(), coins + kDaysChest);
    EXPECT_EQ(Named(kEvening).Status, Quest::State::Complete);
    ExpectNoQuestErrors();
}

// The chest's grant writes the settled finish with the coins: a kill before the graph marks the evening
// complete leaves the rest to the repair, and the chest is not granted again.
TEST_F(FirstDayTest, AKillRightAfterTheDaysChestGrantsItNoMore) {
    ASSERT_NO_FATAL_FAILURE(ReachTheEvening());
    const int coins = progress->Coins();
    ASSERT_NO_FATAL_FAILURE(OpenTheDaysChest());
    ASSERT_TRUE(TestSupport::StepUntil([this] {
        Game::AnswerCutScene();
        return log->Contains("[x] UIChapterCompletedRewardPopup >> training1Reward: 150 coins");
    }));
    ASSERT_NE(Named(kEvening).Status, Quest::State::Complete) << "the graph marks it on a later frame";

    ASSERT_NO_FATAL_FAILURE(KillAndStartAgain());
    EXPECT_FALSE(log->ContainsSubstring("was cut short"));
    EXPECT_EQ(progress->Coins(), coins + kDaysChest);
    EXPECT_EQ(Named(kEvening).Status, Quest::State::Complete) << "completed by the repair";
    EXPECT_EQ(Model().QuestSystem().CurrentChaperId, "townhall");
}

}  // namespace
