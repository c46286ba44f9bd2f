#include "journal/DrakkarPacksController.h"

#include <exception>
#include <string>

#include "core/Core.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"
#include "tutorial/FUESystem.h"

namespace {

constexpr int kTutorialLevel = 5;

ProgressData* Progress() {
    return Core::HasInstance() && Core::Instance()->StorageController()
               ? Core::Instance()->StorageController()->Progress()
               : nullptr;
}

}  // namespace

void DrakkarPacksController::Init() {
    try {
        if (AssetBundlesLoader* loader =
                Core::HasInstance() ? Core::Instance()->AssetBundlesLoader() : nullptr)
            _drakkarSettings = loader->GetDrakkarSettings("Drakkar", "DrakkarSettings");
    } catch (const std::exception& e) {
        Engine::Debug::LogError(e.what());
    }
    if (!_drakkarSettings)
        Engine::Debug::Log("[x] DrakkarPacksController >> no DrakkarSettings; no pack has levels");
}

DrakkarPack_Data* DrakkarPacksController::GetCurrent_PackData_Private() const {
    ProgressData* progress = Progress();
    if (!progress) return nullptr;
    for (DrakkarPack_Data& data : progress->DrakkarPacks_Data)
        if (data.PackId == progress->drakkar_CurrentPackId) return &data;
    return nullptr;
}

const Drakkar::DrakkarPack* DrakkarPacksController::GetCurrent_Pack_Private() const {
    const ProgressData* progress = Progress();
    if (!progress || !_drakkarSettings) return nullptr;
    for (const Drakkar::DrakkarPack& pack : _drakkarSettings->_packs)
        if (pack._packId == progress->drakkar_CurrentPackId) return &pack;
    return nullptr;
}

void DrakkarPacksController::Set_IsAvailable(bool isAvailable) {
    DrakkarPack_Data* data = GetCurrent_PackData_Private();
    if (!data) {
        Engine::Debug::LogError("[x] DrakkarPacksController >> no record of the current pack " +
                                std::to_string(GetCurrentPackId()) + " to make available");
        return;
    }
    data->IsAvailable = isAvailable;
    Core::Instance()->StorageController()->SaveAll();
}

int DrakkarPacksController::GetCurrentPackId() const {
    const ProgressData* progress = Progress();
    return progress ? progress->drakkar_CurrentPackId : 0;
}

int DrakkarPacksController::Get_CurrentLevelId() const {
    const DrakkarPack_Data* data = GetCurrent_PackData_Private();
    return data ? data->CurrentLevelId : 0;
}

const std::vector<LevelTaskObject>& DrakkarPacksController::Get_Levels() const {
    static const std::vector<LevelTaskObject> none;
    const Drakkar::DrakkarPack* pack = GetCurrent_Pack_Private();
    return pack ? pack->_levels : none;
}

void DrakkarPacksController::Set_IncrementCurrentLevelId() {
    DrakkarPack_Data* data = GetCurrent_PackData_Private();
    if (!data || data->IsCompleted) return;
    if (data->CurrentLevelId + 1 > static_cast<int>(Get_Levels().size())) return;
    const int won = ++data->CurrentLevelId;
    Core::Instance()->StorageController()->SaveAll();
    if (won == kTutorialLevel) FUE::FUESystem::StartTutorial("tutorial_16", {});
}
