/*
 * Joins the souvenir catalogue with the player's saved records, matched by id. Items look up their
 * status and new flag in the progress data on each query, and a missing record reads as the
 * defaults. Init or Reset has to set the storage pointer before a record is created or changed;
 * the setters then save at once, while Reset leaves saving to its caller.
 */
#include "journal/SouvinirsController.h"

#include <algorithm>
#include <exception>
#include <set>

#include "core/Core.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"

namespace Souvenirs {

namespace {

// The pointer leads into the live progress data; use it at once and don't keep it across a change
// to the records.
const SouvenirItem_Data* FindRecord(const std::string& id) {
    const auto& records = Core::Instance()->StorageController()->Progress()->SouvenirsItems_Data;
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&](const SouvenirItem_Data& record) { return record.Id == id; });
    return found == records.end() ? nullptr : &*found;
}

}  // namespace

Status SouvenirItem::Get_Status() const {
    const SouvenirItem_Data* record = FindRecord(_id);
    return record ? static_cast<Status>(record->Status) : SouvinirsController::DEFAULT_STATUS;
}

bool SouvenirItem::Get_IsAvailable() const {
    const SouvenirItem_Data* record = FindRecord(_id);
    return record ? record->IsAvailable : SouvinirsController::DEFAULT_IS_AVAILABLE;
}

std::string SouvenirsSettings::Check() const {
    std::set<std::string, std::less<>> ids;
    for (const SouvenirItem& item : _items) {
        // An id seen before makes the insertion fail, so duplicates are refused with empty ids;
        // shared ids would mean a shared record.
        if (item._id.empty() || !ids.insert(item._id).second) return "_id";
        if (item._title.empty()) return "_title";
        if (item._description.empty()) return "_description";
        if (item._iconName.empty()) return "_iconName";
        const auto& place = item._installSouvenirContainer;
        // Skin 0 is valid here. The negated comparison also refuses a NaN zoom.
        if (place.BuildingName.empty() || place.SkinId < 0 || !(place.CameraZoom > 0))
            return "_installSouvenirContainer";
    }
    return {};
}

// A failed load is logged and leaves the storage pointer set, so saved records stay reachable
// without a catalogue.
void SouvinirsController::Init() {
    _storageController = Core::Instance()->StorageController();
    try {
        if (AssetBundlesLoader* loader = Core::Instance()->AssetBundlesLoader())
            _settings = loader->GetSouvenirsSettings();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(e.what());
    }
    if (_settings)
        _items = _settings->Items();
    else
        Engine::Debug::LogError("[x] SouvinirsController >> no SouvenirsSettings; there are no souvenirs");
}

const SouvenirItem* SouvinirsController::GetItemById(const std::string& id) const {
    const auto found =
        std::find_if(_items.begin(), _items.end(), [&](const SouvenirItem& item) { return item.Id() == id; });
    return found == _items.end() ? nullptr : &*found;
}

// Searches before appending, which keeps one record per id. The reference may not outlive the next
// append.
SouvenirItem_Data& SouvinirsController::Get_SouvenirItemData_OrCreate(const std::string& id) {
    auto& records = _storageController->Progress()->SouvenirsItems_Data;
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&](const SouvenirItem_Data& record) { return record.Id == id; });
    if (found != records.end()) return *found;
    return records.emplace_back(
        SouvenirItem_Data{id, static_cast<int>(DEFAULT_STATUS), DEFAULT_IS_AVAILABLE});
}

// Writes the status as given, so this can also move a souvenir back, for example from Installed to
// Locked.
void SouvinirsController::Set_Status(const SouvenirItem& item, Status status) {
    Get_SouvenirItemData_OrCreate(item.Id()).Status = static_cast<int>(status);
    _storageController->SaveAll();
}

void SouvinirsController::Set_IsAvailable(const SouvenirItem& item, bool boolValue) {
    Get_SouvenirItemData_OrCreate(item.Id()).IsAvailable = boolValue;
    _storageController->SaveAll();
    _storageController->SaveGlobal();
}

// True for an empty catalogue too, so it holds when the settings failed to load. Records whose id
// isn't in the catalogue don't count.
bool SouvinirsController::IsAllItemsLocked() const {
    return std::all_of(_items.begin(), _items.end(),
                       [](const SouvenirItem& item) { return item.Get_Status() == Status::Locked; });
}

// Fetches the storage itself and so works before Init. Afterwards each souvenir reads as locked
// and not new.
void SouvinirsController::Reset() {
    _storageController = Core::Instance()->StorageController();
    _storageController->Progress()->SouvenirsItems_Data.clear();
}

}  // namespace Souvenirs
