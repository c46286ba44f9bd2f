#pragma once

// A pack of quests as the journal's tasks tab reads it.
class IJournalQuestPack {
public:
    virtual ~IJournalQuestPack() = default;
    virtual int GetTotalQuestsCount() const = 0;
    virtual int GetCompletedQuestsCount() const = 0;
    // The day's number the player sees; 0 for a pack that is no day.
    virtual int GetDayIndex() const = 0;
};
