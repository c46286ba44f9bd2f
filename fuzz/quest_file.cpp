// The quest file: read whole or refused with a QuestFileError. An accepted story keeps its counts
// non-negative and its quests in their days, and plays its first chapter's autostart quests through.

#include <string>

#include "FuzzSupport.h"
#include "story/QuestSystem.h"

using namespace Assets::Scripts::Quests;

// One fresh QuestSystem takes the input, and its state is then checked from chapters down to days,
// across the flat quest table, and once more after the autostart run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    QuestSystem quests;
    try {
        if (!quests.ReadXml(Fuzz::AsText(data, size))) {
            FUZZ_CHECK(quests.Chapters.empty() && quests.AllQuests.empty() && quests.AllQuestGroups.empty());
            return 0;
        }
    } catch (const QuestFileError&) {
        // After a throw just the quest table must be empty; a plain false return must leave
        // chapters and groups empty too.
        FUZZ_CHECK(quests.AllQuests.empty());
        return 0;
    }
    int number = 0;
    std::size_t inDays = 0;
    for (const auto& [id, chapter] : quests.Chapters) {
        // Chapter numbers run 1, 2, 3 in iteration order, without gaps.
        FUZZ_CHECK(chapter->No == ++number);
        FUZZ_CHECK(chapter->CurrentDayId == (chapter->Days.empty() ? 0 : 1));
        for (const auto& [dayId, day] : chapter->Days) {
            FUZZ_CHECK(day->ParentChapter == chapter.get());
            inDays += day->Quests.size();
            int grouped = 0;
            for (const auto& [groupId, group] : day->QuestGroups) grouped += group->GetGuestsCount();
            // Group guest counts add up to the day's total: groups of 2 and 3 need a total of 5.
            FUZZ_CHECK(grouped == day->GetTotalQuestsCount());
        }
    }
    FUZZ_CHECK(inDays == quests.AllQuests.size());
    for (const auto& [id, quest] : quests.AllQuests) {
        FUZZ_CHECK(quest->RequiredQuests >= 0);
        // Holds both ways before the run: nothing left to require means Available, and Available
        // means nothing left.
        FUZZ_CHECK((quest->RequiredQuests == 0) == (quest->Status == Quest::State::Available));
        FUZZ_CHECK(quest->ParentDay && quests.AllQuestGroups.Find(quest->GroupId));
        for (const auto& [kind, amount] : quest->PriceCurrency)
            FUZZ_CHECK(kind == static_cast<int>(SoftCurrencyType::Runes) ||
                       kind == static_cast<int>(SoftCurrencyType::Coins));
    }
    // Index 0 is a position and .first the id stored there, so this needs at least one chapter.
    quests.CurrentChaperId = quests.Chapters[0].first;
    quests.RunZeroQuests();
    // The run may move quests on from Available, so what remains checked is that a Locked quest
    // still has requirements.
    for (const auto& [id, quest] : quests.AllQuests)
        FUZZ_CHECK(quest->Status != Quest::State::Locked || quest->RequiredQuests > 0);
    return 0;
}
