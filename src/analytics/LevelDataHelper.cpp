#include "analytics/LevelDataHelper.h"

#include <string>

#include "engine/Log.h"

namespace Norvanes::Analytics {

int LevelDataHelper::Convert_AdvancedType_To_TypeIdAnalytics(AdvancedType type) {
    switch (type) {
        case AdvancedType::Default:
            return 1;
        case AdvancedType::Bandit:
            return 2;
        case AdvancedType::Drakkar:
            return 3;
        case AdvancedType::TheTowerOfLevels:
            return 4;
        case AdvancedType::Market:
            return 5;
    }
    Engine::Debug::Log("[ERROR] Unknown AdvancedType: <" + std::to_string(static_cast<int>(type)) + ">");
    return 0;
}

}  // namespace Norvanes::Analytics
