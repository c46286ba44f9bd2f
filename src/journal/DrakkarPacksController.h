#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/content/LevelTaskObject.h"
#include "core/interfaces/IDrakkarPacks.h"
#include "engine/Asset.h"
#include "engine/JsonRecord.h"

struct DrakkarPack_Data;

namespace Drakkar {

// One voyage: its bubble levels in play order.
struct DrakkarPack {
    int _packId = 0;
    std::vector<LevelTaskObject> _levels;

    ENGINE_JSON_FIELDS(_packId, _levels)
};

// The voyages in order, "Drakkar/DrakkarSettings" of bundle "settings".
struct DrakkarSettings : Engine::SettingsAsset {
    static constexpr std::string_view TypeName = "DrakkarSettings";

    std::vector<DrakkarPack> _packs;

    ENGINE_JSON_FIELDS(_packs)
};

}  // namespace Drakkar

// Drakkar sailing packs: the packs of the settings asset and their saved records. The current record and pack
// are those of the saved current pack id.
class DrakkarPacksController : public IDrakkarPacks {
public:
    // Loads the settings asset; without one (logged) no pack has levels.
    void Init();
    // Forgets every pack's data.
    void Reset();
    // Without any pack data, creates that of pack 1, makes it current and saves.
    void CheckPacksDataCountIsZero();

    int GetCurrentPackId() const override;
    int Get_CurrentLevelId() const override;
    const std::vector<LevelTaskObject>& Get_Levels() const override;
    // One more level of the current pack is won: unless the pack is completed and while levels remain, the
    // count grows by one and the save is written; at the fifth the drakkar tutorial starts.
    void Set_IncrementCurrentLevelId();
    // The current pack's saved availability, written by a save; nothing without its record.
    void Set_IsAvailable(bool isAvailable);

    // A pack's voyage timer runs.
    bool Get_IsTimerOn() const { return false; }
    bool IsAllPacksCompleted() const { return false; }

    std::shared_ptr<const Drakkar::DrakkarSettings> _drakkarSettings;

private:
    DrakkarPack_Data* GetCurrent_PackData_Private() const;
    const Drakkar::DrakkarPack* GetCurrent_Pack_Private() const;
};
