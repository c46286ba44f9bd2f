#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/content/LevelTaskObject.h"
#include "core/model/AdvancedType.h"

namespace Norvanes::Analytics {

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

    static constexpr const char* PATH_MAIN = "MainLevelTasks";
    static constexpr const char* PATH_BANDITS = "BanditLevelTask";
    static constexpr const char* PATH_DRAKKAR = "DrakkarLevelTask";
    static constexpr const char* PATH_TOWER_OF_LEVELS = "MainLevelTasks";
    static constexpr const char* PATH_MARKET = "MarketLevelTask";
    static constexpr int MAX_BANDITS_LEVELS = 5;

    // The facade's level kind inside the level scene, else the last played kind of the save.
    static AdvancedType Get_LevelType();
    // The facade's level id inside the level scene, else the player's bubble level.
    static int Get_LevelId_Main();
    // Default 1, Bandit 2, Drakkar 3, TheTowerOfLevels 4, Market 5; any other value 0 (logged).
    static int Convert_AdvancedType_To_TypeIdAnalytics(AdvancedType type);
    static int Get_TypeIdAnalytics();
    // The level number of the current level kind: main and tower levels by number, the others by their
    // level task; -9999 for an unknown kind or a missing level task.
    static int Get_LevelId_ByLevelType();
    // The purchase source of the current level kind: "bubble_main", "bubble_drakkar", "bubble_event" (siege
    // and tower levels), "bubble_market"; none (logged) for an unknown kind.
    static std::optional<std::string> Get_IAP_SourceTypeId_ByLevelType();

    // The level task of the current level of that kind; none when its asset is absent, and none (logged)
    // for an unknown kind.
    static std::shared_ptr<LevelTaskObject> Get_LevelTaskObject(AdvancedType levelType);
    // The main level's task, its number capped at the game settings' last main level.
    static std::shared_ptr<LevelTaskObject> Get_LevelTaskObject_Main();
    // The current drakkar pack's next level, or its current one when none follows.
    static std::shared_ptr<LevelTaskObject> Get_LevelTaskObject_Drakkar();
    // The siege day's level of the current progress, at most its fourth.
    static std::shared_ptr<LevelTaskObject> Get_LevelTaskObject_Bandits();
    // The tower level in play, else the last played one, from the main levels' folder.
    static std::shared_ptr<LevelTaskObject> Get_LevelTaskObject_TowerOfLevels();
    // The last played market's next bubble level, else its current one; none without that market's record.
    static std::shared_ptr<LevelTaskObject> Get_LevelTaskObject_Market();
};

// A whole number in decimal; 0 when the text is not one.
int ParseIntOrZero(std::string_view text);
// A decimal number; 0 when the text is not one.
double ParseNumberOrZero(std::string_view text);

// The level values that the currency events of both sinks carry, with the level task looked up first: its
// version and its date as a whole number, both 0 without a task or for a date that is no whole number.
struct CurrencyLevelContext {
    int TypeId = 0;
    int LevelId = 0;
    int LevelVer = 0;
    int LevelVerDate = 0;

    static CurrencyLevelContext Current();
};

}  // namespace Norvanes::Analytics
