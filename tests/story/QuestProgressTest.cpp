/*
 * Checks how quests move from locked to complete, on small stories written as XML strings. The
 * tests build a story with Story and QuestXml, hand it to Load with the starting chapter, then
 * call quest methods directly and read back states, timers, the log and the runner's stage queue.
 * Timer tests set the clock and then call NextStep, which is where a running build timer is
 * checked. Load brings in a new set of quests, so references are fetched again with QuestNamed
 * after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoryFixture.h"
#include "story/QuestSystem.h"
#include "story/TrackQuestCompletedNode.h"

using Assets::Scripts::Quests::Quest;

namespace {

// Quests of one chapter "c" of one day, with `more` days after it.
std::string Story(const std::string& quests, const std::string& more = "") {
    // `more` is pasted behind the first day's closing tag, so it must bring complete day elements
    // of its own. Without it the chapter has one day and no successor.
    return R"(<quests><mainstory><chapter id="c" locationindex="1"><day dayIndex="1">)" + quests + "</day>" +
           more + "</chapter></mainstory></quests>";
}

std::string QuestXml(const std::string& id, const std::string& followers, const std::string& more = "") {
    // questsOnStart is written empty, so followers are reached through questsOnFinish alone.
    // `more` goes in as raw attributes: "q", "f" and duration="30" give quest q with follower f
    // and 30 seconds to build.
    return "<quest id=\"" + id + "\" questsOnStart=\"\" questsOnFinish=\"" + followers + "\" " + more + "/>";
}

class QuestProgressTest : public StoryFixture {
protected:
    // The graph and stage of every queued stage, in queue order.
    std::vector<std::string> QueuedStages() const {
        // Copies the origins and leaves the queue as it is, so reading it runs no stage.
        std::vector<std::string> stages;
        for (const auto& stage : runner->StageQueue) stages.push_back(stage->Origin);
        return stages;
    }
};

TEST_F(QuestProgressTest, StartAndCompleteByDurationAndAutostart) {
    struct Case {
        const char* what;
        std::string attributes;
        Quest::State afterStart;
        Quest::State afterComplete;
    };
    // Start decides between the duration and the rest: 30 gives Building, 0 gives Available, or
    // Complete at once with autostart. Complete then changes the state in the last row only;
    // without autostart the quest keeps the state it had after Start.
    const Case cases[] = {
        {"duration 0", "", Quest::State::Available, Quest::State::Available},
        {"duration 0, autostart", R"(autostart="true")", Quest::State::Complete, Quest::State::Complete},
        {"with duration", R"(duration="30")", Quest::State::Building, Quest::State::Building},
        {"with duration, autostart", R"(duration="30" autostart="true")", Quest::State::Building,
         Quest::State::Complete},
    };
    for (const Case& c : cases) {
        Load(Story(QuestXml("q", "f", c.attributes) + QuestXml("f", "")), "c");
        Quest& quest = QuestNamed("q");
        Quest& follower = QuestNamed("f");
        // Autostart quests are started by the test, not by a run of the day's zero quests.
        quest.Start();
        EXPECT_EQ(quest.Status, c.afterStart) << c.what;
        EXPECT_TRUE(quest.InProgress) << c.what;
        EXPECT_EQ(follower.Status, Quest::State::Available) << c.what << ": followers open on start";
        // Set after Start so that the clearing by Complete shows even in the rows whose state does
        // not change.
        quest.TimedBuilding = "Hall";
        quest.Complete();
        EXPECT_EQ(quest.Status, c.afterComplete) << c.what;
        EXPECT_EQ(quest.TimedBuilding, "") << c.what;
        EXPECT_FALSE(island->LC->IsQuestRun) << c.what << ": no cut-scene, no quest run";
    }
}

TEST_F(QuestProgressTest, BuildTimersRunOutOneSecondAfterTheirEnd) {
    Load(Story(QuestXml("q", "x") + QuestXml("lost", "x") + QuestXml("quick", "", R"(duration="0")")), "c");
    // The XML gives these two no duration, so both fields are set before Start, which then takes
    // the quests to Building. "x" names no quest and opens nothing.
    for (const char* id : {"q", "lost"}) {
        Quest& quest = QuestNamed(id);
        quest.Duration = quest.DurationTotal = 30;
        quest.Start();
    }
    BuildingGameObject* hall = AddBuilding("Hall");
    // The end time is the clock at StartTimer plus the duration: 1000 + 30 = 1030.
    clock->SetUnixSeconds(1000);
    Quest& quest = QuestNamed("q");
    quest.TimedBuilding = "Hall";
    quest.StartTimer();
    EXPECT_TRUE(quest.TimerActive);
    EXPECT_EQ(hall->Parent, &quest);
    EXPECT_EQ(quest.GetEndTime(), 1030);
    // StartTimer switches the timer on even when no building has that name; the next check finds
    // the building missing and completes the quest instead of waiting 30 seconds.
    Quest& lost = QuestNamed("lost");
    lost.TimedBuilding = "Nowhere";
    lost.StartTimer();
    EXPECT_TRUE(lost.TimerActive);
    EXPECT_EQ(lost.GetEndTime(), 0) << "no building, no end time";

    NextStep();
    EXPECT_EQ(lost.Status, Quest::State::Complete) << "its building is missing";
    EXPECT_TRUE(log->Contains("buildingName Nowhere"));
    // The end is passed only when the clock is greater than it: at 1030 no time remains but the
    // timer is still on, at 1031 it stops.
    clock->SetUnixSeconds(1030);
    NextStep();
    EXPECT_TRUE(quest.TimerActive) << "the end second itself has not run out";
    EXPECT_EQ(quest.GetRemainingTime(), 0);
    clock->SetUnixSeconds(1031);
    NextStep();
    EXPECT_FALSE(quest.TimerActive);
    // Running out uses up Duration but keeps DurationTotal, so the full length of 30 stays known.
    EXPECT_EQ(quest.Duration, 0);
    EXPECT_EQ(quest.DurationTotal, 30);
    EXPECT_EQ(quest.Status, Quest::State::Building) << "the finish button completes it";
    EXPECT_EQ(quest.GetEndTime(), 0);

    // With duration 0 there is nothing to wait for: StartTimer completes the quest within the
    // call, with no NextStep in between, and clears the building name.
    Quest& quick = QuestNamed("quick");
    quick.TimedBuilding = "Hall";
    quick.StartTimer();
    EXPECT_EQ(quick.Status, Quest::State::Complete) << "without duration the timer completes the quest";
    EXPECT_EQ(quick.TimedBuilding, "");
    EXPECT_TRUE(log->Contains("[x] Quest >> quick completed"));
}

TEST_F(QuestProgressTest, RestartTimerNeedsAnExistingBuilding) {
    Load(Story(QuestXml("q", "", R"(duration="30")")), "c");
    AddBuilding("Hall");
    clock->SetUnixSeconds(5000);
    Quest& quest = QuestNamed("q");
    quest.Start();
    // Unlike StartTimer, RestartTimer does nothing for an empty or unknown building name: the
    // timer stays off and the duration keeps its 30 seconds.
    for (const char* building : {"", "Nowhere"}) {
        quest.TimedBuilding = building;
        quest.RestartTimer(5020);
        EXPECT_FALSE(quest.TimerActive) << building;
        EXPECT_EQ(quest.Duration, 30) << building;
    }
    quest.TimedBuilding = "Hall";
    // The duration becomes what is left until the given end: 5020 - 5000 = 20.
    quest.RestartTimer(5020);
    EXPECT_TRUE(quest.TimerActive);
    EXPECT_EQ(quest.Duration, 20);
    EXPECT_EQ(quest.GetEndTime(), 5020);
    // 4000 - 5000 would be -1000; the duration is held at 1 or more, so the timer still runs out
    // through the normal check.
    quest.RestartTimer(4000);
    EXPECT_EQ(quest.Duration, 1) << "an end passed meanwhile still runs out on the next check";
}

TEST_F(QuestProgressTest, DaysAdvanceByEntryAndChaptersByNumber) {
    // Day 3 holds an autostart quest that leads to NEXTDAY, so merely entering that day runs off
    // the end of the chapter.
    const std::string days = "<day>" + QuestXml("d2", "") + "</day><day>" +
                             QuestXml("d3", "NEXTDAY", R"(autostart="true")") + "</day>";
    Load(R"(<quests><mainstory>
        <chapter id="c"><day>)" +
             QuestXml("twice", "NEXTDAY,x,NEXTDAY") + QuestXml("blank", "") + "</day>" + days +
             R"(</chapter>
        <chapter id="next"><day/><day>)" +
             QuestXml("n2", "", R"(autostart="true")") + R"(</day></chapter>
        </mainstory></quests>)",
         "c");
    // Bound before Start, because GetCurrentChapter returns chapter "next" afterwards while this
    // reference still shows where "c" stopped.
    auto& chapter = *Quests().GetCurrentChapter();
    // The two NEXTDAY entries move day 1 to 2 and 2 to 3, and the "x" between them is passed over.
    // Day 3 starts d3, whose own NEXTDAY finds no fourth day and goes on to the next chapter.
    QuestNamed("twice").Start();
    EXPECT_EQ(chapter.CurrentDayId, 3) << "one day per NEXTDAY";
    EXPECT_EQ(Quests().CurrentChaperId, "next") << "day 3's autostart quest ended the chapter";
    EXPECT_EQ(QuestNamed("d3").Status, Quest::State::Complete);
    EXPECT_EQ(QuestNamed("n2").Status, Quest::State::Available) << "the next chapter is on its day 1";

    // A chapter moved on before is entered on its own current day.
    Load(std::string(R"(<quests><mainstory><chapter id="c"><day>)") + QuestXml("blank", "") +
             R"(</day></chapter><chapter id="next"><day/><day>)" + QuestXml("n2", "", R"(autostart="true")") +
             "</day></chapter></mainstory></quests>",
         "c");
    // With day 2 set beforehand, entering the chapter runs the autostart quests of day 2, so n2
    // completes; in the story above it was entered on the empty day 1 and n2 stayed Available.
    Quests().Chapters.Find("next")->CurrentDayId = 2;
    QuestNamed("blank").Start();
    EXPECT_EQ(Quests().CurrentChaperId, "next");
    EXPECT_EQ(Quests().Chapters.Find("c")->CurrentDayId, 1) << "the old chapter keeps its last day";
    EXPECT_EQ(QuestNamed("n2").Status, Quest::State::Complete);
    QuestNamed("n2").Complete();
    // There is neither a day 3 nor a further chapter, so the position must stay put, and
    // NextChapter reports false.
    Quests().GetCurrentChapter()->NextDay();
    EXPECT_EQ(Quests().CurrentChaperId, "next") << "the last day of the last chapter stays";
    EXPECT_EQ(Quests().GetCurrentChapter()->CurrentDayId, 2);
    EXPECT_FALSE(Quests().NextChapter());
}

TEST_F(QuestProgressTest, ZeroQuestsNestDayByDay) {
    // a1 opens day 2 before a2 has had its turn, so the run goes down through b1 and c1 and comes
    // back to a2 at the end. a3 has a duration and only gets as far as Building.
    Load(Story(QuestXml("a1", "NEXTDAY", R"(autostart="true")") + QuestXml("a2", "x", R"(autostart="true")") +
                   QuestXml("a3", "", R"(duration="5" autostart="true")"),
               "<day>" + QuestXml("b1", "NEXTDAY", R"(autostart="true")") + QuestXml("b2", "") +
                   "</day><day>" + QuestXml("c1", "", R"(autostart="true")") + "</day>"),
         "c");
    log->Clear();
    Quests().RunZeroQuests();
    // Keeps the completion entries alone and cuts off their 13-character prefix, which leaves the
    // quests in the order they completed.
    std::vector<std::string> completed;
    for (const auto& entry : log->Entries())
        if (entry.message.rfind("[x] Quest >> ", 0) == 0) completed.push_back(entry.message.substr(13));
    EXPECT_EQ(completed,
              (std::vector<std::string>{"a1 completed", "b1 completed", "c1 completed", "a2 completed"}));
    EXPECT_EQ(QuestNamed("a3").Status, Quest::State::Building);
    EXPECT_EQ(QuestNamed("b2").Status, Quest::State::Available);
    EXPECT_EQ(Quests().GetCurrentChapter()->CurrentDayId, 3);
}

TEST_F(QuestProgressTest, CountsFollowersAndLeavesCompleteQuestsAlone) {
    Load(Story(QuestXml("a", "f") + QuestXml("b", "f,g") + QuestXml("f", "") + QuestXml("g", "")), "c");
    // Both a and b list f, so f waits for two starts; g is listed by b alone.
    Quest& f = QuestNamed("f");
    QuestNamed("a").Start();
    EXPECT_EQ(f.Status, Quest::State::Locked) << "a follower of two opens when both have started";
    QuestNamed("b").Start();
    EXPECT_EQ(f.Status, Quest::State::Available);

    Quest& g = QuestNamed("g");
    // State and counter are set by hand: MakeAvailable takes the 1 down to 0, and reaching 0
    // offers the quest even from Building.
    g.Status = Quest::State::Building;
    g.RequiredQuests = 1;
    g.MakeAvailable(false);
    EXPECT_EQ(g.Status, Quest::State::Available) << "a building quest counted down is offered again";

    // Completion is final: MakeAvailable neither changes the state nor lowers the counter, which
    // stays 1, while Complete still clears the building name.
    f.Status = Quest::State::Complete;
    f.RequiredQuests = 1;
    f.TimedBuilding = "Hall";
    f.MakeAvailable(true);
    f.Complete();
    EXPECT_EQ(f.Status, Quest::State::Complete);
    EXPECT_EQ(f.RequiredQuests, 1);
    EXPECT_EQ(f.TimedBuilding, "");
}

TEST_F(QuestProgressTest, GraphsQueueInTheirOrder) {
    const std::string graphs = R"(onstart="QuestOnStart" onfinish="QuestOnFinish")";
    // The common start of the origin texts; with "Start, stage OnStart" added it reads "graph
    // QuestOnStart, stage OnStart".
    const std::string stage = "graph QuestOn";
    // With a duration: the start graph with its closing marker, then the follower's graph appended.
    Load(Story(QuestXml("q", "f", graphs + R"( duration="9")") +
               QuestXml("f", "", R"(onavailable="QuestOnAvailable")")),
         "c");
    QuestNamed("q").Start();
    EXPECT_EQ(QueuedStages(), (std::vector<std::string>{stage + "Start, stage OnStart",
                                                        stage + "Available, stage OnAvailable"}));
    // The cast gives null for a node of another type, so this checks that the last action of the
    // first stage is the marker.
    EXPECT_NE(dynamic_cast<Assets::Scripts::Cutscene::TrackQuestCompletedNode*>(
                  runner->StageQueue.front()->ActionQueue.back().get()),
              nullptr)
        << "the closing marker ends the start graph";
    EXPECT_TRUE(runner->IsRunning);
    EXPECT_TRUE(island->LC->IsQuestRun);
    QuestNamed("q").Complete();
    EXPECT_EQ(QueuedStages(), std::vector<std::string>{stage + "Finish, stage OnFinish"}) << "cleared first";

    // Without: the finish graph replaces the start graph at once, and the graphs that the autostart
    // quests its completion started queued.
    runner->Stop();
    // Without a duration, Start goes straight on to completion. f is started on the way and queues
    // its graph, but the finish graph of q clears the queue after that, so one stage is left.
    Load(Story(QuestXml("q", "f", graphs) +
               QuestXml("f", "", R"(autostart="true" onstart="QuestOnAvailable")")),
         "c");
    QuestNamed("q").Start();
    EXPECT_EQ(QuestNamed("f").Status, Quest::State::Complete);
    EXPECT_EQ(QueuedStages(), std::vector<std::string>{stage + "Finish, stage OnFinish"});

    // A graph that cannot be loaded: logged, no graph, the state change goes ahead.
    runner->Stop();
    // The duration keeps the quest in Building, so the state shows that Start went on after the
    // failed load.
    Load(Story(QuestXml("q", "", R"(onstart="Missing" duration="3")")), "c");
    QuestNamed("q").Start();
    EXPECT_TRUE(log->Contains("Asset not found Missing"));
    EXPECT_TRUE(runner->StageQueue.empty());
    EXPECT_EQ(QuestNamed("q").Status, Quest::State::Building);
}

}  // namespace
