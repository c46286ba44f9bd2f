/*
 * Looks up animal areas by key and takes coins from them.
 */
#include "island/AnimalArea.h"

bool AnimalAreaData::TrySubstractCoins(int coins) {
    if (currentCoins < coins) return false;
    currentCoins -= coins;
    return true;
}

AnimalAreaData* AnimalAreaController::GetData(const std::string& key) {
    const auto found = animalAreas.find(key);
    // Points into the map itself, so changes reach the stored area.
    return found == animalAreas.end() ? nullptr : &found->second;
}

bool AnimalAreaController::TryGetData(const std::string& key, AnimalAreaData*& data) {
    data = GetData(key);
    return data != nullptr;
}
