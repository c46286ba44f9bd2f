#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/content/LevelTaskObject.h"
#include "core/interfaces/IDrakkarPacks.h"
#include "core/player_data/ProgressData.h"
#include "journal/DrakkarSettings.h"

class StorageController;

// Drakkar sailing packs: the packs of the settings asset and their saved records, looked up by id (first
// match). The current record and pack are those of the saved current pack id.
class DrakkarPacksController : public IDrakkarPacks {
public:
    static constexpr int DEFAULT_CURRENT_LEVEL_ID = 0;
    static constexpr int DEFAULT_END_TIME = 0;
    static constexpr bool DEFAULT_IS_TIMER_ON = false;
    static constexpr int DEFAULT_STATUS = 1;
    static constexpr bool DEFAULT_IS_AVAILABLE = false;
    static constexpr bool DEFAULT_IS_COMPLETED = false;
    // The packs whose quests have a saved flag.
    static constexpr int kQuestFlags = 7;

    // Loads the settings asset (without one, logged, there are no packs) and makes the first record.
    void Init();
    // Forgets every pack's record, without saving.
    void Reset();
    // Without any record, makes that of pack 1 current and saves.
    void CheckPacksDataCountIsZero();
    // Packs added to the settings after every saved one was completed: the next one is made current.
    void CheckPacksDataUpdates();
    // Every saved record is completed (so also none).
    bool IsAllPacksCompleted() const;
    // The settings have a pack of the current id.
    bool HasCurrentPack() const { return GetCurrent_Pack_Private() != nullptr; }

    int GetCurrentPackId() const override;
    int Get_CurrentLevelId() const override;
    int Get_EndTime() const;
    bool Get_IsTimerOn() const;
    Drakkar::ButtonStatus Get_Status() const;
    bool Get_IsAvailable() const;
    bool Get_IsCompleted() const;

    int Get_SailingTimer() const;
    int Get_SpeedupCost() const;
    const std::string& Get_QuestSend() const;
    const std::string& Get_QuestMeet() const;
    const Norvanes::Journal::Enchancements::Sailing::QuestConditionContainer& Get_QuestConditionContainer()
        const;
    const std::vector<LevelTaskObject>& Get_Levels() const override;
    const std::vector<Norvanes::Journal::Enchancements::Sailing::SailingRewardContainer>&
    Get_RewardsContainers() const;

    bool Get_IsCompleteQuestCondition() const { return IsQuestConditionOK(GetCurrentPackId()); }
    // The saved quest flag of pack 1 to 7; any other id is logged and answers false.
    bool IsQuestConditionOK(int packId) const;
    // The saved quest flag of pack 1 to 7; none for another id.
    static bool* QuestDoneFlag(ProgressData& progress, int packId);

    // One more level of the current pack is won: unless the pack is completed and while levels remain, the
    // count grows by one and the save is written; at the fifth the drakkar tutorial starts.
    void Set_IncrementCurrentLevelId();
    // The current pack is finished, saved; the next pack of the settings, when there is one, becomes current.
    void Set_IncrementCurrentPackId();
    // Saved and uploaded.
    void Set_Status(Drakkar::ButtonStatus status);
    // Saved locally.
    void Set_EndTime(int unixSeconds);
    void Set_IsTimerOn(bool isTimerOn);
    void Set_IsAvailable(bool isAvailable);

    std::shared_ptr<const Drakkar::DrakkarSettings> _drakkarSettings;
    // The settings' packs in order; none without them.
    std::vector<const Drakkar::DrakkarPack*> _packs;

private:
    DrakkarPack_Data* CreatePackData_Private(int packId);
    DrakkarPack_Data* GetPackData_Private(int packId) const;
    const Drakkar::DrakkarPack* GetPack_Private(int packId) const;
    DrakkarPack_Data* GetCurrent_PackData_Private() const;
    const Drakkar::DrakkarPack* GetCurrent_Pack_Private() const;
    void CheckShowFUE(int won) const;
    // The current record's field; the new record's value without one.
    template <class T>
    T Record(T DrakkarPack_Data::*field, T fallback) const {
        const DrakkarPack_Data* data = GetCurrent_PackData_Private();
        return data ? data->*field : fallback;
    }
    // The current pack; an empty one without it.
    const Drakkar::DrakkarPack& CurrentPack() const;
    // The current record to change; none is logged under the setter's name.
    DrakkarPack_Data* Writable(const char* setter) const;

    StorageController* _storageController = nullptr;
};
