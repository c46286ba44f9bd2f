#pragma once

#include <memory>

#include "analytics/backoffice/Balance_Event.h"
#include "analytics/backoffice/Tutorial_v2_Event.h"

namespace Norvanes::Analytics {

// The registry of back-office event objects, made once by Init.
class BackOfficeWrapper {
public:
    void Init();

    BackOfficeAnalytics::Tutorial_v2_Event* Tutorial_V2() const { return tutorialV2_.get(); }
    BackOfficeAnalytics::Balance_Event* Balance() const { return balance_.get(); }

private:
    std::unique_ptr<BackOfficeAnalytics::Tutorial_v2_Event> tutorialV2_;
    std::unique_ptr<BackOfficeAnalytics::Balance_Event> balance_;
};

}  // namespace Norvanes::Analytics
