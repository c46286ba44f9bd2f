#include "core/Core.h"
#include "core/player_data/StorageController.h"
#include "journal/DrakkarPacksController.h"
#include "journal/ShopController.h"
#include "journal/SouvinirsController.h"

namespace {

ProgressData* Progress() {
    return Core::Instance()->StorageController()->Progress();
}

}  // namespace

void ShopController::Reset() {
    Progress()->ShopItems_Data.clear();
}

void SouvinirsController::Reset() {
    Progress()->SouvenirsItems_Data.clear();
}

void DrakkarPacksController::Reset() {
    Progress()->DrakkarPacks_Data.clear();
}

void DrakkarPacksController::CheckPacksDataCountIsZero() {
    ProgressData* progress = Progress();
    if (!progress->DrakkarPacks_Data.empty()) return;
    DrakkarPack_Data first;
    first.PackId = 1;
    progress->DrakkarPacks_Data.push_back(first);
    progress->drakkar_CurrentPackId = 1;
    Core::Instance()->StorageController()->SaveAll();
}
