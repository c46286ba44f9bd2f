#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Json.h"

namespace FUE_OLD {

// The levels that open a legacy tutorial: each entry a tutorial key and a level number in decimal.
class CoreFUELevelsList : public Engine::SettingsAsset {
public:
    static constexpr std::string_view TypeName = "FUE_OLD.CoreFUELevelsList";

    struct FUEForLevel {
        std::string fueKey;
        std::string level;

        ENGINE_JSON_FIELDS(fueKey, level)
    };

    // The key of the first entry whose level text is the number in decimal; none without one.
    std::optional<std::string> GetFUEKey(int levelNumber) const;

    std::vector<FUEForLevel> fueForLevelsList;

    ENGINE_JSON_FIELDS(fueForLevelsList)
};

}  // namespace FUE_OLD
