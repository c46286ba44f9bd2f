#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Json.h"

namespace FUE::Core {

// The levels that carry a tutorial (built-in resource "FUEData/FUECoreLevelsList"): main levels and special
// levels, each entry a tutorial key and a level number in decimal; a level's entries run in list order.
class CoreFUELevelsList : public Engine::SettingsAsset {
public:
    static constexpr std::string_view TypeName = "CoreFUELevelsList";
    static constexpr const char* kResourcePath = "FUEData/FUECoreLevelsList";

    struct FUEForLevel {
        std::string fueKey;
        std::string level;

        ENGINE_JSON_FIELDS(fueKey, level)
    };

    // The keys of the main level, in list order.
    std::vector<std::string> GetFUEKey(int level) const;
    // The first key of the special level; none without one.
    std::optional<std::string> GetAdvancedFUEKey(int level) const;

    std::vector<FUEForLevel> fueForLevelsList;
    std::vector<FUEForLevel> fueForAdvancedLevelsList;

    ENGINE_JSON_FIELDS(fueForLevelsList, fueForAdvancedLevelsList)
};

}  // namespace FUE::Core
