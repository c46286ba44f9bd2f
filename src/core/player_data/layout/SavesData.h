#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/BoosterType.h"
#include "core/model/IAPHistory.h"
#include "core/player_data/layout/SaveItems.h"

// The aggregate of the member-by-member save layout. Its own members are written under their names and
// never skipped; nothing in the running game makes one.
struct SavesData {
    int Version = 0;
    int VersionX = 0;
    ProgressData Progress;
    std::vector<MailSaveItem> Mails;
    std::vector<ScheduledFUESaveItem> ScheduledFUEs;
    std::vector<std::string> Fixes;
    std::vector<BoostsV3SaveItem> BoostsV3;
    std::vector<CharacterSaveItem> CharactersData;
    std::vector<QuestPackSaveItem> QuestsBlock;
    std::vector<InputSaveItem> InputBlock;
    IAPHistory IAPHistoryBlock;
    AdsHistorySaveItem AdsHistoryBlock;
    ABSavesData ABT;
    std::int64_t LastSaveDate = 0;

    void AddMail(const std::string& id);
    bool ContainsMail(const std::string& id) const;
    // Removes every mark of the id.
    void RemoveMail(const std::string& id);
    std::vector<std::string> GetMailIds() const;

    void AddScheduledFUE(const std::string& name);
    bool ContainsScheduledFUE(const std::string& name) const;
    void RemoveScheduledFUE(const std::string& name);

    // Adds to the first item of the type, made with count 0 when there is none.
    void AddBooster(BoosterType type, int amount);
    // The first item's count; 0 without one.
    int GetBoosterCount(BoosterType type) const;
    bool ContainsBooster(BoosterType type) const;
    bool IsAnyBoosterExists() const;
    // Takes one: false without an item of the type or with a count of 0 or less; an item whose last one is
    // taken is removed.
    bool UseBooster(BoosterType type);

    // The first input of the key; empty without one.
    std::string GetUserInput(const std::string& key) const;
    // Replaces the first input of the key or appends one; an empty key stores nothing.
    void SetUserInput(const std::string& key, const std::string& value);

    void UpdateVersions() { Version = 2; }
};

class SavesDataSerializer : public BaseSaveItemSerializer<SavesData> {
public:
    SavesDataSerializer();
};

SAVE_LAYOUT_SERIALIZER(SavesData, SavesDataSerializer)
