#pragma once

#include <string>

namespace Norvanes::Analytics::DevToDevAnalytics {

// The start of a level as a progression of the game-analytics service.
class StartProgressionNative_Event {
public:
    static constexpr const char* EVENT_NAME = "StartProgressionNative";

    void Send(const std::string& levelId);
};

}  // namespace Norvanes::Analytics::DevToDevAnalytics
