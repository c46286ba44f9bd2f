#pragma once

#include <memory>
#include <string>
#include <vector>

#include "journal/SouvenirsSettings.h"

class StorageController;
struct SouvenirItem_Data;

namespace Souvenirs {

// The souvenirs and their saved records (one per souvenir ever touched, in the order made).
class SouvinirsController {
public:
    static constexpr Status DEFAULT_STATUS = Status::Locked;
    static constexpr bool DEFAULT_IS_AVAILABLE = false;

    // Loads "SouvenirsSettings"; without them, logged, there are no souvenirs.
    void Init();

    const std::vector<SouvenirItem>& Items() const { return _items; }
    void SetItems(std::vector<SouvenirItem> items) { _items = std::move(items); }

    const SouvenirItem* GetItemById(const std::string& id) const;
    // The saved record of that id, appended (locked, not new) when missing; not saved.
    SouvenirItem_Data& Get_SouvenirItemData_OrCreate(const std::string& id);
    // The status, saved.
    void Set_Status(const SouvenirItem& item, Status status);
    // The new flag, saved locally and to the server.
    void Set_IsAvailable(const SouvenirItem& item, bool boolValue);
    // True when no souvenir is unlocked or installed, also without souvenirs.
    bool IsAllItemsLocked() const;
    // Forgets every record; not saved.
    void Reset();

private:
    std::shared_ptr<SouvenirsSettings> _settings;
    std::vector<SouvenirItem> _items;
    StorageController* _storageController = nullptr;
};

}  // namespace Souvenirs
