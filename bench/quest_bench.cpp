// Reading a quest file of 40 and 4,000 quests, and playing its story through in file order (time per quest).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Log.h"
#include "story/QuestSystem.h"

namespace {

using namespace Assets::Scripts::Quests;

constexpr int kQuestsPerDay = 10;
constexpr int kDaysPerChapter = 10;

std::string Id(int quest) {
    const int day = quest / kQuestsPerDay;
    return "L" + std::to_string(day / kDaysPerChapter + 1) + "D" + std::to_string(day + 1) + "Q" +
           std::to_string(quest % kQuestsPerDay) + "_Task";
}

// A chain of quests, ten to a day and ten days to a chapter, each opening the next; the last of a day closes
// it. Pairs share a card, every fifth quest has a build duration and every seventh a coin price too.
std::string StoryText(int quests) {
    std::string text = "<quests><mainstory>";
    for (int i = 0; i < quests; ++i) {
        const int day = i / kQuestsPerDay;
        if (i % (kQuestsPerDay * kDaysPerChapter) == 0) {
            if (i) text += "</day></chapter>";
            text += "<chapter id=\"chapter" + std::to_string(day / kDaysPerChapter) + "\" locationindex=\"" +
                    std::to_string(day / kDaysPerChapter + 1) + "\"><day dayIndex=\"" +
                    std::to_string(day + 1) + "\">";
        } else if (i % kQuestsPerDay == 0) {
            text += "</day><day dayIndex=\"" + std::to_string(day + 1) + "\">";
        }
        std::string followers = i + 1 < quests ? Id(i + 1) : "";
        if (i % kQuestsPerDay == kQuestsPerDay - 1) followers = "NEXTDAY," + followers;
        text += "<quest id=\"" + Id(i) + "\" questsOnStart=\"\" questsOnFinish=\"" + followers +
                "\" groupID=\"g" + std::to_string(i / 2) + "\" priceStars=\"" + std::to_string(i % 5 + 1) +
                "\"";
        if (i % kQuestsPerDay == 0) text += " autostart=\"true\"";
        if (i % 5 == 4) text += " duration=\"600\"";
        text += i % 7 == 0 ? "><levelcurrency><currency type=\"Coins\" value=\"50\"/></levelcurrency></quest>"
                           : "/>";
    }
    return text + "</day></chapter></mainstory></quests>";
}

void BM_ReadQuestFile(benchmark::State& state) {
    Engine::Debug::SetConsoleOutput(false);
    const std::string text = StoryText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto quests = std::make_unique<QuestSystem>();
        benchmark::DoNotOptimize(quests->ReadXml(text));
        state.PauseTiming();
        quests.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadQuestFile)->Arg(40)->Arg(4000);

// Every quest started as the journal does, finished and completed as its graph's quest node does.
void BM_PlayStory(benchmark::State& state) {
    Engine::Debug::SetConsoleOutput(false);
    const std::string text = StoryText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto quests = std::make_unique<QuestSystem>();
        quests->ReadXml(text);
        quests->CurrentChaperId = "chapter0";
        state.ResumeTiming();
        for (const auto& [id, quest] : quests->AllQuests) {
            if (quest->Status == Quest::State::Available) quest->Start();
            if (quest->Status == Quest::State::Building) quest->Complete();
            quest->Status = Quest::State::Complete;
        }
        state.PauseTiming();
        if (quests->GetCurrentChapter() != quests->Chapters[quests->Chapters.size() - 1].second.get())
            state.SkipWithError("the story did not reach its last chapter");
        quests.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlayStory)->Arg(40)->Arg(4000);

}  // namespace
