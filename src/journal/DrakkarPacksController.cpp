/*
 * Tracks the player's progress through a numbered series of packs, joining the pack settings from
 * an asset bundle with saved records by pack id. Init must run first, as it obtains the storage
 * that the other methods work on and makes the first record when there is none.
 * drakkar_CurrentPackId selects both the current settings and the current record. Setters change
 * the record in place and save at once, while completing a pack adds a record for the next one and
 * moves the id on.
 */
#include "journal/DrakkarPacksController.h"

#include <exception>
#include <string>

#include "core/Core.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"
#include "tutorial/FUESystem.h"

using Drakkar::ButtonStatus;
using Drakkar::DrakkarPack;
using Norvanes::Journal::Enchancements::Sailing::QuestConditionContainer;
using Norvanes::Journal::Enchancements::Sailing::SailingRewardContainer;
using Norvanes::Journal::Enchancements::Sailing::SailingRewardType;

namespace {

constexpr int kTutorialLevel = 5;

}  // namespace

namespace Drakkar {

std::string DrakkarSettings::Check() const {
    // Returns the name of the first field that breaks a rule, or an empty string when every pack
    // passes.
    for (size_t i = 0; i < _packs.size(); ++i) {
        const DrakkarPack& pack = _packs[i];
        // Ids must run 1, 2, 3 in list order, because the controller finds the next pack by adding
        // 1 and compares ids with the number of packs.
        if (pack._packId != static_cast<int>(i) + 1) return "_packId";
        if (pack._sailingTimeInSeconds < 0) return "_sailingTimeInSeconds";
        if (pack._speedupCostInCoins < 0) return "_speedupCostInCoins";
        if (pack._levels.empty()) return "_levels";
        // A pack without rewards passes; each reward present needs a type from Coins to Market, a
        // name and an amount above zero.
        for (const auto& reward : pack._rewardContainer) {
            const auto type = static_cast<int>(reward.RewardType);
            if (type < static_cast<int>(SailingRewardType::Coins) ||
                type > static_cast<int>(SailingRewardType::Market) || reward.Reward.empty() ||
                reward.Amount <= 0)
                return "_rewardContainer";
        }
    }
    return {};
}

}  // namespace Drakkar

void DrakkarPacksController::Init() {
    _storageController = Core::Instance()->StorageController();
    // A failed load is logged and not passed on, so Init still goes on to prepare the player's
    // records, with an empty pack list.
    try {
        if (AssetBundlesLoader* loader = Core::Instance()->AssetBundlesLoader())
            _drakkarSettings = loader->GetDrakkarSettings("Drakkar", "DrakkarSettings");
    } catch (const std::exception& e) {
        Engine::Debug::LogError(e.what());
    }
    if (_drakkarSettings)
        for (const DrakkarPack& pack : _drakkarSettings->Packs()) _packs.push_back(&pack);
    else
        Engine::Debug::LogError(
            "[x] DrakkarPacksController >> no DrakkarSettings; there are no drakkar packs");
    CheckPacksDataCountIsZero();
}

DrakkarPack_Data* DrakkarPacksController::CreatePackData_Private(int packId) {
    DrakkarPack_Data data;
    data.PackId = packId;
    data.CurrentLevelId = DEFAULT_CURRENT_LEVEL_ID;
    data.EndTime = DEFAULT_END_TIME;
    data.IsTimerOn = DEFAULT_IS_TIMER_ON;
    data.Status = DEFAULT_STATUS;
    data.IsAvailable = DEFAULT_IS_AVAILABLE;
    data.IsCompleted = DEFAULT_IS_COMPLETED;
    _storageController->Progress()->DrakkarPacks_Data.push_back(data);
    _storageController->SaveAll();
    // Looked up again because the caller needs the stored copy, not the local one. If the id
    // already had a record, the earlier one is returned.
    return GetPackData_Private(packId);
}

DrakkarPack_Data* DrakkarPacksController::GetPackData_Private(int packId) const {
    // Before Init there is no storage, and callers get the same null as for an unknown id.
    if (!_storageController) return nullptr;
    for (DrakkarPack_Data& data : _storageController->Progress()->DrakkarPacks_Data)
        if (data.PackId == packId) return &data;
    return nullptr;
}

const DrakkarPack* DrakkarPacksController::GetPack_Private(int packId) const {
    for (const DrakkarPack* pack : _packs)
        if (pack->_packId == packId) return pack;
    return nullptr;
}

DrakkarPack_Data* DrakkarPacksController::GetCurrent_PackData_Private() const {
    return GetPackData_Private(GetCurrentPackId());
}

