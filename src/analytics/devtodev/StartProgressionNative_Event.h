#pragma once

#include <string>

namespace Norvanes::Analytics::DevToDevAnalytics {

// The start of a level as a progression of the game-analytics service, named by the level id, with no
// parameters.
class StartProgressionNative_Event {
public:
    void Send(const std::string& levelId);
};

}  // namespace Norvanes::Analytics::DevToDevAnalytics
