#pragma once

#include "bubble/field/AdvancedType.h"

namespace Norvanes::Analytics {

// Level context of analytics events.
class LevelDataHelper {
public:
    LevelDataHelper() = delete;

    // Default 1, Bandit 2, Drakkar 3, TheTowerOfLevels 4, Market 5; any other value 0 (logged).
    static int Convert_AdvancedType_To_TypeIdAnalytics(AdvancedType type);
};

}  // namespace Norvanes::Analytics
