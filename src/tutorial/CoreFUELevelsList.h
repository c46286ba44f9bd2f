#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Json.h"

namespace FUE::Core {

// The levels that carry a tutorial (built-in resource "FUEData/FUECoreLevelsList").
class CoreFUELevelsList : public Engine::SettingsAsset {
public:
    static constexpr std::string_view TypeName = "CoreFUELevelsList";
    static constexpr const char* kResourcePath = "FUEData/FUECoreLevelsList";

    struct FUEForLevel {
        std::string fueKey;
        std::string level;

        ENGINE_JSON_FIELDS(fueKey, level)
    };

    std::vector<FUEForLevel> fueForLevelsList;

    ENGINE_JSON_FIELDS(fueForLevelsList)
};

}  // namespace FUE::Core
