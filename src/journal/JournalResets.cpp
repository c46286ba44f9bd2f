/*
 * Empties the saved shop and souvenir item lists inside the shared progress data, in memory,
 * without asking the storage for a save.
 */
#include "core/Core.h"
#include "core/player_data/StorageController.h"
#include "journal/ShopController.h"
#include "journal/SouvinirsController.h"

namespace {

ProgressData* Progress() {
    return Core::Instance()->StorageController()->Progress();
}

}  // namespace

void Shop::ShopController::Reset() {
    Progress()->ShopItems_Data.clear();
}

void SouvinirsController::Reset() {
    Progress()->SouvenirsItems_Data.clear();
}