const DrakkarPack* DrakkarPacksController::GetCurrent_Pack_Private() const {
    return GetPack_Private(GetCurrentPackId());
}

void DrakkarPacksController::Reset() {
    // Clears the records alone: the current pack id stays, and nothing is saved here.
    // CheckPacksDataCountIsZero makes record 1 and sets the id to 1 once the list is empty.
    _storageController->Progress()->DrakkarPacks_Data.clear();
}

void DrakkarPacksController::CheckPacksDataCountIsZero() {
    ProgressData* progress = _storageController->Progress();
    if (!progress->DrakkarPacks_Data.empty()) return;
    CreatePackData_Private(1);
    progress->drakkar_CurrentPackId = 1;
    // CreatePackData_Private saved before the id was changed, so the id needs a save of its own.
    _storageController->SaveAll();
}

void DrakkarPacksController::CheckPacksDataUpdates() {
    ProgressData* progress = _storageController->Progress();
    // Opens a pack for a player who has finished all recorded ones when the settings hold more:
    // with 3 completed records and 5 packs, pack 4 is added. An unfinished record holds this back.
    if (progress->DrakkarPacks_Data.size() >= _packs.size() || !IsAllPacksCompleted()) return;
    const int next = progress->drakkar_CurrentPackId + 1;
    CreatePackData_Private(next);
    progress->drakkar_CurrentPackId = next;
    _storageController->SaveAll();
}

bool DrakkarPacksController::IsAllPacksCompleted() const {
    // Without storage, and equally with no records, nothing is unfinished and the answer is true.
    if (!_storageController) return true;
    for (const DrakkarPack_Data& data : _storageController->Progress()->DrakkarPacks_Data)
        if (!data.IsCompleted) return false;
    return true;
}

int DrakkarPacksController::GetCurrentPackId() const {
    // Without storage the id is 0, which is below the first id that Check accepts.
    return _storageController ? _storageController->Progress()->drakkar_CurrentPackId : 0;
}

int DrakkarPacksController::Get_CurrentLevelId() const {
    return Record(&DrakkarPack_Data::CurrentLevelId, DEFAULT_CURRENT_LEVEL_ID);
}

int DrakkarPacksController::Get_EndTime() const {
    return Record(&DrakkarPack_Data::EndTime, DEFAULT_END_TIME);
}

bool DrakkarPacksController::Get_IsTimerOn() const {
    return Record(&DrakkarPack_Data::IsTimerOn, DEFAULT_IS_TIMER_ON);
}

ButtonStatus DrakkarPacksController::Get_Status() const {
    return static_cast<ButtonStatus>(Record(&DrakkarPack_Data::Status, DEFAULT_STATUS));
}

bool DrakkarPacksController::Get_IsAvailable() const {
    return Record(&DrakkarPack_Data::IsAvailable, DEFAULT_IS_AVAILABLE);
}

bool DrakkarPacksController::Get_IsCompleted() const {
    return Record(&DrakkarPack_Data::IsCompleted, DEFAULT_IS_COMPLETED);
}

const DrakkarPack& DrakkarPacksController::CurrentPack() const {
    // A shared empty pack stands in when the current one has no settings. It is static because
    // getters return references into it that must outlast the call.
    static const DrakkarPack none;
    const DrakkarPack* pack = GetCurrent_Pack_Private();
    return pack ? *pack : none;
}

int DrakkarPacksController::Get_SailingTimer() const {
    return CurrentPack().SailingTimeInSeconds();
}

int DrakkarPacksController::Get_SpeedupCost() const {
    return CurrentPack().SpeedupCostInCoins();
}

const std::string& DrakkarPacksController::Get_QuestSend() const {
    return CurrentPack().QuestSendDrakkar();
}

const std::string& DrakkarPacksController::Get_QuestMeet() const {
    return CurrentPack().QuestMeetDrakkar();
}

const QuestConditionContainer& DrakkarPacksController::Get_QuestConditionContainer() const {
    return CurrentPack().QuestCondition();
}

const std::vector<LevelTaskObject>& DrakkarPacksController::Get_Levels() const {
    return CurrentPack().Levels();
}

const std::vector<SailingRewardContainer>& DrakkarPacksController::Get_RewardsContainers() const {
    return CurrentPack().RewardContainers();
}

