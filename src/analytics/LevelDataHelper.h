#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/content/LevelTaskObject.h"
#include "core/model/AdvancedType.h"

namespace Norvanes::Analytics {

struct AnalyticsEvent;

// Level context of analytics events: the kind and number of the level in play (inside the level scene) or
// last played (elsewhere), and the level task behind it.
class LevelDataHelper {
public:
    LevelDataHelper() = delete;

    static constexpr int TypeId_MAIN = 1;
    static constexpr int TypeId_EVENT = 2;
    static constexpr int TypeId_DRAKKAR = 3;
    static constexpr int TypeId_TOWER_OF_LEVELS = 4;
    static constexpr int TypeId_MARKET = 5;

    // The facade's level kind inside the level scene, else the last played kind of the save.
    static AdvancedType Get_LevelType();
    // The facade's level id inside the level scene, else the player's bubble level.
    static int Get_LevelId_Main();
    // Default 1, Bandit 2, Drakkar 3, TheTowerOfLevels 4, Market 5; any other value 0 (logged).
    static int Convert_AdvancedType_To_TypeIdAnalytics(AdvancedType type);
    static int Get_TypeIdAnalytics();
    // The level number of the current level kind; -9999 for an unknown kind or a missing level task.
    static int Get_LevelId_ByLevelType();
    // The purchase source of a level kind: "bubble_main", "bubble_drakkar", "bubble_event" (bandit and tower
    // levels), "bubble_market".
    static std::string Get_IAP_SourceTypeId_ByLevelType(AdvancedType type);
    // The level task of the current level of that kind: for Default the main level's, its number capped at
    // `maxBubblesLevel`; none for the other kinds (they keep no current level yet) or a missing task; an
    // unknown kind is logged.
    static std::shared_ptr<LevelTaskObject> Get_LevelTaskObject(AdvancedType levelType);
};

// A whole number in decimal; 0 when the text is not one.
int ParseIntOrZero(std::string_view text);
// A decimal number; 0 when the text is not one.
double ParseNumberOrZero(std::string_view text);

// Puts the level keys that the currency events of both sinks carry: "TypeId", "LevelId", "LevelVer" and
// "LevelVerDate" (the task's date as a whole number); version and date read 0 without a level task.
void PutCurrencyLevelContext(AnalyticsEvent& event);

}  // namespace Norvanes::Analytics
