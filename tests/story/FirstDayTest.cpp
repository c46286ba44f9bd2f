#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/RunnerSteps.h"
#include "engine/GameObject.h"
#include "island/BaseCharacter.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "island/MainCharacterAI.h"
#include "journal/UIQuestJournalWindow.h"
#include "story/ActionManager.h"
#include "story/QuestSystem.h"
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
    void PayFor(const std::string& id) {
        auto* tab = hud->GetWindow<UIQuestJournalWindow>()->_tasksTab.Get();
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
    for (const auto& entry : log->Entries())
        if (entry.type == Engine::LogType::Error && entry.message.find("Quest") != std::string::npos)
            ADD_FAILURE() << entry.message;
}

}  // namespace