bool* DrakkarPacksController::QuestDoneFlag(ProgressData& progress, int packId) {
    bool* const flags[kQuestFlags] = {
        &progress.drakkar_IsDrakkar_1_QuestDone, &progress.drakkar_IsDrakkar_2_QuestDone,
        &progress.drakkar_IsDrakkar_3_QuestDone, &progress.drakkar_IsDrakkar_4_QuestDone,
        &progress.drakkar_IsDrakkar_5_QuestDone, &progress.drakkar_IsDrakkar_6_QuestDone,
        &progress.drakkar_IsDrakkar_7_QuestDone};
    // Ids count from 1 and the array from 0, so pack 1 reads flags[0]; an id outside the range
    // gives null. The pointer leads to the live field in the progress data, so writing through it
    // changes the player's progress.
    return packId >= 1 && packId <= kQuestFlags ? flags[packId - 1] : nullptr;
}

bool DrakkarPacksController::IsQuestConditionOK(int packId) const {
    const bool* flag = QuestDoneFlag(*_storageController->Progress(), packId);
    if (!flag) {
        Engine::Debug::LogError("[ERROR] Unknown drakkarPackId = " + std::to_string(packId) + " !");
        return false;
    }
    return *flag;
}

void DrakkarPacksController::Set_IncrementCurrentLevelId() {
    DrakkarPack_Data* data = GetCurrent_PackData_Private();
    if (!data || data->IsCompleted) return;
    // The level id may reach the number of levels but not pass it: with 6 levels, 5 becomes 6 and
    // 6 stays. A pack without settings has no levels, so an id of 0 or more is not raised.
    if (data->CurrentLevelId + 1 > static_cast<int>(Get_Levels().size())) return;
    ++data->CurrentLevelId;
    // The new level is saved before the tutorial check, so it does not depend on what the tutorial
    // does.
    _storageController->SaveAll();
    CheckShowFUE(data->CurrentLevelId);
}

void DrakkarPacksController::CheckShowFUE(int won) const {
    // Tested for equality, so the tutorial is requested when a pack's level id arrives at 5 and
    // not again at 6 and above.
    if (won == kTutorialLevel) FUE::FUESystem::StartTutorial("tutorial_16", {});
}

void DrakkarPacksController::Set_IncrementCurrentPackId() {
    ProgressData* progress = _storageController->Progress();
    const int id = progress->drakkar_CurrentPackId;
    // A pack already completed is not written again, yet the step to the next pack below is still
    // tried.
    if (DrakkarPack_Data* data = GetPackData_Private(id); data && !data->IsCompleted) {
        data->IsCompleted = true;
        data->Status = static_cast<int>(ButtonStatus::SendLocked);
        _storageController->SaveAll();
    }
    // On the last pack the id stays: with 7 packs and id 7, 7 is less than 8 and no record is
    // made. CheckPacksDataUpdates can move on later if the settings gain packs.
    if (static_cast<int>(_packs.size()) < id + 1) return;
    CreatePackData_Private(id + 1);
    progress->drakkar_CurrentPackId = id + 1;
    _storageController->SaveAll();
}

DrakkarPack_Data* DrakkarPacksController::Writable(const char* setter) const {
    // Gives setters the current record, or logs the setter's name with the pack id and returns
    // null, on which the setter changes and saves nothing.
    DrakkarPack_Data* data = GetCurrent_PackData_Private();
    if (!data)
        Engine::Debug::LogError(std::string("[x] DrakkarPacksController >> ") + setter +
                                ": no record of the current pack " + std::to_string(GetCurrentPackId()));
    return data;
}

void DrakkarPacksController::Set_Status(ButtonStatus status) {
    DrakkarPack_Data* data = Writable("Set_Status");
    if (!data) return;
    data->Status = static_cast<int>(status);
    _storageController->SaveAll();
    // A status change also saves the global data, which the setters of the end time, the timer and
    // the availability do not do.
    _storageController->SaveGlobal();
}

void DrakkarPacksController::Set_EndTime(int unixSeconds) {
    if (DrakkarPack_Data* data = Writable("Set_EndTime")) {
        data->EndTime = unixSeconds;
        _storageController->SaveAll();
    }
}

void DrakkarPacksController::Set_IsTimerOn(bool isTimerOn) {
    if (DrakkarPack_Data* data = Writable("Set_IsTimerOn")) {
        data->IsTimerOn = isTimerOn;
        _storageController->SaveAll();
    }
}

void DrakkarPacksController::Set_IsAvailable(bool isAvailable) {
    if (DrakkarPack_Data* data = Writable("Set_IsAvailable")) {
        data->IsAvailable = isAvailable;
        _storageController->SaveAll();
    }
}
