#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/RunnerSteps.h"
#include "engine/GameObject.h"
#include "island/BaseCharacter.h"
#include "island/BuildingGameObject.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "island/MainCharacterAI.h"
#include "journal/UIQuestJournalWindow.h"
#include "story/ActionManager.h"
#include "story/QuestSystem.h"
#include "story/UIAreaRewardPopup.h"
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
    const auto next = [this]() -> Quest* {
        for (const auto& [id, quest] : Model().QuestSystem().AllQuests)
            if (quest->Status == Quest::State::Available) return quest;
        return nullptr;
    };
    int played = 0;
    for (Quest* quest = next(); quest && played < 60; quest = next(), ++played) {
        SCOPED_TRACE(quest->Id);
        if (quest->PriceStars > 0) {
            ASSERT_NO_FATAL_FAILURE(PayFor(quest->Id));
            quest->Start();
            ASSERT_TRUE(PlayOut());
        }
        if (quest->Status != Quest::State::Complete) {
            quest->Complete();
            ASSERT_TRUE(PlayOut());
        }
        ASSERT_EQ(quest->Status, Quest::State::Complete);
    }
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

}  // namespace
