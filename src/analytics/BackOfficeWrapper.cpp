#include "analytics/BackOfficeWrapper.h"

namespace Norvanes::Analytics {

void BackOfficeWrapper::Init() {
    tutorialV2_ = std::make_unique<BackOfficeAnalytics::Tutorial_v2_Event>();
    balance_ = std::make_unique<BackOfficeAnalytics::Balance_Event>();
}

}  // namespace Norvanes::Analytics
